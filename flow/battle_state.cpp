/*
 * Defines the shared per-battle globals and gives their start values twice, in the definitions and
 * in ResetBattleState, so a changed default has to be changed in both. SideIsComputerControlled
 * reads PlayerControl, and KeepPlayerControl packs it with the SideIsComputer flags into gEmail.
 */
#include "flow/battle_state.h"

#include "saves/game_tables.h"

// Indexed by the two computer bits, not by PlayerControlValue: index 2 (only player 2 by the
// computer) gives 1, and index 0 gives 2.
const int16_t ControlIndexToPlayerControl[4] = {kControlBothHuman, kControlSide0Computer, kControlSide1Computer,
                                                kControlBothComputer};

int16_t PlayerControl = kControlBothHuman;
uint8_t ScenarioEditorActive = 0;
int16_t gMineBuy = 0;
int16_t gMineBuy2[2] = {0, 0};
int16_t gSpecialBattle = 0;
int32_t gAllowed = 0;
int32_t gSpent = 0;
uint8_t ForceBroken[2] = {0, 0};
uint8_t PurchaseExitHidden = 0;
uint8_t gCompBuy[2] = {0, 0};
uint8_t gCompDeploy[2] = {0, 0};
uint8_t SideIsComputer[2] = {0, 0};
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

// Works because values 0 and 1 of PlayerControl are the number of the computer's side; 2 matches
// neither side.
bool SideIsComputerControlled(int side) { return PlayerControl == side || PlayerControl == kControlBothComputer; }

void ResetBattleState() {
  PlayerControl = kControlBothHuman;
  ScenarioEditorActive = 0;
  gMineBuy = 0;
  gMineBuy2[0] = gMineBuy2[1] = 0;
  gSpecialBattle = 0;
  gAllowed = gSpent = 0;
  ForceBroken[0] = ForceBroken[1] = 0;
  PurchaseExitHidden = 0;
  for (int s = 0; s < 2; ++s) gCompBuy[s] = gCompDeploy[s] = SideIsComputer[s] = 0;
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
  for (int16_t& n : SetupCampaignNations) n = 0;
}

// The low byte goes first, so a reader must rebuild the value as gEmail[0] + 256 * gEmail[1].
void KeepPlayerControl() {
  const uint16_t control = static_cast<uint16_t>(PlayerControl);
  gEmail[0] = static_cast<uint8_t>(control & 0xFF);
  gEmail[1] = static_cast<uint8_t>(control >> 8);
  gEmail[2] = SideIsComputer[0];
  gEmail[3] = SideIsComputer[1];
  gEmail[26] = 1;
}
