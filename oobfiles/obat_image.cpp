/*
 * Loads and saves order of battle files by way of a byte image and three tables of records.
 * LoadObat copies the file into OobImage and unpacks it into OobUnits, OobWeapons and
 * OobFormations; saving tidies the tables, packs them back into the same image and writes it out.
 * The image is laid out by column: all slots' values of one field lie together. Packing overwrites
 * known fields in place, so other bytes, slot 0 among them, go out as loaded. The tidy steps
 * compare against CurrentOob, which LoadObat does not set, so it must be right beforehand.
 */
#include "oobfiles/obat_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "oobfiles/unit_class_codes.h"
#include "platform/gamepath.h"

std::array<OobUnitRec, kObatUnitSlots> OobUnits;
std::array<OobWeaponRec, kObatWeaponSlots> OobWeapons;
std::array<OobFormationRec, kObatFormationSlots> OobFormations;
std::string OobComment;
uint16_t CurrentOob = 0;
bool OobLoaded = false;
std::string OobFolder = "game data\\oobs";
// The file name and path change as soon as a load, save or existence check starts, even if it then
// fails.
OobImageRec OobImage;

namespace {

uint8_t* Image() { return OobImage.bytes.data(); }

// Where byte `index` of a slot lies. Columns, slots and widths are the
// layout's own non-negative constants and loop counters, so the offset is
// worked out unsigned; a load and a save each work out about a hundred
// thousand of them.
size_t At(int column, int slot, int width, int index) {
  // The width is the number of bytes one slot takes in the column: with width 4, byte 2 of slot 5
  // lies 22 bytes into it.
  return static_cast<size_t>(column) + static_cast<size_t>(slot) * static_cast<size_t>(width) +
         static_cast<size_t>(index);
}

uint8_t Get8(int column, int slot, int width = 1, int index = 0) { return Image()[At(column, slot, width, index)]; }
// The width counts bytes but the index counts 16-bit values, hence the doubling: with width 20,
// value 4 of slot 3 lies 68 bytes into the column. The low byte comes first, so 0x34 0x12 reads as
// 0x1234.
uint16_t Get16(int column, int slot, int width = 2, int index = 0) {
  const uint8_t* p = Image() + At(column, slot, width, 2 * index);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
void Put8(int column, int slot, uint8_t value, int width = 1, int index = 0) {
  Image()[At(column, slot, width, index)] = value;
}
// Mirrors Get16, low byte first, whatever the byte order of the machine.
void Put16(int column, int slot, uint16_t value, int width = 2, int index = 0) {
  uint8_t* p = Image() + At(column, slot, width, 2 * index);
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

// A text that fills its field has no ending zero, so the search for one is limited to the field.
std::string ReadText(int start, int bytes) {
  const char* p = reinterpret_cast<const char*>(Image() + start);
  return std::string(p, strnlen(p, static_cast<size_t>(bytes)));
}
// The field is cleared first so that a shorter text leaves no tail of the old one. A longer text
// is cut, and one of exactly the field's length is stored without an ending zero.
void WriteText(int start, int bytes, const std::string& text) {
  std::memset(Image() + start, 0, static_cast<size_t>(bytes));
  std::memcpy(Image() + start, text.data(), std::min(text.size(), static_cast<size_t>(bytes)));
}

// Names go out trimmed and the table keeps the trimmed text.
void PackName(int column, int slot, std::string* name) {
  *name = TrimName(*name);
  if (name->size() > kObatNameBytes) name->resize(kObatNameBytes);
  WriteText(column + slot * kObatNameBytes, kObatNameBytes, *name);
}

// Dates go out within bounds; the table keeps what it had.
uint8_t YearBound(uint8_t v) { return v > 120 ? 120 : v == 0 ? 1 : v; }
// The caller picks what a zero month becomes, since a formation's last month needs a different
// value from the others.
uint8_t MonthBound(uint8_t v, uint8_t zero) { return v > 12 ? 12 : v == 0 ? zero : v; }

bool IsSizelessClass(uint8_t c) {
  return c == kClassOffMapArtillery || c == kClassOffMapRocket || c == kClassOffMapMediumArty ||
         c == kClassOffMapHeavyArty || c == kClassOffMapMineletMrl || c == kClassOffMapMineletArty;
}

std::string PathIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return (last == '\\' || last == '/') ? folder + name : folder + "\\" + name;
}

// Tidying has to come before packing, or the cleared fields would not reach the image. The tables
// and the image stay changed even when the file cannot be written.
int Save(const std::string& name, const std::string& folder, ObatMessage* message) {
  OobImage.fileName = name;
  OobImage.path = PathIn(folder, name);
  TidyUnitNames();
  TidyFormationNames();
  PackWeapons();
  PackUnits();
  PackFormations();
  // The file goes out with the length it was loaded with, or the full size after NewObat; the
  // clamp keeps a bad length from reading past the image.
  const size_t length = static_cast<size_t>(std::clamp<int32_t>(OobImage.length, 0, kObatImageCapacity));
  if (!ReplaceGameFile(OobImage.path, Image(), length)) {
    if (message) *message = {"File Save Error", "Unable to save " + name};
    return 1;
  }
  // An emptied message tells the caller that there is nothing to report from this save.
  if (message) *message = {};
  return 0;
}

}  // namespace

// Works on the image passed in, not on OobImage, so it can read a name without touching the
// tables.
std::string ObatName(const uint8_t* image, int column, int slot) {
  const char* p = reinterpret_cast<const char*>(image + column + slot * kObatNameBytes);
  return std::string(p, strnlen(p, kObatNameBytes));
}

// Drops spaces and control characters at both ends. The unsigned cast matters: a letter above 127
// could otherwise count as negative and be trimmed. A text of blanks alone becomes empty, which
// the rest of the code treats as an unused slot.
std::string TrimName(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

// Numbers are padded to three digits: 7 gives obat007.obf.
std::string ObatFileName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "obat%03d.obf", n);
  return name;
}

