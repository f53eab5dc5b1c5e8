/*
 * Checks how the launcher's settings pass between the ini file, the settings in memory and the
 * captions shown. The tests put text into an ini file in a temporary game folder, call the
 * launcher's load, edit, toggle or reset functions, and compare the result with the file read back
 * through the profile function. Writes pass through the global hook GameWriteFault, which some
 * tests set to make a step fail or to count renames. The last test covers the nation table, from
 * which the player settings take their captions.
 */
#include "launcher/settings_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/temp_folder.h"
#include "launcher/ini_file.h"
#include "launcher/nation_table.h"
#include "platform/gamepath.h"
#include "platform/profile.h"

namespace {

const char* const kIni = "\\game data\\Varngame.ini";

// The folder and the settings are new for each test, but the nation table and GameWriteFault are
// globals that outlive one, so SetUp resets them. The data directory is made here because one test
// starts without any ini file and still expects keys to be stored.
struct LauncherSettingsTest : ::testing::Test {
  TempGameFolder folder;
  LauncherSettings s;
  void SetUp() override {
    std::filesystem::create_directories(folder.path() / "game data");
    ClearNationTable();
    GameWriteFault = nullptr;
  }
  // A failed ASSERT leaves the test body before its own reset of the hook; this one still runs and
  // keeps the fault out of the next test.
  void TearDown() override { GameWriteFault = nullptr; }
  // Replaces the whole file, so keys from an earlier text in the same test are gone.
  void Ini(const std::string& text) { folder.Write("game data/Varngame.ini", text); }
  // Reads the file as it is now, not the settings in memory. The default "<absent>" keeps a
  // missing key apart from one that holds 0 or nothing.
  std::string Stored(const char* section, const char* key) {
    char value[300];
    GetPrivateProfileString(section, key, "<absent>", value, sizeof value, kIni);
    return value;
  }
  std::string Stored(SettingId id) { return Stored(kSettingKeys[id].section, kSettingKeys[id].key); }
};

TEST_F(LauncherSettingsTest, ReadsAWholeNumberOrTakesTheDefault) {
  struct Case {
    const char* value;
    int32_t asInteger;  // read with the default 77
    bool asBoolean;     // read with the default on
  };
  // The defaults are 77 and on, so a refused text shows up as 77 in the second column. In the
  // third only the row "0" can come out off; a refused text there looks the same as a stored 1.
  const Case cases[] = {
      {"12", 12, true},
      {"0x1F", 31, true},
      {"0X1f", 31, true},
      {"-600", -600, true},
      {"0", 0, false},
      {"2", 2, true},  // any value but 0 is on for the launcher
      // Only a whole number counts: the game's reader would take 12 here.
      {"12abc", 77, true},
      {"abc", 77, true},
      {"0x", 77, true},
      {"0x1G", 77, true},
      {"", 77, true},
      {"+", 77, true},
      {"+5", 5, true},
      {"+-5", 77, true},
      {"0x-1", 77, true},
      {" 5 ", 5, true},  // the profile functions trim the value first
      // Beyond 32 bits the default stands instead of a wrapped value.
      {"2147483647", 2147483647, true},
      {"-2147483648", -2147483647 - 1, true},
      {"2147483648", 77, true},
      {"0x80000000", 77, true},
  };
  for (const Case& c : cases) {
    Ini(std::string("[game]\r\nKey=") + c.value + "\r\n");
    EXPECT_EQ(ReadIniInteger("game", "Key", 77, kIni), c.asInteger) << c.value;
    // Section and key are spelt in other letter case than in the file. If the lookup minded case,
    // the row "0" would give the default, on, and fail.
    EXPECT_EQ(ReadIniBool("GAME", "key", true, kIni), c.asBoolean) << c.value;
  }
  EXPECT_EQ(ReadIniInteger("game", "Missing", 77, kIni), 77);
  EXPECT_FALSE(ReadIniBool("game", "Missing", false, kIni));
}

TEST_F(LauncherSettingsTest, OneStartOnAnEmptyFolderWritesTheWindowsKeysAndFifteenDefaults) {
  // Any width but 640 keeps the 640-pixel rule out of the way, so the load is expected to return
  // no message.
  s.DisplayWidth = 1920;
  EXPECT_TRUE(WriteWindowsKeys(s).empty());
  EXPECT_TRUE(LoadSettings(s).empty());
  EXPECT_EQ(Stored("Screen", "WindowsVistaOrHigher"), "0");
  EXPECT_EQ(Stored("Screen", "Windows8"), "0");
  int written = 0;
  for (int i = 0; i < kSettingCount; ++i) {
    const SettingId id = static_cast<SettingId>(i);
    // A load leaves a missing battle date missing; every other setting gets its launcherDefault
    // written.
    if (id == kQXVScenarioMonth || id == kQXVScenarioYear) {
      EXPECT_EQ(Stored(id), "<absent>") << kSettingKeys[id].key;
      continue;
    }
    EXPECT_EQ(Stored(id), std::to_string(kSettingKeys[id].launcherDefault)) << kSettingKeys[id].key;
    ++written;
  }
  // Guards the loop itself: a setting added to or dropped from the table changes this count even
  // when its own default is stored correctly.
  EXPECT_EQ(written, 15);
  // The date the launcher shows is its own default all the same.
  EXPECT_EQ(SettingCaption(s, kQXVScenarioMonth), "June 1967");
  EXPECT_EQ(SettingCaption(s, kScreenWidth), "640 x 480");
}

// Two kinds of bad value are mixed here. Some are corrected in the file as well: width 500 becomes
// 640 and ShowIntro 2 becomes 1. Others stay in the file while the caption shows a substitute:
// range code 7, nation 0, month 13 and year 130.
TEST_F(LauncherSettingsTest, StoredValuesAreShownAndWrittenBackByTheLaunchersRules) {
  // The captions of the player settings come from this table, which SetUp has emptied, so the
  // nations must be added before the captions are asked for.
  AddNation(1, true, "Alpha", 1, 0);
  AddNation(12, true, "Twelve", 12, 0);
  Ini("[Screen]\r\nScreenWidth=500\r\nShowIntro=2\r\n"
      "[game]\r\nQXVRangeCode=7\r\nQXVPlayer0=0\r\nQXVPlayer1=150\r\nQXVScenarioMonth=13\r\n"
      "QXVScenarioYear=130\r\nScrollSensitivity=150\r\nAIAdjustPercent=0\r\nScrollSpeed=fast\r\n"
      "[graphics]\r\nUnitMoveDelay=0\r\n");
  s.DisplayWidth = 1920;
  LoadSettings(s);
  EXPECT_EQ(SettingCaption(s, kScreenWidth), "640 x 480");
  EXPECT_EQ(Stored(kScreenWidth), "640");
  EXPECT_EQ(SettingCaption(s, kShowIntro), "Yes");
  EXPECT_EQ(Stored(kShowIntro), "1");
  EXPECT_EQ(SettingCaption(s, kQXVRangeCode), "Hexes");
  EXPECT_EQ(Stored(kQXVRangeCode), "7");
  // Nation 0 shows nation 1 but stays 0; nation 93 is never registered.
  EXPECT_EQ(SettingCaption(s, kQXVPlayer0), "Alpha");
  EXPECT_EQ(Stored(kQXVPlayer0), "0");
  EXPECT_EQ(SettingCaption(s, kQXVPlayer1), "");
  EXPECT_EQ(Stored(kQXVPlayer1), "150");
  // A date out of range is shown within the picker's lists and left alone.
  EXPECT_EQ(SettingCaption(s, kQXVScenarioMonth), "December 2020");
  // Entries count from 0, so December is 11. The year list begins at 1946: entry 74 is 1946 + 74 =
  // 2020, while the stored 130 would mean 1900 + 130 = 2030.
  EXPECT_EQ(MonthEntry(s), 11);
  EXPECT_EQ(YearEntry(s), 74);
  EXPECT_EQ(Stored(kQXVScenarioMonth), "13");
  EXPECT_EQ(Stored(kQXVScenarioYear), "130");
  EXPECT_EQ(Stored(kScrollSensitivity), "100");
  EXPECT_EQ(Stored(kAIAdjustPercent), "1");
  EXPECT_EQ(Stored(kScrollSpeed), "250");  // not a number: the launcher's default
  EXPECT_EQ(Stored(kUnitMoveDelay), "0");

  // From the stored 7 the cycle goes to 0, not to 8. Three more steps then show each of the
  // captions once.
  CycleRangeCode(s);
  EXPECT_EQ(Stored(kQXVRangeCode), "0");
  const char* steps[] = {"Metres", "Hexes", "Yards"};
  for (const char* step : steps) {
    CycleRangeCode(s);
    EXPECT_EQ(SettingCaption(s, kQXVRangeCode), step);
  }

  // Takes list entries, not stored values: month entry 2 is stored as 3, and year entry 10 is 1946
  // + 10 = 1956, stored as 56.
  SaveBattleDate(s, 2, 10);
  EXPECT_EQ(Stored(kQXVScenarioMonth), "3");
  EXPECT_EQ(Stored(kQXVScenarioYear), "56");
  EXPECT_EQ(SettingCaption(s, kQXVScenarioYear), "March 1956");
}

TEST_F(LauncherSettingsTest, EachEditBoxKeepsItsRangeAndItsValueAfterAnError) {
  struct Case {
    SettingId id;
    const char* text;
    int32_t before;
    int32_t after;
  };
  // A number out of range goes to the nearer limit, a text that is no number leaves the old value,
  // and an overflow takes a value of its own: 0, or 100 for AIAdjustPercent. The last row starts
  // from 250 so that this 100 cannot be mistaken for a kept value. Hexadecimal is refused here,
  // though the ini reader takes it.
  const Case cases[] = {
      {kScrollSensitivity, "150", 12, 100},
      {kScrollSensitivity, "-3", 12, 0},
      {kScrollSensitivity, "07", 12, 7},
      // Not a whole number: the value stays.
      {kScrollSensitivity, "", 12, 12},
      {kScrollSensitivity, "1 2", 12, 12},
      {kScrollSensitivity, "-", 12, 12},
      {kScrollSensitivity, "0x10", 12, 12},
      // A whole number too large for 32 bits takes the value after an error.
      {kScrollSensitivity, "99999999999", 12, 0},
      {kScrollSpeed, "40000", 250, 32000},
      {kScrollSpeed, "99999999999", 250, 0},
      {kQXVShotgunpercent, "101", 50, 100},
      {kGraphdelay, "32001", 40, 32000},
      {kUnitMoveDelay, "0", 50, 0},
      {kUnitMoveDelay, "abc", 50, 50},
      {kAIAdjustPercent, "0", 100, 1},
      {kAIAdjustPercent, "501", 100, 500},
      {kAIAdjustPercent, "-99999999999", 250, 100},
  };
  for (const Case& c : cases) {
    s.Value[c.id] = c.before;
    EXPECT_TRUE(ApplyEditText(s, c.id, c.text).empty());
    EXPECT_EQ(s.Value[c.id], c.after) << kSettingKeys[c.id].key << " " << c.text;
    // A refused text still stores the value that was kept: the row with the empty text finds 7 in
    // the file from the row before and must leave 12 there.
    EXPECT_EQ(Stored(c.id), std::to_string(c.after)) << kSettingKeys[c.id].key << " " << c.text;
  }
}

TEST_F(LauncherSettingsTest, ResetWritesTheFactoryValuesAndLoadsThem) {
  Ini("[Screen]\r\nShowIntro=0\r\nUseDXInWindows=0\r\nScreenWidth=1280\r\nOther=kept\r\n"
      "[game]\r\nQXVScenarioMonth=2\r\nAIAdjustPercent=300\r\n");
  s.DisplayWidth = 1920;
  LoadSettings(s);
  EXPECT_TRUE(ResetSettings(s).empty());
  // The battle date is not skipped here: unlike a load, a reset writes all the keys.
  for (int i = 0; i < kSettingCount; ++i) {
    const SettingId id = static_cast<SettingId>(i);
    EXPECT_EQ(Stored(id), std::to_string(kSettingKeys[id].reset)) << kSettingKeys[id].key;
    EXPECT_EQ(s.Value[id], kSettingKeys[id].reset) << kSettingKeys[id].key;
  }
  // The reset column differs from the launcher's default, which is 640 for this key.
  EXPECT_EQ(SettingCaption(s, kScreenWidth), "800 x 600");
  EXPECT_EQ(SettingCaption(s, kUseDXInWindows), "DirectX");
  // A key the launcher does not know survives the rewrite.
  EXPECT_EQ(Stored("Screen", "Other"), "kept");
}

TEST_F(LauncherSettingsTest, AScreen640WideAllowsOnlyFullScreenAt640) {
  s.DisplayWidth = 640;
  // Both halves of the rule are broken at once, yet a single message is expected.
  Ini("[Screen]\r\nLaunchInFullScreen=0\r\nScreenWidth=1024\r\n");
  LauncherMessages messages = LoadSettings(s);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Information");
  EXPECT_EQ(messages[0].text, "640 screen can only be set to \n 640 wide full-screen mode");
  EXPECT_EQ(Stored(kLaunchInFullScreen), "1");
  EXPECT_EQ(Stored(kScreenWidth), "640");

  // The rule first runs before the width is loaded, so the message comes
  // at every start, even with the file already as the rule wants it.
  LauncherSettings again;
  again.DisplayWidth = 640;
  EXPECT_EQ(LoadSettings(again).size(), 1u);
  EXPECT_TRUE(EnforceFullScreen640(again).empty());

  // Each later breach is told once and undone.
  EXPECT_EQ(ToggleSetting(again, kLaunchInFullScreen).size(), 1u);
  // The toggle switched full screen off and the rule switched it on again before the call
  // returned.
  EXPECT_EQ(again.Value[kLaunchInFullScreen], 1);
  EXPECT_EQ(ChooseScreenWidth(again, 9999).size(), 1u);
  EXPECT_EQ(Stored(kScreenWidth), "640");

  LauncherSettings wide;
  wide.DisplayWidth = 1024;
  EXPECT_TRUE(LoadSettings(wide).empty());
  EXPECT_TRUE(ChooseScreenWidth(wide, 9999).empty());
  EXPECT_EQ(Stored(kScreenWidth), "9999");
  EXPECT_EQ(SettingCaption(wide, kScreenWidth), "Desktop");
}

TEST_F(LauncherSettingsTest, ScreenWidthsOutsideTheSevenBecome640) {
  s.DisplayWidth = 1920;
  struct Case {
    int32_t chosen;
    const char* caption;
    int32_t written;
  };
  // Only the last two rows store another number than the one chosen. 9999 is a value of its own,
  // shown as the desktop's size, and not a width out of range.
  const Case cases[] = {
      {640, "640 x 480", 640},    {800, "800 x 600", 800},     {1024, "1024 x 768", 1024},
      {1152, "1152 x 864", 1152}, {1280, "1280 x 1024", 1280}, {1600, "1600 x 1200", 1600},
      {9999, "Desktop", 9999},    {700, "640 x 480", 640},     {1, "640 x 480", 640},
  };
  for (const Case& c : cases) {
    ChooseScreenWidth(s, c.chosen);
    EXPECT_EQ(SettingCaption(s, kScreenWidth), c.caption) << c.chosen;
    EXPECT_EQ(Stored(kScreenWidth), std::to_string(c.written)) << c.chosen;
  }
}

TEST_F(LauncherSettingsTest, AFailedWriteIsToldOnceAndKeepsTheFile) {
  Ini("[Screen]\r\nShowIntro=0\r\n");
  s.DisplayWidth = 1920;
  LoadSettings(s);
  // Only the rename fails, so the new text never takes the place of the old file.
  GameWriteFault = [](GameWriteStep step, uint64_t, size_t) { return step == GameWriteStep::Rename; };
  LauncherMessages messages = ToggleSetting(s, kShowIntro);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Error);
  EXPECT_EQ(messages[0].text, "Unable to write to " + (folder.path() / "game data/Varngame.ini").string());
  // The control keeps its new state; the file its old value.
  EXPECT_EQ(s.Value[kShowIntro], 1);
  GameWriteFault = nullptr;
  EXPECT_EQ(Stored(kShowIntro), "0");

