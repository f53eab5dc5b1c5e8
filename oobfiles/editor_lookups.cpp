/*
 * Turns the numeric codes of the order of battle data into display text and checks what is typed
 * into number boxes. Nation and unit class names come from two arrays that stay empty until
 * ReadEditorSettings fills them, so it has to run before NationName or UnitClassName gives useful
 * text. The other names are fixed in the code, with a fallback text for an unknown code.
 * ClampEditValue builds on DigitsOnly, and UnitUsedInFormations searches the loaded formation
 * table.
 */
#include "oobfiles/editor_lookups.h"

#include <cstdlib>

#include "oobfiles/obat_image.h"
#include "platform/profile.h"

std::array<std::string, 100> NationNames;
std::array<std::string, 256> UnitClassArray;
uint8_t TransparentColour = 240;

namespace {
constexpr const char* kNoIni = "*NO INI FILE!*";

// The default comes back when the key or the file is missing, so a gap in the settings shows up as
// a visible name.
std::string ProfileText(const char* section, const std::string& key, const std::string& path) {
  char value[512];
  GetPrivateProfileString(section, key.c_str(), kNoIni, value, sizeof value, path.c_str());
  return value;
}
}  // namespace

void ReadEditorSettings(const std::string& path) {
  const ProfileBatch file(path.c_str());  // read once for every name
  // The keys start at obat1, so entry 0 stays empty.
  for (int n = 1; n <= 99; ++n) NationNames[n] = ProfileText("NationNames", "obat" + std::to_string(n), path);
  for (int c = 0; c < 256; ++c)
    UnitClassArray[c] = ProfileText("UnitClassNames", "UnitClass" + std::to_string(c), path);
  const int colour = GetPrivateProfileInt("Tolvane", "TransparentColour", 240, path.c_str());
  // Bounded before the cast, which would otherwise wrap: 300 becomes 255, not 44.
  TransparentColour = static_cast<uint8_t>(colour < 0 ? 0 : colour > 255 ? 255 : colour);
}

std::string WeaponClassName(uint8_t c) {
  static const char* const kNames[] = {
      "Primary Inf Weapon (Rifles, SMGs etc)",
      "Secondary Inf Weapon (LMGs, LAWs etc)",
      "Team Weapon (MMGs, Mortars, etc)",
      "FLAK, AA capable MG/Autocannon",
      "Light Gun, autocannon, CMG, BMG",
      "Medium guns < c. 101mm",
      "Guns,Howitzers > c. 101mm",
      "Infantry Flame",
      "Vehicle flame",
      "Naval Artillery",
      "off-map Aircraft Weapon - Mg, Cannon, Bombs, Rockets",
      "Surface to Air Missile",
      "Anti Tank Guided Missile",
      "Aircraft Cluster Bomb, MLRS",
      "Cluster minelets, FASCAM etc",
      "Anti Radiation Missile",
      "Air to Surface Missile, LGB",
      "Napalm",
      "Auto Cannon",
      "Top Attack ATGM",
      "Multi-Charge ATGM",
      "Multi-Charge HEAT",
      "Top Attack HEAT",
      "Top Attack HEAT-Inertial Guidance ",
      "Explosives ",
      "HESH Gun ",
  };
  // Class 1 sits at index 0 and class 26 at index 25; 0 and 27 upwards get the fallback.
  return c >= 1 && c <= 26 ? kNames[c - 1] : "Unknown Class";
}

std::string MoveClassName(uint8_t c) {
  switch (c) {
    case 0: return "Default";
    case 2: return "Wheel";
    case 3: return "A/T Wheel";
    case 4: return "Track";
    case 7: return "Ship";
    case 8: return "Snowmobile";
    default: return "UNKNOWN";
  }
}

std::string BuyPageName(uint8_t page) {
  switch (page) {
    case 0: return "Default";
    case 1: return "Armour";
    case 2: return "Artillery";
    case 3: return "Infantry";
    case 4: return "Misc.";
    case 5: return "Air Transport + Troops";
    case 10: return "Battalion HQ.";
    default: return "Unknown";
  }
}

std::string FormationTypeName(uint8_t type) {
  static const char* const kNames[] = {"Section", "Platoon", "Company", "Combat Group", "Naval", "Bn HQ"};
  return type <= 5 ? kNames[type] : "Unknown";
}

// The range check keeps a negative or large number from indexing outside the 100 entries.
std::string NationName(int16_t n) { return n >= 1 && n <= 99 ? NationNames[n] : "Unknown"; }

// The array has an entry for every uint8_t value, so no check is needed.
std::string UnitClassName(uint8_t c) { return UnitClassArray[c]; }

std::string DigitsOnly(const std::string& text) {
  std::string kept;
  for (char ch : text)
    if ((ch >= '0' && ch <= '9') || ch == '-') kept += ch;
  return kept.empty() ? "0" : kept;
}

// With bounds 1 and 50, "7x5" is read as 75 and gives "50", while an empty text becomes "0" and
// gives "1".
std::optional<std::string> ClampEditValue(int32_t low, int32_t high, const std::string& text) {
  const std::string t = DigitsOnly(text);
  const bool negative = t[0] == '-';
  const size_t first = negative ? 1 : 0;
  if (first == t.size()) return std::nullopt;
  long long v = 0;
  for (size_t i = first; i < t.size(); ++i) {
    // DigitsOnly keeps a minus sign wherever it stands, so one after the first place is caught
    // here.
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    // Digits past any 32-bit value only push it further beyond the bound.
    if (v < 100000000000LL) v = v * 10 + (t[i] - '0');
  }
  if (negative) v = -v;
  if (v > high) v = high;
  else if (v < low) v = low;
  return std::to_string(v);
}

// The sub-unit is widened for the comparison, so a negative value or one above 65535 matches
// nothing.
bool UnitUsedInFormations(int32_t value) {
  for (int s = 1; s < kObatFormationSlots; ++s)
    for (uint16_t sub : OobFormations[s].subUnits)
      if (sub == value) return true;
  return false;
}
