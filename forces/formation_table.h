// The formations in play: the table of 400 formation rows (saved raw, so the
// row layout is a file format), taking and clearing rows, walking a side's
// formations and the letters a formation is known by.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct FormationRec {
  char name[16];
  int16_t oobSlot;
  int16_t referenceUnit;  // a unit row of the same side the formation screens refer to
  int16_t head;           // unit row of the formation head, -1 none
  int16_t commandState;
  int16_t deploymentState;
  int16_t commander;      // unit row whose leader commands, -1 none
  int16_t side;
  int16_t letterNumber;   // 0..399, shown as letters
  uint8_t campaignFlag;
  uint8_t orders;
  uint8_t reserved34;
  uint8_t inUse;
  uint8_t rallyColumn;
  uint8_t rallyRow;
  uint8_t reserved38[2];
  uint8_t value40;
  uint8_t reserved41[7];
  int16_t value48;
  uint8_t kind;           // 0 ordinary, 1 parent of sub-formations, 3 the force's headquarters
  int8_t experienceModifier;
  int8_t moraleModifier;
  uint8_t reserved53[7];
};
#pragma pack(pop)
static_assert(sizeof(FormationRec) == 60);
static_assert(offsetof(FormationRec, oobSlot) == 16);
static_assert(offsetof(FormationRec, referenceUnit) == 18);
static_assert(offsetof(FormationRec, head) == 20);
static_assert(offsetof(FormationRec, commandState) == 22);
static_assert(offsetof(FormationRec, deploymentState) == 24);
static_assert(offsetof(FormationRec, side) == 28);
static_assert(offsetof(FormationRec, campaignFlag) == 32);
static_assert(offsetof(FormationRec, orders) == 33);
static_assert(offsetof(FormationRec, rallyColumn) == 36);
static_assert(offsetof(FormationRec, rallyRow) == 37);
static_assert(offsetof(FormationRec, value40) == 40);
static_assert(offsetof(FormationRec, experienceModifier) == 51);
static_assert(offsetof(FormationRec, moraleModifier) == 52);
static_assert(offsetof(FormationRec, reserved53) == 53);
static_assert(offsetof(FormationRec, commander) == 26);
static_assert(offsetof(FormationRec, letterNumber) == 30);
static_assert(offsetof(FormationRec, inUse) == 35);
static_assert(offsetof(FormationRec, value48) == 48);
static_assert(offsetof(FormationRec, kind) == 50);

constexpr int kFormationRows = 400;
constexpr int kFormationsPerSide = 200;
extern FormationRec gForm[kFormationRows];

// Takes the first free row for a side (head and reference unit -1, the
// lowest letter number the side does not use) without marking it in use;
// -1 when the side has 200 formations or no row is free.
int CreateFormation(int side);
// Resets a formation row to empty; rows outside 0..399 are ignored.
void ClearFormation(int row);
int CountFormationsOfSide(int side);
// The side's next formation row above `row` (wrapping to its lowest), the
// previous one below it (wrapping to its highest); `row` itself when the side
// has none.
int NextFormationOfSide(int row, int side);
int PrevFormationOfSide(int row, int side);

// "A".."Z", "AA", "AB" ... for the row's letter number; empty for a row not
// in use or outside the table. The text lives in a buffer the next call
// overwrites.
const char* FormationLetterName(int row);
