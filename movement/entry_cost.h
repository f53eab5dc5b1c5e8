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
// side or is not hidden. Scans the unit table.
bool DemolitionKnownAt(int side, int16_t column, int16_t row);

struct UnitRec;

// What the cost rules read of the unit that pays, gathered once.
struct EntryCostUnit {
  const UnitRec* u;
  int unit;
  int side;         // 0 or 1
  bool computer;    // the side is computer-commanded
  int statusCrowd;  // 1 when the unit is not Ready
  int mc;           // move class 0..7, snow vehicles as Track
  bool was8, hover, vehicleLike, wheelLike, winterMobile, flying, wireBarred, raider, engineer;
  int wireExtra;    // what wire costs before the foot rule
  int placeHeight;  // the height of the unit's own hex
  bool defending;   // the side's mission is Defend
};

// HexEntryCost of one unit for many hexes, for the searches that price
// thousands of them: what the rules read of the unit is gathered when it is
// made, and the known demolitions of every hex in one pass over the unit
// table at the first price that asks for them, instead of at every price.
// Make one only for work that changes no unit while it prices (one path
// search, one reach flood); it then gives exactly what HexEntryCost gives.
// Should a later pricer gather meanwhile, this one asks the unit table.
class HexEntryPricer {
 public:
  HexEntryPricer(int unit, int probe);
  int16_t operator()(int16_t column, int16_t row) const;
  // DemolitionKnownAt of the gathering, for side 0 or 1.
  bool DemolitionKnown(int side, int16_t column, int16_t row) const;

 private:
  bool valid_;
  int probe_;
  mutable uint32_t gathering_ = 0;  // 0 until gathered
  EntryCostUnit unit_{};
};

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
