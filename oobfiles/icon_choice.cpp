/*
 * Finds the picture for a unit and decodes it from a shape file. LoadIconShape looks up an icon
 * number in a table, and LoadInfantryIcon computes a code from class, crew and nation; both hand
 * the code to LoadShapeCode. That function leaves the entry number in the global ShapeToLoad and
 * uses TransparentColour from the settings.
 */
#include "oobfiles/icon_choice.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "oobfiles/editor_lookups.h"
#include "oobfiles/unit_class_codes.h"
#include "oobfiles/unit_class_kinds.h"
#include "platform/gamepath.h"

// Both tables are built at compile time, so they are ready before any start-up code runs.
constinit const std::array<IconCodes, kIconNumbers> IconShapeTable = MakeIconTable(false);
constinit const std::array<uint8_t, 256> EditorClassKinds = MakeUnitClassKinds();

constinit const std::array<uint8_t, 100> NationUniformSet = {
    0, 2, 1, 2, 1, 3, 1, 1, 2, 2,  // 0..9
    2, 2, 1, 1, 2, 1, 0, 2, 1, 2,  // 10..19
    1, 1, 2, 2, 1, 1, 2, 1, 1, 1,  // 20..29
    1, 1, 1, 0, 0, 0, 1, 2, 1, 1,  // 30..39
    3, 1, 1, 2, 0, 0, 1, 2, 1, 2,  // 40..49
    0, 1, 1, 0, 2, 0, 1, 2, 1, 1,  // 50..59
    0, 0, 0, 1, 3, 0, 1, 2, 1, 2,  // 60..69
    0, 1, 0, 1, 1, 0, 1, 2, 3, 0,  // 70..79
    3, 1, 2, 0, 1, 0, 0, 2, 1, 1,  // 80..89
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 90..99
};

std::string GraphicsFolder = "game data\\graphics";
std::string PicturesFolder = "game data\\pictures";
uint8_t ShapeToLoad = 0;

// Code 7604 opens Icon0076.shp and decodes entry 5.
bool LoadShapeCode(int code, EightBitImage* image, std::string* error) {
  char name[32];
  std::snprintf(name, sizeof name, "\\Icon%.4d.shp", code / 100);
  const std::string path = GraphicsFolder + name;
  if (!GameFileExists(path)) return false;
  ShapeToLoad = static_cast<uint8_t>(code % 100 + 1);
  std::vector<uint8_t> bytes;
  if (!ReadPictureFile(path, &bytes)) {
    if (error) *error = "Stream read error";
    return false;
  }
  return ReadShpShape(bytes.data(), bytes.size(), ShapeToLoad, TransparentColour, image, error);
}

namespace {

bool OneOf(int32_t c, std::initializer_list<int> classes) {
  for (int k : classes)
    if (c == k) return true;
  return false;
}

}  // namespace

// The range is tested before the value becomes an index.
uint8_t ClassKindOf(int32_t unitClass) {
  if (unitClass > 255 || unitClass < 0) return 1;
  const uint8_t kind = EditorClassKinds[static_cast<size_t>(unitClass)];
  return kind == 0 ? 1 : kind;
}

bool LoadIconShape(uint16_t icon, bool turret, EightBitImage* image, std::string* error) {
  // A number past the table shows the last icon, 8383.
  if (icon > 8383) icon = 8383;
  const IconCodes& codes = IconShapeTable[icon];
  const int code = turret ? codes.turret : codes.hull;
  if (code < 0) return false;
  return LoadShapeCode(code, image, error);
}

// The order of the tests matters: the class lists override the figure chosen by crew size. Nation
// 5 has set 3, so base is 1300; an ordinary infantry class with crew 10 then gets 1300 + 39 - 30 =
// 1309, entry 10 of Icon0013.shp.
int InfantryShapeCode(int32_t unitClass, int32_t crew, int32_t nation) {
  if (OneOf(unitClass, {49, 187, 188})) return -1;
  const uint8_t kind = ClassKindOf(unitClass);
  if (kind != 4 && kind != 5) return -1;
  const int men = crew > 13 ? 13 : crew;
  if (men <= 0) return -1;
  const int set = nation >= 0 && nation < 100 ? NationUniformSet[static_cast<size_t>(nation)] : 0;
  const int base = 1000 + 100 * set;
  if (OneOf(unitClass, {2, 29, 142, 146, 165, 206, 207, 208, 209, 212, 244})) return base + 42;
  if (OneOf(unitClass, {4, 7, 144, 149, 176, 177, 193, 194, 254})) return base + 60;
  // Cavalry has three figures: 57 for 1 to 3 men, 54 for 4 to 7, and 51 from 8 up.
  if (unitClass == kClassCavalry || unitClass == kClassCavalryScouts) return base + 57 - 3 * std::min(men / 4, 2);
  return base + 39 - 3 * men;
}

bool LoadInfantryIcon(int32_t unitClass, int32_t crew, int32_t nation, EightBitImage* image, std::string* error) {
  const int code = InfantryShapeCode(unitClass, crew, nation);
  return code >= 0 && LoadShapeCode(code, image, error);
}