// Every column and width used here must agree with PackUnits, or a load followed by a save would
// move values to other fields.
void UnpackUnits() {
  namespace C = ObatUnitColumns;
  for (int s = 1; s < kObatUnitSlots; ++s) {
    OobUnitRec& u = OobUnits[s];
    u.name = ReadText(C::kName + s * kObatNameBytes, kObatNameBytes);
    u.unitClass = Get8(C::kClass, s);
    u.carried1 = Get8(C::kCarried1, s);
    u.size = Get8(C::kSize, s);
    u.crew = Get8(C::kCrew, s);
    for (int i = 0; i < 4; ++i) u.weapons[i] = Get8(C::kWeapons, s, 4, i);
    for (int i = 0; i < 8; ++i) u.rounds[i] = Get8(C::kRounds, s, 8, i);
    u.speed = Get8(C::kSpeed, s);
    // A slot's 14 armour bytes hold seven steel values and then seven HEAT values, while ERA has a
    // column of its own seven bytes wide. For slot 2, HEAT value 3 lies at 2 * 14 + 7 + 3 = 38
    // bytes into the armour column.
    for (int i = 0; i < 7; ++i) {
      u.steel[i] = Get8(C::kArmour, s, 14, i);
      u.heat[i] = Get8(C::kArmour, s, 14, 7 + i);
      u.era[i] = Get8(C::kEra, s, 7, i);
    }
    u.radio = Get8(C::kRadio, s);
    u.firstYear = Get8(C::kFirstYear, s);
    u.lastYear = Get8(C::kLastYear, s);
    u.cost = Get16(C::kCost, s);
    u.nation = Get8(C::kNation, s);
    u.picture = Get16(C::kPicture, s);
    u.vision = Get8(C::kVision, s);
    u.fireControl = Get8(C::kFireControl, s);
    u.sabotRounds = Get8(C::kSabotRounds, s);
    u.heatRounds = Get8(C::kHeatRounds, s);
    u.rateOfFire = Get8(C::kRateOfFire, s);
    u.stabiliser = Get8(C::kStabiliser, s);
    u.rangeFinder = Get8(C::kRangeFinder, s);
    u.ew = Get8(C::kEw, s);
    u.liftCapacity = Get8(C::kLiftCapacity, s);
    u.survivability = Get8(C::kSurvivability, s);
    u.loadCost = Get8(C::kLoadCost, s);
    u.icon = Get16(C::kIcon, s);
    u.swimSpeed = Get8(C::kSwimSpeed, s);
    u.moveClass = Get8(C::kMoveClass, s);
    u.smokeDischargers = Get8(C::kSmokeDischargers, s);
    u.firstMonth = Get8(C::kFirstMonth, s);
    u.lastMonth = Get8(C::kLastMonth, s);
    u.unitSound = Get8(C::kUnitSound, s);
    for (int i = 0; i < 4; ++i) u.weaponSounds[i] = Get8(C::kWeaponSounds, s, 4, i);
    u.carried2 = Get8(C::kCarried2, s);
    u.winterIcon = Get16(C::kWinterIcon, s);
    u.desertIcon = Get16(C::kDesertIcon, s);
  }
}

