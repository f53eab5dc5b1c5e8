// The side's units grouped by formation, rebuilt from gForm and gUnit each
// time a roster, formation or campaign unit-list screen opens. Not saved.
#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/tables.h"

#pragma pack(push, 1)
struct RosterFormationRec {
  int16_t unitCount;
  int16_t level;          // the formation's HQ level (FormationRec::kind); -1 not of the side
  int16_t commandedBy;    // the HQ unit of the formation above, -1
  int16_t commanding;     // the formation's own HQ unit, -1
  char name[16];          // at most 15 characters; "Unused" for rows not of the side
};
struct RosterUnitLineRec {
  int16_t formation;      // -1 beyond the line count
  int16_t unit;
  char name[16];
};
struct FormationRosterRec {
  int16_t formationCount;
  int16_t unitLineCount;
  RosterFormationRec formations[400];
  RosterUnitLineRec lines[1000];
};
#pragma pack(pop)
static_assert(sizeof(RosterFormationRec) == 24 && sizeof(RosterUnitLineRec) == 20);
static_assert(sizeof(FormationRosterRec) == 29604);
static_assert(offsetof(FormationRosterRec, formations) == 4);
static_assert(offsetof(FormationRosterRec, lines) == 9604);

constexpr int kRosterLines = 1000;
// The roster itself is FormationRoster (screens/tables.h).

// Rebuilds FormationRoster for the side: its formations in use, then its
// units in formation-row order and, within a formation, in unit-row order,
// at most kRosterLines of them. Units out of play are listed too: the readers
// skip them.
void BuildFormationRoster(int side);
