/*
 * Walks the map inside its border and strips bridges over water or thick ice, leaving other
 * bridges alone.
 */
#include "screens/bridges.h"

#include "terrain/fixups.h"
#include "core/hex_map.h"

void RemoveBridges() {
  constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;
  for (int x = 1; x <= gMaxX - 1; ++x) {
    for (int y = 1; y <= gMaxY - 1; ++y) {
      if (!InMapArray(x, y)) continue;
      HexRec& h = gBlock[x][y];
      if (!(h.flags & kBridges)) continue;
      if (h.flags & kHexWater) {
        gRoad[x][y] = gPaved[x][y] = kNoTile;
        // Assigned, not masked, so the hex's other flags go too.
        h.flags = kHexWater;
      } else if (gTerId[x][y] == kThickIceType) {
        gRoad[x][y] = gPaved[x][y] = kNoTile;
        h.flags = 0;
      }
    }
  }
}
