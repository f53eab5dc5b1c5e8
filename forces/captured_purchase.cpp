/*
 * Reads HomeNation or gScenario.Nation by CapturedPurchaseOn; sides other than 1 count as 0.
 */
#include "forces/captured_purchase.h"

#include "core/scenario_record.h"

int TableNationOfSide(int side) {
  const int s = side == 1 ? 1 : 0;
  return CapturedPurchaseOn == 1 ? HomeNation[s] : gScenario.Nation[s];
}
