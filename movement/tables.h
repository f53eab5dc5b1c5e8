// The movement and support-fire tables in play: the end-of-turn air
// operations flag, the reachability flood's results and the hex it measures
// road slopes from, the bogging divisor, and the area-fire and indirect-fire
// switches of support fire. None of them is saved. Each
// comment gives the value at start; ResetMovementTables puts every table back
// to it.
#pragma once

#include <cstdint>

// 1 while the end-of-turn air operations are resolved; 0 at start.
extern uint8_t AirOperationsActive;

// While set (only during MarkReachableHexes), the uphill test of road hexes
// measures from this hex instead of from the unit's place. All 0 at start.
struct ProbeFromHexRec {
  uint8_t on;
  int16_t column;
  int16_t row;
};
extern ProbeFromHexRec ProbeFromHex;
// Movement points left on arriving at each hex in the last reachability
// flood, [column][row]; -1 where the flood did not arrive. All 0 before the
// first flood.
extern int16_t ReachBudget[160][200];
// Hexes the last flood marked reachable; 0 at start.
extern int32_t ReachableCount;
// The bogging chance is divided by it; 60 at start.
extern int16_t BogDivisor;
// 1 while a side fires at hexes rather than units (the orders screen and the
// computer side set it around area fire); 0 at start.
extern uint8_t AreaFireMode;
// 1 while an indirect-fire mission resolves its rounds; 0 at start.
extern uint8_t IndirectFireFlag;
// Where the last indirect round landed: a bombardment that is not registered
// shifts a round that would land there again. -1, -1 (none) at start.
struct ImpactHexRec {
  int16_t column;
  int16_t row;
};
extern ImpactHexRec LastImpactHex;

// The factor of the timed-objective points of the side now scoring (1 or 2)
// and the points of its last award; both set by the turn's scoring. 1 and 0
// at start.
extern int16_t TimedMultiplier;
extern int32_t LastTimedGain;

// 1 while the end of a side's turn walks its broken units back; reaction
// fire reads it. 0 at start.
extern uint8_t RetreatInProgress;

// Every table above back to its value at start.
void ResetMovementTables();

// --- Caches ---
// Content that can be rebuilt: not tables, but a fresh game starts them empty
// as a fresh process does; ResetGameTables calls each after the table resets.
// The known demolitions of the latest gathering, stamped per hex
// (movement/entry_cost.cpp).
void ResetDemolitionsCache();