void PackUnits() {
  namespace C = ObatUnitColumns;
  for (int s = 1; s < kObatUnitSlots; ++s) {
    OobUnitRec& u = OobUnits[s];
    // This changes the table as well as the image, unlike the date bounds below.
    if (IsSizelessClass(u.unitClass)) u.size = 0;
    PackName(C::kName, s, &u.name);
    Put8(C::kClass, s, u.unitClass);
    Put8(C::kCarried1, s, u.carried1);
    Put8(C::kSize, s, u.size);
    Put8(C::kCrew, s, u.crew);
    for (int i = 0; i < 4; ++i) Put8(C::kWeapons, s, u.weapons[i], 4, i);
    for (int i = 0; i < 8; ++i) Put8(C::kRounds, s, u.rounds[i], 8, i);
    Put8(C::kSpeed, s, u.speed);
    for (int i = 0; i < 7; ++i) {
      Put8(C::kArmour, s, u.steel[i], 14, i);
      Put8(C::kArmour, s, u.heat[i], 14, 7 + i);
      Put8(C::kEra, s, u.era[i], 7, i);
    }
    Put8(C::kRadio, s, u.radio);
    // A year of 0 is stored as 1 and one above 120 as 120, so the zeros TidyUnitNames sets remain
    // in the table but do not reach the file.
    Put8(C::kFirstYear, s, YearBound(u.firstYear));
    Put8(C::kLastYear, s, YearBound(u.lastYear));
    Put16(C::kCost, s, u.cost);
    Put8(C::kNation, s, u.nation);
    Put16(C::kPicture, s, u.picture);
    Put8(C::kVision, s, u.vision);
    Put8(C::kFireControl, s, u.fireControl);
    Put8(C::kSabotRounds, s, u.sabotRounds);
    Put8(C::kHeatRounds, s, u.heatRounds);
    Put8(C::kRateOfFire, s, u.rateOfFire);
    Put8(C::kStabiliser, s, u.stabiliser);
    Put8(C::kRangeFinder, s, u.rangeFinder);
    Put8(C::kEw, s, u.ew);
    Put8(C::kLiftCapacity, s, u.liftCapacity);
    Put8(C::kSurvivability, s, u.survivability);
    Put8(C::kLoadCost, s, u.loadCost);
    Put16(C::kIcon, s, u.icon);
    Put8(C::kSwimSpeed, s, u.swimSpeed);
    Put8(C::kMoveClass, s, u.moveClass);
    Put8(C::kSmokeDischargers, s, u.smokeDischargers);
    Put8(C::kFirstMonth, s, MonthBound(u.firstMonth, 1));
    Put8(C::kLastMonth, s, MonthBound(u.lastMonth, 1));
    Put8(C::kUnitSound, s, u.unitSound);
    for (int i = 0; i < 4; ++i) Put8(C::kWeaponSounds, s, u.weaponSounds[i], 4, i);
    Put8(C::kCarried2, s, u.carried2);
    Put16(C::kWinterIcon, s, u.winterIcon);
    Put16(C::kDesertIcon, s, u.desertIcon);
  }
}

void UnpackWeapons() {
  namespace C = ObatWeaponColumns;
  // The file's comment is read along with the weapons; PackWeapons writes it back in the same way.
  OobComment = ReadText(ObatComment::kStart, kObatCommentBytes);
  for (int s = 1; s < kObatWeaponSlots; ++s) {
    OobWeaponRec& w = OobWeapons[s];
    w.name = ReadText(C::kName + s * kObatNameBytes, kObatNameBytes);
    w.weaponClass = Get8(C::kClass, s);
    w.size = Get8(C::kSize, s);
    w.warhead = Get8(C::kWarhead, s);
    // Penetration and kill are pairs, HE in the first byte and AP in the second.
    w.hePenetration = Get8(C::kPenetration, s, 2, 0);
    w.apPenetration = Get8(C::kPenetration, s, 2, 1);
    w.heKill = Get8(C::kKill, s, 2, 0);
    w.apKill = Get8(C::kKill, s, 2, 1);
    w.accuracy = Get8(C::kAccuracy, s);
    w.range = Get8(C::kRange, s);
    w.sabotRange = Get8(C::kSabotRange, s);
    w.sabotPenetration = Get8(C::kSabotPenetration, s);
    w.heatPenetration = Get8(C::kHeatPenetration, s);
  }
}

