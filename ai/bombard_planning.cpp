#include "ai/bombard_planning.h"

void AssignBombardToHex(int16_t, int16_t, int, int) {}
