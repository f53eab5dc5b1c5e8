// The order-of-battle file of one nation ("game data/oobs/obat%.3d.obf") and
// the data editor's tables that are unpacked from it.
//
// The file is a column-major byte image: every field of every kind of record
// is a column holding that field for each slot in turn, so slot s of a column
// that starts at byte c and is w bytes a slot lies at c + s * w. Weapon
// columns hold 250 slots, unit and formation columns 1000; slot 0 is never
// used. Two-byte columns are unsigned little-endian, except the two weapon
// columns that pair separate HE and AP bytes. Names are up to 15 characters
// padded with zero bytes (a name of exactly 15 has no terminating zero).
//
// Only the columns that have a table field are ever rewritten: every other
// byte of a loaded file (unused areas, slot 0, the slope and spare columns)
// goes back out exactly as it was read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kObatFileSize = 191080;       // the size of a well-formed file
constexpr int kObatImageCapacity = 200000;  // the most the editor reads
constexpr int kObatWeaponSlots = 250;       // 0..249, 1..249 in use
constexpr int kObatUnitSlots = 1000;        // 0..999, 1..999 in use
constexpr int kObatFormationSlots = 1000;   // 0..999, 1..999 in use
constexpr int kObatNameBytes = 15;
constexpr int kObatCommentBytes = 80;
constexpr int kObatSubUnits = 10;

// Comment of the file: 80 bytes from byte 0.
namespace ObatComment {
constexpr int kStart = 0;
}

// Weapon columns, 250 slots each; the width a slot is in the comment.
namespace ObatWeaponColumns {
constexpr int kName = 80;            // 15
constexpr int kClass = 3830;         // 1, weapon class 1..26
constexpr int kSpare = 4080;         // 1, kept as read; no table field
constexpr int kSize = 4330;          // 1
constexpr int kWarhead = 4580;       // 1
constexpr int kPenetration = 4830;   // 2: HE penetration byte, then AP penetration byte
constexpr int kKill = 5330;          // 2: HE kill byte, then AP kill byte
constexpr int kAccuracy = 5830;      // 1
constexpr int kRange = 6080;         // 1
constexpr int kSabotRange = 6330;    // 1
constexpr int kSabotPenetration = 6580;  // 1
constexpr int kHeatPenetration = 6830;   // 1
constexpr int kUnusedFirst = 7080, kUnusedLast = 10079;
}  // namespace ObatWeaponColumns

// Unit columns, 1000 slots each.
namespace ObatUnitColumns {
constexpr int kName = 10080;         // 15
constexpr int kClass = 25080;        // 1
constexpr int kCarried1 = 26080;     // 1, no program interprets it
constexpr int kSize = 27080;         // 1
constexpr int kCrew = 28080;         // 1
constexpr int kWeapons = 29080;      // 4, weapon slots of weapons 1..4
constexpr int kRounds = 33080;       // 8, HE then AP of weapons 1..4
constexpr int kSpeed = 41080;        // 1
constexpr int kArmour = 42080;       // 14, steel HF HS HR TF TS TR Top, then HEAT in the same places
constexpr int kEra = 56080;          // 7, above 10: advanced, value - 10 charges
constexpr int kArmourSlopes = 63080; // 6, signed degrees; no table field
constexpr int kRadio = 69080;        // 1, percent; last digit a weight code
constexpr int kFirstYear = 70080;    // 1, years after 1900
constexpr int kLastYear = 71080;     // 1
constexpr int kCost = 72080;         // 2
constexpr int kNation = 74080;       // 1
constexpr int kPicture = 75080;      // 2, "Pm%.5d.lbm"
constexpr int kVision = 77080;       // 1
constexpr int kFireControl = 78080;  // 1
constexpr int kSabotRounds = 79080;  // 1, weapon 1
constexpr int kHeatRounds = 80080;   // 1, weapon 1
constexpr int kRateOfFire = 81080;   // 1
constexpr int kStabiliser = 82080;   // 1
constexpr int kRangeFinder = 83080;  // 1
constexpr int kEw = 84080;           // 1
constexpr int kLiftCapacity = 85080; // 1
constexpr int kSurvivability = 86080;// 1
constexpr int kLoadCost = 87080;     // 1
constexpr int kIcon = 88080;         // 2, 0..8383
constexpr int kSwimSpeed = 90080;    // 1
constexpr int kMoveClass = 91080;    // 1
constexpr int kSmokeDischargers = 92080;  // 1
constexpr int kFirstMonth = 93080;   // 1, 1..12
constexpr int kLastMonth = 94080;    // 1
constexpr int kUnitSound = 95080;    // 1
constexpr int kWeaponSounds = 96080; // 4
constexpr int kCarried2 = 100080;    // 1, no program interprets it
constexpr int kWinterIcon = 101080;  // 2
constexpr int kDesertIcon = 103080;  // 2
constexpr int kUnusedFirst = 105080, kUnusedLast = 131079;
}  // namespace ObatUnitColumns

