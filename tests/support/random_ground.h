// Seeded ground of every kind the hex entry cost tells apart, over the
// current map size: fields, woods, rough, swamp, mud, hedgerows, streams
// and fords, shallow and deep water, roads, bridges and buildings, slopes
// over varied heights, craters, sand and snow, rice paddies and thick ice,
// wire, dragon's teeth and known or hidden mines. Many hexes stay plain, so
// that routes of equal cost meet.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "terrain/fixups.h"
#include "core/hex_map.h"

inline void ScatterRandomGround(std::mt19937& rng) {
  static constexpr uint32_t kKinds[] = {kHexField,     kHexTrees,         kHexRough,         kHexSwamp,
                                        kHexMud,       kHexHedgerow,      kHexStream,        kHexWater,
                                        kHexSecondaryRoad, kHexPavedRoad, kHexWoodenBridge,  kHexStoneBuilding,
                                        kHexWoodenBuilding, kHexSoftSand, kHexSnowdrifts,    kHexTrench,
                                        kHexVolcanicSand, kHexRailway,    kHexImpassable,    kHexGrass};
  for (int c = 0; c < gMaxX; ++c)
    for (int r = 0; r < gMaxY; ++r) {
      HexRec& h = gBlock[c][r];
      h.flags = 0;
      h.height = static_cast<int16_t>(rng() % 4 * 10);
      gTerId[c][r] = 0;
      gWire[c][r] = gDragon[c][r] = gMine[c][r] = gMineDetect[c][r] = 0;
      if (rng() % 3 == 0) continue;  // plain ground
      h.flags = kKinds[rng() % std::size(kKinds)];
      if (rng() % 4 == 0) h.flags |= kHexSlope;
      if (rng() % 6 == 0) h.flags |= kHexTrees;
      if (rng() % 12 == 0) h.flags |= kHexHole;
      if (h.flags & (kHexWater | kHexStream)) h.height = static_cast<int16_t>(-1 - static_cast<int>(rng() % 3));
      switch (rng() % 40) {
        case 0: gWire[c][r] = 1; break;
        case 1: gDragon[c][r] = 1; break;
        case 2: gMine[c][r] = 1; break;
        case 3: gMine[c][r] = gMineDetect[c][r] = 1; break;
        case 4: gTerId[c][r] = static_cast<int16_t>(230 + rng() % 16); break;  // rice paddies
        case 5: gTerId[c][r] = kThickIceType; break;
        case 6: gTerId[c][r] = kLakeWaterType; break;
        default: break;
      }
    }
}
