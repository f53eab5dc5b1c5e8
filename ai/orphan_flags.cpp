#include "ai/orphan_flags.h"

#include <cstring>

#include "shell/map_objects.h"
#include "terrain/hex_map.h"

void ClearOrphanHexFlags() {
  static uint8_t occupied[kMapColumns][kMapRows];
  std::memset(occupied, 0, sizeof occupied);
  for (int r = kLocFireFirst; r < kLocOtherFirst; ++r) {
    const LocRec& place = gLoc[r];
    if (place.column >= 0 && place.column < kMapColumns && place.row >= 0 && place.row < kMapRows)
      occupied[place.column][place.row] = 1;
  }
  for (int x = 0; x < kMapColumns; ++x)
    for (int y = 0; y < kMapRows; ++y)
      if (!occupied[x][y]) gBlock[x][y].flags &= ~static_cast<uint32_t>(kHexInfantryEntrenched);
}
