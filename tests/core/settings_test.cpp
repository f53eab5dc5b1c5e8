/*
 * Checks how an ini file in a temporary game folder is loaded into the global gSettings record.
 * The fixture points GameFolder at that folder and selects the game as reader; a test then writes
 * its ini text, calls GameSettings or ReadGameSettings, and looks at the global fields. The cases
 * cover defaults, the ranges values are held to, and how keys and limits differ between the game,
 * the map editor and the scenario utility.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "../support/temp_folder.h"
#include "core/scenario_record.h"
#include "core/settings.h"

namespace {

// Leaves gSettings as it is, so a test that expects a field to stay unread must first clear the
// record itself.
struct SettingsFixture : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    std::strcpy(GameFolder, folder.path().c_str());
    gSettingsReader = SettingsReader::Game;
  }
  // Tests here switch the reader; putting it back keeps that from reaching tests outside this
  // fixture, which do not run SetUp.
  void TearDown() override { gSettingsReader = SettingsReader::Game; }
  void Ini(const std::string& text) { folder.Write("game data/Varngame.ini", text); }
};

TEST_F(SettingsFixture, MissingFileGivesEveryDefault) {
  GameSettings();
  const GameSettingsRec& s = gSettings;
  EXPECT_EQ(s.UnitMoveDelay, 50);
  EXPECT_EQ(s.Graphdelay, 20);
  EXPECT_EQ(s.ShellExpDelayMulti, 3);
  EXPECT_EQ(s.Defaultspeed, 30);
  EXPECT_EQ(s.DefaultshotDelay, 5);
  EXPECT_EQ(s.MissilesSpeed, 7);
  EXPECT_EQ(s.MGspeed, 45);
  EXPECT_EQ(s.MGshotDelay, 2);
  EXPECT_EQ(s.BattleSoundsLevel, -600);
  EXPECT_EQ(s.ScreenWidth, 640);
  EXPECT_EQ(s.DesktopMode, 0);
  EXPECT_EQ(s.LaunchInFullScreen, 0);
  EXPECT_EQ(s.ShowIntro, 0);
  EXPECT_EQ(s.FLAGDebugFileOn, 0);
  EXPECT_EQ(s.AIAdjustPercent, 0);
  EXPECT_EQ(s.ScrollSensitivity, 12);
  EXPECT_EQ(s.ScrollSpeed, 500);
  EXPECT_EQ(s.QXVShotgunpercent, 50);
  EXPECT_EQ(s.QXVInterfaceClick, 1);
  EXPECT_EQ(s.QXVRangeCode, 0);
  EXPECT_EQ(s.QXVPlayer0, 7);
  EXPECT_EQ(s.QXVPlayer1, 11);
  EXPECT_EQ(s.QXVScenarioMonth, 5);
  EXPECT_EQ(s.QXVScenarioYear, 70);
  EXPECT_EQ(s.PenetrationRuleOn, 1);
  // The load also copies the two player nations into gScenario, so the defaults 7 and 11 must turn
  // up there as well.
  EXPECT_EQ(gScenario.Nation[0], 7);
  EXPECT_EQ(gScenario.Nation[1], 11);
}

struct RuleCase {
  const char* ini;
  // A lambda without captures converts to this plain function pointer. It reads the global when
  // called, after the load, so the table can be built before any file is written.
  int (*value)();
  int expected;
};

// UnitMoveDelay shows the order of the steps: -1 becomes 65535 as an unsigned 16-bit value before
// the minimum of 5 is applied, so it passes, while 0 and 3 are raised to 5. For the on/off
// settings 1 means on, and 2 gives 0. Text that is no number gives 0, not the default:
// ScrollSpeed=fast yields 0 rather than 500.
TEST_F(SettingsFixture, ReadingRules) {
  const RuleCase cases[] = {
      {"[graphics]\r\nUnitMoveDelay=3\r\n", [] { return int(gSettings.UnitMoveDelay); }, 5},
      {"[graphics]\r\nUnitMoveDelay=-1\r\n", [] { return int(gSettings.UnitMoveDelay); }, 65535},
      {"[graphics]\r\nUnitMoveDelay=0\r\n", [] { return int(gSettings.UnitMoveDelay); }, 5},
      {"[game]\r\nQXVScenarioMonth=0\r\n", [] { return int(gSettings.QXVScenarioMonth); }, 1},
      {"[game]\r\nQXVScenarioMonth=13\r\n", [] { return int(gSettings.QXVScenarioMonth); }, 12},
      {"[game]\r\nQXVScenarioYear=45\r\n", [] { return int(gSettings.QXVScenarioYear); }, 46},
      {"[game]\r\nQXVScenarioYear=121\r\n", [] { return int(gSettings.QXVScenarioYear); }, 120},
      {"[game]\r\nQXVScenarioYear=130\r\n", [] { return int(gSettings.QXVScenarioYear); }, 120},
      {"[game]\r\nAIAdjustPercent=-20\r\n", [] { return int(gSettings.AIAdjustPercent); }, 0},
      {"[game]\r\nQXVShowIDNos=2\r\n", [] { return int(gSettings.QXVShowIDNos); }, 0},
      {"[game]\r\nQXVShowIDNos=1\r\n", [] { return int(gSettings.QXVShowIDNos); }, 1},
      {"[Screen]\r\nShowIntro=2\r\n", [] { return int(gSettings.ShowIntro); }, 0},
      {"[SCREEN]\r\nShowIntro=1\r\n", [] { return int(gSettings.ShowIntro); }, 1},
      {"[Screen]\r\nScreenWidth=700\r\n", [] { return int(gSettings.ScreenWidth); }, 700},
      {"[Screen]\r\nScreenWidth=9999\r\n", [] { return int(gSettings.DesktopMode); }, 2},
      {"[Screen]\r\nScreenWidth=9000\r\n", [] { return int(gSettings.DesktopMode); }, 0},
      {"[game]\r\nScrollSpeed=fast\r\n", [] { return int(gSettings.ScrollSpeed); }, 0},
      // A nation outside the 100 rows of the nation tables is brought back in.
      {"[game]\r\nQXVPlayer0=250\r\n", [] { return int(gSettings.QXVPlayer0); }, 99},
      {"[game]\r\nQXVPlayer1=-4\r\n", [] { return int(gSettings.QXVPlayer1); }, 0},
  };
  for (const RuleCase& c : cases) {
    Ini(c.ini);
    GameSettings();
    EXPECT_EQ(c.value(), c.expected) << c.ini;
  }
}

// Widths, waits and scroll zones are computed from these settings: a value
// at the end of the integer range must not overflow the arithmetic nor make
// the game wait for days. Each is held to its range as it is read.
TEST_F(SettingsFixture, SettingsAtTheirExtremes) {
  // Width is held to 9001, one above the 9000 that still gives DesktopMode 0, so an oversized
  // value keeps selecting mode 2. Unheld, 715827883 * 3 would be 2147483649, two more than a
  // 32-bit int can hold. Rows such as DelayAdjust=-300 show that a value inside its range is kept
  // as written.
  const RuleCase cases[] = {
      // width * 3 / 4 of the screen-size rule
      {"[Screen]\r\nScreenWidth=715827883\r\n", [] { return int(gSettings.ScreenWidth); }, 9001},
      {"[Screen]\r\nScreenWidth=715827883\r\n", [] { return int(gSettings.DesktopMode); }, 2},
      {"[Screen]\r\nScreenWidth=-2147483648\r\n", [] { return int(gSettings.ScreenWidth); }, 640},
      {"[Screen]\r\nScreenWidth=9000\r\n", [] { return int(gSettings.ScreenWidth); }, 9000},
      // the battle pause adds it
      {"[game]\r\nDelayAdjust=2147483647\r\n", [] { return int(gSettings.DelayAdjust); }, 5000},
      {"[game]\r\nDelayAdjust=-2147483648\r\n", [] { return int(gSettings.DelayAdjust); }, -1250},
      {"[game]\r\nDelayAdjust=-300\r\n", [] { return int(gSettings.DelayAdjust); }, -300},
      // width - ScrollSensitivity
      {"[game]\r\nScrollSensitivity=-2147483648\r\n", [] { return int(gSettings.ScrollSensitivity); }, 0},
      {"[game]\r\nScrollSensitivity=150\r\n", [] { return int(gSettings.ScrollSensitivity); }, 100},
      {"[game]\r\nScrollSpeed=2147483647\r\n", [] { return int(gSettings.ScrollSpeed); }, 32000},
      {"[game]\r\nScrollSpeed=-1\r\n", [] { return int(gSettings.ScrollSpeed); }, 0},
      {"[graphics]\r\nGraphdelay=2147483647\r\n", [] { return int(gSettings.Graphdelay); }, 32000},
      {"[graphics]\r\nGraphdelay=-20\r\n", [] { return int(gSettings.Graphdelay); }, 0},
      {"[graphics]\r\nGraphdelay=40\r\n", [] { return int(gSettings.Graphdelay); }, 40},
      // the volume preference takes off it
      {"[graphics]\r\nBattleSoundsLevel=-2147483648\r\n", [] { return int(gSettings.BattleSoundsLevel); }, -1000000},
      {"[graphics]\r\nBattleSoundsLevel=2147483647\r\n", [] { return int(gSettings.BattleSoundsLevel); }, 1000000},
      {"[graphics]\r\nBattleSoundsLevel=-1200\r\n", [] { return int(gSettings.BattleSoundsLevel); }, -1200},
  };
  for (const RuleCase& c : cases) {
    Ini(c.ini);
    GameSettings();
    EXPECT_EQ(c.value(), c.expected) << c.ini;
  }
  // The editor takes its scroll speed from another key, gScrollSpeed, so the limits are checked
  // for that path too.
  Ini("[game]\r\ngScrollSpeed=-2147483648\r\nScrollSensitivity=2147483647\r\n");
  gSettingsReader = SettingsReader::MapEditor;
  ReadGameSettings();
  EXPECT_EQ(gSettings.ScrollSpeed, 0);
  EXPECT_EQ(gSettings.ScrollSensitivity, 100);
}

TEST_F(SettingsFixture, MapEditorReadsItsOwnKeysAndDefaults) {
  Ini("[game]\r\nScrollSpeed=77\r\nQXVScenarioYear=40\r\nAIAdjustPercent=30\r\n");
  // Without a blank record AIAdjustPercent could still hold a value from an earlier load, and the
  // check that the editor does not read it would prove nothing.
  gSettings = GameSettingsRec{};
  gSettingsReader = SettingsReader::MapEditor;
  GameSettings();
  EXPECT_EQ(gSettings.ScrollSensitivity, 10);
  EXPECT_EQ(gSettings.ScrollSpeed, 100);  // the editor reads gScrollSpeed
  EXPECT_EQ(gSettings.QXVVHexPercent, 50);
  EXPECT_EQ(gSettings.QXVScenarioYear, 49);
  EXPECT_EQ(gSettings.AIAdjustPercent, 0);  // not read
  Ini("[game]\r\ngScrollSpeed=33\r\n");
  ReadGameSettings();
  EXPECT_EQ(gSettings.ScrollSpeed, 33);
}

TEST_F(SettingsFixture, ScenarioUtilityReadsOnlyTheGameSection) {
  // Graphdelay=99 would show up if the graphics section were read. Year 40 becomes 46, the game's
  // lower limit and not the editor's 49, and the absent ScrollSpeed falls back to the game's 500,
  // not the editor's 100.
  Ini("[graphics]\r\nGraphdelay=99\r\n[game]\r\nQXVScenarioYear=40\r\nAIAdjustPercent=-3\r\n");
  gSettings = GameSettingsRec{};
  gSettingsReader = SettingsReader::ScenarioUtility;
  GameSettings();
  EXPECT_EQ(gSettings.Graphdelay, 20);  // not read
  EXPECT_EQ(gSettings.QXVScenarioYear, 46);
  EXPECT_EQ(gSettings.AIAdjustPercent, 0);
  EXPECT_EQ(gSettings.ScrollSpeed, 500);
}

}  // namespace
