/*
 * Checks that the launcher starts its programs and documents correctly and copies set files into
 * the game folder, all in temporary folders. Starts go to an opener that the first fixture
 * replaces with one that records each request, so nothing is really launched. Copies work on real
 * files, with GameWriteFault breaking one write. Both fixtures name the game folder with
 * SetLauncherGameFolder before anything else is called, and since opener and hook are global, each
 * fixture clears its own afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "launcher/game_folder.h"
#include "launcher/oob_sets.h"
#include "launcher/program_starts.h"
#include "launcher/shell_open.h"
#include "platform/gamepath.h"

namespace fs = std::filesystem;

namespace {

struct LauncherStarts : ::testing::Test {
  TempGameFolder folder;
  std::vector<ShellRequest> started;
  // The recording opener's answer; false plays a desktop that refuses the request.
  bool desktopAgrees = true;
  void SetUp() override {
    SetLauncherGameFolder(folder.path().string());
    SetShellOpener([this](const ShellRequest& r) {
      started.push_back(r);
      return desktopAgrees;
    });
  }
  // The opener holds a pointer to this fixture and must be gone before the fixture is destroyed.
  void TearDown() override { SetShellOpener(nullptr); }
};

TEST_F(LauncherStarts, ProgramsAreFoundIgnoringCaseAndStartInTheGameFolder) {
  // The files are spelt in other letter case than the launcher's table, which has winQXZUV for
  // this one. The request must carry the spelling found on disk.
  const std::string game = folder.Write("WinQXZUV", "program");
  const std::string editor = folder.Write("Tolvane/TOLVANEZUV", "program");
  const std::string manual = folder.Write("game notes/qxzuvguide.htm", "page");
  fs::create_directories(folder.path() / "PBEM Games");
  const std::string root = folder.path().string();
  struct Case {
    StartId id;
    ShellRequest request;
  };
  // Only programs get the game folder as their working folder; for a document or a folder that
  // field stays empty.
  const Case cases[] = {
      {kStartPlay, {"open", ShellTarget::Program, game, root}},
      {kStartTolvane, {"open", ShellTarget::Program, editor, root}},
      {kStartGameGuide, {"open", ShellTarget::Document, manual, ""}},
      {kStartPbemFolder, {"explore", ShellTarget::Folder, root + "/PBEM Games", ""}},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so the one request checked below belongs to this row.
    started.clear();
    LauncherMessages messages;
    EXPECT_TRUE(StartTarget(c.id, messages)) << kProgramStarts[c.id].caption;
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], c.request) << kProgramStarts[c.id].caption;
  }
  // The launcher's own folder is never changed.
  EXPECT_NE(fs::current_path(), folder.path());
}

TEST_F(LauncherStarts, AStartThatFailsIsToldAndNothingOutsideTheTableStarts) {
  fs::create_directories(folder.path() / "VarnMapEdit");  // a folder, not the program
  folder.Write("PlotwickZUV", "program");
  // Each failure adds its message to this list and leaves the earlier ones, so the four can be
  // checked in order at the end.
  LauncherMessages messages;
  EXPECT_FALSE(StartTarget(kStartPlay, messages));
  EXPECT_FALSE(StartTarget(kStartMapEditor, messages));
  EXPECT_TRUE(started.empty());
  desktopAgrees = false;
  EXPECT_FALSE(StartTarget(kStartPlotwick, messages));
  // Only the refused program got as far as the opener. The missing file and the folder of the same
  // name were turned down before it.
  EXPECT_EQ(started.size(), 1u);
  EXPECT_FALSE(StartTarget(kStartTolvaneHelp, messages));
  const std::string root = folder.path().string();
  ASSERT_EQ(messages.size(), 4u);
  // With no file to take the spelling from, the message shows the name as the table has it.
  EXPECT_EQ(messages[0].text, "Could not start " + root + "/winQXZUV");
  EXPECT_EQ(messages[1].text, "Could not start " + root + "/VarnMapEdit");
  EXPECT_EQ(messages[2].text, "Could not start " + root + "/PlotwickZUV");
  EXPECT_EQ(messages[3].text, "Could not open " + root + "/tolvane/tlzuvhelp.htm");

  // The two outside programs are not part of this installation at all.
  for (StartId id : {kStartCostCalculator, kStartMarchwick}) {
    EXPECT_EQ(kProgramStarts[id].kind, StartKind::NotInstalled);
    EXPECT_FALSE(StartTarget(id, messages));
  }
  EXPECT_EQ(started.size(), 1u);
}

struct LauncherOobSets : ::testing::Test {
  TempGameFolder folder;
  TempGameFolder outside;  // a custom set kept outside the game folder
  void SetUp() override {
    SetLauncherGameFolder(folder.path().string());
    GameWriteFault = nullptr;
  }
  void TearDown() override { GameWriteFault = nullptr; }
};

TEST_F(LauncherOobSets, ListsOnlyRegularSetFilesSortedIgnoringCase) {
  // Only the first four are set files. The others have a wrong ending, a wrong beginning, or
  // backslashes, which are ordinary characters in a file name on some systems.
  for (const char* name : {"obat012.obf", "OBAT007.OBF", "Obat011.obf", "obat.obf", "obat1.txt", "xobat1.obf",
                           "obat1.obf.bak", "obat\\..\\x.obf"})
    outside.Write(name, "x");
  // Its name fits, but a folder must not be listed.
  fs::create_directories(outside.path() / "obat099.obf");
  // The set picker names a file; the source folder is that file's folder.
  const std::vector<std::string> expected = {"obat.obf", "OBAT007.OBF", "Obat011.obf", "obat012.obf"};
  // Ignoring case puts obat.obf first, as a dot sorts before a digit. A plain byte sort would
  // start with OBAT007.OBF, capitals coming before small letters.
  EXPECT_EQ(ListOobSet(outside.path().string()), expected);
  EXPECT_TRUE(ListOobSet((outside.path() / "missing").string()).empty());
}

TEST_F(LauncherOobSets, CopiesReplaceEachFileWholeOrLeaveItAsItWas) {
  folder.Write("game data/oobs/obat007.obf", "old seven");
  folder.Write("game data/oobs/obat011.obf", "old eleven");
  folder.Write("game data/oobs/obat044.obf", "not in the set");
  outside.Write("OBAT007.OBF", "new seven");
  outside.Write("obat011.obf", "new eleven");
  outside.Write("obat012.obf", "new twelve");
  const std::vector<std::string> set = ListOobSet(outside.path().string());

  // The second file fails half way: it keeps its old bytes, the others go on.
  static int writes;
  writes = 0;
  // The counter moves only on Write steps, because && stops at the first false. Each of these
  // short files takes one, so the second is obat011.obf, and obat012.obf, the third, goes through.
  GameWriteFault = [](GameWriteStep step, uint64_t, size_t) { return step == GameWriteStep::Write && ++writes == 2; };
  std::vector<std::string> shown;
  OobCopyReport report = CopyOobSet(outside.path().string(), set, [&](const std::string& n) { shown.push_back(n); });
  GameWriteFault = nullptr;
  // The callback gets every name, that of the failed file too.
  EXPECT_EQ(shown, set);
  EXPECT_EQ(report.copied, 2);
  ASSERT_EQ(report.messages.size(), 2u);
  EXPECT_EQ(report.messages[0].caption, "ERROR!");
  EXPECT_EQ(report.messages[0].text, "Error copying " + (outside.path() / "obat011.obf").string());
  EXPECT_EQ(report.messages[1].caption, "Files Copied");
  EXPECT_EQ(report.messages[1].text, "2 Files copied to " + (folder.path() / "game data/oobs").string());

  // A name in other letter case replaced the game's file instead of
  // standing beside it unread.
  EXPECT_EQ(folder.Read("game data/oobs/obat007.obf"), "new seven");
  EXPECT_FALSE(fs::exists(folder.path() / "game data/oobs/OBAT007.OBF"));
  EXPECT_EQ(folder.Read("game data/oobs/obat011.obf"), "old eleven");
  EXPECT_EQ(folder.Read("game data/oobs/obat012.obf"), "new twelve");
  EXPECT_EQ(folder.Read("game data/oobs/obat044.obf"), "not in the set");
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path() / "game data/oobs")) ++files;
  // Files 007, 011, 012 and 044; a leftover from the failed copy would make five.
  EXPECT_EQ(files, 4);  // no new file was left behind

  // A source that vanished after listing is one more error.
  report = CopyOobSet(outside.path().string(), {"obat099.obf"}, nullptr);
  EXPECT_EQ(report.copied, 0);
  EXPECT_EQ(report.messages.size(), 2u);
}

TEST_F(LauncherOobSets, TheFactorySetFoldersAreFoundIgnoringCase) {
  fs::create_directories(folder.path() / "Game Data/OObs/Default OOBs");
  EXPECT_EQ(DefaultOobFolder(), (folder.path() / "Game Data/OObs/Default OOBs").string());
  EXPECT_EQ(OobDestinationFolder(), (folder.path() / "Game Data/OObs").string());
  EXPECT_TRUE(GameFolderWritable());
  fs::remove_all(folder.path() / "Game Data");
  // The game folder itself still exists here; without its data folder the answer is no all the
  // same.
  EXPECT_FALSE(GameFolderWritable());
}

}  // namespace