void PackWeapons() {
  namespace C = ObatWeaponColumns;
  WriteText(ObatComment::kStart, kObatCommentBytes, OobComment);
  for (int s = 1; s < kObatWeaponSlots; ++s) {
    OobWeaponRec& w = OobWeapons[s];
    PackName(C::kName, s, &w.name);
    Put8(C::kClass, s, w.weaponClass);
    Put8(C::kSize, s, w.size);
    Put8(C::kWarhead, s, w.warhead);
    Put8(C::kPenetration, s, w.hePenetration, 2, 0);
    Put8(C::kPenetration, s, w.apPenetration, 2, 1);
    Put8(C::kKill, s, w.heKill, 2, 0);
    Put8(C::kKill, s, w.apKill, 2, 1);
    Put8(C::kAccuracy, s, w.accuracy);
    Put8(C::kRange, s, w.range);
    Put8(C::kSabotRange, s, w.sabotRange);
    Put8(C::kSabotPenetration, s, w.sabotPenetration);
    Put8(C::kHeatPenetration, s, w.heatPenetration);
  }
}

void UnpackFormations() {
  namespace C = ObatFormationColumns;
  for (int s = 1; s < kObatFormationSlots; ++s) {
    OobFormationRec& f = OobFormations[s];
    f.name = ReadText(C::kName + s * kObatNameBytes, kObatNameBytes);
    f.nation = Get8(C::kNation, s);
    f.firstYear = Get8(C::kFirstYear, s);
    f.lastYear = Get8(C::kLastYear, s);
    f.buyPage = Get8(C::kBuyPage, s);
    f.formationType = Get8(C::kType, s);
    // Sub-units are 16-bit because values from 1000 up refer to formations.
    for (int i = 0; i < kObatSubUnits; ++i) f.subUnits[i] = Get16(C::kSubUnits, s, 20, i);
    f.firstMonth = Get8(C::kFirstMonth, s);
    f.lastMonth = Get8(C::kLastMonth, s);
    // The stored byte is signed: 0xFB means -5. PackFormations casts it back to the same byte.
    f.experience = static_cast<int8_t>(Get8(C::kExperience, s));
    f.morale = static_cast<int8_t>(Get8(C::kMorale, s));
  }
}

void PackFormations() {
  namespace C = ObatFormationColumns;
  for (int s = 1; s < kObatFormationSlots; ++s) {
    OobFormationRec& f = OobFormations[s];
    PackName(C::kName, s, &f.name);
    Put8(C::kNation, s, f.nation);
    Put8(C::kFirstYear, s, YearBound(f.firstYear));
    Put8(C::kLastYear, s, YearBound(f.lastYear));
    Put8(C::kBuyPage, s, f.buyPage);
    Put8(C::kType, s, f.formationType);
    for (int i = 0; i < kObatSubUnits; ++i) Put16(C::kSubUnits, s, f.subUnits[i], 20, i);
    Put8(C::kFirstMonth, s, MonthBound(f.firstMonth, 1));
    // An unset last month becomes December here, where units get 1; the first month becomes 1 in
    // both.
    Put8(C::kLastMonth, s, MonthBound(f.lastMonth, 12));
    Put8(C::kExperience, s, static_cast<uint8_t>(f.experience));
    Put8(C::kMorale, s, static_cast<uint8_t>(f.morale));
  }
}

// Trims and cuts the names, then clears nation and dates of a nameless slot, but just when it
// belongs to the current nation and has the fortifications class. Other nameless units keep their
// values.
void TidyUnitNames() {
  for (int s = 1; s < kObatUnitSlots; ++s) {
    OobUnitRec& u = OobUnits[s];
    u.name = TrimName(u.name);
    if (u.name.size() > kObatNameBytes) u.name.resize(kObatNameBytes);
    if (u.name.empty() && u.nation == CurrentOob && u.unitClass == kClassFortifications)
      u.nation = u.firstYear = u.lastYear = u.firstMonth = u.lastMonth = 0;
  }
}

