// The computer's purchase plan: the three read-only pick-list files of a
// nation that choose one of its plans by the opponent and the battle date,
// and the 146 values of a plan with the built-in defaults that stand in for
// every value the files do not give.
//
// Formats (plain text, one value a line, "\r\n" or "\n"):
//   "game data\picklists\PK2nnn00.dat"  line k (1..99): the selector of
//       opponent nation k.
//   "game data\picklists\PKnnnsss.dat"  at most 300 lines "m1 y1 m2 y2 plan"
//       (months 1..12, years minus 1900): the first line whose period holds
//       the battle date names the plan.
//   "game data\picklists\Pnnnpppp.dat"  146 lines, Plan[0] .. Plan[145].
// A line that is no number keeps its default; a plan value beyond
// +-kMostPlanValue is held there.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// The defaults, and the plan a side 1 of nation 40 takes against nation 40
// from February to October 2011.
extern const int32_t DefaultPlan[kPlanValues];
constexpr int32_t kMostPlanValue = 100000000;
extern const int32_t Nation40Plan[kPlanValues];

// The selector of the opponent's line of the nation's selector file; 0 when
// either nation is outside 1..99 or the file cannot be read; the last number
// read when the file is shorter.
int16_t ReadPickListSelector(int16_t nation, int16_t opponent);
// The plan number of the first line of the nation's index file (for the
// opponent's selector) whose period holds the battle date; 1 when there is
// no file, no match within 300 lines, or a line that cannot be read comes
// first.
int16_t FindPickList(int16_t nation, int16_t opponent);
// Plan := the defaults, then the nation's plan file over them.
void LoadPurchasePlan(int nation, int planNumber);
