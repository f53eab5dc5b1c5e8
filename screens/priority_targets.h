// The priority target hexes that each side marks for its support fire.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct PriorityTargetRec {
  uint8_t used;   // non-zero: the entry holds a target
  uint8_t shown;  // non-zero: the map view draws it (when used)
  int16_t column;
  int16_t row;
};
#pragma pack(pop)
static_assert(sizeof(PriorityTargetRec) == 6);
static_assert(offsetof(PriorityTargetRec, column) == 2);

constexpr int kPriorityTargets = 10;  // per side
extern PriorityTargetRec gPri[2][kPriorityTargets];