// Formation columns, 1000 slots each.
namespace ObatFormationColumns {
constexpr int kName = 131080;        // 15
constexpr int kNation = 146080;      // 1
constexpr int kFirstYear = 147080;   // 1
constexpr int kLastYear = 148080;    // 1
constexpr int kBuyPage = 149080;     // 1
constexpr int kType = 150080;        // 1
constexpr int kSubUnits = 151080;    // 20: ten u16, 0 none, 1..999 unit slot, 1000 + n formation n
constexpr int kFirstMonth = 171080;  // 1
constexpr int kLastMonth = 172080;   // 1
constexpr int kExperience = 173080;  // 1, signed
constexpr int kMorale = 174080;      // 1, signed
constexpr int kUnusedFirst = 175080, kUnusedLast = 191079;
}  // namespace ObatFormationColumns

// Each column ends where the next begins (weapon columns hold 250 slots,
// unit and formation columns 1000), so the table above is one exact layout.
static_assert(ObatWeaponColumns::kName == kObatCommentBytes);
static_assert(ObatWeaponColumns::kClass == ObatWeaponColumns::kName + 15 * kObatWeaponSlots);
static_assert(ObatWeaponColumns::kSpare == ObatWeaponColumns::kClass + kObatWeaponSlots);
static_assert(ObatWeaponColumns::kSize == ObatWeaponColumns::kSpare + kObatWeaponSlots);
static_assert(ObatWeaponColumns::kWarhead == ObatWeaponColumns::kSize + kObatWeaponSlots);
static_assert(ObatWeaponColumns::kPenetration == ObatWeaponColumns::kWarhead + kObatWeaponSlots);
static_assert(ObatWeaponColumns::kKill == ObatWeaponColumns::kPenetration + 2 * kObatWeaponSlots);
static_assert(ObatWeaponColumns::kAccuracy == ObatWeaponColumns::kKill + 2 * kObatWeaponSlots);
static_assert(ObatWeaponColumns::kUnusedFirst == ObatWeaponColumns::kHeatPenetration + kObatWeaponSlots);
static_assert(ObatUnitColumns::kName == ObatWeaponColumns::kUnusedLast + 1);
static_assert(ObatUnitColumns::kClass == ObatUnitColumns::kName + 15 * kObatUnitSlots);
static_assert(ObatUnitColumns::kWeapons == ObatUnitColumns::kCrew + kObatUnitSlots);
static_assert(ObatUnitColumns::kRounds == ObatUnitColumns::kWeapons + 4 * kObatUnitSlots);
static_assert(ObatUnitColumns::kSpeed == ObatUnitColumns::kRounds + 8 * kObatUnitSlots);
static_assert(ObatUnitColumns::kArmour == ObatUnitColumns::kSpeed + kObatUnitSlots);
static_assert(ObatUnitColumns::kEra == ObatUnitColumns::kArmour + 14 * kObatUnitSlots);
static_assert(ObatUnitColumns::kArmourSlopes == ObatUnitColumns::kEra + 7 * kObatUnitSlots);
static_assert(ObatUnitColumns::kRadio == ObatUnitColumns::kArmourSlopes + 6 * kObatUnitSlots);
static_assert(ObatUnitColumns::kNation == ObatUnitColumns::kCost + 2 * kObatUnitSlots);
static_assert(ObatUnitColumns::kVision == ObatUnitColumns::kPicture + 2 * kObatUnitSlots);
static_assert(ObatUnitColumns::kSwimSpeed == ObatUnitColumns::kIcon + 2 * kObatUnitSlots);
static_assert(ObatUnitColumns::kCarried2 == ObatUnitColumns::kWeaponSounds + 4 * kObatUnitSlots);
static_assert(ObatUnitColumns::kUnusedFirst == ObatUnitColumns::kDesertIcon + 2 * kObatUnitSlots);
static_assert(ObatFormationColumns::kName == ObatUnitColumns::kUnusedLast + 1);
static_assert(ObatFormationColumns::kNation == ObatFormationColumns::kName + 15 * kObatFormationSlots);
static_assert(ObatFormationColumns::kFirstMonth == ObatFormationColumns::kSubUnits + 20 * kObatFormationSlots);
static_assert(ObatFormationColumns::kUnusedFirst == ObatFormationColumns::kMorale + kObatFormationSlots);
static_assert(ObatFormationColumns::kUnusedLast + 1 == kObatFileSize);

