/*
 * Manages rows of the shared gForm table. A side's rows are found by scanning for rows in use with
 * that side, so they need not lie together. CreateFormation prepares a free row and leaves marking
 * it to the caller; ClearFormation empties it again. RelinkFormationHqs works from the units' own
 * formation numbers to restore each row's head and the units' places.
 */
#include "forces/formation_table.h"

#include <cstring>

#include "forces/unit_slots.h"

namespace {

bool OfSide(int row, int side) { return gForm[row].inUse && gForm[row].side == side; }

// The one buffer of FormationLetterName: each call overwrites it.
char gLetterName[5];

}  // namespace

void ResetFormationLetterCache() { std::memset(gLetterName, 0, sizeof gLetterName); }

int CreateFormation(int side) {
  // One walk counts the side's formations and marks the letters they use.
  bool taken[kFormationRows] = {};
  int count = 0;
  for (int f = 0; f < kFormationRows; ++f) {
    if (!OfSide(f, side)) continue;
    ++count;
    const int letter = gForm[f].letterNumber;
    if (letter >= 0 && letter < kFormationRows) taken[letter] = true;
  }
  if (count >= kFormationsPerSide) return -1;
  int row = 0;
  while (row < kFormationRows && gForm[row].inUse) ++row;
  if (row == kFormationRows) return -1;
  FormationRec& form = gForm[row];
  form.head = -1;
  form.referenceUnit = -1;
  form.side = static_cast<int16_t>(side);
  // The lowest gap is reused: with letters 0, 1 and 3 taken the new formation gets 2.
  int letter = 0;
  while (letter < kFormationRows - 1 && taken[letter]) ++letter;
  form.letterNumber = static_cast<int16_t>(letter);
  // inUse is still 0, so a second call before the caller sets it returns the same row.
  return row;
}

void ClearFormation(int row) {
  if (row < 0 || row >= kFormationRows) return;
  FormationRec& form = gForm[row];
  form.inUse = 0;
  form.head = -1;
  form.rallyColumn = form.rallyRow = 0;
  form.referenceUnit = -1;
  form.name[0] = '\0';
  form.oobSlot = 0;
  form.commandState = 0;
  form.commander = -1;
  form.campaignFlag = 0;
  form.letterNumber = 0;
  form.orders = 0;
  form.value40 = 0;
  form.kind = 0;
  form.deploymentState = 0;
}

int CountFormationsOfSide(int side) {
  int count = 0;
  for (int f = 0; f < kFormationRows; ++f) count += OfSide(f, side);
  return count;
}

// Starting from -1 gives the lowest row. With rows 2, 5 and 9, row 5 leads to 9 and row 9 wraps to
// 2.
int NextFormationOfSide(int row, int side) {
  int lowest = -1;
  for (int f = 0; f < kFormationRows; ++f) {
    if (!OfSide(f, side)) continue;
    if (f > row) return f;
    if (lowest < 0) lowest = f;
  }
  return lowest >= 0 ? lowest : row;
}

int PrevFormationOfSide(int row, int side) {
  int highest = -1;
  for (int f = kFormationRows - 1; f >= 0; --f) {
    if (!OfSide(f, side)) continue;
    if (f < row) return f;
    if (highest < 0) highest = f;
  }
  return highest >= 0 ? highest : row;
}

const char* FormationLetterName(int row) {
  char (&text)[5] = gLetterName;
  text[0] = '\0';
  if (row < 0 || row >= kFormationRows || !gForm[row].inUse) return text;
  const int n = gForm[row].letterNumber;
  if (n < 0 || n >= kFormationRows) return text;
  // Number 27 gives hi 1 and lo 1, so AB; below 26 the first letter is left out.
  const int hi = n / 26, lo = n % 26;
  int i = 0;
  if (hi > 0) text[i++] = static_cast<char>(64 + hi);
  text[i++] = static_cast<char>(65 + lo);
  text[i] = '\0';
  return text;
}

void RelinkFormationHqs() {
  const int bound = UnitRowLimit();
  for (int f = 0; f < kFormationRows; ++f) {
    FormationRec& form = gForm[f];
    if (!form.inUse) continue;
    const int hq = form.commander;
    form.head = static_cast<int16_t>(hq);
    const bool hqBelongs = hq >= 0 && hq < kUnitRows && gUnit[hq].formation == f;
    int place = 0;
    for (int u = 0; u < bound; ++u) {
      UnitRec& unit = gUnit[u];
      if (!unit.inPlay || unit.formation != f) continue;
      // The first unit in play takes over only if the commander is gone; a formation with no unit
      // in play keeps its old commander number.
      if (!hqBelongs && place == 0) {
        form.commander = form.head = static_cast<int16_t>(u);
        form.deploymentState = 10;
      }
      unit.place = static_cast<uint8_t>(place++);
    }
  }
}
