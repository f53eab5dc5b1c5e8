/*
 * Holds the computer opponent's shared state and the one function that puts it back to its
 * starting values. The initial values stand both in the definitions and in ResetAiTables, so a
 * change to one must be made in the other.
 */
#include "ai/tables.h"


#include <algorithm>
#include <cstring>
#include <iterator>

uint8_t BuyDismounted = 0;
uint8_t gFormCon[400];
int16_t PurchaseSide = 0;
uint8_t OccupancyGrid[kOccupancyCells];
int16_t FocusUnit = -1;
PathStepRec PathSteps[kPathStepLimit];
AiHexRec AiObjectiveHex[2];
int16_t DeployRowMin[2];
int16_t DeployRowMax[2];
int32_t Plan[kPlanValues];
uint8_t AutoPlayActive = 0;
uint8_t EvadingFlag = 0;
uint8_t CircleDrawOn = 0;
namespace {
constexpr std::array<int16_t, 1000> NoScores() {
  std::array<int16_t, 1000> scores{};
  for (int16_t& s : scores) s = -1;
  return scores;
}
}  // namespace
std::array<int16_t, 1000> LastFireScore = NoScores();

void ResetAiTables() {
  BuyDismounted = 0;
  std::memset(gFormCon, 0, sizeof gFormCon);
  PurchaseSide = 0;
  std::memset(OccupancyGrid, 0, sizeof OccupancyGrid);
  FocusUnit = -1;
  std::memset(PathSteps, 0, sizeof PathSteps);
  std::memset(AiObjectiveHex, 0, sizeof AiObjectiveHex);
  std::memset(DeployRowMin, 0, sizeof DeployRowMin);
  std::memset(DeployRowMax, 0, sizeof DeployRowMax);
  std::memset(Plan, 0, sizeof Plan);
  AutoPlayActive = 0;
  EvadingFlag = 0;
  CircleDrawOn = 0;
  // Zero bytes would not do here: no score is -1, so the whole array is assigned from NoScores.
  LastFireScore = NoScores();
}

