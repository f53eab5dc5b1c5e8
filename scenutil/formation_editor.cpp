/*
 * Turns the formation, unit and leader tables into text for an editor and writes the edited text
 * back. All of it works directly on gForm, gUnit and gLeader, so an edit takes effect at once and
 * no copy is kept. The leader grid makes a round trip: FillLeaderGrid builds it, the user edits
 * cells, and SaveLeaderGrid reads the editable columns back by the same row and column numbers.
 * The name search stands apart and works on any list of strings.
 */
#include "scenutil/formation_editor.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "forces/formation_table.h"
#include "oobfiles/unit_names.h"
#include "scenutil/text_fields.h"

// The order must follow LeaderColumn, since this array is copied whole into grid row 0 while the
// cells below are placed by the enum.
const char* const kLeaderTitles[kLeaderColumns] = {
    "Leader ID", "Active?", "*Name", "Nat ID", "Nation", "*Rank", "*Rally", "*Inf Cmd", "*Arm Cmd", "*Art Cmd",
    "*Kills", "Unit ID", "Associated Unit", "Unit Morale", "Unit Exp."};
const char* const kFormationLevelItems[4] = {"0 = Platoon", "1 = Company", "2 = UNUSED!", "3 = Force HQ"};

namespace {

// Last index of kRanks and also the cap SaveLeaderGrid puts on an edited rank, so it must change
// together with that table.
constexpr int kMostRank = 10;

bool UnitRow(int row) { return row >= 0 && row < kUnitRows; }
bool FormationRow(int row) { return row >= 0 && row < kFormationRows; }

const char* LevelName(int level) {
  switch (level) {
    case 0: return "Platoon";
    case 1: return "Company";
    case 3: return "Force HQ";
    default: return "UNKNOWN!";
  }
}

// Does not check the row: callers must pass 0..399.
std::string FormationName(int row) { return LatinName(gForm[row].name, 15); }

}  // namespace

// Gives an empty string rather than null for a bad rank, so the result can go straight into a
// std::string.
const char* RankName(int rank) {
  static const char* const kRanks[] = {"Pvt.", "L/Cpl.", "Cpl.", "Sgt.", "2nd Lt.", "Lt.",
                                       "Cpt.", "Maj.", "Lt. Col.", "Col.", "Brigader"};
  return rank >= 0 && rank <= kMostRank ? kRanks[rank] : "";
}

std::string LeaderName(int row) {
  if (row < 0 || row >= kLeaderRows) return {};
  std::string name = LatinName(gLeader[row].name, sizeof gLeader[row].name);
  const size_t feed = name.find('\n');
  return feed == std::string::npos ? name : name.substr(0, feed);
}

std::string FormationListLine(int row) {
  const FormationRec& form = gForm[row];
  if (!form.inUse) return std::to_string(row) + " - INACTIVE - ";
  return std::to_string(row) + " - " + FormationLetterName(row) + " -> " + FormationName(row) + " level = " +
         std::to_string(form.kind) + " " + LevelName(form.kind);
}

// Scans the units in table order, so k is both the number shown after the formation letters and
// the line's index. If units 12 and 40 are the only ones in the formation, their lines begin "12 -
// " and "40 - " and carry numbers 0 and 1. A formation without units gives 0, not -1.
int SubUnitLines(int row, std::vector<std::string>* lines, std::vector<int>* leaderRows) {
  lines->clear();
  leaderRows->clear();
  if (!FormationRow(row)) return -1;
  const std::string letters = FormationLetterName(row);
  int k = 0;
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.formation != row) continue;
    char place[64];
    std::snprintf(place, sizeof place, "%s%d> ", letters.c_str(), k);
    // Keeps the index within the name table; only the displayed nation falls back to 0, the unit
    // keeps its own.
    const int nation = unit.nation <= 99 ? unit.nation : 0;
    lines->push_back(std::to_string(u) + " - " + place + LatinName(unit.name, sizeof unit.name) + " : " +
                     NationShortNames[nation] + " (Leader " + std::to_string(unit.leader) + " " +
                     LeaderName(unit.leader).substr(0, 15) + ")");
    // Pushed once for each line, so one index serves both lists.
    leaderRows->push_back(unit.leader);
    ++k;
  }
  return k;
}

std::string FormationHeadline(int row, int count) {
  return std::to_string(row) + " - " + FormationLetterName(row) + " -> " + FormationName(row) +
         " Units= " + std::to_string(count);
}

// The name and level are filled for any valid row; the leader and command parts each depend on
// their own row check and stay empty without it.
FormationLeaderFields FormationLeader(int row) {
  FormationLeaderFields f;
  if (!FormationRow(row)) return f;
  const FormationRec& form = gForm[row];
  f.formationName = FormationName(row);
  // A stored level above 3 selects item 3, though LevelName would call it unknown.
  f.levelItem = std::clamp<int>(form.kind, 0, 3);
  if (UnitRow(form.head)) {
    const LeaderRec& leader = gLeader[form.head];
    f.leaderId = std::to_string(form.head);
    f.leaderName = LeaderName(form.head);
    f.rank = std::to_string(leader.rank);
    f.rankName = RankName(leader.rank);
  }
  if (UnitRow(form.commander)) {
    f.commandId = std::to_string(form.commander);
    f.commandName = LatinName(gUnit[form.commander].name, sizeof gUnit[form.commander].name);
  }
  return f;
}

// Item 2 becomes 1 before the clamp is reached; otherwise 5 gives 3 and -1 gives 0. Both setters
// turn negative items away first.
int LevelOfItem(int item) { return item == 2 ? 1 : std::clamp(item, 0, 3); }

