// The armour diagrams of the data sheets: a unit's hull and turret pictures
// side by side (or one above the other) with the armour of each face written
// where that face is.
#include <cstdint>
#include <cstring>

#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "platform/gfx.h"
#include "combat/hit_location.h"
#include "core/hex_geometry.h"
#include "core/icon_pictures.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/palette.h"
#include "shell/text.h"


namespace {

constexpr int32_t kFullSize = 65536;
constexpr int32_t kSheetScale = 40960;  // small pictures on the tall sheet
constexpr int kDesert = 0, kSummer = 1, kWinter = 2, kJungle = 3;
constexpr int kAircraftLocomotion = 7;
constexpr int kAdvancedEra = 11;  // and above: advanced, with value - 10 charges

// Columns of the order-of-battle image read here (slot s of a column of w
// bytes a slot starts at column + s * w).
constexpr int kOobUnitSlots = 1000;
constexpr int kOobClassColumn = 25080;
constexpr int kOobArmourColumn = 42080;       // 14 a slot: 7 steel, then 7 HEAT
constexpr int kOobArmourSlopesColumn = 63080;  // 6 signed a slot
constexpr int kOobIconColumn = 88080;          // 2 a slot
constexpr int kOobWinterIconColumn = 101080;
constexpr int kOobDesertIconColumn = 103080;
constexpr size_t kOobImageSize = 191080;

// Hit locations of the unit record's armour: hull front, the two hull sides,
// hull rear, turret front, the two turret sides, turret rear, top.
enum { kHF, kHS1, kHS2, kHR, kTF, kTS1, kTS2, kTR, kTop };

// A unit picture (stored one frame on) drawn into the current pane.
void DrawSheetPicture(int code, int x, int y, int32_t scale) {
  if (code < 0) return;
  const void* shapes = IconShapeFile((code + 1) / 100);
  const int frame = (code + 1) % 100;
  if (!shapes || frame >= ShapeFrameCount(shapes)) return;
  DrawShapeScaled(CurrentPaneHandle(), shapes, frame, x, y, nullptr, 0, scale, scale, 0);
}

// The icon a unit type or unit shows in the battle's season.
int SeasonalIcon(int icon, int winterIcon, int desertIcon, bool fallBack) {
  const int season = gScenario.Season, climate = gScenario.Climate;
  int chosen = icon;
  if (season == kWinter && climate != kJungle)
    chosen = winterIcon;
  else if (season == kDesert || (season == kSummer && climate == 0))
    chosen = desertIcon;
  else
    return icon;
  return fallBack && chosen == 0 ? icon : chosen;
}

void Number(int x, int y, const uint8_t* table, int value) { PrintAtColoured(x, y, table, "%d", value); }

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// What a type's diagram shows, from the order of battle's columns.
struct TypeFacts {
  int unitClass = 0;
  int icon = 0, winterIcon = 0, desertIcon = 0;
  int steel[7] = {};  // HF, HS, HR, TF, TS, TR, Top
  int8_t slopes[6] = {};
};

bool ReadTypeFacts(int slot, TypeFacts* t) {
  const uint8_t* image = ArmourSheetImage;
  static_assert(kOobDesertIconColumn + 2 * kOobUnitSlots <= kOobImageSize);
  if (!image || slot < 0 || slot >= kOobUnitSlots) return false;
  t->unitClass = image[kOobClassColumn + slot];
  t->icon = Le16(image + kOobIconColumn + 2 * slot);
  t->winterIcon = Le16(image + kOobWinterIconColumn + 2 * slot);
  t->desertIcon = Le16(image + kOobDesertIconColumn + 2 * slot);
  for (int i = 0; i < 7; ++i) t->steel[i] = image[kOobArmourColumn + 14 * slot + i];
  std::memcpy(t->slopes, image + kOobArmourSlopesColumn + 6 * slot, 6);
  return true;
}

int Sloped(int value, int8_t slope) { return SlopedThickness(static_cast<int16_t>(value), slope); }

// Turret numbers stand out only where there is a turret to armour.
const uint8_t* TurretTable(int front, int side, int rear) {
  return front > 0 || side > 0 || rear > 0 ? TextColours[0] : TextColours[1];
}

}  // namespace

