/*
 * Defines the shared storage of the forces code and puts it back to its starting values. The
 * tables are plain globals, and ResetForcesTables names each one, so a new table needs its own
 * line there.
 */
#include "forces/tables.h"

#include <cstring>

UnitRec gUnit[kUnitRows];
int16_t gUnitRowCount = 0;
FormationRec gForm[kFormationRows];
LeaderRec gLeader[kLeaderRows];
uint8_t gNameUsed[kNameUsedBytes];
UnitTypeRec UnitTypeTable[kUnitTypeRows];
WeaponRec WeaponTable[kWeaponRows];
// Nation codes start at 0, so only a negative value can mean that no file is loaded.
int16_t LoadedOobNation = -1;
uint8_t gAirControl[2];
FormationBuyEntry FormationBuyList[kFormationBuyEntries];
int BuyListLength = 0;
uint8_t TypeAvailable[1000];
int16_t CheapestTypeOfClass[256];
int16_t PurchaseDiscountMode = 0;
uint8_t PurchaseDiscountOn = 0;
uint8_t NoEnemyAir = 0;
uint8_t CapturedPurchaseOn = 0;
uint8_t HomeNation[2] = {0, 0};
int8_t PurchaseExperienceModifier = 0;
int8_t PurchaseMoraleModifier = 0;
uint8_t SideFigureSet[2] = {0, 0};

// Zeroed rows are free because inPlay and inUse are 0. Links such as a unit's leader then read 0,
// a valid row and not the -1 for none, so test inPlay before following them.
void ResetForcesTables() {
  std::memset(gUnit, 0, sizeof gUnit);
  gUnitRowCount = 0;
  std::memset(gForm, 0, sizeof gForm);
  std::memset(gLeader, 0, sizeof gLeader);
  std::memset(gNameUsed, 0, sizeof gNameUsed);
  std::memset(UnitTypeTable, 0, sizeof UnitTypeTable);
  std::memset(WeaponTable, 0, sizeof WeaponTable);
  LoadedOobNation = -1;
  std::memset(gAirControl, 0, sizeof gAirControl);
  std::memset(FormationBuyList, 0, sizeof FormationBuyList);
  BuyListLength = 0;
  std::memset(TypeAvailable, 0, sizeof TypeAvailable);
  std::memset(CheapestTypeOfClass, 0, sizeof CheapestTypeOfClass);
  PurchaseDiscountMode = 0;
  PurchaseDiscountOn = 0;
  NoEnemyAir = 0;
  CapturedPurchaseOn = 0;
  std::memset(HomeNation, 0, sizeof HomeNation);
  PurchaseExperienceModifier = 0;
  PurchaseMoraleModifier = 0;
  SideFigureSet[0] = SideFigureSet[1] = 0;
}
