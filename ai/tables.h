// The computer opponent's tables in play: which formations it controls, the
// side it buys for and its picture of where units stand. Each comment gives
// the value at start; ResetAiTables puts every table back to it.
#pragma once

#include <array>
#include <cstdint>

// 1 while the computer buys units that are to ride dismounted: each unit
// created meanwhile gets its dismountedMark, which keeps it off transports at
// deployment. 0 at start.
extern uint8_t BuyDismounted;
// One byte a formation row: 1 = under computer control. All 0 at start.
extern uint8_t gFormCon[400];
// The side whose units the purchase screens list and for which the computer
// purchase buys; 0 at start.
extern int16_t PurchaseSide;

// Units on each hex (column x 200 + row), filled by BuildOccupancyGrid; a
// left map click falls back to it. All 0 at start.
constexpr int kOccupancyCells = 160 * 200;
extern uint8_t OccupancyGrid[kOccupancyCells];

// The enemy the last enemy search settled on; the nearest-enemy searches set
// it to -1. -1 (none) at start.
extern int16_t FocusUnit;

// The route of the last successful FindPath (movement/path_search.h): step 0 is
// the last hex of the route, step n-1 (n the result) the hex next to the
// start; the start itself is not stored. Callers walk it from step n-1 down
// to step 0 and read it only for a result above 0. All 0 at start.
struct PathStepRec {
  int16_t column;
  int16_t row;
};
constexpr int kPathStepLimit = 260;
extern PathStepRec PathSteps[kPathStepLimit];

// Each side's objective hex; 0, 0 (none yet) at start.
struct AiHexRec {
  int16_t column;
  int16_t row;
};
extern AiHexRec AiObjectiveHex[2];

// The band of rows each side's last automatic deployment placed it in; the
// vessels, the artillery planning and the computer's barrages read it. 0, 0
// at start.
extern int16_t DeployRowMin[2];
extern int16_t DeployRowMax[2];

// The values of the purchase plan of the computer purchase in progress
// (ai/pick_lists.h); each purchase loads them afresh, so nothing of them
// outlives it. All 0 at start.
constexpr int kPlanValues = 146;
extern int32_t Plan[kPlanValues];

// --- The computer's side turn (not saved) ---
// 1 from the computer turn's first fire pass to its end; 0 at start.
extern uint8_t AutoPlayActive;
// 1 while a unit withdraws or takes evasive action (the missile attack reads
// it); 0 at start.
extern uint8_t EvadingFlag;
// Each unit's score from its latest ChooseFireTarget in the current computer
// turn; -1 (none) at start and from the start of every computer turn.
extern std::array<int16_t, 1000> LastFireScore;
// 1 while the blast code wants its circles drawn on the map view; 0 at
// start.
extern uint8_t CircleDrawOn;

// Every table above back to its value at start.
void ResetAiTables();

// --- Caches ---
// Content that can be rebuilt, or working buffers written whole before every
// use: not tables, but a fresh game starts them empty as a fresh process does;
// ResetGameTables calls each after the table resets.
// The path search's grids, open list and remembered searches (movement/path_search.cpp).
void ResetPathSearchCache();
// The marked hexes of the orphan entrenchment pass (ai/orphan_flags.cpp).
void ResetOrphanFlagsCache();
