// The numeric rules every purchase path shares: what a unit costs for its
// experience and morale, the nations' base values at the battle date, which
// classes are artillery and how much of a force may be, which formations
// carry aircraft or off-map support, and a unit's worth when losses are
// scored.
#pragma once

#include <cstdint>

bool IsArtilleryUnit(int unit);
int32_t SideArtilleryCost(int side);
int32_t SideForceCost(int side, int ignored = 0);
// Artillery cost as a whole percentage of the force cost; 0 for no force.
int ArtilleryPercent(int side);
// True when the side's artillery share exceeds the limit of its mission
// (none for assault, 30 % for an advance, 20 % when both sides advance, 15 %
// for delay and defence); *penalty gets half the cost above the limit.
bool ArtilleryOverLimit(int side, int32_t* penalty);

bool IsAircraftClass(int unitClass);
bool IsStrikeAircraftClass(int unitClass);
bool IsOffMapClass(int unitClass);

// Member tests of an order-of-battle formation slot of the loaded image; a
// member formation is examined one level deep.
bool FormationHasHelicopter(int formationSlot);
bool FormationHasAircraft(int formationSlot);
bool FormationAllOffMap(int formationSlot);
bool FormationHasStrikeAircraft(int formationSlot, bool noExpand);

// The cost scaled by experience and morale factors in single precision, then
// rounded away from the unscaled cost; at least 1.
int ScaleCostByQuality(int morale, int experience, int cost);
// The purchase cost of a unit for a side with the formation's modifiers, at
// least 1; *band (when given) gets the year band used (0 when the nation
// tables are not in use).
int AdjustedUnitCost(int cost, int side, int moraleModifier, int experienceModifier, int* band = nullptr);
// The map editor's price of everything: its data sheets show a cost of 0.
int ZeroUnitCost(int cost, int side, int moraleModifier, int experienceModifier);
int NationBaseExperience(int side);
int NationBaseMorale(int side);
// The unit's worth in points for the scoring of losses.
int UnitPointValue(int unit, bool multiply);
// After the last formation of a purchase list has gone: the unit standing at
// a's place in the formation after c's, a itself, or -1.
int SamePlaceInNextFormation(int a, int b, int c);
