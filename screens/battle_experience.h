// Experience gathered in battle, turned into ratings between campaign
// battles, and the undo move of the orders screen.
#pragma once

#include <cstddef>
#include <cstdint>

// Experience points of each unit row, and the rally, infantry, artillery and
// armour command points of each leader row, for all 1000 rows.
extern uint16_t gUnitExp[1000];
extern uint16_t gLeadExp[1000][4];
static_assert(sizeof(gUnitExp) == 2000 && sizeof(gLeadExp) == 8000);

// Earlier saves kept these tables in blocks of half their size (rows 0..499
// only). Restores a saved block of either size: a whole table is taken as it
// is, a half-size block fills rows 0..499 and leaves rows 500..999 at 0. Any
// other size is refused (false) and the table is left alone.
constexpr size_t kHalfUnitExpBytes = 1000, kHalfLeadExpBytes = 4000;
bool RestoreExperienceBlock(void* table, size_t tableBytes, const void* block, size_t blockBytes);

// Unit row whose last move the orders screen can take back, -1 none.
extern int16_t UndoMoveUnit;
