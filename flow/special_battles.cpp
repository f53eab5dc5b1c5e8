#include "flow/special_battles.h"

int16_t SpecialBattleScreen(int) { return 1; }
