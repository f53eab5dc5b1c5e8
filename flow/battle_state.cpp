#include "flow/battle_state.h"

int16_t PlayerControl = 2;
