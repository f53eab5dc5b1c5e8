#include "combat/terrain_damage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "combat/combat_messages.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/smoke.h"
#include "combat/suppression.h"
#include "combat/combat_pacing.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "oobfiles/weapon_class_codes.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/streams_roads.h"

namespace {

constexpr int kFirstDamageRow = kLocOtherFirst;
constexpr int kLastDamageRow = kLocRows - 1;
constexpr int kCollapseBurst = 1500;
constexpr uint32_t kBuildings = kHexStoneBuilding | kHexWoodenBuilding;
constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;
constexpr uint32_t kRoads = kHexSecondaryRoad | kHexPavedRoad;

// Damage marker pictures by kind (0 open ground light, 1 heavy, 2 and 3 their
// variants, 4 wooden building, 5 stone building) and level 0..5.
constexpr int16_t kDamagePicture[6][6] = {
    {1220, 1221, 1222, 1223, 1224, 1225}, {1212, 1213, 1231, 1214, 1215, 1232},
    {1226, 1227, 1228, 1226, 1227, 1228}, {1216, 1217, 1229, 1218, 1219, 1230},
    {1290, 1291, 1293, 1290, 1292, 1294}, {1298, 1299, 1301, 1298, 1300, 1302},
};

int16_t DamagePicture(int kind, int level) {
  return static_cast<int16_t>(kDamagePicture[kind][level] + (kind < 4 ? 188 : 158));
}

// The chance in 100 that a hit of this strength leaves the ground as it was.
int SkipChance(int strength) {
  if (strength <= 6) return 80;
  if (strength <= 11) return 70 - 10 * (strength - 7);
  if (strength <= 23) return 20;
  if (strength <= 47) return 10;
  return 1;
}

// A hex as the one word its column and row make side by side in a place row
// (little-endian, as the tables are), so that the search through the
// thousands of marker rows makes one comparison a row.
uint32_t HexWord(int16_t column, int16_t row) {
  return static_cast<uint16_t>(column) | static_cast<uint32_t>(static_cast<uint16_t>(row)) << 16;
}
uint32_t PlaceWord(const LocRec& place) {
  uint32_t word;
  std::memcpy(&word, &place.column, sizeof word);
  return word;
}

// The damage marker of a hex: the first one already on it, else the first
// free row, put on the hex with no kind and level yet. -1 when none is free.
int DamageMarkerRow(int16_t column, int16_t row) {
  const uint32_t hex = HexWord(column, row);
  for (int r = kFirstDamageRow; r <= kLastDamageRow; ++r)
    if (PlaceWord(gLoc[r]) == hex) return r;
  int free = -1;
  for (int r = kFirstDamageRow; r <= kLastDamageRow && free < 0; ++r)
    if (gLoc[r].column == -1) free = r;
  if (free < 0) return -1;
  gLoc[free].direction2 = -1;
  gLoc[free].ownerSide = -1;
  SetObjectHex(free, column, row);
  return free;
}

void RelinkRoadHex(int16_t x, int16_t y) {
  if (!InPlayArea(x, y)) return;
  int16_t side = 0;
  const uint32_t flags = gBlock[x][y].flags;
  if (flags & kHexPavedRoad) {
    const TileCode t = PavedRoadJoinTile(x, y, side);
    if (t != kNoTile) gPaved[x][y] = t;
  }
  if (flags & kHexSecondaryRoad) {
    const TileCode t = SecondaryRoadJoinTile(x, y, side);
    if (t != kNoTile) gRoad[x][y] = t;
  } else if (flags & kHexRailway) {
    const TileCode t = RailwayJoinTile(x, y, side);
    if (t != kNoTile) gRoad[x][y] = t;
  }
}

// The road over a broken bridge goes; a railway keeps its rail. The pieces
// around are chosen again without it.
void RemoveBridge(int16_t column, int16_t row) {
  HexRec& hex = gBlock[column][row];
  const bool rail = hex.flags & (kHexRailway | kHexTramline);
  if (hex.flags & kHexPavedRoad) gPaved[column][row] = kNoTile;
  if (!rail) gRoad[column][row] = kNoTile;
  hex.flags &= ~(kBridges | kRoads);
  if (gTerId[column][row] == kLakeWaterType) hex.flags |= kHexWater;
  RelinkRoadHex(column, row);
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = column, r = row;
    HexStep(d, 1, column, row, &c, &r);
    RelinkRoadHex(c, r);
  }
}

