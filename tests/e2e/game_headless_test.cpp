// Starts the real game program headless on a starter folder, drives it with
// an input script and checks what it showed and how it ended.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "platform/image_file.h"
#include "platform/jpeg_image.h"
#include "platform/profile.h"
#include "saves/pbem_store.h"
#include "game/startup.h"

namespace {

struct GameHeadless : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  }
};

TEST_F(GameHeadless, StartsIntoTheStartMenuAndLeavesByExit) {
  // Esc ends the splash picture. The pointer first rests away from the
  // buttons, then on EXIT, which is then clicked; the snapshots show the
  // button before and while it is hovered. EXIT shows the closing screen,
  // which counts its dots as the program ends. Each step waits for the game,
  // on the virtual clock.
  RunResult r = RunGameAwaiting(folder.path(),
                                "key Esc\nawait screen START MENU\nmove 10 590\nawait idle\nsnapshot plain.png\n"
                                "move 594 484\nawait idle\nsnapshot hover.png\nclick 594 484\n"
                                "await text Closing Down .\nsnapshot closing.png\nawait exit\n");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  int w = 0, h = 0;
  std::vector<uint32_t> plain, hover, closing;
  ASSERT_TRUE(ReadPngRgba((folder.path() / "plain.png").string(), &w, &h, &plain));
  ASSERT_TRUE(ReadPngRgba((folder.path() / "hover.png").string(), &w, &h, &hover));
  ASSERT_TRUE(ReadPngRgba((folder.path() / "closing.png").string(), &w, &h, &closing));
  // The starter settings ask for 800 by 600; the 640 by 480 page is centred,
  // so EXIT's top-left corner is at (454, 413) + (80, 60).
  ASSERT_EQ(w, 800);
  ASSERT_EQ(h, 600);
  auto at = [&](const std::vector<uint32_t>& px, int x, int y) { return px[y * w + x]; };
  const uint32_t kHighlight = 0xFFFFDC00u;  // palette colour 14
  const uint32_t kPrompt = 0xFF4B4B97u;     // palette colour 12, the info line
  EXPECT_NE(at(plain, 534, 473), kHighlight);
  EXPECT_EQ(at(hover, 534, 473), kHighlight);
  // The info line (at 66, 4 of the page) shows EXIT's help text in ink over
  // its fill.
  EXPECT_EQ(at(hover, 66 + 80 + 1, 4 + 60 + 1), kPrompt);
  int ink = 0;
  for (int x = 150; x < 400; ++x)
    for (int y = 65; y < 79; ++y) ink += at(hover, x, y) != kPrompt && at(hover, x, y) != at(plain, x, y);
  EXPECT_GT(ink, 20);
  // The closing screen is not the menu: the page's frame has gone.
  int changed = 0;
  for (int y = 60; y < 540; y += 4)
    for (int x = 80; x < 720; x += 4) changed += at(closing, x, y) != at(plain, x, y);
  EXPECT_GT(changed, 1000);
  // Start-up left the PBEM log and the record store behind.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "PBEMPaths.txt"));
  EXPECT_EQ(std::filesystem::file_size(folder.path() / kPbemStoreName), 394000u);
  // and rewrote the preferences it read.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "game data/Game Preferences.ini"));
}

// Esc is not a way out of the start menu: after it the menu still takes the
// snapshot, and only closing the window ends the game.
TEST_F(GameHeadless, EscKeepsTheStartMenu) {
  RunResult r = RunGameAwaiting(folder.path(),
                                "key Esc\nawait screen START MENU\nkey Esc\nawait idle\nsnapshot still.png\nquit\n");
  EXPECT_EQ(r.exitCode, 0) << RunFailure(r);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "still.png"));
}

// With ShowIntro on, the splash picture is shown first, at its own size, and a
// stop key goes on to the start menu; with it off the start menu comes at once.
TEST(GameHeadlessSplash, ShownAtStartWhenTheIntroIsOn) {
  struct Case {
    const char* showIntro;
    bool splash;
  } cases[] = {{"1", true}, {"0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ShowIntro=") + c.showIntro);
    TempGameFolder folder;
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    ASSERT_TRUE(WritePrivateProfileString("Screen", "ShowIntro", c.showIntro, "\\game data\\Varngame.ini"));
    // The splash waits for its key at rest; the start menu names itself.
    RunResult r = RunGameAwaiting(
        folder.path(), c.splash ? "await idle\nsnapshot first.png\nkey Space\nawait screen START MENU\n"
                                  "snapshot menu.png\nquit\n"
                                : "await screen START MENU\nsnapshot first.png\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
    int w = 0, h = 0;
    std::vector<uint32_t> first;
    ASSERT_TRUE(ReadPngRgba((folder.path() / "first.png").string(), &w, &h, &first));
    if (c.splash) {
      ASSERT_EQ(w, 640);
      ASSERT_EQ(h, 480);
      RgbImage splash;
      ASSERT_TRUE(LoadJpegFile("game data\\pictures\\interface\\splash.jpg", &splash));
      EXPECT_EQ(first, splash.pixels);
      std::vector<uint32_t> menu;
      ASSERT_TRUE(ReadPngRgba((folder.path() / "menu.png").string(), &w, &h, &menu));
    }
    EXPECT_EQ(w, 800);  // the start menu, at the starter settings' size
    EXPECT_EQ(h, 600);
  }
}

