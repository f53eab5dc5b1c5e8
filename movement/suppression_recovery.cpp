#include "movement/suppression_recovery.h"

#include <algorithm>

#include "combat/enemy_searches.h"
#include "combat/fire_classes.h"
#include "core/hex_geometry.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "movement/crews.h"

namespace {

constexpr int kWaterTerrain = 40;
constexpr int kBurning = 101;

bool Carried(const UnitRec& u) { return u.carrier >= 0; }

// An abandoned vehicle only takes its own crew back, a crew linked to it both
// ways.
void TryRemount(int vehicle) {
  const int crew = gUnit[vehicle].crewLink;
  if (!IsUnitRow(crew)) return;
  if (gUnit[crew].crewLink == vehicle && gUnit[crew].oobSlot == kCrewOobSlot) RemountCrew(vehicle, crew, 0);
}

int LeaderRally(const UnitRec& u) { return u.leader >= 0 && u.leader < kLeaderRows ? gLeader[u.leader].rally : 0; }

int Cover(int unit, int s) {
  const UnitRec& u = gUnit[unit];
  const uint32_t flags = HexFlagsUnder(unit);
  const bool hidden = gLoc[unit].hidden != 0;
  const bool sheltered = Carried(u) || hidden;
  if (u.dugIn || (flags & kHexTrench)) return Scaled(s, sheltered ? 0.33 : 0.55);
  if (Carried(u) || (flags & (kHexStoneBuilding | kHexRough | kHexImpassable))) return Scaled(s, sheltered ? 0.5 : 0.66);
  if (flags & (kHexTrees | kHexWoodenBuilding)) return Scaled(s, hidden ? 0.75 : 0.9);
  return hidden ? s - 6 : s;
}

// Burning ground: suppression, and a foot unit may lose a man to the fire.
int Fire(int unit, int s) {
  UnitRec& u = gUnit[unit];
  const HexRec* hex = HexUnder(unit);
  if (Carried(u) || u.airborne || !hex || hex->smokeLevel != kBurning) return s;
  s += 15;
  if (ClassLocomotion(u) == 0 && u.men > 0 && RandomBelow(200) < s) {
    u.men = static_cast<uint8_t>(u.men - 1);
    u.damage = static_cast<uint16_t>(u.damage + 1);
    u.casualties = static_cast<uint8_t>(u.casualties + 1);
  }
  return s;
}

// Friends within six hexes that are ready steady the unit and calm it;
// friends breaking near it unsettle it, more so with an enemy in sight
// within 30 hexes. A carried unit is steadied by its carrier.
int Friends(int unit, int s, bool& steadied) {
  const UnitRec& u = gUnit[unit];
  steadied = false;
  if (Carried(u)) {
    steadied = true;
    return s - 10;
  }
  int breaking = 0;
  const int threshold = 14 - u.men;
  // How many breaking friends count: 6 with no enemy in sight within 30
  // hexes, else 20; looked up only once a friend breaks.
  int breakingLimit = -1;
  const bool footUnit = ClassLocomotion(u) == 0;
  const int count = UnitRowLimit();
  for (int j = 0; j < count; ++j) {
    const UnitRec& f = gUnit[j];
    if (j == unit || !f.inPlay || f.offMap || f.side != u.side) continue;
    if (f.carrier == unit) {
      steadied = true;
      s -= 1;
      continue;
    }
    if (Carried(f)) continue;
    const int d = UnitDistance(unit, j);
    if (d < 7 && f.status == kStatusReady) steadied = true;
    if (ClassLocomotion(u) > 1 && ClassLocomotion(f) == 0 && f.status == kStatusRouted) continue;
    if (d < 7 && (f.status == kStatusRetreating || f.status == kStatusRouted) && u.status <= kStatusRetreating) {
      if (breakingLimit < 0) breakingLimit = NearestVisibleEnemy(unit, nullptr) >= 30 ? 6 : 20;
      ++breaking;
      if (breaking <= breakingLimit) ++s;
      continue;
    }
    if (footUnit && s <= threshold) continue;
    if (d < 7 && f.status == kStatusReady) {
      if (RandomBelow(10) + 5 < s)
        s -= 2;
      else if (s > 0)
        s -= 1;
    }
  }
  return s;
}

int NewSuppression(int unit) {
  const UnitRec& u = gUnit[unit];
  const int turn = gScenario.CurrentTurn;
  int s = u.suppression;
  if (u.unitClass == kClassFortifications) s = Scaled(s, 0.36);
  if (turn > 0 && turn % 3 == 0 && s > 5) s = Scaled(s, 0.9);
  if (ForceBroken[u.side]) {
    if (u.status < kStatusRetreating) s += 9 + RandomBelow(10);
  } else if (turn < 15) {
    s = std::max(s - 1, 0);
  }
  if (RandomBelow(static_cast<int16_t>(turn + 100)) < LeaderRally(u)) s = std::max(s - 1, 0);
  s = Cover(unit, s);
  if (u.commandLink == 0 && !u.airborne && !u.offMap) s += 5;
  s = Fire(unit, s);
  // An immobilised vehicle (armoured, carrier or soft transport) unsettles
  // those inside it; the codes are read as class kinds.
  const int kind = ClassKind(u);
  if (u.speed == 0 && u.swimSpeed == 0 && (kind == kKindArmoured || kind == kKindCarrier || kind == kKindSoftTransport))
    s += 3;
  bool steadied = false;
  s = Friends(unit, s, steadied);
  if (!steadied) ++s;
  s = std::max(s, 0);
  if (kind == kKindInfantry && u.damage > u.men) s = std::max(s, 10);
  if (u.suppression > 0) s = std::max(s, 1);
  return std::min(s, 99);
}

void MayBailOut(int unit) {
  const UnitRec& u = gUnit[unit];
  if (TerrainTypeAt(gLoc[unit].column, gLoc[unit].row) == kWaterTerrain) return;
  if (u.status != kStatusRetreating && u.status != kStatusRouted) return;
  if (u.unitClass == kClassFortifications && u.status == kStatusRouted) {
    if (RandomFrom1(6) == 1) BailOutCrew(unit, 0, 0);
    return;
  }
  const int kind = ClassKind(u);
  if ((u.speed == 0 && u.swimSpeed == 0) ||
      (u.status == kStatusRouted && (kind == kKindGun || kind == kKindSupportWeapon)))
    BailOutCrew(unit, 0, 0);
}

}  // namespace

void RecoverSuppression(int side) {
  if (side != 0 && side != 1) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (u.side != side) continue;
    if (u.reinforcementTurn > 0 && u.offMap == 1) u.suppression = 0;
    if (!u.inPlay || u.offMap || u.status > kStatusAbandoned || u.reinforcementTurn != 0) continue;
    if (u.status == kStatusAbandoned) {
      TryRemount(i);
      continue;
    }
    u.suppression = static_cast<uint8_t>(NewSuppression(i));
    AddSuppression(i, 0);
    if (ClassLocomotion(u) == kLocomotionAircraft && u.damage > 0) u.status = kStatusRetreating;
    MayBailOut(i);
  }
}
