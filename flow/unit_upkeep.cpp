#include "flow/unit_upkeep.h"

#include <cstring>

#include "ai/orphan_flags.h"
#include "combat/strength_icons.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "oobfiles/weapon_class_codes.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "core/terrain_overlays.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"
#include "terrain/line_tiles.h"

namespace {

constexpr int kWirePicture = 1491;
constexpr int kFirstObstaclePicture = 1426;
constexpr int kWireValue = 1001;  // obstacle value words from here on are wire
constexpr int kObstacleFirst = kLocFireFirst, kObstacleLast = kLocOtherFirst - 1;

bool IsWarplaneClass(int unitClass) {
  for (int c : {44, 62, 214, 215, 223, 253})
    if (unitClass == c) return true;
  return false;
}

bool OnMapTables(int column, int row) { return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows; }

// Before the first turn a unit as bought takes its armour and icons from its
// type again; a hand-edited one keeps what was set and only fills icons that
// are still empty.
void RefreshFromType(int row) {
  UnitRec& u = gUnit[row];
  if (u.typeRow < 0 || u.typeRow >= kUnitTypeRows) return;
  const UnitTypeRec& type = UnitTypeTable[u.typeRow];
  if (!u.edited) {
    BuildUnitArmour(row);
    u.icon = type.icon;
    u.desertIcon = static_cast<uint16_t>(type.desertIcon);
    u.winterIcon = static_cast<uint16_t>(type.winterIcon);
    return;
  }
  if (u.icon == 0) u.icon = type.icon;
  if (u.desertIcon == 0) u.desertIcon = static_cast<uint16_t>(type.desertIcon);
  if (u.winterIcon == 0) u.winterIcon = static_cast<uint16_t>(type.winterIcon);
}

void SetObstaclePictures() {
  for (int r = kLocIdTagFirst; r < kObstacleFirst; ++r) {
    gLoc[r].picture1 = gLoc[r].picture2 = -1;
    ClearObjectHex(r);
  }
  for (int r = kObstacleFirst; r <= kObstacleLast; ++r) {
    LocRec& place = gLoc[r];
    const int value = place.direction2;
    if (value >= kWireValue) {
      place.picture1 = kWirePicture;
      place.hidden = 0;
    } else {
      int v = value / 10 - 1;
      v = v < 0 ? 0 : v > 3 ? 3 : v;
      place.picture1 = static_cast<int16_t>(kFirstObstaclePicture + v);
    }
  }
}

}  // namespace

bool PrepareUnitsForPlay() {
  ResetMapBorder();
  FixWaterAndShores();
  BuildTerrainTransitions();
  RelinkLineTiles();
  const int bound = UnitRowLimit();
  for (int row = 0; row < bound; ++row) {
    if (!gUnit[row].inPlay) continue;
    if (IsWarplaneClass(gUnit[row].unitClass)) ClearObjectHex(row);
    if (gScenario.CurrentTurn == 0) RefreshFromType(row);
    SetUnitIcon(gUnit[row].side, row);
    SetStrengthIcon(row);
  }
  SetObstaclePictures();
  RefreshIdTags();
  ClearOrphanHexFlags();
  DropOrphanWire();
  bool over = false;
  for (int side = 0; side < 2; ++side) {
    int32_t penalty = 0;
    over = ArtilleryOverLimit(side, &penalty);
    gScenario.ArtilleryOverload[side] = penalty;
  }
  return over;
}

namespace {

// The hexes that hold a wire object, written whole before every use.
uint8_t gHasWire[kMapColumns][kMapRows];

}  // namespace

void ResetOrphanWireCache() { std::memset(gHasWire, 0, sizeof gHasWire); }

void DropOrphanWire() {
  // Mark the hexes that hold a wire object first, so each hex is looked at
  // once rather than against every obstacle row.
  uint8_t(&hasWire)[kMapColumns][kMapRows] = gHasWire;
  std::memset(hasWire, 0, sizeof hasWire);
  for (int r = kObstacleFirst; r <= kObstacleLast; ++r) {
    const LocRec& place = gLoc[r];
    if (place.picture1 == kWirePicture && OnMapTables(place.column, place.row)) hasWire[place.column][place.row] = 1;
  }
  const int columns = gMaxX < kMapColumns ? gMaxX : kMapColumns, rows = gMaxY < kMapRows ? gMaxY : kMapRows;
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y)
      if (gWire[x][y] == 1 && !hasWire[x][y]) gWire[x][y] = 0;
}