  // A whole load that cannot write says so in one box, first, as its first
  // write would have, before what the 640-pixel rule tells.
  GameWriteFault = [](GameWriteStep, uint64_t, size_t) { return true; };
  LauncherSettings again;
  again.DisplayWidth = 1920;
  EXPECT_EQ(LoadSettings(again).size(), 1u);
  // The hook still fails every step, yet this text reaches the file, as the check for 1024 below
  // needs: the folder helper does not pass through the hook.
  Ini("[Screen]\r\nScreenWidth=1024\r\n");
  LauncherSettings narrow;
  narrow.DisplayWidth = 640;
  messages = LoadSettings(narrow);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].kind, MessageKind::Error);
  EXPECT_EQ(messages[1].caption, "Information");
  // The rule holds in memory even when its result cannot be stored; the file keeps 1024.
  EXPECT_EQ(narrow.Value[kScreenWidth], 640);
  GameWriteFault = nullptr;
  EXPECT_EQ(Stored(kScreenWidth), "1024");
  EXPECT_EQ(Stored(kShowIntro), "<absent>");
}

// A load writes back all its keys in one rewrite of the file.
TEST_F(LauncherSettingsTest, ALoadRewritesTheFileOnce) {
  Ini("[Screen]\r\nShowIntro=0\r\n");
  static int renames;
  // Set apart from the declaration, because a static is initialised only once and the test may be
  // repeated in one process.
  renames = 0;
  GameWriteFault = [](GameWriteStep step, uint64_t, size_t) {
    renames += step == GameWriteStep::Rename;
    // False lets the step go ahead, so the hook counts without disturbing the write.
    return false;
  };
  // At 640 the rule changes two settings on top of the defaults, and those changes must fall into
  // the same single rename.
  s.DisplayWidth = 640;
  LoadSettings(s);
  GameWriteFault = nullptr;
  EXPECT_EQ(renames, 1);
  EXPECT_EQ(Stored(kShowIntro), "0");
  EXPECT_EQ(Stored(kLaunchInFullScreen), "1");
  EXPECT_EQ(Stored(kScreenWidth), "640");
}

