#include "ai/tables.h"

#include <cstring>

uint8_t ComputerBuysMounted = 0;
uint8_t gFormCon[400];
int16_t PurchaseSide = 0;
uint8_t OccupancyGrid[kOccupancyCells];
PathStepRec PathSteps[kPathStepLimit];

void ResetAiTables() {
  ComputerBuysMounted = 0;
  std::memset(gFormCon, 0, sizeof gFormCon);
  PurchaseSide = 0;
  std::memset(OccupancyGrid, 0, sizeof OccupancyGrid);
  std::memset(PathSteps, 0, sizeof PathSteps);
}
