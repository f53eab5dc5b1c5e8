// Buying forces formation by formation: a formation of the order of battle
// is expanded into a list of unit types in service at the battle date (out
// of service types replaced by others of their class), priced, and then
// bought into formation rows, units and leaders while the points last.
#pragma once

#include <cstdint>

#include "forces/tables.h"


// Fills FormationBuyList for the formation and returns the list's cost. The
// list stops at its 60 entries however many units the formation names.
int32_t BuildFormationBuyList(int formationSlot, int side);
// Buys the list of the last BuildFormationBuyList.
void BuyFormation(int side, int formationSlot);
// The battalion headquarters (formation slot 1) every battle buys first.
void BuyHeadquarters(int side);
void BuildTypeAvailability(int side);
// The cheapest available type of the class of the formation's first unit.
int FormationBuyCategory(int formationSlot);
bool FormationAvailableAtDate(int formationSlot);
int CountEnemyAircraft(int side);
void CheckEnemyAir(int side);

// A unit cost scaled for the support purchase, truncated.
int32_t SupportScaledCost(int32_t cost);
// The cost weighed by the weight code of a radio value (last digit): 1 much
// less likely, 2 more likely, 3 never a substitute.
int32_t WeightedTypeCost(int cost, int radio);
