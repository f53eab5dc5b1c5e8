// The preference rules (steps, typed values, the points floor, the
// two-player lock) and the screen itself, driven headless by an input script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/headless_game.h"
#include "flow/tables.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "core/game_records.h"
#include "saves/tables.h"
#include "screens/preferences_screen.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/text.h"
#include "terrain/tables.h"

namespace {

namespace fs = std::filesystem;

uint16_t Points(int word) { return static_cast<uint16_t>(gPref[word]); }

struct StepCase {
  const char* what;
  int item;
  int start;     // the word before (points as unsigned)
  int action;    // -1/+1 a step; otherwise a typed value
  bool typed;
  int expected;
};

// Steps and typed entries of each kind, Esc included (-9999 from AskNumber,
// 0 from AskCount).
TEST(PreferenceRules, StepsAndTypedValuesHoldToTheKind) {
  const StepCase cases[] = {
      {"level steps up to 4", 17, 4, +1, false, 4},
      {"level steps down to 0", 18, 0, -1, false, 0},
      {"percentage steps by 10", 20, 100, +1, false, 110},
      {"percentage stops at 250", 21, 245, +1, false, 250},
      {"percentage stops at 30", 22, 35, -1, false, 30},
      {"troop quality steps by 5", 26, 70, -1, false, 65},
      {"artillery stops at 1000", 32, 995, +1, false, 1000},
      {"air sorties step to the default", 38, 0, -1, false, -1},
      {"air sorties stay at the default", 39, -1, -1, false, -1},
      {"map width steps by 10", 33, 160, +1, false, 160},
      {"map height stops at 20", 41, 25, -1, false, 20},
      {"typed percentage above the range", 20, 100, 900, true, 250},
      {"Esc at a percentage gives its minimum", 23, 100, -9999, true, 30},
      {"Esc at troop quality gives its minimum", 27, 70, -9999, true, 30},
      {"Esc at artillery gives its minimum", 32, 100, -9999, true, 10},
      {"Esc at air sorties gives the default", 39, 5, -9999, true, -1},
      {"typed air sorties above 50", 38, 5, 70, true, 50},
  };
  for (const StepCase& c : cases) {
    gPref[c.item] = static_cast<int16_t>(c.start);
    if (c.typed)
      StoreTypedPreference(c.item, c.action);
    else
      StepPreference(c.item, c.action);
    EXPECT_EQ(gPref[c.item], c.expected) << c.what;
  }
}

// The battle points are unsigned: steps of 250 up to 65000, and anything
// below 100 is the default 0.
TEST(PreferenceRules, BattlePointsKeepTheirFloorAndCeiling) {
  const struct {
    const char* what;
    int item;
    uint16_t start;
    int action;
    bool typed;
    uint16_t expected;
  } cases[] = {
      {"300 less a step is below 100", 36, 300, -1, false, 0},
      {"200 less a step", 37, 200, -1, false, 0},
      {"1000 less a step", 36, 1000, -1, false, 750},
      {"a step above 32767 stays unsigned", 36, 32750, +1, false, 33000},
      {"the top is 65000", 37, 64900, +1, false, 65000},
      {"typed 50 is the default", 36, 5000, 50, true, 0},
      {"typed 65535 is held to 65000", 37, 5000, 65535, true, 65000},
      {"Esc gives 0", 36, 5000, 0, true, 0},
      {"typed 100 is kept", 37, 5000, 100, true, 100},
  };
  for (const auto& c : cases) {
    const int word = PreferenceWord(c.item);
    gPref[word] = static_cast<int16_t>(c.start);
    if (c.typed)
      StoreTypedPoints(c.item, static_cast<uint32_t>(c.action));
    else
      StepPreference(c.item, c.action);
    EXPECT_EQ(Points(word), c.expected) << c.what;
  }
  EXPECT_EQ(PreferenceWord(36), kPrefPoint0);
  EXPECT_EQ(PreferenceWord(37), kPrefPoint1);
}

TEST(PreferenceRules, DefaultsAndTrainingReadXXX) {
  char text[16];
  gPref[kPrefCountryExp] = 1;
  gPref[kPrefTroopQuality0] = 70;
  PreferenceValueText(kPrefTroopQuality0, text, sizeof text);
  EXPECT_STREQ(text, "XXX");
  gPref[kPrefCountryExp] = 0;
  PreferenceValueText(kPrefTroopQuality0, text, sizeof text);
  EXPECT_STREQ(text, "70");
  gPref[kPrefPoint1] = 0;
  PreferenceValueText(37, text, sizeof text);
  EXPECT_STREQ(text, "XXX");
  gPref[kPrefPoint1] = static_cast<int16_t>(40000);
  PreferenceValueText(37, text, sizeof text);
  EXPECT_STREQ(text, "40000");
  gPref[kPrefAir0] = -1;
  PreferenceValueText(38, text, sizeof text);
  EXPECT_STREQ(text, "XXX");
  gPref[kPrefSpot0] = 120;
  PreferenceValueText(20, text, sizeof text);
  EXPECT_STREQ(text, "120%");
}

// In a game of two human players outside set-up and the editor only the
// general preferences may change.
TEST(PreferenceRules, TwoPlayerLockKeepsTheRealismRules) {
  const struct {
    int id;
    bool locked;
  } cases[] = {
      {1, false},     // BATTLE FX switch
      {10, true},     // BREAKDOWNS switch
      {17, true},     // TRAINING switch
      {118, false},   // SOUND VOLUME decrease
      {220, false},   // MESSAGE DELAY increase
      {121, true},    // SEARCHING decrease
      {237, true},    // BATTLE POINTS increase
      {1019, true},   // SEARCHING typed
      {1037, true},   // AIR SORTIES typed
      {35, false},    // FAST ARTILLERY
      {36, true},     // HIDDEN FIRE
      {9999, false},  // EXIT
  };
  const int16_t control = PlayerControl;
  const uint8_t editor = ScenarioEditorActive;
  PlayerControl = kControlBothHuman;
  ScenarioEditorActive = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(PreferenceIdLocked(c.id, 0), c.locked) << c.id;
    EXPECT_FALSE(PreferenceIdLocked(c.id, 1)) << "set-up, " << c.id;
  }
  ScenarioEditorActive = 1;
  EXPECT_FALSE(PreferenceIdLocked(10, 0));
  ScenarioEditorActive = 0;
  PlayerControl = kControlSide1Computer;
  EXPECT_FALSE(PreferenceIdLocked(10, 0));
  PlayerControl = control;
  ScenarioEditorActive = editor;
}

