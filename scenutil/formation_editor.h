// The formations and leaders editor: the formation list and its sub-units,
// a formation's name and level, and the leader grid written back within the
// leader fields.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forces/tables.h"

constexpr int kLeaderColumns = 15;
using LeaderRow = std::array<std::string, kLeaderColumns>;
using LeaderGrid = std::vector<LeaderRow>;  // row 0 titles, row n + 1 leader n
extern const char* const kLeaderTitles[kLeaderColumns];
enum LeaderColumn {
  kLdId = 0, kLdActive, kLdName, kLdNatId, kLdNation, kLdRank, kLdRally, kLdInfCmd, kLdArmCmd, kLdArtCmd, kLdKills,
  kLdUnitId, kLdUnitName, kLdUnitMorale, kLdUnitExp
};
extern const char* const kFormationLevelItems[4];

// "Pvt." .. "Brigader" for ranks 0..10, empty for others.
const char* RankName(int rank);
// A leader's name up to its zero or first line feed; empty for a row
// outside 0..999.
std::string LeaderName(int row);

std::string FormationListLine(int row);
// The sub-unit lines of a formation and, beside each, its unit's leader row;
// -1 for a row outside 0..399.
int SubUnitLines(int row, std::vector<std::string>* lines, std::vector<int>* leaderRows);
std::string FormationHeadline(int row, int count);

// The head leader panel of a formation; all empty when its head is not a
// unit row.
struct FormationLeaderFields {
  std::string leaderId, rank, rankName, leaderName, formationName, commandId, commandName;
  int levelItem = 0;
};
FormationLeaderFields FormationLeader(int row);

// The level an item of the level box stores: "2 = UNUSED!" stores 1.
int LevelOfItem(int item);
void SetFormationNameAndLevel(int row, const std::string& name, int item);
void SetFormationLevels(const std::vector<int>& rows, int item);

// Fills every row of the grid, made to its size first: a grid kept from one
// fill to the next takes no new memory.
void FillLeaderGrid(LeaderGrid* grid);
// The starred columns of leaders in use back into gLeader, each held within
// its field (rank 0..10, kills 0..65535, the others 0..255).
void SaveLeaderGrid(const LeaderGrid& grid);
// Leaders in use of nation `from` get `to`.
void RenationaliseLeaders(int from, int to);

// The next name after *position containing the text, wrapping once; the
// shared rule of both name searches. -1 when none.
int SearchNames(const std::vector<std::string>& names, const std::string& text, int* position);