// Everything on a broken bridge goes down with it.
void DestroyUnitsOnBridge(int16_t column, int16_t row) {
  const bool shown = !ScenarioEditorActive && gScenario.CurrentTurn > 0;
  if (shown) Present().RedrawView(true);
  for (int guard = 0; guard < kUnitRows; ++guard) {
    const int unit = UnitAtHex(column, row);
    if (unit < 0) break;
    const bool alive = gUnit[unit].status < kStatusDestroyed;
    ClearObjectHex(unit);
    DestroyUnit(unit, 1, -1);
    if (shown && alive) {
      PresentMessage(MessageSpot::kMsgDestroyedTerrain, 14, "%.15s Destroyed ****", gUnit[unit].name);
      BattleSpeedPause();
    }
  }
  if (shown) BattleSpeedPause();
}

bool BridgeBreaks(const HexRec& hex, int strength) {
  if ((hex.flags & kHexWoodenBridge) && strength > 5 && RandomBelow(10) < 4) return true;
  return (hex.flags & kHexStoneBridge) && strength > 7 && RandomBelow(10) < 2;
}

void PlaceDamageMarker(int16_t column, int16_t row, int strength) {
  HexRec& hex = gBlock[column][row];
  if (hex.flags & (kHexWater | kHexStream)) return;
  const int marker = DamageMarkerRow(column, row);
  if (marker < 0) return;
  LocRec& place = gLoc[marker];
  int kind = place.direction2;
  if (kind < 0 || kind > 5) {
    if (strength < 9 || (hex.flags & (kHexTrees | kBuildings))) {
      kind = RandomBelow(2) == 1 ? 2 : 0;
      if (hex.flags & kHexStoneBuilding)
        kind = 5;
      else if (hex.flags & kHexWoodenBuilding)
        kind = 4;
    } else {
      kind = RandomBelow(2) == 1 ? 3 : 1;
    }
  }
  const bool fresh = place.ownerSide < 0;
  int level = fresh ? 0 : std::min<int>(place.ownerSide, 5);
  if (strength == 99) level = 5;
  if (level == 0 && RandomBelow(2) == 1) level = 3;
  place.picture1 = DamagePicture(kind, level);
  place.direction1 = 5;
  place.picture2 = -1;
  place.hidden = 0;
  place.direction2 = static_cast<int16_t>(kind);
  hex.flags |= kHexHole;
  place.ownerSide = static_cast<int16_t>(level == 2 || level == 5 ? level : level + 1);
  if (kind >= 4 && (level == 2 || level == 5) && RandomBelow(100) < 74)
    place.picture1 = static_cast<int16_t>((kind == 5 ? 1460 : 1452) + RandomBelow(4));
}

// A building whose picture stands whole: in the second overlay layer, with
// the first one empty.
bool IntactBuilding(int16_t column, int16_t row) {
  return (gBlock[column][row].flags & kBuildings) && gPaved[column][row] != kNoTile && gRoad[column][row] == kNoTile;
}

void SetBurning(int16_t column, int16_t row, int frames) {
  gBlock[column][row].smokeLevel = 101;
  gSmoke[column][row] = static_cast<TileCode>(SmokeTileSet * kFramesPerTileSet + 20 + RandomBelow(static_cast<int16_t>(frames)));
}

// A building comes down: smoke, rubble, the men inside, the burst. The pause
// is the caller's.
void CollapseBuilding(int16_t column, int16_t row, int smoke, int16_t damage) {
  HexRec& hex = gBlock[column][row];
  AddSmoke(column, row, smoke);
  DamageHexTerrain(column, row, damage);
  gRoad[column][row] = gPaved[column][row];
  CasualtiesInHex(column, row, 3);
  hex.flags &= ~(hex.flags & kHexStoneBuilding ? kHexStoneBuilding : kHexWoodenBuilding);
  hex.flags |= kHexRough;
  CursorHex.col = column;
  CursorHex.row = row;
  ShotSound = 47;
  Present().Shot({column, row, column, row, 1, kCollapseBurst, -1});
}

struct ImpactWeapon {
  int weaponClass = 0;
  int warhead = 0;
  bool big = false;
  bool heavyBomb = false;
};

bool ImpactWeaponOf(int weapon, ImpactWeapon* out) {
  if (weapon == kBigExplosionWeapon) {
    *out = {9, 50, true, false};
    return true;
  }
  if (weapon == kEditDamageWeapon) {
    *out = {11, 30, false, false};
    return true;
  }
  const WeaponRec* w = WeaponAt(weapon);
  if (!w) return false;
  out->weaponClass = w->weaponClass;
  out->warhead = w->warhead;
  out->heavyBomb = w->weaponClass == kWeaponAircraft && w->warhead > 5 && w->range < 2 && w->kill[kAmmoHe] > 9;
  return true;
}

