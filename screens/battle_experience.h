// Experience gathered in battle, turned into ratings between campaign
// battles, and the undo move of the orders screen.
#pragma once

#include <cstdint>

// Experience points of each unit row, and the rally, infantry, artillery and
// armour command points of each leader row, for all 1000 rows (files of
// earlier versions kept rows 0..499 only; the save container reads both).
extern uint16_t gUnitExp[1000];
extern uint16_t gLeadExp[1000][4];
static_assert(sizeof(gUnitExp) == 2000 && sizeof(gLeadExp) == 8000);

// Stand-in: does nothing (no experience or kill credit is given) until the
// experience rules exist.
void CreditKill(int killer, int victim);
// Unit row whose last move the orders screen can take back, -1 none.
extern int16_t UndoMoveUnit;
