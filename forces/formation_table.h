// The formations in play as the map labels read them: the table of 400
// formation rows (saved raw, so the row layout is a file format) and the
// letters a formation is known by.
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
static_assert(offsetof(FormationRec, referenceUnit) == 18);
static_assert(offsetof(FormationRec, commander) == 26);
static_assert(offsetof(FormationRec, letterNumber) == 30);
static_assert(offsetof(FormationRec, inUse) == 35);
static_assert(offsetof(FormationRec, value48) == 48);
static_assert(offsetof(FormationRec, kind) == 50);

constexpr int kFormationRows = 400;
extern FormationRec gForm[kFormationRows];

// "A".."Z", "AA", "AB" ... for the row's letter number; empty for a row not
// in use or outside the table. The text lives in a buffer the next call
// overwrites.
const char* FormationLetterName(int row);