void DrawTypeIcon(int x, int y, int slot) {
  TypeFacts t;
  if (!ReadTypeFacts(slot, &t)) return;
  const int icon = SeasonalIcon(t.icon, t.winterIcon, t.desertIcon, false);
  const IconPicturesRec pictures = IconPictures(icon);
  const bool tall = TypeButtonLinks.sheetLayout == 1;
  const int32_t scale = tall ? kFullSize : kSheetScale;
  const bool aircraft = ClassLocomotionTable[t.unitClass & 255] == kAircraftLocomotion;
  DrawSheetPicture(pictures.hull, x + 45, y + 91, scale);
  DrawSheetPicture(pictures.turret, x + 45, y + 21, scale);
  if (pictures.turret == -1 && !aircraft) DrawSheetPicture(pictures.hull, x + 45, y + 21, scale);
  if (tall) PrintAt(x + 42, y + 150, "Icon %d    ", icon);

  const uint8_t* normal = TextColours[0];
  const int hf = Sloped(t.steel[0], t.slopes[0]), hs = Sloped(t.steel[1], t.slopes[1]);
  if (aircraft) {
    PrintAtColoured(x + 115, y + 87, normal, "( %d )", hs);
  } else {
    const int hr = Sloped(t.steel[2], t.slopes[2]);
    const int tf = Sloped(t.steel[3], t.slopes[3]), ts = Sloped(t.steel[4], t.slopes[4]),
              tr = Sloped(t.steel[5], t.slopes[5]);
    const uint8_t* turret = TurretTable(t.steel[3], t.steel[4], t.steel[5]);
    Number(x + 85, y + 87, normal, hf);
    Number(x + 41, y + 70, normal, hs);
    Number(x + 41, y + 104, normal, hs);
    Number(x, y + 87, normal, hr);
    Number(x + 85, y + 17, turret, tf);
    Number(x + 41, y, turret, ts);
    Number(x + 41, y + 34, turret, ts);
    Number(x, y + 17, turret, tr);
  }
  Number(x + 100, y + 87, normal, hf);
}

void DrawTypeIconWide(int x, int y, int slot) {
  TypeFacts t;
  if (!ReadTypeFacts(slot, &t)) return;
  const int icon = SeasonalIcon(t.icon, t.winterIcon, t.desertIcon, false);
  const IconPicturesRec pictures = IconPictures(icon);
  DrawSheetPicture(pictures.hull, x + 45, y + 21, kFullSize);
  DrawSheetPicture(pictures.turret, x + 155, y + 21, kFullSize);
  if (TypeButtonLinks.sheetLayout == 1) PrintAt(x + 80, y + 50, "Icon %d    ", icon);
  const uint8_t* normal = TextColours[0];
  const uint8_t* turret = TurretTable(t.steel[3], t.steel[4], t.steel[5]);
  const int hs = Sloped(t.steel[1], t.slopes[1]), ts = Sloped(t.steel[4], t.slopes[4]);
  Number(x + 75, y + 12, normal, Sloped(t.steel[0], t.slopes[0]));
  Number(x + 41, y - 5, normal, hs);
  Number(x + 41, y + 39, normal, hs);
  Number(x, y + 17, normal, Sloped(t.steel[2], t.slopes[2]));
  Number(x + 195, y + 12, turret, Sloped(t.steel[3], t.slopes[3]));
  Number(x + 154, y - 5, turret, ts);
  Number(x + 154, y + 39, turret, ts);
  Number(x + 120, y + 18, turret, Sloped(t.steel[5], t.slopes[5]));
}

void DrawUnitIcon(int x, int y, int u, bool fromMap, int kind) {
  if (u < 0 || u >= kUnitRows) return;
  const UnitRec& unit = gUnit[u];
  int hull, turret;
  if (fromMap) {
    hull = gLoc[u].picture1;
    turret = gLoc[u].picture2;
  } else {
    const IconPicturesRec p = IconPictures(SeasonalIcon(unit.icon, unit.winterIcon, unit.desertIcon, true));
    hull = p.hull;
    turret = p.turret;
  }
  const int32_t scale = unit.airborne ? kSheetScale : kFullSize;
  DrawSheetPicture(hull, x + 45, y + 24, scale);
  if (turret == -1)
    DrawSheetPicture(hull, x + 155, y + 24, kSheetScale);
  else
    DrawSheetPicture(turret, x + 155, y + 24, scale);

  // Steel (kind 0) or HEAT (kind 1) armour, sloped; reactive armour (kind 2)
  // as the charges it holds.
  const bool era = kind == 2;
  static constexpr int kSlopeOf[9] = {0, 1, 1, 2, 3, 4, 4, 5, -1};
  bool advanced = false;
  auto value = [&](int location) {
    if (era) return static_cast<int>(unit.era[location]);
    const int raw = unit.armour[location][kind == 1 ? 3 : 0];
    const int s = kSlopeOf[location];
    return s < 0 ? raw : Sloped(raw, static_cast<int8_t>(unit.slopes[s]));
  };
  auto show = [&](int px, int py, const uint8_t* table, int location, const char* label) {
    const int v = value(location);
    if (era && v >= kAdvancedEra) {
      advanced = true;
      PrintAtColoured(px, py, table, "%sA %d", label, v - 10);
    } else {
      PrintAtColoured(px, py, table, "%s%d", label, v);
    }
  };
  const uint8_t* normal = TextColours[0];
  const uint8_t* turretInk = TurretTable(unit.armour[kTF][0], unit.armour[kTS1][0], unit.armour[kTR][0]);
  show(x + 85, y + 20, normal, kHF, "");
  show(x + 41, y, normal, kHS1, "");
  show(x + 41, y + 39, normal, kHS2, "");
  show(x, y + 20, normal, kHR, "");
  show(x + 195, y + 20, turretInk, kTF, "");
  show(x + 154, y, turretInk, kTS1, "");
  show(x + 154, y + 39, turretInk, kTS2, "");
  show(x + 125, y + 20, turretInk, kTR, "");
  show(x + 174, y + 49, normal, kTop, "Top ");
  if (advanced) PrintAt(x, y + 49, "A = ADVANCED ERA");
}
