// The destruction rules proper are still to come: until then a destroyed unit
// leaves no wreck and credits no kill.
#include "combat/destruction.h"

#include "combat/tables.h"
#include "forces/unit_tables.h"
#include "shell/map_objects.h"
#include "terrain/hex_map.h"

namespace {

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

}  // namespace

void DestroyUnit(int unit, int, int) {
  if (!ValidUnit(unit)) return;
  DestroyingUnit = 1;
  UnitRec& u = gUnit[unit];
  u.status = kStatusDestroyed;
  u.men = 0;
  // Vehicles and guns keep their place for the wreck.
  if (!u.crewed) ClearObjectHex(unit);
  DestroyingUnit = 0;
}

void PlaceWreck(int unit, int picture, int) {
  if (!ValidUnit(unit)) return;
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  const HexRec* hex = HexAt(column, row);
  if (picture == kBurningWreckPicture && hex && (hex->flags & kHexWater) &&
      !(hex->flags & (kHexWoodenBridge | kHexStoneBridge)))
    return;
  LocRec& wreck = gLoc[WreckRow(unit)];
  wreck.picture1 = static_cast<int16_t>(picture);
  wreck.picture2 = -1;
  wreck.direction1 = 5;
  wreck.hidden = 0;
  SetObjectHex(WreckRow(unit), column, row);
  wreck.ownerSide = 2;
}
