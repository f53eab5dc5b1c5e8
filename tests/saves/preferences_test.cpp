/*
 * Checks how ReadPreferences and WritePreferences carry values between the text of the preferences
 * file and the gPref table. The kKeys table drives the tests: a row ties a key to its gPref index
 * and to the values expected when the key is missing and when its text is no number. The fixture
 * resets the game tables, fills gPref with a marker and writes file bodies; a test then reads or
 * writes and compares gPref or the file's text. gPref is global, so tests that read several times
 * call SetUp before the next read, or a value could be left over from the last one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "../support/temp_folder.h"
#include "core/game_records.h"
#include "game/game_tables.h"
#include "saves/preferences.h"
#include "shell/tables.h"

namespace {

const char* const kFile = "Game Data/Game Preferences.ini";

// One row ties a key to its index in gPref. The two expected values are kept apart because a
// missing key takes a default while a zero goes through the key's rule: PREF_MAP_WIDTH gives 100
// when missing but 20 from "0".
struct Key {
  const char* key;
  int entry;
  int16_t fallback;  // read when the key is missing or empty
  int16_t fromZero;  // read from "0", or from text without a leading number
};

// Every key of the file, in the order it is written.
const Key kKeys[] = {
    {"PREF_HIDDEN_FIRE", 35, 1, 0},  {"PREF_MUSIC", 0, 1, 0},          {"PREF_OBJ_FLAGS", 1, 1, 0},
    {"PREF_SOUND", 2, 1, 0},         {"PREF_ID_TAG", 3, 0, 0},         {"PREF_HEX_SIDE", 4, 0, 0},
    {"PREF_AUTO_RALLY", 5, 1, 0},    {"PREF_ANIMATION", 6, 1, 0},      {"PREF_MOVE_RADIUS", 7, 1, 0},
    {"PREF_USER_PREF", 8, 1, 0},     {"PREF_BREAK", 9, 0, 0},          {"PREF_AMMO", 10, 1, 0},
    {"PREF_COMMAND", 11, 1, 0},      {"PREF_MORALE", 12, 1, 0},        {"PREF_SPOTTER", 13, 1, 0},
    {"PREF_MOVE_SHOOT", 14, 1, 0},   {"PREF_MINES", 15, 1, 0},         {"PREF_COUNTRY_EXP", 16, 1, 0},
    {"PREF_SOUND_VOL", 17, 2, 0},    {"PREF_ANIM_LEVEL", 18, 4, 0},    {"PREF_DELAY", 19, 0, 0},
    {"PREF_SPOT0", 20, 100, 1},      {"PREF_SPOT1", 21, 100, 1},       {"PREF_HIT0", 22, 100, 1},
    {"PREF_HIT1", 23, 100, 1},       {"PREF_ROUT0", 24, 100, 1},       {"PREF_ROUT1", 25, 100, 1},
    {"PREF_TROOP_QUAL0", 26, 70, 1}, {"PREF_TROOP_QUAL1", 27, 70, 1},  {"PREF_TANK_TOUGH0", 28, 100, 1},
    {"PREF_TANK_TOUGH1", 29, 100, 1}, {"PREF_INF_TOUGH0", 30, 100, 1}, {"PREF_INF_TOUGH1", 31, 100, 1},
    {"PREF_ARTY_EFFECT", 32, 100, 1}, {"PREF_MAP_WIDTH", 33, 100, 20}, {"PREF_FAST_ART", 34, 0, 0},
    {"PREF_POINT0", 80, 10000, 0},   {"PREF_POINT1", 81, 0, 0},        {"PREF_AIR0", 38, -1, 0},
    {"PREF_AIR1", 39, -1, 0},        {"PREF_AITKHVY", 40, 0, 0},       {"PREF_MAP_HEIGHT", 41, 80, 20},
};

// No expected value in kKeys or in the clamp cases equals this number, so an entry that still
// holds it after a read was not assigned.
constexpr int16_t kUntouched = 12345;

// Entries that no key names, such as 36 and 37, must come through a read unchanged.
bool InFile(int entry) {
  for (const Key& k : kKeys)
    if (k.entry == entry) return true;
  return false;
}

// Tests also call SetUp by hand to start over. That leaves a file already written in place, which
// the round trip at the end relies on.
struct Preferences : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    ResetGameTables();
    // The marker goes in after the reset, so that nothing the reset puts into gPref is taken for a
    // value that was read.
    for (int16_t& p : gPref) p = kUntouched;
    std::filesystem::create_directories(folder.path() / "Game Data");
  }
  // Adds the section header, so a body holds only key lines, each with its own line end.
  void File(const std::string& body) { folder.Write(kFile, "[PREFERENCES]\r\n" + body); }
  // A file in which every key holds the same text.
  void EveryKey(const std::string& value) {
    std::string body;
    for (const Key& k : kKeys) body += std::string(k.key) + "=" + value + "\r\n";
    File(body);
  }
  // The member pointer picks the column of kKeys to compare with, fallback or fromZero. The second
  // loop then looks at the other indexes from 0 to 99, which catches a read that stores a value in
  // the wrong entry.
  void ExpectEveryKey(int16_t Key::*field, const char* what) {
    for (const Key& k : kKeys) EXPECT_EQ(gPref[k.entry], k.*field) << what << ": " << k.key;
    for (int e = 0; e < 100; ++e) {
      if (InFile(e)) continue;
      EXPECT_EQ(gPref[e], kUntouched) << what << ": entry " << e << " is not in the file";
    }
  }
};

TEST_F(Preferences, MissingEmptyOrMisplacedKeysGiveDefaults) {
  struct Case {
    const char* what;
    std::string text;  // empty: no file at all
  };
  // The same keys under another header: a reader that ignored sections would give 7 for
  // PREF_SOUND_VOL instead of the default 2.
  std::string otherSection = "[OTHER]\r\n";
  for (const Key& k : kKeys) otherSection += std::string(k.key) + "=7\r\n";
  const Case cases[] = {
      {"no file", ""},
      {"section without keys", "[PREFERENCES]\r\n"},
      {"keys in another section", otherSection + "[PREFERENCES]\r\n"},
      {"comments and lines without '='", "[PREFERENCES]\r\n;PREF_MUSIC=0\r\nPREF_SOUND 0\r\n"},
  };
  for (const Case& c : cases) {
    // Each case starts without the file of the case before. The case with empty text leaves it
    // that way.
    std::filesystem::remove(folder.path() / kFile);
    if (!c.text.empty()) folder.Write(kFile, c.text);
    SetUp();
    ReadPreferences();
    ExpectEveryKey(&Key::fallback, c.what);
  }
  SetUp();
  // A key with nothing after its equals sign counts as missing, not as zero: PREF_MUSIC becomes 1
  // here, while the text "0" would make it 0.
  EveryKey("");
  ReadPreferences();
  ExpectEveryKey(&Key::fallback, "every value empty");
}

// Text without a leading number reads as 0, and that 0 still passes through the key's rule, so
// PREF_MAP_WIDTH ends at 20 and PREF_SPOT0 at 1. "- 5" shows that a sign must touch its digits:
// taken as -5 it would make PREF_AIR0 -1 instead of 0.
TEST_F(Preferences, JunkValuesReadAsZeroThroughEachRule) {
  for (const char* junk : {"abc", "0", "-0", "x12", "- 5"}) {
    SetUp();
    EveryKey(junk);
    ReadPreferences();
    ExpectEveryKey(&Key::fromZero, junk);
  }
}

TEST_F(Preferences, ReadingRulesAndClamps) {
  struct Case {
    const char* key;
    int entry;
    const char* stored;
    int16_t expected;
  };
  // Only the leading number counts, so "1abc" is 1. The rule is applied to the full number before
  // it is narrowed: 65636 cut to 16 bits would be 100, a width inside 20 to 160, yet 160 is
  // expected. Points above 32767 are negative in the int16_t table; 65000 is held as -536.
  const Case cases[] = {
      // On/off entries: the whole integer must be exactly 1.
      {"PREF_MUSIC", 0, "1", 1},
      {"PREF_MUSIC", 0, "2", 0},
      {"PREF_MUSIC", 0, "-1", 0},
      {"PREF_MUSIC", 0, "65537", 0},  // 1 once cut to 16 bits, yet not 1
      {"PREF_ID_TAG", 3, "1", 1},
      {"PREF_FAST_ART", 34, "1abc", 1},
      {"PREF_AITKHVY", 40, "3", 0},
      // Lower bounds.
      {"PREF_SOUND_VOL", 17, "-1", 0},
      {"PREF_SOUND_VOL", 17, "7", 7},
      {"PREF_ANIM_LEVEL", 18, "-5", 0},
      {"PREF_SPOT0", 20, "0", 1},
      {"PREF_HIT1", 23, "-40", 1},
      {"PREF_TROOP_QUAL1", 27, "250", 250},
      {"PREF_ARTY_EFFECT", 32, "32767", 32767},
      // Ranges.
      {"PREF_DELAY", 19, "9", 4},
      {"PREF_DELAY", 19, "-3", 0},
      {"PREF_DELAY", 19, "3", 3},
      {"PREF_MAP_WIDTH", 33, "5", 20},
      {"PREF_MAP_WIDTH", 33, "161", 160},
      {"PREF_MAP_HEIGHT", 41, "500", 200},
      {"PREF_MAP_HEIGHT", 41, "19", 20},
      {"PREF_AIR0", 38, "-5", -1},
      {"PREF_AIR1", 39, "99", 50},
      {"PREF_AIR1", 39, "-1", -1},
      // A value beyond 16 bits goes to the rule's nearest bound: cut to 16
      // bits it would be an unrelated number (-99999999 would be 7937).
      {"PREF_MAP_WIDTH", 33, "65636", 160},
      {"PREF_DELAY", 19, "65539", 4},
      {"PREF_SPOT1", 21, "65536", 32767},
      {"PREF_ROUT0", 24, "32768", 32767},
      {"PREF_ROUT0", 24, "-32769", 1},
      {"PREF_SOUND_VOL", 17, "-99999999", 0},
      {"PREF_AIR0", 38, "-99999999", -1},
      {"PREF_AIR0", 38, "99999999", 50},
      {"PREF_MAP_HEIGHT", 41, "-2147483648", 20},
      {"PREF_ARTY_EFFECT", 32, "-32768", 1},  // 16 bits hold it
      // Points: unsigned 16 bits, at most 65000.
      {"PREF_POINT0", 80, "65535", static_cast<int16_t>(65000)},
      {"PREF_POINT0", 80, "65000", static_cast<int16_t>(65000)},
      {"PREF_POINT0", 80, "64999", static_cast<int16_t>(64999)},
      {"PREF_POINT1", 81, "-1", 0},
      {"PREF_POINT1", 81, "-99999999", 0},
      {"PREF_POINT1", 81, "70000", static_cast<int16_t>(65000)},
      {"PREF_POINT1", 81, "40000", static_cast<int16_t>(40000)},
  };
  for (const Case& c : cases) {
    SetUp();
    File(std::string(c.key) + "=" + c.stored + "\r\n");
    ReadPreferences();
    EXPECT_EQ(gPref[c.entry], c.expected) << c.key << "=" << c.stored;
  }
}

TEST_F(Preferences, PasswordGameKeepsItsPreferencesButStillWrites) {
  File("PREF_MUSIC=0\r\nPREF_DELAY=2\r\n");
  for (int passwordByte : {4, 14}) {
    SetUp();
    // Set after SetUp, whose reset clears the password byte left by the pass before.
    gEmail[passwordByte] = 'x';
    ReadPreferences();
    EXPECT_EQ(gPref[kPrefMusic], kUntouched) << "password at byte " << passwordByte;
    EXPECT_EQ(gPref[kPrefDelay], kUntouched) << "password at byte " << passwordByte;
  }
  // Other bytes of the e-mail record do not make a password game.
  SetUp();
  gEmail[2] = gEmail[3] = gEmail[5] = 1;
  ReadPreferences();
  // 0 and 2 come from the file; the defaults would be 1 and 0. This shows that the read did take
  // place.
  EXPECT_EQ(gPref[kPrefMusic], 0);
  EXPECT_EQ(gPref[kPrefDelay], 2);

  // A password stops only the reading. The changed delay must still reach the file.
  gEmail[4] = 'x';
  gPref[kPrefDelay] = 4;
  WritePreferences();
  EXPECT_NE(folder.Read(kFile).find("PREF_DELAY=4\r\n"), std::string::npos);
}

TEST_F(Preferences, WritesEveryKeyInItsOrder) {
  // Index plus one gives each key a value of its own, so two lines with swapped entries would show
  // in the comparison.
  for (const Key& k : kKeys) gPref[k.entry] = static_cast<int16_t>(k.entry + 1);
  gPref[kPrefAir0] = -1;
  gPref[kPrefPoint0] = static_cast<int16_t>(65000);
  gPref[kPrefPoint1] = -1;  // written unsigned
  // A read would limit this entry to 0 to 4, but writing does not clamp: the number appears in the
  // file as it stands in the table.
  gPref[kPrefDelay] = -32768;
  WritePreferences();
  EXPECT_EQ(folder.Read(kFile),
            "[PREFERENCES]\r\n"
            "PREF_HIDDEN_FIRE=36\r\nPREF_MUSIC=1\r\nPREF_OBJ_FLAGS=2\r\nPREF_SOUND=3\r\nPREF_ID_TAG=4\r\n"
            "PREF_HEX_SIDE=5\r\nPREF_AUTO_RALLY=6\r\nPREF_ANIMATION=7\r\nPREF_MOVE_RADIUS=8\r\n"
            "PREF_USER_PREF=9\r\nPREF_BREAK=10\r\nPREF_AMMO=11\r\nPREF_COMMAND=12\r\nPREF_MORALE=13\r\n"
            "PREF_SPOTTER=14\r\nPREF_MOVE_SHOOT=15\r\nPREF_MINES=16\r\nPREF_COUNTRY_EXP=17\r\n"
            "PREF_SOUND_VOL=18\r\nPREF_ANIM_LEVEL=19\r\nPREF_DELAY=-32768\r\nPREF_SPOT0=21\r\nPREF_SPOT1=22\r\n"
            "PREF_HIT0=23\r\nPREF_HIT1=24\r\nPREF_ROUT0=25\r\nPREF_ROUT1=26\r\nPREF_TROOP_QUAL0=27\r\n"
            "PREF_TROOP_QUAL1=28\r\nPREF_TANK_TOUGH0=29\r\nPREF_TANK_TOUGH1=30\r\nPREF_INF_TOUGH0=31\r\n"
            "PREF_INF_TOUGH1=32\r\nPREF_ARTY_EFFECT=33\r\nPREF_MAP_WIDTH=34\r\nPREF_FAST_ART=35\r\n"
            "PREF_POINT0=65000\r\nPREF_POINT1=65535\r\nPREF_AIR0=-1\r\nPREF_AIR1=40\r\nPREF_AITKHVY=41\r\n"
            "PREF_MAP_HEIGHT=42\r\n");
}

// Section and key names match without regard to case. An old line is replaced where it stands and
// takes the table's spelling, while comments, other sections and unknown keys stay.
TEST_F(Preferences, WritingKeepsOtherLinesAndReplacesOldValues) {
  folder.Write(kFile, "; mine\r\n[Other]\r\nA=1\r\n\r\n[preferences]\r\npref_music=0\r\nEXTRA=5\r\n");
  for (const Key& k : kKeys) gPref[k.entry] = k.fallback;
  WritePreferences();
  const std::string text = folder.Read(kFile);
  // With a start position of 0, rfind can match only at the beginning, so this compares a prefix.
  // The keys the old file lacked come after EXTRA=5.
  EXPECT_EQ(text.rfind("; mine\r\n[Other]\r\nA=1\r\n\r\n[preferences]\r\nPREF_MUSIC=1\r\nEXTRA=5\r\n", 0), 0u)
      << text;
  EXPECT_EQ(text.find("pref_music"), std::string::npos);
  EXPECT_NE(text.find("PREF_MAP_HEIGHT=80\r\n"), std::string::npos);
}

TEST_F(Preferences, StartUpRewriteHoldsTheValuesAsReadAndRoundTrips) {
  // What start-up does: read a damaged file, write it back, read it again.
  File("PREF_MUSIC=2\r\nPREF_DELAY=9\r\nPREF_MAP_WIDTH=5\r\nPREF_POINT0=65535\r\nPREF_AIR1=99\r\nPREF_SPOT0=abc\r\n");
  ReadPreferences();
  WritePreferences();
  const std::string once = folder.Read(kFile);
  // The last two keys are not in the damaged file: the rewrite adds them with their defaults, 0
  // and 70.
  for (const char* line : {"PREF_MUSIC=0\r\n", "PREF_DELAY=4\r\n", "PREF_MAP_WIDTH=20\r\n", "PREF_POINT0=65000\r\n",
                           "PREF_AIR1=50\r\n", "PREF_SPOT0=1\r\n", "PREF_POINT1=0\r\n", "PREF_TROOP_QUAL0=70\r\n"})
    EXPECT_NE(once.find(line), std::string::npos) << line << " in\n" << once;

  // A copy is needed because SetUp overwrites gPref with the marker before the second read.
  std::vector<int16_t> first(gPref, gPref + 100);
  SetUp();
  ReadPreferences();
  for (const Key& k : kKeys) EXPECT_EQ(gPref[k.entry], first[k.entry]) << k.key;
  WritePreferences();
  // One read and write settles the file: doing it again must not change a byte.
  EXPECT_EQ(folder.Read(kFile), once);

  // Values inside every rule, many of them not the defaults, come back as
  // they were written.
  for (const Key& k : kKeys) gPref[k.entry] = k.fallback;
  // Pairs of gPref index and value, each within its rule and some right on a limit, such as 160
  // for the map width at 33. The two points values exceed 32767, so they return correctly only if
  // both directions treat them as unsigned.
  const std::pair<int, int16_t> changed[] = {
      {0, 0},   {3, 1},    {34, 1},  {35, 0},  {17, 300}, {19, 4},   {20, 1},   {33, 160},
      {41, 20}, {38, 50},  {39, -1}, {26, 999}, {80, static_cast<int16_t>(64000)}, {81, static_cast<int16_t>(65000)},
  };
  for (auto [entry, value] : changed) gPref[entry] = value;
  first.assign(gPref, gPref + 100);
  WritePreferences();
  SetUp();
  ReadPreferences();
  for (const Key& k : kKeys) EXPECT_EQ(gPref[k.entry], first[k.entry]) << k.key;
}

}  // namespace
