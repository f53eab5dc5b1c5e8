#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <optional>
#include <string>

#include "../support/temp_folder.h"
#include "platform/gamepath.h"
#include "platform/profile.h"

namespace {

const char* const kIni = "\\game data\\VARNGAME.INI";

struct Profile : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override { std::filesystem::create_directories(folder.path() / "Game Data"); }
  void Ini(const std::string& text) { folder.Write("Game Data/Varngame.ini", text); }
  // Whatever file the game path names, "VARNGAME.INI" when it was created.
  std::string IniText() {
    std::ifstream in(ResolveGamePath(kIni).value(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

struct IntCase {
  const char* ini;
  const char* section;
  const char* key;
  int expected;  // read with the default 77
};

TEST_F(Profile, ReadsIntegers) {
  const IntCase cases[] = {
      {"[Screen]\r\nShowIntro=2\r\n", "Screen", "ShowIntro", 2},  // a boolean "2" is not "1"
      {"[Screen]\r\nScreenWidth=700\r\n", "Screen", "ScreenWidth", 700},
      {"[graphics]\r\nBattleSoundsLevel=-600\r\n", "graphics", "BattleSoundsLevel", -600},
      {"[game]\r\nScrollSpeed=abc\r\n", "game", "ScrollSpeed", 0},
      {"[game]\r\nScrollSpeed=12abc\r\n", "game", "ScrollSpeed", 12},
      {"[game]\r\nScrollSpeed=+5\r\n", "game", "ScrollSpeed", 5},
      {"[game]\r\nScrollSpeed=- 5\r\n", "game", "ScrollSpeed", 0},
      {"[game]\r\nScrollSpeed=99999999999\r\n", "game", "ScrollSpeed", INT_MAX},
      {"[game]\r\nScrollSpeed=-99999999999\r\n", "game", "ScrollSpeed", INT_MIN},
      {"[game]\r\nScrollSpeed=\r\n", "game", "ScrollSpeed", 77},
      {"[SCREEN]\r\nSCREENWIDTH=1024\r\n", "screen", "ScreenWidth", 1024},
      {"[Screen]\nScreenWidth = 800 \n", "screen", "screenwidth", 800},  // LF, spaces
      {"  [ Screen ]  \r\n\tScreenWidth\t=\t1152\r\n", "Screen", "ScreenWidth", 1152},
      {"[Screen]\r\nScreenWidth=640\r\n", "Screen", "ShowIntro", 77},  // key missing
      {"[game]\r\nShowIntro=1\r\n", "Screen", "ShowIntro", 77},        // section missing
      {"[Screen]\r\n[game]\r\nShowIntro=1\r\n", "Screen", "ShowIntro", 77},
      {"[Screen]\r\n;ShowIntro=1\r\nnot a key line\r\n", "Screen", "ShowIntro", 77},
      {"[Screen]\r\nShowIntro=3\r\nShowIntro=4\r\n", "Screen", "ShowIntro", 3},
      {"[game]\r\nA=1\r\n[Screen]\r\nShowIntro=5\r\n[game]\r\nB=2\r\n", "screen", "ShowIntro", 5},
      {"[Screen]\r\nShowIntro=6", "Screen", "ShowIntro", 6},  // no final line end
  };
  // A batch reads each key as the file read on its own does.
  for (const bool batched : {false, true})
    for (const IntCase& c : cases) {
      Ini(c.ini);
      std::optional<ProfileBatch> batch;
      if (batched) batch.emplace(kIni);
      EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, 77, kIni), c.expected)
          << c.ini << " " << c.key << (batched ? " (batched)" : "");
    }
}

TEST_F(Profile, MissingFileOrRefusedPathGivesDefaults) {
  char out[32] = "junk";
  EXPECT_EQ(GetPrivateProfileInt("graphics", "BattleSoundsLevel", -600, kIni), -600);
  EXPECT_EQ(GetPrivateProfileString("graphics", "Name", "fallback", out, sizeof out, kIni), 8);
  EXPECT_STREQ(out, "fallback");
  Ini("[graphics]\r\nBattleSoundsLevel=1\r\n");
  EXPECT_EQ(GetPrivateProfileInt("graphics", "BattleSoundsLevel", -600, "..\\..\\game data\\VARNGAME.INI"), -600);
  EXPECT_EQ(GetPrivateProfileInt("graphics", "BattleSoundsLevel", -600, nullptr), -600);
}

TEST_F(Profile, ReadsStringsTrimmedAndCut) {
  const std::string longValue(300, 'x');
  Ini("[s]\r\nname =  two words  \r\nlong=" + longValue + "\r\nempty=\r\n");
  char out[400];
  EXPECT_EQ(GetPrivateProfileString("S", "NAME", "d", out, sizeof out, kIni), 9);
  EXPECT_STREQ(out, "two words");
  EXPECT_EQ(GetPrivateProfileString("s", "long", "d", out, sizeof out, kIni), 259);
  EXPECT_EQ(std::string(out), longValue.substr(0, 259));
  EXPECT_EQ(GetPrivateProfileString("s", "name", "d", out, 4, kIni), 3);
  EXPECT_STREQ(out, "two");
  EXPECT_EQ(GetPrivateProfileString("s", "empty", "d", out, sizeof out, kIni), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(GetPrivateProfileString("s", "missing", nullptr, out, sizeof out, kIni), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(GetPrivateProfileString("s", "name", "d", out, 0, kIni), 0);
}

// What the Win32 profile functions do and the game's files rely on: quoted
// values lose their quotes (a sound list entry k="x.wav" names x.wav), a
// default loses its trailing blanks, and the caller's names are trimmed.
TEST_F(Profile, QuotesAndBlanksAsWin32) {
  Ini("[sounds]\r\nname=\"val2\"\r\nsingle='val3'\r\nnumber=\"12\"\r\nminus='-5'\r\nlone=\"\r\n"
      "mixed=\"x'\r\nempty=\"\"\r\ninner= \" a b \" \r\nsound001=\"boom.wav\"\r\n");
  struct Case {
    const char *section, *key, *defaultText;
    const char* text;  // as GetPrivateProfileString gives it
    int number;        // as GetPrivateProfileInt gives it, default 77
  } cases[] = {
      {"sounds", "name", "d", "val2", 0},
      {"sounds", "single", "d", "val3", 0},
      {"sounds", "number", "d", "12", 12},
      {"sounds", "minus", "d", "-5", -5},
      {"sounds", "lone", "d", "\"", 0},       // one quote is no pair
      {"sounds", "mixed", "d", "\"x'", 0},    // nor two different ones
      {"sounds", "empty", "d", "", 77},
      {"sounds", "inner", "d", " a b ", 0},  // blanks inside the quotes stay
      {"sounds", "sound001", "d", "boom.wav", 0},
      {" sounds\t", "  number ", "d", "12", 12},  // the caller's names are trimmed
      {"sounds", "missing", "fallback  \t", "fallback", 77},
      {"sounds", "missing", "  lead", "  lead", 77},
  };
  for (const bool batched : {false, true}) {
    std::optional<ProfileBatch> batch;
    if (batched) batch.emplace(kIni);
    for (const Case& c : cases) {
      char out[64];
      GetPrivateProfileString(c.section, c.key, c.defaultText, out, sizeof out, kIni);
      EXPECT_STREQ(out, c.text) << c.key << (batched ? " (batched)" : "");
      EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, 77, kIni), c.number) << c.key;
    }
  }
}

// The file is read once for many keys, so a change must still show: by our
// own writes, and by another program's, even one that keeps the file's size
// and puts its old time back.
TEST_F(Profile, ChangedFilesAreReadAgain) {
  Ini("[game]\r\nA=1\r\nB=2\r\n");
  const auto path = folder.path() / "Game Data/Varngame.ini";
  const auto old = std::filesystem::last_write_time(path) - std::chrono::hours(1);
  std::filesystem::last_write_time(path, old);
  EXPECT_EQ(GetPrivateProfileInt("game", "A", 0, kIni), 1);
  EXPECT_EQ(GetPrivateProfileInt("game", "B", 0, kIni), 2);
  Ini("[game]\r\nA=7\r\nB=2\r\n");
  std::filesystem::last_write_time(path, old);
  EXPECT_EQ(GetPrivateProfileInt("game", "A", 0, kIni), 7);
  ASSERT_TRUE(WritePrivateProfileString("game", "A", "5", kIni));
  EXPECT_EQ(GetPrivateProfileInt("game", "A", 0, kIni), 5);
}

// A settings file is a few kilobytes; a huge one is not taken, and a write
// does not cut it to what a reader would hold.
TEST_F(Profile, AHugeFileIsNeitherReadNorRewritten) {
  const std::string huge = "[game]\r\nA=1\r\n" + std::string(size_t{2} << 20, ';') + "\r\n";
  Ini(huge);
  EXPECT_EQ(GetPrivateProfileInt("game", "A", 77, kIni), 77);
  EXPECT_FALSE(WritePrivateProfileString("game", "A", "2", kIni));
  EXPECT_EQ(IniText().size(), huge.size());
}

struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file
  const char *section, *key, *value;
  const char* after;
};

TEST_F(Profile, WritesOneKeyAndKeepsTheRest) {
  const WriteCase cases[] = {
      {"replace in place", "; launcher settings\r\n[Screen]\r\nShowIntro=1\r\nUnknownKey=x\r\n\r\n[game]\r\nShowIntro=1\r\n",
       "SCREEN", "ShowIntro", "0",
       "; launcher settings\r\n[Screen]\r\nShowIntro=0\r\nUnknownKey=x\r\n\r\n[game]\r\nShowIntro=1\r\n"},
      {"LF file comes back CRLF", "[game]\nA=1\nB=2\n", "game", "b", "3", "[game]\r\nA=1\r\nb=3\r\n"},
      {"create file", nullptr, "Screen", "ShowIntro", "1", "[Screen]\r\nShowIntro=1\r\n"},
      {"create section", "[Screen]\r\nShowIntro=1\r\n", "game", "QXVPlayer0", "12",
       "[Screen]\r\nShowIntro=1\r\n\r\n[game]\r\nQXVPlayer0=12\r\n"},
      {"create key before the blank line", "[Screen]\r\nShowIntro=1\r\n\r\n[game]\r\nX=1\r\n", "screen",
       "ScreenWidth", "800", "[Screen]\r\nShowIntro=1\r\nScreenWidth=800\r\n\r\n[game]\r\nX=1\r\n"},
      {"create key in empty section", "[debug]\r\n[game]\r\n", "DEBUG", "FLAGCheatOn", "1",
       "[debug]\r\nFLAGCheatOn=1\r\n[game]\r\n"},
      {"value trimmed", "", "graphics", "Graphdelay", "  40 ", "[graphics]\r\nGraphdelay=40\r\n"},
      {"no final line end", "[a]\r\nk=1", "a", "j", "2", "[a]\r\nk=1\r\nj=2\r\n"},
  };
  // A batch writes the same file as the key written on its own.
  for (const bool batched : {false, true})
    for (const WriteCase& c : cases) {
      std::filesystem::remove_all(folder.path() / "Game Data");
      std::filesystem::create_directories(folder.path() / "Game Data");
      if (c.before) Ini(c.before);
      {
        std::optional<ProfileBatch> batch;
        if (batched) batch.emplace(kIni);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, kIni)) << c.name;
      }
      EXPECT_EQ(IniText(), c.after) << c.name << (batched ? " (batched)" : "");
    }
}