TEST(LauncherNationTable, RegistersNations1To99AndReadsTheEditorsNames) {
  TempGameFolder folder;
  ClearNationTable();
  // The return value tells the two errors apart: -123 for a number below 1, -321 for one above 99.
  // A refused call registers nothing.
  EXPECT_EQ(AddNation(0, true, "none", 0, 0), -123);
  EXPECT_EQ(AddNation(100, true, "none", 100, 0), -321);
  EXPECT_EQ(AddNation(-5, true, "none", -5, 0), -123);
  EXPECT_TRUE(UsedNations().empty());
  EXPECT_EQ(AddNation(99, true, "Last", 99, 7), 99);
  NationSlotRec slot;
  ASSERT_TRUE(FindNation(99, &slot));
  EXPECT_EQ(slot.Name, "Last");
  // 98 is a valid number with no nation in it, 100 lies outside the table; both are simply not
  // found.
  EXPECT_FALSE(FindNation(98, &slot));
  EXPECT_FALSE(FindNation(100, &slot));

  // Without the file every nation is "Unused".
  ClearNationTable();
  LoadNationNames(kEditorSettingsPath);
  // The names are loaded for nations 1 to 92 only, although the table accepts numbers up to 99.
  // That is why obat93 below is ignored.
  ASSERT_EQ(UsedNations().size(), 92u);
  EXPECT_EQ(NationSlots[92].Name, "Unused");

  folder.Write("tolvane/TLZUV.ini", "[NationNames]\r\nobat12=Caf\xe9land\r\nobat93=Ninety-three\r\n");
  ClearNationTable();
  LoadNationNames(kEditorSettingsPath);
  EXPECT_EQ(NationSlots[12].Name, "Caf\xe9land");  // the file's bytes, read as Latin-1 by the forms
  EXPECT_EQ(NationSlots[11].Name, "Unused");
  EXPECT_FALSE(NationSlots[93].Used);
  EXPECT_EQ(PlayerNationCaption(12), "Caf\xe9land");
  EXPECT_EQ(PlayerNationCaption(150), "");
}

}  // namespace
