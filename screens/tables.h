// The battle command screens' tables in play: the op-fire filters, the
// formations' way-points, the priority targets, the experience gathered in
// battle and the orders screen's switches. Each comment gives the value at
// start; ResetScreensTables puts every table back to it.
#pragma once

#include <cstddef>
#include <cstdint>

// A unit's op-fire filter: what its reaction fire takes on. Saved games
// carry the rows byte for byte, so the layout is a file format (packed,
// little-endian). The member values are the reset values.
#pragma pack(push, 1)
struct OpFireFilterRec {
  uint8_t Filtered = 0;  // 1: reaction fire goes through bytes 1..17
  uint8_t AFVArmourMin = 0;  // front steel armour window of armoured targets
  uint8_t AFVArmourMax = 0;
  uint8_t AFVEngagementRange = 0;  // hexes, per target kind
  uint8_t InfEngagementRange = 0;
  uint8_t SoftVehicleEngagementRange = 0;
  uint8_t ATGEngagementRange = 0;
  int16_t OverwatchCol = -1;  // a column or row below 1: no overwatch hex
  int16_t OverwatchRow = -1;
  int16_t OverwatchRadius = 0;  // hexes; 0 the overwatch hex only
  uint8_t CircleEngageAFV = 0;  // 1: engaged inside the overwatch circle whatever the range
  uint8_t CircleEngageInfantry = 0;
  uint8_t CircleEngageSoftVehicles = 0;
  uint8_t CircleEngageATG = 0;
  uint8_t AAAHold = 0;  // 1: holds its fire against aircraft
  uint8_t Spare[7] = {};  // never interpreted; whole-row copies carry them
};
#pragma pack(pop)
static_assert(sizeof(OpFireFilterRec) == 25);
static_assert(offsetof(OpFireFilterRec, ATGEngagementRange) == 6);
static_assert(offsetof(OpFireFilterRec, OverwatchCol) == 7);
static_assert(offsetof(OpFireFilterRec, OverwatchRow) == 9);
static_assert(offsetof(OpFireFilterRec, OverwatchRadius) == 11);
static_assert(offsetof(OpFireFilterRec, CircleEngageAFV) == 13);
static_assert(offsetof(OpFireFilterRec, AAAHold) == 17);
static_assert(offsetof(OpFireFilterRec, Spare) == 18);
constexpr int kOpFireFilterRows = 1000;
// The filters of the units, row n that of unit row n. The rows lie in the
// extra block of saved games (gExtraBlock, saves/tables.h) at its bytes
// 2..25,001, so they are saved and loaded with it. Every row holds the reset
// values above at start.
extern OpFireFilterRec (&OpFireFilters)[kOpFireFilterRows];

// The route of each formation row (save block 18 "gWay"): 125 way-points in
// order of travel, entry 0 the next goal. A way-point is valid with a column
// in 1..gMaxX-2 and a row in 1..gMaxY-2; anything else is an empty entry,
// which does not end the route. All zero at start.
#pragma pack(push, 1)
struct WayPointRec {
  int16_t column;
  int16_t row;
};
#pragma pack(pop)
constexpr int kWayPointsPerFormation = 125;
extern WayPointRec gWay[400][kWayPointsPerFormation];
static_assert(sizeof(WayPointRec) == 4 && sizeof(gWay) == 200000);

// The priority target hexes that each side marks for its support fire; all
// zero (unused) at start.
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

// Experience points of each unit row, and the rally, infantry, artillery and
// armour command points of each leader row, for all 1000 rows (files of
// earlier versions kept rows 0..499 only; the save container reads both).
// Turned into ratings between campaign battles. All 0 at start.
extern uint16_t gUnitExp[1000];
extern uint16_t gLeadExp[1000][4];
static_assert(sizeof(gUnitExp) == 2000 && sizeof(gLeadExp) == 8000);

// Unit row whose last move the orders screen can take back, -1 (none) at
// start.
extern int16_t UndoMoveUnit;

// 1 while orders given to a unit go to every unit of its formation; 0 at
// start.
extern uint8_t FormationOrdersOn;
// 1 while the purchase's map view may regenerate or replace the map (side 0
// before the first turn, outside a user campaign and the editor); 0 at start.
extern uint8_t MapChangesAllowed;
// Set by the orders screen when it ends a side's turn in a password game,
// ends the game or takes a debug end request; the turn menu clears it before
// it opens the screen. 0 at start.
extern uint8_t OrdersTurnFinished;
// 1 from the entry to the exit of the deploy map screen; spotting passes do
// nothing while it is set. 0 at start.
extern uint8_t DeploymentActive;

// 1 while the orders and target screens work out a hit chance to show, so
// that the draws of the moment of firing stay out of it; 0 at start.
// Stand-in: nothing sets it until the orders and target screens exist.
extern uint8_t HitChancePreview;

// The unit the map screens remember across their calls; the formation
// screen may set it to the unit the player wants to go to (-1, none).
extern int16_t LastSelectedUnit;
// The formation of the current unit of the map screens (-1, none).
extern int16_t CurrentFormation;

// Every table above back to its value at start.
void ResetScreensTables();
