/*
 * Turns kills, hits and shots into experience points for the unit and, through
 * AddLeaderExperience, for the four counters of a leader. Greener units gain more per event, in
 * steps of an experience rating that is read here but not changed.
 */
#include "combat/experience_gains.h"

#include <algorithm>

#include "combat/suppression.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "screens/tables.h"
#include "core/random.h"

namespace {

constexpr int kKillValueLimit = 10;
constexpr uint16_t kKillCountLimit = 50000;

bool InPlayRow(int row) { return row >= 0 && row < UnitRowLimit(); }

// The sum is made as an int and capped: 65530 + 10 stops at 65535 instead of wrapping to 4.
void AddPoints(uint16_t* counter, int points) { *counter = static_cast<uint16_t>(std::min(*counter + points, 65535)); }

// 0 infantry, 1 artillery, 2 armour: the gLeadExp word 1 + category.
int CommandCategory(int unit) {
  switch (ClassKindTable[gUnit[unit].unitClass]) {
    case kKindGun: return kCommandArtillery;
    case kKindArmoured:
    case kKindCarrier: return kCommandArmour;
    default: return kCommandInfantry;
  }
}

// Points per kill by the killer's experience: the greener the killer, the
// more it learns.
int KillFactor(int experience) {
  if (experience <= 70) return 20;
  if (experience <= 89) return 10;
  if (experience <= 124) return 6;
  return 3;
}

void GainExperience(int unit, int points) {
  AddPoints(&gUnitExp[unit], points);
  AddLeaderExperience(gUnit[unit].leader, static_cast<uint16_t>(points), unit);
}

}  // namespace

void AddLeaderExperience(int leader, uint16_t amount, int unit) {
  if (!InPlayRow(leader) || unit < 0 || unit >= kUnitRows) return;
  const int k = CommandCategory(unit);
  // Larger amounts are cut to 32767, since the draws below take a signed 16-bit limit.
  const int16_t n = static_cast<int16_t>(std::min<int>(amount, INT16_MAX));
  AddPoints(&gLeadExp[leader][0], RandomBelow(n));
  for (int i = 0; i < 3; ++i) {
    const int draw = RandomBelow(n);
    // A draw of 15 gives 15 points to the unit's own category but 7 to another.
    AddPoints(&gLeadExp[leader][1 + i], i == k ? draw : draw / 2);
  }
}

int CreditKill(int killer, int victim) {
  if (!InPlayRow(killer) || !InPlayRow(victim)) return killer;
  UnitRec& k = gUnit[killer];
  const UnitTypeRec* type = UnitTypeAt(gUnit[victim].typeRow);
  const int v = std::clamp<int>(type ? type->cost : 0, 0, kKillValueLimit);
  // A victim of cost 25 counts as 10, so a killer of experience 80 gets d = 100: amount 200 for
  // the leader row numbered like the killer, two draws below 100 for the unit, and amount 50 for
  // the formation's commander.
  const int d = v * KillFactor(k.experience);
  AddLeaderExperience(killer, static_cast<uint16_t>(2 * d), killer);
  const int first = RandomBelow(static_cast<int16_t>(d));
  const int second = RandomBelow(static_cast<int16_t>(d));
  AddPoints(&gUnitExp[killer], first + second);
  if (k.formation < kFormationRows)
    AddLeaderExperience(gForm[k.formation].commander, static_cast<uint16_t>(d / 2), killer);
  if (k.leader >= 0 && k.leader < kLeaderRows && gLeader[k.leader].kills < kKillCountLimit) ++gLeader[k.leader].kills;
  if (k.suppression > 0) AddSuppression(killer, -1);
  return killer;
}

void GainHitExperience(int unit) {
  if (!InPlayRow(unit)) return;
  const int e = gUnit[unit].experience;
  GainExperience(unit, e < 75 ? 5 : e < 100 ? 2 : 1);
}

void GainFireExperience(int unit) {
  if (!InPlayRow(unit)) return;
  const int e = gUnit[unit].experience;
  GainExperience(unit, e < 75 ? 2 : e < 100 ? 1 : 0);
}
