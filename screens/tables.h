// The battle command screens' tables in play: the op-fire filters, the
// priority targets, the experience gathered in battle and the orders
// screen's switches. Each comment gives the value at start;
// ResetScreensTables puts every table back to it.
#pragma once

#include <cstddef>
#include <cstdint>

// A unit's opportunity-fire filter; the first byte is 1 while it is on. All
// zero (off) at start.
#pragma pack(push, 1)
struct OpFireFilterRec {
  uint8_t on;
  uint8_t afvArmourMin;      // the lowest and highest armour of vehicles it engages
  uint8_t afvArmourMax;
  uint8_t afvRange;          // the ranges at which it engages each kind of target
  uint8_t infantryRange;
  uint8_t softVehicleRange;
  uint8_t atGunRange;
  int16_t overwatchColumn;   // -1 unset
  int16_t overwatchRow;
  uint8_t radius;
  uint8_t circleFlags[4];    // AFV, infantry, soft vehicle, anti-tank gun
  uint8_t aaaHold;
  uint8_t spare[8];
};
#pragma pack(pop)
static_assert(sizeof(OpFireFilterRec) == 25);
static_assert(offsetof(OpFireFilterRec, overwatchColumn) == 7);
static_assert(offsetof(OpFireFilterRec, aaaHold) == 16);
extern OpFireFilterRec OpFireFilters[1000];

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
// 1 when side 0 looks at the map before the first turn from the purchase; 0
// at start.
extern uint8_t MapPreviewOn;
// Set by the orders screen when it ends a side's turn in a password game,
// ends the game or takes a debug end request; the turn menu clears it before
// it opens the screen. 0 at start.
extern uint8_t OrdersTurnFinished;
// 1 while the deployment map screen runs, when spotting passes do nothing; 0
// at start.
extern uint8_t DeployScreenActive;

// 1 while the orders and target screens work out a hit chance to show, so
// that the draws of the moment of firing stay out of it; 0 at start.
// Stand-in: nothing sets it until the orders and target screens exist.
extern uint8_t HitChancePreview;

// The mission screen's per-unit list flags, shared with the air pickers:
// MissionFlagsB[u] 1 means that the unit may be given a mission or zone
// now. All 0 at start.
extern uint8_t MissionFlagsA[1000];
extern uint8_t MissionFlagsB[1000];
extern uint8_t MissionFlagsC[1000];
// The compass codes 0..7 (0 north, clockwise) of the air entry and exit
// zones the mission screen offers; 2 and 6 at start.
extern int16_t AirEntryZone;
extern int16_t AirExitZone;

// Every table above back to its value at start.
void ResetScreensTables();