bool FlameClass(int weaponClass) {
  return weaponClass == kWeaponInfantryFlame || weaponClass == kWeaponVehicleFlame || weaponClass == kWeaponNapalm;
}

// Whether the impact on the hex goes on to the end (which shows the smoke).
bool ResolveImpact(int16_t column, int16_t row, int weapon, int incendiary, const ImpactWeapon& w) {
  HexRec& hex = gBlock[column][row];
  const int fireThreshold = (gScenario.Season == 2 ? 250 : 150) + (gScenario.Climate == 3 ? 30 : 0);
  if (FlameClass(w.weaponClass)) {
    const int h = w.warhead >= 41 ? 60 : w.warhead >= 13 ? 30 : 10;
    const int o = h + 5 * static_cast<int>((hex.flags & kBuildings) >> 4) + (hex.flags & kHexTrees ? 10 : 0);
    if (RandomBelow(100) > o)
      AddSmoke(column, row, 15);
    else
      SetBurning(column, row, 10);
    return true;
  }
  if (incendiary || w.heavyBomb) DamageHexTerrain(column, row, static_cast<int16_t>(w.warhead));
  if ((hex.flags & kRoads) && !w.big) return false;
  if (w.warhead < 2) return false;
  bool burns = w.big;
  if (!burns && (hex.flags & kHexStoneBuilding)) burns = RandomBelow(static_cast<int16_t>(fireThreshold + 40)) < w.warhead;
  if (!burns && (hex.flags & kHexTrees)) burns = RandomBelow(static_cast<int16_t>(fireThreshold)) < w.warhead;
  if (!burns && (hex.flags & kHexWoodenBuilding)) burns = RandomBelow(static_cast<int16_t>(fireThreshold)) < w.warhead;
  if (burns) {
    SetBurning(column, row, 36);
    return true;
  }
  if (w.warhead < 5) return true;
  bool collapses = false;
  if (IntactBuilding(column, row)) {
    if (hex.flags & kHexStoneBuilding)
      collapses = RandomBelow(150) < w.warhead;
    else
      collapses = RandomBelow(90) < w.warhead;
  }
  if (collapses) {
    CollapseBuilding(column, row, hex.flags & kHexStoneBuilding ? 40 : 20, 99);
    BattleSpeedPause();
  }
  CollapseSpread(column, row, weapon);
  return true;
}

}  // namespace

void ScatterImpact(int16_t n, int16_t column, int16_t row, int16_t* outColumn, int16_t* outRow) {
  int16_t c = column, r = row;
  if (!HexOffMap(column, row)) {
    for (int i = 0; i < n; ++i) HexStep(RandomBelow(6), 1, c, r, &c, &r);
    if (c < 0) c = 1;
    if (c > gMaxX - 1) c = static_cast<int16_t>(gMaxX - 1);
    if (r < 0) r = 0;
    if (r > gMaxY - 1) r = static_cast<int16_t>(gMaxY - 1);
  }
  if (outColumn) *outColumn = c;
  if (outRow) *outRow = r;
}

void DamageHexTerrain(int16_t column, int16_t row, int16_t strength) {
  if (!InMapArray(column, row)) return;
  if (strength != -1) {
    if (strength < 6 || HexOffMap(column, row)) return;
    if (!ScenarioEditorActive && RandomBelow(100) <= SkipChance(strength)) return;
    if (BridgeBreaks(gBlock[column][row], strength)) {
      RemoveBridge(column, row);
      DestroyUnitsOnBridge(column, row);
      return;
    }
  }
  PlaceDamageMarker(column, row, strength);
}

void ImpactEffectOnHex(int16_t column, int16_t row, int weapon, int incendiary) {
  if (HexOffMap(column, row) || SubmunitionFlag) return;
  ImpactWeapon w;
  if (!ImpactWeaponOf(weapon, &w)) return;
  if (weapon == kBigExplosionWeapon) DamageHexTerrain(column, row, 50);
  if (weapon == kEditDamageWeapon) DamageHexTerrain(column, row, 30);
  if (w.weaponClass == kWeaponSam) return;
  if (ResolveImpact(column, row, weapon, incendiary, w)) SmokeShown = 1;
}

void CollapseSpread(int16_t column, int16_t row, int weapon) {
  ImpactWeapon w;
  if (!ImpactWeaponOf(weapon, &w) || w.warhead < 5) return;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = column, r = row;
    HexStep(d, 1, column, row, &c, &r);
    if (HexOffMap(c, r)) continue;
    if (RandomBelow(100) >= w.warhead) continue;
    if (!IntactBuilding(c, r)) continue;
    CollapseBuilding(c, r, 40, -1);
  }
}