// Inside a batch the keys set are read back at once and the file is written
// once, when the batch ends; a batch inside it leaves the writing to it.
TEST_F(Profile, ABatchWritesItsKeysOnce) {
  Ini("[game]\r\nA=1\r\n");
  {
    ProfileBatch batch(kIni);
    {
      ProfileBatch inner(kIni);
      ASSERT_TRUE(WritePrivateProfileString("game", "A", "2", kIni));
    }
    ASSERT_TRUE(WritePrivateProfileString("screen", "B", "3", kIni));
    EXPECT_EQ(GetPrivateProfileInt("GAME", "a", 0, kIni), 2);
    EXPECT_EQ(GetPrivateProfileInt("screen", "B", 0, kIni), 3);
    EXPECT_EQ(IniText(), "[game]\r\nA=1\r\n");
    EXPECT_FALSE(WritePrivateProfileString("game", "C=", "4", kIni));
  }
  EXPECT_EQ(IniText(), "[game]\r\nA=2\r\n\r\n[screen]\r\nB=3\r\n");
  EXPECT_EQ(GetPrivateProfileInt("game", "A", 0, kIni), 2);
}

// A batch whose write fails leaves the file alone, says so once and then
// holds the file's lines again; a huge file is refused inside a batch too.
TEST_F(Profile, ABatchThatCannotWriteKeepsNothing) {
  const char* const noFolder = "no folder\\x.ini";
  {
    ProfileBatch batch(noFolder);
    ASSERT_TRUE(WritePrivateProfileString("game", "A", "2", noFolder));
    EXPECT_EQ(GetPrivateProfileInt("game", "A", 0, noFolder), 2);
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(GetPrivateProfileInt("game", "A", 0, noFolder), 0);
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_FALSE(GameFileExists(noFolder));
  const std::string nearlyHuge = "[game]\r\nA=1\r\n" + std::string((size_t{1} << 20) - 20, ';') + "\r\n";
  Ini(nearlyHuge);
  {
    ProfileBatch batch(kIni);
    EXPECT_FALSE(WritePrivateProfileString("game", "Longer", "2", kIni));
    EXPECT_EQ(GetPrivateProfileInt("game", "A", 0, kIni), 1);
  }
  EXPECT_EQ(IniText(), nearlyHuge);
}

TEST_F(Profile, WrittenValuesReadBack) {
  ASSERT_TRUE(WritePrivateProfileString("graphics", "BattleSoundsLevel", "-600", kIni));
  ASSERT_TRUE(WritePrivateProfileString("Graphics", "Name", "a b", kIni));
  ASSERT_TRUE(WritePrivateProfileString("graphics", "battlesoundslevel", "-500", kIni));
  EXPECT_EQ(GetPrivateProfileInt("GRAPHICS", "BattleSoundsLevel", 0, kIni), -500);
  char out[16];
  EXPECT_EQ(GetPrivateProfileString("graphics", "name", "", out, sizeof out, kIni), 3);
  EXPECT_STREQ(out, "a b");
}

TEST_F(Profile, RefusedWritesLeaveTheFileAlone) {
  const char* const before = "[game]\r\nA=1\r\n";
  Ini(before);
  struct Refused {
    const char *section, *key, *value, *path;
  } cases[] = {
      {"game", "A", nullptr, kIni},        {"game", nullptr, "2", kIni},
      {nullptr, "A", "2", kIni},           {"game", "A", "2", nullptr},
      {"game", "", "2", kIni},             {"", "A", "2", kIni},
      {"game", "A", "2\r\nB=3", kIni},     {"game", "A=B", "2", kIni},
      {"ga]me", "A", "2", kIni},           {"game", "A", "2", "..\\..\\VARNGAME.INI"},
      {"game", "A", "2", "no folder\\x.ini"}, {"game", "A", "2", "\\game data"},
  };
  for (const Refused& c : cases) {
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, c.path))
        << (c.section ? c.section : "-") << " " << (c.key ? c.key : "-") << " " << (c.path ? c.path : "-");
    EXPECT_EQ(IniText(), before);
  }
}

}  // namespace
