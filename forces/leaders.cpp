#include "forces/leaders.h"

#include <algorithm>
#include <cstring>

#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/captured_purchase.h"
#include "forces/formation_table.h"
#include "forces/nation_quality.h"
#include "core/unit_classes.h"
#include "movement/tables.h"
#include "core/game_records.h"
#include "core/random.h"
#include "core/name_tables.h"

namespace {

constexpr int kNamesPerNation = 100;
constexpr int kResetNations = 18;  // the nations the start menu frees again

// A rating as a byte: below 0 it is 0 and above 255 it is 255, so that a low
// value with a poor roll stays poor instead of wrapping round to elite.
uint8_t RatingByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

int RollRally(int base) {
  const int drawn = RandomBelow(static_cast<int16_t>(base));
  const int r1 = RandomBelow(6);
  const int r2 = RandomBelow(6);
  return (drawn + 5) / 2 + (base + 5) / 2 + r1 - r2;
}

// strong is the full value for the leader's own field, the rest get a quarter.
void RollCommand(LeaderRec& leader, int kind, int strong) {
  for (int i = 0; i < 3; ++i) {
    int rating = (i == kind || kind > 2) ? strong : strong / 4;
    const int up = RandomBelow(20);
    const int down = RandomBelow(10);
    rating += up - down;
    leader.command[i] = RatingByte(rating);
  }
}

}  // namespace

int CreateLeader(int side, int kind, int rank, int row) {
  if (row < 0 || row >= kLeaderRows) return -1;
  const int nation = NationRow(TableNationOfSide(side));
  const int band = YearBand();
  PickLeaderName(side, row);
  LeaderRec& leader = gLeader[row];
  leader.inUse = 1;
  leader.rallyAttempts = 0;
  leader.nation = static_cast<uint8_t>(nation);
  leader.rank = static_cast<uint8_t>(rank);
  leader.rally = RatingByte(RollRally(NationMoraleTable[nation][band]));
  leader.promotionPoints = 0;
  leader.kills = 0;
  if (gPref[kPrefCountryExp] == 1) {
    RollCommand(leader, kind, NationExperienceTable[nation][band] - 5);
  } else {
    const int quality = gPref[kPrefTroopQuality0 + (side == 1 ? 1 : 0)];
    leader.rally = RatingByte(RollRally(quality));
    RollCommand(leader, kind, quality - 10);
  }
  if (gUnit[row].unitClass == kClassHq) {
    const int extra = RandomBelow(12);
    leader.command[kCommandArtillery] = RatingByte(leader.command[kCommandArtillery] + extra + 15);
  }
  return row;
}

void PickLeaderName(int side, int row) {
  if (row < 0 || row >= kLeaderRows) return;
  const int nation = NationRow(TableNationOfSide(side));
  const uint8_t* used = gNameUsed + nation * kNamesPerNation;
  int n = RandomBelow(kNamesPerNation);
  // A name already given is taken again only with chance 2 in 2000 a draw, so
  // the search ends even when every name of the nation is used.
  while (used[n]) {
    if (RandomBelow(2000) <= 1) break;
    n = RandomBelow(kNamesPerNation);
  }
  LeaderRec& leader = gLeader[row];
  std::memset(leader.name, 0, sizeof leader.name);
  std::strncpy(leader.name, LeaderNameTable[nation][n], sizeof leader.name - 1);
  gNameUsed[nation * kNamesPerNation + n] = 1;
}

void ResetLeaderNames() { std::memset(gNameUsed, 0, kResetNations * kNamesPerNation); }

void ReleaseLeader(int unitRow, bool announce) {
  if (unitRow < 0 || unitRow >= kUnitRows || !gLeader[unitRow].inUse) return;
  gLeader[unitRow].inUse = 0;
  gLeader[unitRow].rank = 0;
  const int side = gUnit[unitRow].side;
  const int bound = std::clamp<int>(gUnitRowCount, 0, kUnitRows);
  for (int f = 0; f < kFormationRows; ++f) {
    FormationRec& form = gForm[f];
    if (!form.inUse || form.head != unitRow || form.side != side) continue;
    form.head = -1;
    for (int u = 0; u < bound; ++u) {
      const UnitRec& unit = gUnit[u];
      if (!unit.inPlay || unit.formation != f || unit.status > kStatusRouted) continue;
      form.head = static_cast<int16_t>(u);
      form.commander = static_cast<int16_t>(u);
      if (announce && unit.side != PlayerControl && !AirOperationsActive && unit.leader >= 0 &&
          unit.campaignStatus == 0)
        Present().Notice(NoticeKind::kLeaderChange, unit.leader, f, u, 2);
      break;
    }
  }
}