std::string SnapshotLine(const char* name) {
  const fs::path out = fs::path(VARN_BINARY_DIR) / "preferences-check";
  fs::create_directories(out);
  return "snapshot " + (out / name).string() + "\n";
}
std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nawait idle\n"; }

class PreferencesHeadless : public ::testing::Test {
 protected:
  // `prepare` runs once the game has started, before the screen opens. The
  // script starts once the screen is up and at rest and ends with Done, on
  // the virtual clock.
  void Run(const std::string& script, int setupMode, int applyMapSize, void (*prepare)() = nullptr) {
    const fs::path path = game_.folder() / "script.txt";
    std::ofstream(path) << "await idle\n" << script << "click 500 423\n";
    setenv("VARN_SCRIPT", path.c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(game_.Start("preferences", true));
    UseVirtualClock(true);
    InputState = InputStateRec{};
    ResetInput();
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    if (prepare) prepare();
    PreferencesScreen(setupMode, applyMapSize);
  }
  void TearDown() override {
    UseVirtualClock(false);
    unsetenv("VARN_SCRIPT");
    std::memset(gEmail, 0, sizeof gEmail);
  }
  int FileValue(const char* key) {
    return GetPrivateProfileInt("PREFERENCES", key, -12345, "\\game data\\Game Preferences.ini");
  }
  HeadlessGame game_;
};

// From a set-up screen: a switch, a level, a step with TRAINING on (the
// troop quality still changes), Esc at a typed prompt, the map size applied.
TEST_F(PreferencesHeadless, SetUpChangesAreStoredAndTheMapSizeApplied) {
  const std::string script = SnapshotLine("preferences.png") +
                             Click(80, 140) +                // BATTLE FX off
                             Click(422, 186) +               // troop quality 1 down
                             Click(406, 88) +                // SEARCHING typed entry
                             "key Esc\nawait idle\n" +       // -> its minimum
                             Click(575, 333) +               // map width up
                             SnapshotLine("preferences-changed.png");
  ASSERT_NO_FATAL_FAILURE(Run(script, 1, 1));
  EXPECT_EQ(gPref[kPrefMusic], 0);
  EXPECT_EQ(gPref[kPrefTroopQuality0], 65);
  EXPECT_EQ(gPref[kPrefSpot0], 30);
  EXPECT_EQ(gPref[kPrefMapWidth], 110);
  EXPECT_EQ(gMaxX, 110);
  EXPECT_EQ(gMaxY, gPref[kPrefMapHeight]);
  EXPECT_EQ(FileValue("PREF_MUSIC"), 0);
  EXPECT_EQ(FileValue("PREF_SPOT0"), 30);
}

// In a two-human game a realism switch does nothing; the map size is neither
// shown nor applied with applyMapSize 0.
TEST_F(PreferencesHeadless, TwoHumanGameKeepsTheRealismRules) {
  const std::string script = SnapshotLine("preferences-two-player.png") +
                             Click(70, 385) +                // BREAKDOWNS: locked
                             Click(80, 140);                 // BATTLE FX: may change
  ASSERT_NO_FATAL_FAILURE(Run(script, 0, 0, [] {
    PlayerControl = kControlBothHuman;
    ScenarioEditorActive = 0;
    gMaxX = 77;
  }));
  EXPECT_EQ(gPref[kPrefBreak], 0);
  EXPECT_EQ(gPref[kPrefMusic], 0);
  EXPECT_EQ(gMaxX, 77);
}

// A password game keeps the preferences it was saved with, which may come
// from the opponent: the map size applied stays inside the map tables.
TEST_F(PreferencesHeadless, MapSizeFromAPasswordGameIsHeldToTheTables) {
  ASSERT_NO_FATAL_FAILURE(Run("", 1, 1, [] {
    gEmail[4] = 'a';
    gPref[kPrefMapWidth] = 900;
    gPref[kPrefMapHeight] = -4;
  }));
  EXPECT_EQ(gMaxX, 160);
  EXPECT_EQ(gMaxY, 20);
}

}  // namespace
