#include "flow/battle_state.h"

int16_t PlayerControl = 2;
uint8_t ScenarioEditorActive = 0;
int16_t gMineBuy = 0;
int16_t gMineBuy2[2] = {0, 0};
int16_t gSpecialBattle = 0;
int32_t gAllowed = 0;
int32_t gSpent = 0;
uint8_t ForceBroken[2] = {0, 0};
uint8_t PurchaseExitHidden = 0;
