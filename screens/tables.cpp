#include "screens/tables.h"

#include <cstring>

OpFireFilterRec OpFireFilters[1000];
PriorityTargetRec gPri[2][kPriorityTargets];
uint16_t gUnitExp[1000];
uint16_t gLeadExp[1000][4];
int16_t UndoMoveUnit = -1;
uint8_t FormationOrdersOn = 0;
uint8_t MapPreviewOn = 0;
uint8_t HitChancePreview = 0;
uint8_t OrdersTurnFinished = 0;
uint8_t DeployScreenActive = 0;
uint8_t MissionFlagsA[1000];
uint8_t MissionFlagsB[1000];
uint8_t MissionFlagsC[1000];
int16_t AirEntryZone = 2;
int16_t AirExitZone = 6;

void ResetScreensTables() {
  std::memset(OpFireFilters, 0, sizeof OpFireFilters);
  std::memset(gPri, 0, sizeof gPri);
  std::memset(gUnitExp, 0, sizeof gUnitExp);
  std::memset(gLeadExp, 0, sizeof gLeadExp);
  UndoMoveUnit = -1;
  FormationOrdersOn = 0;
  MapPreviewOn = 0;
  HitChancePreview = 0;
  OrdersTurnFinished = 0;
  DeployScreenActive = 0;
  std::memset(MissionFlagsA, 0, sizeof MissionFlagsA);
  std::memset(MissionFlagsB, 0, sizeof MissionFlagsB);
  std::memset(MissionFlagsC, 0, sizeof MissionFlagsC);
  AirEntryZone = 2;
  AirExitZone = 6;
}
