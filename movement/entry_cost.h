// The movement cost of entering one hex, the single cost rule of the game,
// and the reachability flood that shades the hexes a unit can still reach
// this turn.
#pragma once

#include <cstdint>

// The cost of a hex that cannot be entered. Any cost of Impassable or more is
// a wall: sums built on table entries of 19999 go past it.
constexpr int16_t kImpassable = 19999;

// Move classes (UnitRec::moveClass); 8 marks snow vehicles, costed as Track.
enum MoveClass : uint8_t {
  kMoveFoot = 0,
  kMoveWheel = 1,
  kMoveAtWheel = 2,
  kMoveTrack = 3,
  kMoveBarge = 4,
  kMoveBoat = 5,
  kMoveAmphib = 6,
  kMoveAir = 7,
  kMoveSnow = 8,
};

// Base costs by terrain row and move class 0..7.
enum MoveCostRow {
  kCostClear,
  kCostField,
  kCostTrees,  // added on top of the ground's cost
  kCostStream,
  kCostStoneBuilding,
  kCostWoodenBuilding,
  kCostSecondaryRoad,
  kCostPavedRoad,
  kCostWoodenBridge,
  kCostStoneBridge,
  kCostSwamp,
  kCostWater,  // of this row only the Amphib cell is read
  kCostRough,
  kCostRows,
};
extern const int16_t MoveCostTable[kCostRows][8];

// What a unit pays to enter a hex, or Impassable and more. probe is 1 when
// the unit is about to move there, 0 when the caller only measures. Reads the
// OccupancyGrid as last built; changes nothing.
int16_t HexEntryCost(int16_t column, int16_t row, int unit, int probe);
// True when a demolition charge in play stands on the hex and belongs to the
// side or is not hidden.
bool DemolitionKnownAt(int side, int16_t column, int16_t row);
// Ski troops, the snow vehicle and move class 8.
bool IsWinterMobile(int unit);
// Recomputes the shading of the map for one unit: every hex's mark byte 1
// (shaded) or 0 (reachable), ReachBudget and ReachableCount.
void MarkReachableHexes(int unit);

// A side is computer-commanded when PlayerControl names it or is 3.
bool ComputerCommanded(int side);
// The side whose screen is in use is the computer's (ActiveSide equals
// PlayerControl); movement messages are then left out.
bool ActingSideIsComputer();
