// Until the combat code's damage markers, fires and collapses exist, terrain
// damage does its lasting part only: by a chance that grows with the
// strength, a bridge may break (the hex keeps the water or ground beneath)
// and the hex is marked as damaged ground.
#include "combat/terrain_damage.h"

#include "flow/tables.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "terrain/fixups.h"
#include "terrain/hex_map.h"

namespace {

// The chance in 100 that a hit of this strength leaves no mark.
int SkipChance(int strength) {
  if (strength <= 6) return 80;
  if (strength <= 11) return 70 - 10 * (strength - 7);
  if (strength <= 23) return 20;
  if (strength <= 47) return 10;
  return 1;
}

}  // namespace

void DamageHexTerrain(int16_t column, int16_t row, int16_t strength) {
  if (strength < 6 || HexOffMap(column, row)) return;
  if (!ScenarioEditorActive && RandomBelow(100) <= SkipChance(strength)) return;
  HexRec& h = gBlock[column][row];
  const bool wooden = (h.flags & kHexWoodenBridge) && strength > 5 && RandomBelow(10) < 4;
  const bool stone = !wooden && (h.flags & kHexStoneBridge) && strength > 7 && RandomBelow(10) < 2;
  if (wooden || stone) {
    h.flags &= ~(kHexWoodenBridge | kHexStoneBridge | kHexSecondaryRoad | kHexPavedRoad);
    if (!(h.flags & (kHexRailway | kHexTramline))) gRoad[column][row] = kNoTile;
    gPaved[column][row] = kNoTile;
    if (gTerId[column][row] == kLakeWaterType) h.flags |= kHexWater;
    return;
  }
  if (h.flags & (kHexWater | kHexStream)) return;
  h.flags |= kHexHole;
}
