#include "forces/captured_purchase.h"

#include "flow/scenario.h"

uint8_t CapturedPurchaseOn = 0;
uint8_t HomeNation[2] = {0, 0};

int TableNationOfSide(int side) {
  const int s = side == 1 ? 1 : 0;
  return CapturedPurchaseOn == 1 ? HomeNation[s] : gScenario.Nation[s];
}
