// Taking the bridges off the map: what a bridged hex keeps, and which hexes
// are looked at.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "terrain/bridges.h"
#include "terrain/fixups.h"

namespace {

using Bridges = BattleFixture;

TEST_F(Bridges, BridgedWaterKeepsOnlyItsWaterAndThickIceNothing) {
  struct Hex {
    int column, row;
    int16_t type;
    uint32_t flags;
    uint32_t after;     // the flags left
    bool roadGone;
  };
  const Hex hexes[] = {
      {5, 5, 40, kHexWater | kHexWoodenBridge | kHexPavedRoad | kHexField, kHexWater, true},
      {6, 5, 40, kHexWater | kHexStoneBridge, kHexWater, true},
      {7, 5, 40, kHexWater | kHexField, kHexWater | kHexField, false},  // no bridge: untouched
      {8, 5, kThickIceType, kHexStoneBridge | kHexPavedRoad, 0, true},
      {9, 5, 1, kHexStoneBridge | kHexPavedRoad, kHexStoneBridge | kHexPavedRoad, false},  // dry ground keeps it
      {29, 5, 40, kHexWater | kHexWoodenBridge, kHexWater, true},  // the last column, gMaxX - 1
      {0, 5, 40, kHexWater | kHexWoodenBridge, kHexWater | kHexWoodenBridge, false},  // column 0 is not looked at
      {5, 0, 40, kHexWater | kHexWoodenBridge, kHexWater | kHexWoodenBridge, false},  // nor row 0
      {30, 5, 40, kHexWater | kHexWoodenBridge, kHexWater | kHexWoodenBridge, false},  // nor beyond the map
  };
  for (const Hex& h : hexes) {
    gTerId[h.column][h.row] = h.type;
    gBlock[h.column][h.row].flags = h.flags;
    gRoad[h.column][h.row] = gPaved[h.column][h.row] = 7;
  }
  RemoveBridges();
  for (const Hex& h : hexes) {
    SCOPED_TRACE(testing::Message() << h.column << "," << h.row);
    EXPECT_EQ(+gBlock[h.column][h.row].flags, h.after);
    EXPECT_EQ(+gRoad[h.column][h.row], h.roadGone ? -1 : 7);
    EXPECT_EQ(+gPaved[h.column][h.row], h.roadGone ? -1 : 7);
  }
}

}  // namespace
