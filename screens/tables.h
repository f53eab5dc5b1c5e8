// The battle command screens' tables in play: the op-fire filters, the
// priority targets, the experience gathered in battle and the orders
// screen's switches. Each comment gives the value at start;
// ResetScreensTables puts every table back to it.
#pragma once

#include <array>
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

// The last move the orders screen can take back (not saved with the game).
// UndoUnit -1, or any value at or above the high-water row count, means that
// there is nothing to undo; a turned unit cannot be undone. UndoUnit -1, the
// place -1, -1 and the rest 0 at start.
struct UndoMoveRec {
  int16_t UndoUnit = -1;
  int16_t Column = -1, Row = -1;
  int16_t MovementUsed = 0;
  int16_t Status = 0;
  int16_t HexesMovedThisTurn = 0;
  int16_t HullBearing = 0, TurretBearing = 0;
};
extern UndoMoveRec UndoMoveRecord;

// 1 while clicks on empty hexes move the whole formation of the current unit
// and a fire range set for it reaches the whole formation; 0 at start.
extern uint8_t FormationWideFlag;
// 1 when side 0 looks at the map before the first turn from the purchase; 0
// at start.
extern uint8_t MapPreviewOn;
// 1 while the deployment map screen runs, when spotting passes do nothing; 0
// at start.
extern uint8_t DeployScreenActive;

// Set around the HitChance calls whose result a screen displays, so that the
// chance shown takes none of the draws of a real shot; 0 at start.
extern uint8_t HitChancePreview;
// The enemy units the last BuildTargetList found, nearest first (ties in row
// order), -1 after the last; all -1 at start.
extern std::array<int16_t, 1000> TargetList;

// The orders screen's values that outlive one call or that the services it
// calls read:
// set by every exit of the orders screen; the turn menu clears it before it
// opens the screen and leaves its own loop when it is set (0 at start);
extern uint8_t OrdersTurnFinished;
// 1 when a PBEM or tournament turn was saved to be finished later (0);
extern int16_t PbemTurnUnfinished;
// 1 while the current unit may fire: Ready or Pinned, a slot with shots and
// no plotted mission of its own (0);
extern uint8_t CanFireNow;
// 1 only while the mission screen picks the hex of an area fire (0);
extern uint8_t AreaFireHexPick;
// the unit the orders screen remembers across its calls; the formation
// screen may set it to the unit the player wants to go to (-1, none);
extern int16_t LastSelectedUnit;
// the formation of the current unit of the map screens (-1, none);
extern int16_t CurrentFormation;
// toggled by "Clear Dark and Smoke Hexes" (0).
extern uint8_t ClearDarkHexes;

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
