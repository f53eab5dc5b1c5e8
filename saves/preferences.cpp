#include "saves/preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile.h"
#include "core/game_records.h"

namespace {

const char* const kPath = "\\game data\\Game Preferences.ini";
const char* const kSection = "PREFERENCES";

// A value the file's 16-bit entries can hold is cut to 16 bits and then
// given its rule, as players' files have always been read; a value beyond
// that range goes to the rule's nearest bound instead, since cutting it
// would give an unrelated number (-99999999 would become 7937).
enum class Rule {
  OnOff,   // 1 only when the whole stored integer is exactly 1
  Within,  // signed 16 bits, then held within lo..hi
  Points,  // unsigned 16 bits, at most 65000
};

struct PrefKey {
  const char* key;
  int entry;
  int defaultValue;
  Rule rule;
  int lo = INT16_MIN, hi = INT16_MAX;
};

// In the order the keys are written, which players' files have always had.
constexpr PrefKey kKeys[] = {
    {"PREF_HIDDEN_FIRE", kPrefHiddenFire, 1, Rule::OnOff},
    {"PREF_MUSIC", kPrefMusic, 1, Rule::OnOff},
    {"PREF_OBJ_FLAGS", kPrefObjectiveFlags, 1, Rule::OnOff},
    {"PREF_SOUND", kPrefSound, 1, Rule::OnOff},
    {"PREF_ID_TAG", kPrefIdTags, 0, Rule::OnOff},
    {"PREF_HEX_SIDE", kPrefHexSides, 0, Rule::OnOff},
    {"PREF_AUTO_RALLY", kPrefAutoRally, 1, Rule::OnOff},
    {"PREF_ANIMATION", kPrefAnimation, 1, Rule::OnOff},
    {"PREF_MOVE_RADIUS", kPrefMoveRadius, 1, Rule::OnOff},
    {"PREF_USER_PREF", kPrefUserPref, 1, Rule::OnOff},
    {"PREF_BREAK", kPrefBreak, 0, Rule::OnOff},
    {"PREF_AMMO", kPrefAmmo, 1, Rule::OnOff},
    {"PREF_COMMAND", kPrefCommand, 1, Rule::OnOff},
    {"PREF_MORALE", kPrefMorale, 1, Rule::OnOff},
    {"PREF_SPOTTER", kPrefSpotter, 1, Rule::OnOff},
    {"PREF_MOVE_SHOOT", kPrefMoveShoot, 1, Rule::OnOff},
    {"PREF_MINES", kPrefMines, 1, Rule::OnOff},
    {"PREF_COUNTRY_EXP", kPrefCountryExp, 1, Rule::OnOff},
    {"PREF_SOUND_VOL", kPrefSoundVolume, 2, Rule::Within, 0},
    {"PREF_ANIM_LEVEL", kPrefAnimLevel, 4, Rule::Within, 0},
    {"PREF_DELAY", kPrefDelay, 0, Rule::Within, 0, 4},
    {"PREF_SPOT0", kPrefSpot0, 100, Rule::Within, 1},
    {"PREF_SPOT1", kPrefSpot1, 100, Rule::Within, 1},
    {"PREF_HIT0", kPrefHit0, 100, Rule::Within, 1},
    {"PREF_HIT1", kPrefHit1, 100, Rule::Within, 1},
    {"PREF_ROUT0", kPrefRout0, 100, Rule::Within, 1},
    {"PREF_ROUT1", kPrefRout1, 100, Rule::Within, 1},
    {"PREF_TROOP_QUAL0", kPrefTroopQuality0, 70, Rule::Within, 1},
    {"PREF_TROOP_QUAL1", kPrefTroopQuality1, 70, Rule::Within, 1},
    {"PREF_TANK_TOUGH0", kPrefTankTough0, 100, Rule::Within, 1},
    {"PREF_TANK_TOUGH1", kPrefTankTough1, 100, Rule::Within, 1},
    {"PREF_INF_TOUGH0", kPrefInfantryTough0, 100, Rule::Within, 1},
    {"PREF_INF_TOUGH1", kPrefInfantryTough1, 100, Rule::Within, 1},
    {"PREF_ARTY_EFFECT", kPrefArtilleryEffect, 100, Rule::Within, 1},
    {"PREF_MAP_WIDTH", kPrefMapWidth, 100, Rule::Within, 20, 160},
    {"PREF_FAST_ART", kPrefFastArt, 0, Rule::OnOff},
    {"PREF_POINT0", kPrefPoint0, 10000, Rule::Points},
    {"PREF_POINT1", kPrefPoint1, 0, Rule::Points},
    {"PREF_AIR0", kPrefAir0, -1, Rule::Within, -1, 50},
    {"PREF_AIR1", kPrefAir1, -1, Rule::Within, -1, 50},
    {"PREF_AITKHVY", kPrefAiTankHeavy, 0, Rule::OnOff},
    {"PREF_MAP_HEIGHT", kPrefMapHeight, 80, Rule::Within, 20, 200},
};

constexpr uint16_t kMostPoints = 65000;

int16_t Apply(const PrefKey& k, int stored) {
  switch (k.rule) {
    case Rule::OnOff:
      return stored == 1 ? 1 : 0;
    case Rule::Within:
      if (stored < INT16_MIN) return static_cast<int16_t>(k.lo);
      if (stored > INT16_MAX) return static_cast<int16_t>(k.hi);
      return static_cast<int16_t>(std::clamp<int>(static_cast<int16_t>(stored), k.lo, k.hi));
    case Rule::Points:
      if (stored < 0) return 0;
      if (stored > UINT16_MAX) return static_cast<int16_t>(kMostPoints);
      return static_cast<int16_t>(std::min(static_cast<uint16_t>(stored), kMostPoints));
  }
  return 0;
}

}  // namespace

void ReadPreferences() {
  if (PasswordGame()) return;
  const ProfileBatch file(kPath);  // read once for every key
  for (const PrefKey& k : kKeys)
    gPref[k.entry] = Apply(k, GetPrivateProfileInt(kSection, k.key, k.defaultValue, kPath));
}

void DefaultPreferences() {
  for (const PrefKey& k : kKeys) gPref[k.entry] = Apply(k, k.defaultValue);
}

// All keys in one rewrite of the file: start-up writes them every run.
void WritePreferences() {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const PrefKey& k : kKeys) {
    char text[16];
    if (k.rule == Rule::Points)
      std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(static_cast<uint16_t>(gPref[k.entry])));
    else
      std::snprintf(text, sizeof text, "%d", static_cast<int>(gPref[k.entry]));
    keys.emplace_back(k.key, text);
  }
  WriteProfileKeys(kSection, keys, kPath);
}
