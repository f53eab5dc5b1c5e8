#include "flow/battle_state.h"

int16_t PlayerControl = 2;
uint8_t ScenarioEditorActive = 0;
