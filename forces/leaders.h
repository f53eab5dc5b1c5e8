// The leaders in play: one leader row per unit row (the leader of unit n is
// row n), saved raw with the game, so the row layout is a file format; the
// used-name flags that keep names from repeating within a nation, also saved.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct LeaderRec {
  char name[16];
  int16_t unit;               // unit row the leader belongs to
  uint8_t nation;             // nation whose tables made the leader
  uint8_t rank;               // 2..4 unit leaders, 3..7 formation heads, 8 commander, 0 released
  uint8_t rally;
  uint8_t command[3];         // infantry, artillery, armour command
  uint8_t reserved24;
  uint8_t promotionPoints;    // gathered between campaign battles
  uint8_t rallyAttempts;      // rally strain of this turn
  uint16_t kills;
  uint8_t inUse;
  uint8_t reserved30[10];
};
#pragma pack(pop)
static_assert(sizeof(LeaderRec) == 40);
static_assert(offsetof(LeaderRec, unit) == 16);
static_assert(offsetof(LeaderRec, nation) == 18);
static_assert(offsetof(LeaderRec, rank) == 19);
static_assert(offsetof(LeaderRec, rally) == 20);
static_assert(offsetof(LeaderRec, command) == 21);
static_assert(offsetof(LeaderRec, promotionPoints) == 25);
static_assert(offsetof(LeaderRec, rallyAttempts) == 26);
static_assert(offsetof(LeaderRec, kills) == 27);
static_assert(offsetof(LeaderRec, inUse) == 29);
static_assert(offsetof(LeaderRec, reserved30) == 30);

constexpr int kLeaderRows = 1000;
extern LeaderRec gLeader[kLeaderRows];

enum CommandRating { kCommandInfantry = 0, kCommandArtillery = 1, kCommandArmour = 2 };

// Used-name flags, nation x 100 + name number; 1 = given. Every nation code
// 0..99 has its row (a save written with 99 rows simply leaves nation 99's
// flags clear).
constexpr int kNameUsedBytes = 100 * 100;
extern uint8_t gNameUsed[kNameUsedBytes];

// Makes the leader of unit row `row` (which is also the leader row): a name
// of the side's table nation, the rank given, rally and command ratings
// rolled from the nation tables of the battle year or from the side's troop
// quality. kind 0..2 names the rating the leader is strong in (infantry,
// artillery, armour); above 2 he is strong in all three. -1 for a row
// outside 0..999.
int CreateLeader(int side, int kind, int rank, int row);
// Gives the leader a name from the side's table nation, preferring one not
// yet given.
void PickLeaderName(int side, int row);
// Makes the names of nations 0..17 available again; the rows of the other
// nations keep their flags.
void ResetLeaderNames();
// Frees the unit's leader; formations of its side that it headed get the
// first of their units still in the fight (Routed or better) as head and
// commander, with a notice when announce is set and the notice applies.
void ReleaseLeader(int unitRow, bool announce);