// Reading a column of an image straight, as the game does. The caller keeps
// slot within the column's slot count and the image at least kObatFileSize.
inline uint8_t ObatByte(const uint8_t* image, int column, int slot, int width = 1, int index = 0) {
  return image[column + slot * width + index];
}
inline uint16_t ObatWord(const uint8_t* image, int column, int slot, int width = 2, int index = 0) {
  const uint8_t* p = image + column + slot * width + 2 * index;
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
// A name column's text: up to 15 bytes, ended by the first zero byte.
std::string ObatName(const uint8_t* image, int column, int slot);

// The editor's records, one per slot. Every one-byte column is a byte field
// (signed for the two formation modifiers), every two-byte column a 16-bit
// field; a name is a text of up to 15 characters.
struct OobUnitRec {
  std::string name;
  uint8_t unitClass = 0;
  uint16_t icon = 0;
  uint16_t picture = 0;
  uint8_t size = 0, crew = 0;
  std::array<uint8_t, 4> weapons{};     // weapon slots, 0 none
  std::array<uint8_t, 8> rounds{};      // weapon 1 HE, weapon 1 AP, weapon 2 HE, ...
  uint8_t speed = 0;
  std::array<uint8_t, 7> steel{};       // HF HS HR TF TS TR Top
  std::array<uint8_t, 7> heat{};
  std::array<uint8_t, 7> era{};
  uint8_t radio = 0, firstYear = 0, lastYear = 0;
  uint16_t cost = 0;
  uint8_t nation = 0, fireControl = 0, sabotRounds = 0, heatRounds = 0, stabiliser = 0,
          survivability = 0, vision = 0, swimSpeed = 0, smokeDischargers = 0, rateOfFire = 0,
          liftCapacity = 0, loadCost = 0, ew = 0, rangeFinder = 0, moveClass = 0, firstMonth = 0,
          lastMonth = 0, unitSound = 0;
  std::array<uint8_t, 4> weaponSounds{};
  uint8_t carried1 = 0, carried2 = 0;
  uint16_t winterIcon = 0, desertIcon = 0;
};

struct OobWeaponRec {
  std::string name;
  uint8_t weaponClass = 0, size = 0, warhead = 0, hePenetration = 0, heKill = 0, apPenetration = 0,
          apKill = 0, accuracy = 0, range = 0, sabotRange = 0, sabotPenetration = 0,
          heatPenetration = 0;
};

struct OobFormationRec {
  std::string name;
  uint8_t nation = 0, firstYear = 0, firstMonth = 0, lastYear = 0, lastMonth = 0, buyPage = 0,
          formationType = 0;
  std::array<uint16_t, kObatSubUnits> subUnits{};
  int8_t experience = 0, morale = 0;
};

// The editor's tables, indexed by slot (slot 0 exists and is never filled).
extern std::array<OobUnitRec, kObatUnitSlots> OobUnits;
extern std::array<OobWeaponRec, kObatWeaponSlots> OobWeapons;
extern std::array<OobFormationRec, kObatFormationSlots> OobFormations;
extern std::string OobComment;
extern uint16_t CurrentOob;  // the loaded OOB; the tidy rules and the exports read it
extern bool OobLoaded;
// The oobs folder as a game path (platform/gamepath.h).
extern std::string OobFolder;

struct OobImageRec {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kObatImageCapacity);
  int32_t length = 0;     // bytes the last good load read; every save writes this many
  std::string fileName;   // the name part last built by a load, save or existence test
  std::string path;       // the game path built from it
};
extern OobImageRec OobImage;

// "obat" + the number in three digits + ".obf".
std::string ObatFileName(int n);

// Messages of the order-of-battle file functions, in the editor's words.
struct ObatMessage {
  std::string caption;  // empty when there is nothing to tell
  std::string text;
};

// Reads file n of OobFolder into the image and unpacks it into the tables.
// 0 on success (message then holds a warning for a file that is not
// kObatFileSize bytes long), 1 when the file cannot be opened or is longer
// than the image can hold; then nothing but OobImage.fileName/path changes.
// The image is cleared before the file is read, so a short file never shows
// another file's bytes.
int LoadObat(int32_t n, ObatMessage* message = nullptr);
// Pack the tables into the image and write OobImage.length bytes as file n
// of folder (or under the given name) by writing a new file and renaming it
// over the old one. 0 on success; 1 with a message when the file could not
// be written, the old file then being left as it was.
int SaveObat(int32_t n, const std::string& folder, ObatMessage* message = nullptr);
int SaveObatAs(const std::string& fileName, const std::string& folder, ObatMessage* message = nullptr);
// Whether file n (0..999) exists in OobFolder.
bool ObatExists(int32_t n);

// Starts an empty image of kObatFileSize zero bytes and empty tables for
// OOB n, ready to be filled and saved as a new file.
void NewObat(uint16_t n);

void TidyUnitNames();
void TidyFormationNames();
void UnpackUnits();
void UnpackWeapons();     // the comment, then weapon slots 1..249
void UnpackFormations();
void PackWeapons();       // the comment too
void PackUnits();
void PackFormations();

// Blanks and control characters off both ends.
std::string TrimName(const std::string& text);