TEST_F(GameHeadless, ClosingTheWindowEndsTheGame) {
  RunResult r = RunGameAwaiting(folder.path(), "await idle\nquit\n");
  EXPECT_EQ(r.exitCode, 0) << RunFailure(r);
}

TEST_F(GameHeadless, MissingPaletteIsFatal) {
  std::filesystem::remove(folder.path() / "game data/pictures/interface/palette.lbm");
  // The game ends in its start-up: nothing is awaited.
  RunResult r = RunGameAwaiting(folder.path(), "key Esc\n");
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_NE(r.stderrText.find("Fatal Error"), std::string::npos) << r.stderrText;
  EXPECT_NE(r.stderrText.find("palette.lbm not loaded"), std::string::npos) << r.stderrText;
}

// Each essential file missing, or damaged, ends start-up with the code of its
// group: fonts 3, interface shapes 4, palette 5. The message that names the
// file goes to standard output and to standard error, where a player who
// started the game from a shell sees it.
TEST(GameHeadlessStartup, EssentialFileMissingOrDamaged) {
  struct Case {
    const char* file;
    bool damage;  // cut to a few bytes instead of removed
    int exitCode;
    const char* message;
  } cases[] = {
      {"game data/fonts/font1.dat", false, 3, "game data/fonts/font1.dat not loaded"},
      {"game data/fonts/qxfont8.dat", false, 3, "game data/fonts/qxfont8.dat not loaded"},
      {"game data/fonts/qxfont4.dat", true, 3, "game data/fonts/qxfont4.dat not loaded"},
      {"game data/graphics/mouse.shp", false, 4, "mouse.shp not loaded"},
      {"game data/graphics/actmenu.shp", false, 4, "actmenu.shp not loaded"},
      {"game data/graphics/menubut1.shp", true, 4, "menubut1.shp not loaded"},
      // The start menu's buttons come from battle.shp: a damaged one ends the
      // start-up as any other interface shape file does.
      {"game data/graphics/battle.shp", true, 4, "battle.shp not loaded"},
      {"game data/graphics/newbut.shp", false, 4, "newbut.shp not loaded"},
      {"game data/pictures/interface/palette.lbm", true, 5, "palette.lbm not loaded"},
  };
  for (const Case& c : cases) {
    TempGameFolder folder;
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    if (c.damage)
      std::filesystem::resize_file(folder.path() / c.file, 20);
    else
      std::filesystem::remove(folder.path() / c.file);
    // The game ends in its start-up: nothing is awaited.
    RunResult r = RunGameAwaiting(folder.path(), "key Esc\n");
    EXPECT_EQ(r.exitCode, c.exitCode) << c.file;
    EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << c.file << ": " << r.stderrText;
    if (c.exitCode != 5) {
      EXPECT_NE(r.stdoutText.find(c.message), std::string::npos) << c.file << ": " << r.stdoutText;
    }
  }
}

// A newcomer starting the game where there is no display: SDL would fall
// back on a driver that shows nothing and the game would wait for input no
// one can give. It says that no display could be opened and ends with its
// own code, without the display libraries' own lines.
TEST_F(GameHeadless, WithoutADisplayItSaysSoAndEnds) {
  RunResult r = RunGame(folder.path(), "quit\n", RunDevices::NoDisplay);
  EXPECT_EQ(r.exitCode, kNoWindowExitCode) << r.stderrText;
  EXPECT_EQ(r.stderrText.rfind("No display could be opened", 0), 0u) << r.stderrText;
}

// Without a sound card the sound libraries would print their own lines on
// every start. Standard error stays quiet unless the player asked for sound,
// and then one line says why there is none.
TEST(GameHeadlessSound, WithoutASoundCardStandardErrorStaysQuiet) {
  struct Case {
    const char* sound;  // PREF_SOUND and PREF_MUSIC
    int lines;
  } cases[] = {{"0", 0}, {"1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("sound ") + c.sound);
    TempGameFolder folder;
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    for (const char* key : {"PREF_SOUND", "PREF_MUSIC"})
      ASSERT_TRUE(WritePrivateProfileString("PREFERENCES", key, c.sound, "\\game data\\Game Preferences.ini"));
    // The EXIT button clicks as it is pressed.
    RunResult r = RunScripted(folder.path(), std::string(VARN_BINARY_DIR) + "/winQXZUV",
                              "key Esc\nawait screen START MENU\nclick 594 484\nawait exit\n",
                              RunDevices::NoSoundCard, 120, RunClock::Virtual);
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
    if (c.lines == 0) {
      EXPECT_EQ(r.stderrText, "");
    } else {
      EXPECT_EQ(r.stderrText.rfind("No sound: the sound device could not be opened", 0), 0u) << r.stderrText;
      EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    }
  }
}

TEST_F(GameHeadless, DebugFileIsEmptiedAtStartWhenSwitchedOn) {
  folder.Write("debug.txt", "left from an earlier run");
  {
    std::ofstream ini(folder.path() / "game data/Varngame.ini", std::ios::app);
    ini << "[debug]\r\nFLAGDebugFileOn=1\r\n";
  }
  RunResult r = RunGameAwaiting(folder.path(), "key Esc\nawait screen START MENU\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  EXPECT_EQ(folder.Read("debug.txt"), "");
}

}  // namespace
