/*
 * Defines the experience counters, zero at start, and the undo row.
 */
#include "screens/battle_experience.h"

uint16_t gUnitExp[1000];
uint16_t gLeadExp[1000][4];
int16_t UndoMoveUnit = -1;

void CreditKill(int, int) {}