// Clears a nameless formation of the current nation whatever its type. Names are not cut to length
// here; PackName does that.
void TidyFormationNames() {
  for (int s = 1; s < kObatFormationSlots; ++s) {
    OobFormationRec& f = OobFormations[s];
    f.name = TrimName(f.name);
    if (f.name.empty() && f.nation == CurrentOob)
      f.nation = f.firstYear = f.lastYear = f.firstMonth = f.lastMonth = 0;
  }
}

// Returns 0 when loaded, even with a warning about the length, and 1 on failure. The file is
// checked in full before the image is touched, so a failed load leaves the tables and image
// contents as they were.
int LoadObat(int32_t n, ObatMessage* message) {
  const std::string name = ObatFileName(n);
  const std::string path = PathIn(OobFolder, name);
  OobImage.fileName = name;
  OobImage.path = path;
  FILE* f = OpenGameFile(path, "rb");
  if (!f) {
    if (message) *message = {"File Load Error", "Unable to find " + name};
    return 1;
  }
  // One byte past the image tells a file too long to save back whole. The
  // buffer is kept between loads rather than made and cleared anew each time.
  static std::vector<uint8_t> read(kObatImageCapacity + 1);
  const size_t got = std::fread(read.data(), 1, read.size(), f);
  // The error state has to be read before the file is closed.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || got > static_cast<size_t>(kObatImageCapacity)) {
    if (message)
      *message = {"File Load Error", name + (failed ? " could not be read" : " is too long to be an order of battle file")};
    return 1;
  }
  // Clearing first makes everything past the end of a short file read as 0. Just the bytes read
  // now are copied, since the kept buffer may still hold the end of an earlier, longer file.
  std::fill(OobImage.bytes.begin(), OobImage.bytes.end(), uint8_t{0});
  std::copy(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(got), OobImage.bytes.begin());
  OobImage.length = static_cast<int32_t>(got);
  // Each tidy step needs its table unpacked first, as it works on the records and not on the
  // image.
  UnpackUnits();
  TidyUnitNames();
  UnpackWeapons();
  UnpackFormations();
  TidyFormationNames();
  OobLoaded = true;
  if (message) {
    *message = {};
    if (got != static_cast<size_t>(kObatFileSize))
      *message = {"File Load Warning", name + " is " + std::to_string(got) + " bytes long, not " +
                                           std::to_string(kObatFileSize) + "; missing values read as 0"};
  }
  return 0;
}

int SaveObat(int32_t n, const std::string& folder, ObatMessage* message) {
  return Save(ObatFileName(n), folder, message);
}

// No extension is added, so the name must already carry one if it is wanted.
int SaveObatAs(const std::string& fileName, const std::string& folder, ObatMessage* message) {
  // The name the user chose is kept whole; one that could leave the folder
  // or holds no name at all is refused.
  if (fileName.empty() || fileName.find_first_of("\\/") != std::string::npos || fileName == "." ||
      fileName == "..") {
    if (message) *message = {"File Save Error", "\"" + fileName + "\" is not a file name"};
    return 1;
  }
  return Save(fileName, folder, message);
}

// Besides answering, this points OobImage at the file asked about while its contents stay those of
// the last load. Numbers outside 0 to 999 are turned down before that happens.
bool ObatExists(int32_t n) {
  if (n < 0 || n > 999) return false;
  OobImage.fileName = ObatFileName(n);
  OobImage.path = PathIn(OobFolder, OobImage.fileName);
  return GameFileExists(OobImage.path);
}

// Starts an empty order of battle for nation n without reading a file. The length is set to the
// full file size so that the next save writes a complete file, and slot 0 of each table is cleared
// too, which loading does not do.
void NewObat(uint16_t n) {
  std::fill(OobImage.bytes.begin(), OobImage.bytes.end(), uint8_t{0});
  OobImage.length = kObatFileSize;
  OobUnits.fill({});
  OobWeapons.fill({});
  OobFormations.fill({});
  OobComment.clear();
  CurrentOob = n;
  OobLoaded = true;
}