// A negative item leaves the name unchanged as well as the level.
void SetFormationNameAndLevel(int row, const std::string& name, int item) {
  if (!FormationRow(row) || item < 0) return;
  StoreLatinName(name, gForm[row].name, 16);
  gForm[row].kind = static_cast<uint8_t>(LevelOfItem(item));
}

void SetFormationLevels(const std::vector<int>& rows, int item) {
  if (item < 0) return;
  for (int row : rows)
    if (FormationRow(row)) gForm[row].kind = static_cast<uint8_t>(LevelOfItem(item));
}

void FillLeaderGrid(LeaderGrid* grid) {
  grid->resize(kLeaderRows + 1);
  std::copy(std::begin(kLeaderTitles), std::end(kLeaderTitles), (*grid)[0].begin());
  // The last unit in play led by each leader.
  std::vector<int> ledBy(kLeaderRows, -1);
  // One pass over the units replaces a search for each leader. Later units overwrite earlier ones:
  // if units 5 and 9 both name leader 3, ledBy[3] ends as 9.
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay && gUnit[u].leader >= 0 && gUnit[u].leader < kLeaderRows) ledBy[gUnit[u].leader] = u;
  for (int n = 0; n < kLeaderRows; ++n) {
    LeaderRow& row = (*grid)[n + 1];
    LeaderRec& leader = gLeader[n];
    // The grid may be reused, so old text must go first; an inactive leader fills just two cells
    // and would otherwise show the previous contents.
    row.fill({});
    row[kLdId] = std::to_string(n);
    if (!leader.inUse) {
      row[kLdActive] = "No";
      continue;
    }
    row[kLdActive] = "Yes";
    row[kLdName] = LatinName(leader.name, 15);
    row[kLdNatId] = std::to_string(leader.nation);
    // This changes the leader record itself, so filling the grid can write to gLeader.
    if (leader.nation > 99) leader.nation = 0;
    row[kLdNation] = NationShortNames[leader.nation];
    row[kLdRank] = std::to_string(leader.rank);
    row[kLdRally] = std::to_string(leader.rally);
    // The record keeps infantry, artillery, armour at 0, 1, 2, while the columns run infantry,
    // armour, artillery. SaveLeaderGrid must use the same crossing.
    row[kLdInfCmd] = std::to_string(leader.command[0]);
    row[kLdArmCmd] = std::to_string(leader.command[2]);
    row[kLdArtCmd] = std::to_string(leader.command[1]);
    row[kLdKills] = std::to_string(leader.kills);
    if (const int u = ledBy[n]; u >= 0) {
      row[kLdUnitId] = std::to_string(u);
      row[kLdUnitName] = LatinName(gUnit[u].name, sizeof gUnit[u].name);
      row[kLdUnitMorale] = std::to_string(gUnit[u].morale);
      row[kLdUnitExp] = std::to_string(gUnit[u].experience);
    }
  }
}

// The grid must have the kLeaderRows + 1 rows that FillLeaderGrid makes, as they are indexed
// unchecked. Whether a leader is saved depends on its record, not on the Active cell.
void SaveLeaderGrid(const LeaderGrid& grid) {
  auto byteField = [](const std::string& text, uint8_t* field, int most) {
    // A cell that yields no integer leaves the field as it was. Clamping comes before the
    // narrowing cast, so a rally of 300 is stored as 255 instead of wrapping to 44.
    if (std::optional<int> v = CellInteger(text)) *field = static_cast<uint8_t>(std::clamp(*v, 0, most));
  };
  for (int n = 0; n < kLeaderRows; ++n) {
    LeaderRec& leader = gLeader[n];
    if (!leader.inUse) continue;
    const LeaderRow& row = grid[n + 1];
    StoreLatinName(row[kLdName], leader.name, 16);
    byteField(row[kLdRank], &leader.rank, kMostRank);
    byteField(row[kLdRally], &leader.rally, 255);
    byteField(row[kLdInfCmd], &leader.command[0], 255);
    byteField(row[kLdArmCmd], &leader.command[2], 255);
    byteField(row[kLdArtCmd], &leader.command[1], 255);
    // Kills are a 16-bit count: held within it, not at a byte.
    if (std::optional<int> v = CellInteger(row[kLdKills])) leader.kills = static_cast<uint16_t>(std::clamp(*v, 0, 65535));
  }
}

void RenationaliseLeaders(int from, int to) {
  for (LeaderRec& leader : gLeader)
    if (leader.inUse && leader.nation == from) leader.nation = static_cast<uint8_t>(to);
}

// Starts after *position, then wraps to the rows before it; the starting row itself is not tried.
// With 5 names and *position 2 the order is 3, 4, 0, 1. Pass -1 to search from the first name.
int SearchNames(const std::vector<std::string>& names, const std::string& text, int* position) {
  const std::string wanted = LowerLatin(TrimSpaces(text));
  if (wanted.empty()) return -1;
  const int start = *position;
  const int count = static_cast<int>(names.size());
  // Moves *position with each name tried, so a failed search leaves it on the last one tried;
  // blank text returns earlier and leaves it alone.
  auto matches = [&](int n) {
    *position = n;
    return LowerLatin(names[n]).find(wanted) != std::string::npos;
  };
  for (int n = start + 1; n < count; ++n)
    if (matches(n)) return n;
  // The count test matters when the list is shorter than the old position: from 50 with 10 names,
  // just rows 0..9 are tried.
  for (int n = 0; n < start && n < count; ++n)
    if (matches(n)) return n;
  return -1;
}
