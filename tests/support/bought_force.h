// A force bought for the purchase screens' checks: side 0 with its
// headquarters and enough formations that the unit list has a second page.
#pragma once

#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/purchase_engine.h"
#include "forces/unit_slots.h"
#include "location/side_forces.h"

inline void BuyAForce() {
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  gScenario.Year = 67;
  gScenario.Month = 6;
  gAllowed = 60000;
  gSpent = 0;
  BuyHeadquarters(0);
  for (int slot = 2; slot < 1000 && RecountUnits(0) < 70; ++slot)
    if (BuildFormationBuyList(slot, 0) > 0) BuyFormation(0, slot);
}
