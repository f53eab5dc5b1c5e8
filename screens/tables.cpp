#include "screens/tables.h"

#include <cstring>

#include "saves/tables.h"

OpFireFilterRec (&OpFireFilters)[kOpFireFilterRows] = gExtraBlock.opFireFilters;
WayPointRec gWay[400][kWayPointsPerFormation];
PriorityTargetRec gPri[2][kPriorityTargets];
uint16_t gUnitExp[1000];
uint16_t gLeadExp[1000][4];
int16_t UndoMoveUnit = -1;
uint8_t FormationOrdersOn = 0;
uint8_t MapChangesAllowed = 0;
uint8_t HitChancePreview = 0;
uint8_t OrdersTurnFinished = 0;
uint8_t DeploymentActive = 0;
int16_t LastSelectedUnit = -1;
int16_t CurrentFormation = -1;

void ResetScreensTables() {
  for (OpFireFilterRec& f : OpFireFilters) f = OpFireFilterRec{};
  std::memset(gWay, 0, sizeof gWay);
  std::memset(gPri, 0, sizeof gPri);
  std::memset(gUnitExp, 0, sizeof gUnitExp);
  std::memset(gLeadExp, 0, sizeof gLeadExp);
  UndoMoveUnit = -1;
  FormationOrdersOn = 0;
  MapChangesAllowed = 0;
  HitChancePreview = 0;
  OrdersTurnFinished = 0;
  DeploymentActive = 0;
  LastSelectedUnit = -1;
  CurrentFormation = -1;
}
