/*
 * Holds the values the flow code shares between screens and battles, and puts them back to their
 * start values. Each one is written twice, in its definition and in ResetFlowTables, and the two
 * must agree, or a game started after a reset would differ from one in a fresh process.
 */
#include "flow/tables.h"

#include <cstring>


ScenarioRec gScenario{};
int16_t PlayerControl = 2;
uint8_t ScenarioEditorActive = 0;
int16_t gMineBuy = 0;
int16_t gMineBuy2[2] = {0, 0};
int16_t gSpecialBattle = 0;
uint8_t SpecialBattleNotice = 0;
int32_t gAllowed = 0;
int32_t gSpent = 0;
uint8_t ForceBroken[2] = {0, 0};
uint8_t PurchaseExitHidden = 0;
// Without an initializer these still start at zero, as globals do.
uint8_t gCompDeploy[2];
uint8_t gCompBuy[2];
uint8_t SideIsComputer[2];
int32_t ScenarioForcesSet = 0;
int32_t TurnHandedOver = 0;
uint8_t BattleQuit = 0;
uint8_t GameEndedByPlayer = 0;
uint8_t DebugEndRequest = 0;
uint8_t LinkRole = 1;
uint8_t BattleResultSide = 0;
uint8_t AutoPlayInterrupt = 0;
uint8_t InterruptFlag = 0;
uint8_t GameRunning = 0;
uint8_t UseStoredMap = 0;
uint8_t WaterCondition = 0;
uint8_t LightCondition = 5;
uint8_t SmoothMoveOn = 0;
int16_t SetupCampaignNations[4] = {0, 0, 0, 0};

int32_t DLLTarn[32] = {};

// All values return to zero except three: PlayerControl to 2, LinkRole to 1 and LightCondition to
// 5. The hooks and menu records have resets of their own.
void ResetFlowTables() {
  std::memset(&gScenario, 0, sizeof gScenario);
  PlayerControl = 2;
  ScenarioEditorActive = 0;
  gMineBuy = 0;
  std::memset(gMineBuy2, 0, sizeof gMineBuy2);
  gSpecialBattle = 0;
  SpecialBattleNotice = 0;
  gAllowed = 0;
  gSpent = 0;
  std::memset(ForceBroken, 0, sizeof ForceBroken);
  PurchaseExitHidden = 0;
  std::memset(gCompDeploy, 0, sizeof gCompDeploy);
  std::memset(gCompBuy, 0, sizeof gCompBuy);
  std::memset(SideIsComputer, 0, sizeof SideIsComputer);
  ScenarioForcesSet = 0;
  TurnHandedOver = 0;
  BattleQuit = 0;
  GameEndedByPlayer = 0;
  DebugEndRequest = 0;
  LinkRole = 1;
  BattleResultSide = 0;
  AutoPlayInterrupt = 0;
  InterruptFlag = 0;
  GameRunning = 0;
  UseStoredMap = 0;
  WaterCondition = 0;
  LightCondition = 5;
  SmoothMoveOn = 0;
  std::memset(SetupCampaignNations, 0, sizeof SetupCampaignNations);
  std::memset(DLLTarn, 0, sizeof DLLTarn);
}
