// The encyclopaedia: the unit types of any nation's order of battle, a page
// of 29 names with the hovered type's photo and sheet, the full data sheet of
// a clicked type, and a sort screen. It borrows side 0's nation, the loaded
// order of battle and the info line's type-button settings and gives them
// back when it ends.
#pragma once

#include <cstdint>

#include "screens/tables.h"

constexpr int kEncyclopaediaPageRows = 29;
constexpr int kEncyclopaediaListSize = 999;

// The sort of the list and the date filter are EncyclopaediaSortMode and
// EncyclopaediaDateFilter (screens/tables.h).

// The list of one page: unit slots (negative: none), their count and the
// page's first and one-past-last positions.
struct EncyclopaediaListRec {
  int16_t slots[kEncyclopaediaListSize];
  int16_t count = 0;
  int16_t pageStart = 0, pageEnd = 0;
};

// The loaded order of battle's types of the nation from 1940 to 2100, sorted
// and filtered as the two settings say, the page at the top.
void BuildEncyclopaediaList(EncyclopaediaListRec* list, int nation);
// NEXT and PREVIOUS: the next page, or the last full one; the previous page,
// or the top.
void EncyclopaediaNextPage(EncyclopaediaListRec* list);
void EncyclopaediaPreviousPage(EncyclopaediaListRec* list);

// Keeps the unit slots available at the battle date, in order; the places
// after them become -1. Gives the number kept.
int16_t FilterUnitTypesByDate(int16_t* list, int16_t count);
// Stable sorts of the loaded order of battle's slots: by unit class; by the
// class's kind (1..9, other kinds dropped and their places at the end set to
// -1) and then class; by first year and month.
void SortUnitTypesByClass(int16_t* list, int16_t count);
void SortUnitTypesByKind(int16_t* list, int16_t count);
void SortUnitTypesByDate(int16_t* list, int16_t count);

void EncyclopaediaScreen();
void EncyclopaediaSortScreen();
