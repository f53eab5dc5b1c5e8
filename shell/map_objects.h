// Places of everything that stands on the map: units, wrecks, flags, markers.
// Stored raw in saved games, so the row layout is a file format.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct LocRec {
  int16_t column;  // -1 when not on the map
  int16_t row;
  int16_t altitude;
  int16_t picture1;  // shape file * 100 + frame, -1 none
  int16_t picture2;
  int16_t direction1;
  int16_t direction2;
  uint8_t hidden;
  int16_t ownerSide;
  uint8_t stackIndex;
  uint8_t stackCount;
};
#pragma pack(pop)
static_assert(sizeof(LocRec) == 19);
static_assert(offsetof(LocRec, hidden) == 14);
static_assert(offsetof(LocRec, ownerSide) == 15);
static_assert(offsetof(LocRec, stackIndex) == 17);

constexpr int kLocRows = 32000;
extern LocRec gLoc[kLocRows];
