// Built with floating-point contraction off: the quality scaling must round
// every product to single precision on its own, or its edge values move.
#include "forces/cost_rules.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/captured_purchase.h"
#include "forces/nation_quality.h"
#include "forces/oob_loading.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/game_records.h"

namespace {


bool Among(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

bool IsArtilleryClass(int c) {
  return Among(c, {kClassMortar, kClassFieldGun, kClassOffMapArtillery, kClassSpArtillery, kClassOffMapRocket,
                   kClassSpMortar, kClassLcsRocket, kClassAmmoCarrier, kClassSpHowitzer, kClassLightSpMortar,
                   kClassSpRocketLauncher, kClassSelfPropelledGun, kClassRocketLauncher, kClassHeavyMortar,
                   kClassLightMortar, kClassHowitzer, kClassOffMapMediumArty, kClassOffMapHeavyArty,
                   kClassAirborneFieldHowitzer, kClassPackHowitzer, kClassMortar200, kClassMortar201, kClassMortar202,
                   kClassOffMapMineletMrl, kClassOffMapMineletArty, kClassGuerrillaRocket, kClassRocketApc,
                   kClassFieldGun252, kClassMortar255});
}

int SideOf(int side) { return side == 1 ? 1 : 0; }

// The factors are decimal values: a product is formed in double precision
// and only then stored as a 32-bit float, so that 100 x 1.07 gives 107 and
// not the 107.00001 that the nearest float to 1.07 would give (which the
// rounding away from the unscaled cost would then turn into 108).
double ExperienceFactor(int e) {
  if (e < 40) return 0.88;
  if (e >= 118) return 1.15;
  // Three experience points a step from 40 up; 97..102 share one step.
  static constexpr double kSteps[] = {0.89, 0.90, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 0.99,
                                      1.00, 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09,
                                      1.09, 1.10, 1.11, 1.12, 1.13, 1.14};
  return kSteps[(e - 40) / 3];
}

double MoraleFactor(int m) {
  if (m <= 40) return 0.8;
  if (m <= 44) return 0.85;
  if (m <= 49) return 0.9;
  if (m <= 54) return 0.925;
  if (m <= 59) return 0.95;
  if (m <= 69) return 0.975;
  if (m <= 79) return 1.0;
  if (m <= 89) return 1.025;
  return 1.05;
}

// Class of a unit slot of the loaded image.
int SlotClass(int unitSlot) { return OobByte(ObatUnitColumns::kClass, unitSlot, kObatUnitSlots); }

// Member i (0..9) of a formation slot: 0 none, 1..999 a unit slot, 1000 + n
// formation slot n; a slot outside the file has none.
int Member(int formationSlot, int i) {
  return OobWord(ObatFormationColumns::kSubUnits, formationSlot, kObatFormationSlots, 2 * kObatSubUnits, i);
}

// Calls test(class) for the unit members of a formation slot and of the
// formations among its members; stops at the first empty member when
// stopAtEmpty, else skips empties. Returns false as soon as visit does.
template <typename Visit>
bool ForEachMember(int formationSlot, bool stopAtEmpty, bool expand, Visit visit) {
  for (int i = 0; i < kObatSubUnits; ++i) {
    const int m = Member(formationSlot, i);
    if (m <= 0) {
      if (stopAtEmpty) return true;
      continue;
    }
    if (m < 1000) {
      if (!visit(SlotClass(m))) return false;
      continue;
    }
    if (!expand) {
      if (!visit(-1)) return false;  // a member formation counts as no class at all
      continue;
    }
    for (int j = 0; j < kObatSubUnits; ++j) {
      const int sub = Member(m - 1000, j);
      if (sub > 0 && sub < 1000 && !visit(SlotClass(sub))) return false;
    }
  }
  return true;
}

template <typename Test>
bool AnyMember(int formationSlot, Test test) {
  bool found = false;
  ForEachMember(formationSlot, false, true, [&](int c) { return !(found = test(c)); });
  return found;
}

}  // namespace

bool IsAircraftClass(int c) {
  return Among(c, {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassHelicopter, kClassParatroopTransport,
                   kClassTransportAircraft, kClassLevelBomber, kClassAttackHelicopter, kClassLightHelicopter,
                   kClassHeavyHelicopter, kClassSeadAircraft, kClassGunshipAircraft, kClassLtAttackHelicopter,
                   kClassCoinArmedHelo, kClassCoinFighter, kClassCoinBomber});
}
bool IsStrikeAircraftClass(int c) {
  return Among(
      c, {kClassFighterBomber, kClassLightAircraft, kClassLevelBomber, kClassAttackHelicopter, kClassSeadAircraft,
          kClassGunshipAircraft, kClassLtAttackHelicopter, kClassCoinArmedHelo, kClassCoinFighter, kClassCoinBomber});
}
bool IsOffMapClass(int c) {
  return Among(c, {kClassOffMapArtillery, kClassOffMapRocket, kClassFighterBomber, kClassLightAircraft,
                   kClassOffMapMediumArty, kClassOffMapHeavyArty, kClassOffMapMineletMrl, kClassOffMapMineletArty,
                   kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter});
}

bool IsArtilleryUnit(int unit) { return unit >= 0 && unit < kUnitRows && IsArtilleryClass(gUnit[unit].unitClass); }

int32_t SideArtilleryCost(int side) {
  int32_t total = 0;
  const int bound = UnitRowLimit();
  for (int u = 0; u < bound; ++u)
    if (gUnit[u].inPlay && gUnit[u].side == side && IsArtilleryUnit(u)) total += gUnit[u].cost;
  return total;
}

int32_t SideForceCost(int side, int) {
  int32_t total = 0;
  const int bound = UnitRowLimit();
  for (int u = 0; u < bound; ++u)
    if (gUnit[u].inPlay && gUnit[u].side == side) total += gUnit[u].cost;
  return total;
}

int ArtilleryPercent(int side) {
  const int32_t force = SideForceCost(side);
  if (force == 0) return 0;
  const float share = static_cast<float>(SideArtilleryCost(side)) / static_cast<float>(force);
  const float percent = share * 100.0f;
  return static_cast<int>(percent);
}

bool ArtilleryOverLimit(int side, int32_t* penalty) {
  if (penalty) *penalty = 0;
  if (RebuildMenuOpen) return false;
  const int p = ArtilleryPercent(side);
  const int32_t a = SideArtilleryCost(side), f = SideForceCost(side);
  int limit;  // percent
  switch (gScenario.Mission[SideOf(side)]) {
    case 1: limit = gScenario.Mission[0] == 1 && gScenario.Mission[1] == 1 ? 20 : 30; break;
    case 2:
    case 3: limit = 15; break;
    default: return false;
  }
  if (p <= limit) return false;
  const int32_t over = a - f * limit / 100;
  if (penalty) *penalty = over / 2;
  return true;
}

bool FormationHasHelicopter(int slot) { return AnyMember(slot, [](int c) { return IsHelicopterClass(c); }); }
bool FormationHasAircraft(int slot) { return AnyMember(slot, [](int c) { return IsAircraftClass(c); }); }

bool FormationAllOffMap(int slot) {
  return ForEachMember(slot, false, true, [](int c) { return IsOffMapClass(c); });
}

bool FormationHasStrikeAircraft(int slot, bool noExpand) {
  bool found = false;
  ForEachMember(slot, true, !noExpand, [&](int c) { return !(found = c >= 0 && IsStrikeAircraftClass(c)); });
  return found;
}

int ScaleCostByQuality(int morale, int experience, int cost) {
  float v = static_cast<float>(cost);
  v = static_cast<float>(static_cast<double>(v) * ExperienceFactor(experience));
  if (v < 1.0f) v = 1.0f;
  v = static_cast<float>(static_cast<double>(v) * MoraleFactor(morale));
  if (v < 1.0f) v = 1.0f;
  // Round away from the unscaled cost: a dearer unit never rounds down to
  // less than it is worth, a cheaper one never up.
  if (static_cast<float>(cost) < v)
    v = std::ceil(v);
  else if (static_cast<float>(cost) > v)
    v = std::floor(v);
  if (v < 1.0f) v = 1.0f;
  return static_cast<int>(v);
}

int ZeroUnitCost(int, int, int, int) { return 0; }

int AdjustedUnitCost(int cost, int side, int moraleModifier, int experienceModifier, int* band) {
  int morale, experience, usedBand = 0;
  if (gPref[kPrefCountryExp] == 0) {
    // The troop-quality path takes the experience modifier for morale too.
    morale = 70 + experienceModifier;
    experience = gPref[kPrefTroopQuality0 + SideOf(side)] + experienceModifier;
  } else {
    const int nation = NationRow(TableNationOfSide(side));
    usedBand = YearBand();
    morale = NationMoraleTable[nation][usedBand] + moraleModifier;
    experience = NationExperienceTable[nation][usedBand] + experienceModifier;
  }
  if (band) *band = usedBand;
  return std::max(ScaleCostByQuality(morale, experience, cost), 1);
}

int NationBaseExperience(int side) {
  if (gPref[kPrefCountryExp] == 0) return gPref[kPrefTroopQuality0 + SideOf(side)];
  return NationExperienceTable[NationRow(gScenario.Nation[SideOf(side)])][YearBand()];
}

int NationBaseMorale(int side) { return NationMoraleTable[NationRow(gScenario.Nation[SideOf(side)])][YearBand()]; }

int UnitPointValue(int unit, bool multiply) {
  if (unit < 0 || unit >= kUnitRows) return 1;
  const UnitRec& u = gUnit[unit];
  int value = ScaleCostByQuality(u.morale, u.experience, u.cost);
  if (multiply && gSpecialBattle >= 4) value *= 5;
  return std::max(value, 1);
}

int SamePlaceInNextFormation(int a, int b, int c) {
  const auto valid = [](int u) { return u >= 0 && u < kUnitRows; };
  if (!valid(a) || !valid(b) || !valid(c)) return -1;
  const int fa = gUnit[a].formation, fb = gUnit[b].formation, fc = gUnit[c].formation;
  if ((fb == fc && fa == fc) || fb <= fa) return -1;
  if (a != c && fa != fc) return a;
  const int side = gUnit[c].side;
  int k = 0;
  for (int u = 0; u < a; ++u)
    if (gUnit[u].inPlay && gUnit[u].side == side && gUnit[u].formation == fa) ++k;
  int r = c;
  do {
    r = NextUnitOfSide(side, r, false);
    if (r < 0) return -1;  // no later formation: the walk has ended
  } while (gUnit[r].formation == fc);
  for (int i = 0; i < k; ++i) {
    r = NextUnitOfSide(side, r, false);
    if (r < 0) return -1;
  }
  return r;
}
