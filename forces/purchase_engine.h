// Buying forces formation by formation: a formation of the order of battle
// is expanded into a list of unit types in service at the battle date (out
// of service types replaced by others of their class), priced, and then
// bought into formation rows, units and leaders while the points last.
#pragma once

#include <cstdint>

struct FormationBuyEntry {
  int16_t unit;      // order-of-battle unit slot, 0 none
  int16_t group;     // 0 the formation's own units, n the units of its n-th sub-formation
  int16_t templ;     // order-of-battle formation slot the new formation row is named after
};
constexpr int kFormationBuyEntries = 60;
extern FormationBuyEntry FormationBuyList[kFormationBuyEntries];

// 1 = unit slot s of the loaded order of battle is a type of the buying
// side's nation in service at the battle date.
extern uint8_t TypeAvailable[1000];
// Per class the available type with the lowest weighted cost, 0 none.
extern int16_t CheapestTypeOfClass[256];

// The purchase screens' support purchase: while on, costs are cut to 75 %
// (direct support, type 1) or 50 % (general support, type 2).
extern int16_t SupportType;
extern uint8_t SupportPurchaseOn;
// 1 when the buying side is player 2 and the other side has no aircraft.
extern uint8_t NoEnemyAir;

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
void BuyComputerForce(int side);
// Writes the hand-over game of a play-by-e-mail battle when forced or when
// player 2 has typed a password. False only when a write was due and failed
// (SaveFileError tells why); true when written or when nothing was due.
bool SaveHandoverGame(int slot, bool force);

// A unit cost scaled for the support purchase, truncated.
int32_t SupportScaledCost(int32_t cost);
// The cost weighed by the weight code of a radio value (last digit): 1 much
// less likely, 2 more likely, 3 never a substitute.
int32_t WeightedTypeCost(int cost, int radio);
