/*
 * Checks how game paths, written with either slash and in any mix of case, become real paths below
 * one root folder, and how opening, testing and replacing files behave on top of that. The fixture
 * builds a small folder tree and reads the root back; the tests compare resolved paths as strings
 * or look at the disk through the fixture's folder. The root and the folder allowed outside it
 * outlast a single call, so a test that changes the root sets it back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "../support/file_size_limit.h"
#include "../support/temp_folder.h"
#include "platform/gamepath.h"

namespace {

namespace fs = std::filesystem;

struct GamePath : ::testing::Test {
  TempGameFolder folder;
  std::string root;
  // Names are stored in mixed case so that lookups in another case have something to correct. The
  // two Twins files differ in case alone, which needs a file system that tells them apart.
  void SetUp() override {
    folder.Write("Game Data/VarnGame.ini", "ini");
    folder.Write("Game Data/cycle.dat", "cycle");
    folder.Write("Game Data/Pictures/Interface/palette.lbm", "lbm");
    folder.Write("Twins/a.txt", "lower");
    folder.Write("Twins/A.TXT", "upper");
    root = GameFolderRoot();
  }
};

struct ResolveCase {
  const char* gamePath;  // "@" stands for the game folder root
  const char* expected;  // relative to the root; nullptr: refused
};

TEST_F(GamePath, ResolvesInsideTheRootOrRefuses) {
  const ResolveCase cases[] = {
      {"\\game data\\VARNGAME.INI", "Game Data/VarnGame.ini"},
      {"game data\\cycle.dat", "Game Data/cycle.dat"},
      {"Game Data/Pictures/Interface/palette.lbm", "Game Data/Pictures/Interface/palette.lbm"},
      {"GAME DATA/pictures\\INTERFACE//Palette.LBM", "Game Data/Pictures/Interface/palette.lbm"},
      {".\\game data\\.\\cycle.dat", "Game Data/cycle.dat"},
      {"game data\\pictures\\..\\cycle.dat", "Game Data/cycle.dat"},
      {"twins\\a.txt", "Twins/a.txt"},  // exact match preferred over A.TXT
      {"twins\\A.TXT", "Twins/A.TXT"},
      {"twins\\a.TXT", "Twins/A.TXT"},  // no exact match: first in byte order
      {"game data\\New File.txt", "Game Data/New File.txt"},
      {"game data\\No Dir\\pictures\\x.txt", "Game Data/No Dir/pictures/x.txt"},
      {"\\", ""},
      {"@\\game data\\VARNGAME.INI", "Game Data/VarnGame.ini"},
      {"@/Game Data/../twins/a.txt", "Twins/a.txt"},
      {"..\\..\\etc\\passwd", nullptr},
      {"game data\\..\\..\\x", nullptr},
      {"\\..\\x", nullptr},
      {"/etc/passwd", nullptr},
      {"@/../outside", nullptr},
      {"", nullptr},
  };
  for (const ResolveCase& c : cases) {
    std::string in = c.gamePath;
    // The root is known only at run time, so absolute inputs are completed here. The empty case
    // passes through unharmed: in[0] of an empty std::string is the terminating null.
    if (in[0] == '@') in = root + in.substr(1);
    std::optional<std::string> got = ResolveGamePath(in);
    if (!c.expected) {
      EXPECT_FALSE(got) << in << " -> " << got.value_or("");
      continue;
    }
    // An empty expectation means the root itself, compared without a trailing slash.
    std::string want = *c.expected ? root + "/" + c.expected : root;
    EXPECT_EQ(got.value_or("<refused>"), want) << in;
  }
}

TEST_F(GamePath, EmbeddedNulIsRefused) {
  // The lengths, 20 and 21, are given by hand because a view built from the literal alone would
  // stop at the null and test an ordinary path.
  EXPECT_FALSE(ResolveGamePath(std::string_view("game data\0/cycle.dat", 20)));
  EXPECT_FALSE(OpenGameFile(std::string_view("game data\\cycle.dat\0x", 21), "rb"));
}

TEST_F(GamePath, OpenAndExistGoThroughTheResolver) {
  FILE* f = OpenGameFile("\\GAME DATA\\Cycle.DAT", "rb");
  ASSERT_TRUE(f);
  char text[16] = {};
  // Asking for 16 bytes shows that the file holds just 5, and the zeroed buffer ends the text for
  // the comparison below.
  EXPECT_EQ(std::fread(text, 1, sizeof text, f), 5u);
  std::fclose(f);
  EXPECT_STREQ(text, "cycle");

  FILE* created = OpenGameFile("game data\\Brand New.txt", "wb");
  ASSERT_TRUE(created);
  std::fclose(created);
  EXPECT_TRUE(fs::exists(folder.path() / "Game Data" / "Brand New.txt"));

  EXPECT_FALSE(OpenGameFile("..\\escape.txt", "wb"));
  EXPECT_FALSE(OpenGameFile("game data\\missing.dat", "rb"));
  EXPECT_TRUE(GameFileExists("game data\\VARNGAME.ini"));
  EXPECT_TRUE(GameFileExists("GAME DATA"));
  EXPECT_FALSE(GameFileExists("game data\\missing.dat"));
  EXPECT_FALSE(GameFileExists("/etc/passwd"));
}

// A folder the user chose outside the game folder takes absolute paths below
// it; relative game paths and paths that climb out of it stay refused, and a
// new root forgets it.
TEST_F(GamePath, AllowedFolderOutsideTheRootTakesAbsolutePathsBelowIt) {
  // The name extends the game folder's own path, so a plain string prefix test would count it as
  // inside.
  const fs::path outside = folder.path().string() + "-outside";
  fs::create_directories(outside / "Oobs");
  { std::ofstream(outside / "Oobs" / "OBAT012.OBF") << "x"; }
  const std::string o = outside.string();
  EXPECT_FALSE(ResolveGamePath(o + "/oobs/obat012.obf"));
  AllowFolderOutsideRoot(o + "/");
  EXPECT_EQ(ResolveGamePath(o + "/oobs\\obat012.obf").value_or(""), o + "/Oobs/OBAT012.OBF");
  EXPECT_EQ(ResolveGamePath(o).value_or(""), o);
  EXPECT_FALSE(ResolveGamePath(o + "/../etc/passwd"));
  // Shares the allowed folder's leading characters but is a sibling of it, not something below it.
  EXPECT_FALSE(ResolveGamePath(o + "-twin/x"));
  // Relative paths still go to the root, where no oobs folder exists, so the spelling comes back
  // unchanged.
  EXPECT_EQ(ResolveGamePath("oobs\\obat012.obf").value_or(""), root + "/oobs/obat012.obf");
  EXPECT_TRUE(ReplaceGameFile(o + "/oobs/new.txt", "new", 3));
  EXPECT_TRUE(fs::exists(outside / "Oobs" / "new.txt"));
  // Setting even the same root again drops the allowed folder.
  SetGameFolderRoot(root);
  EXPECT_FALSE(ResolveGamePath(o + "/oobs/obat012.obf"));
  fs::remove_all(outside);
}

TEST_F(GamePath, RootIsNormalisedAndDefaultsToTheWorkingFolder) {
  SetGameFolderRoot(root + "/./Game Data/../");
  EXPECT_EQ(GameFolderRoot(), root);
  SetGameFolderRoot("");
  EXPECT_EQ(GameFolderRoot(), fs::current_path().string());
  SetGameFolderRoot(root);
}

TEST_F(GamePath, ReplaceWritesWholeFilesAndKeepsTheOldOneOnFailure) {
  // New file, then an existing one replaced with its permissions kept.
  ASSERT_TRUE(ReplaceGameFile("game data\\fresh.txt", "one", 3));
  EXPECT_EQ(folder.Read("Game Data/fresh.txt"), "one");
  fs::permissions(folder.path() / "Game Data/fresh.txt", fs::perms(0640));
  // Another spelling of the same file: the count at the end would be 4 if this made a second one.
  ASSERT_TRUE(ReplaceGameFile("GAME DATA\\FRESH.TXT", "two!", 4));
  EXPECT_EQ(folder.Read("Game Data/fresh.txt"), "two!");
  EXPECT_EQ(fs::status(folder.path() / "Game Data/fresh.txt").permissions() & fs::perms::all, fs::perms(0640));

  EXPECT_FALSE(ReplaceGameFile("no such folder\\x.txt", "x", 1));
  EXPECT_FALSE(ReplaceGameFile("..\\x.txt", "x", 1));
  EXPECT_FALSE(ReplaceGameFile("game data", "x", 1));  // a folder

  // A write that runs short leaves the old content in place.
  const std::string big(64 * 1024, 'n');
  bool replaced;
  {
    // The cap has to be gone before the checks below, hence the block. 64 KiB is far over the 1024
    // allowed, so the write can't complete.
    FileSizeLimit cap(1024);
    replaced = ReplaceGameFile("game data\\fresh.txt", big.data(), big.size());
  }
  EXPECT_FALSE(replaced);
  EXPECT_EQ(folder.Read("Game Data/fresh.txt"), "two!");

  // No temporary file is left beside the target.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(folder.path() / "Game Data")) entries += e.is_regular_file();
  EXPECT_EQ(entries, 3);  // VarnGame.ini, cycle.dat, fresh.txt
}

}  // namespace
