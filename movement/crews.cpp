/*
 * Splits a vehicle's men off into a unit row of their own and folds them back in again.
 * BailOutCrew copies the vehicle's record into a free row, resets what must stay behind and leaves
 * the vehicle abandoned; RemountCrew moves status, suppression, men, losses and leader back and
 * gives up the crew's row. In between, the two rows point at each other through crewLink.
 * SettleUnitsAfterBattle first moves the turn past the battle's end, which lifts RemountCrew's
 * checks on state, then walks the table to reunite core crews and drop units that are not core.
 */
#include "movement/crews.h"

#include <cstring>

#include "combat/line_of_sight.h"
#include "combat/strength_icons.h"
#include "combat/suppression.h"
#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "movement/passengers.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"

namespace {

constexpr int kBattleEndTurn = 90;

bool UnitRow(int row) { return row >= 0 && row < kUnitRows; }

// During the battle proper, not before its first turn or after its end.
bool InBattle() { return gScenario.CurrentTurn >= 1 && gScenario.CurrentTurn < kBattleEndTurn; }

bool Commands(int formation, int unit) {
  return formation >= 0 && formation < kFormationRows && gForm[formation].commander == unit;
}

// The leader row travels with the men from one unit to the other; the
// formation the unit commanded is commanded by the other.
void HandOverLeader(int from, int to) {
  // A leader's row number is also his unit's row number, so the copied row needs its unit field
  // corrected and the old row released.
  gLeader[to] = gLeader[from];
  gLeader[from].rank = 0;
  gLeader[from].inUse = 0;
  gLeader[to].unit = static_cast<int16_t>(to);
  const int formation = gUnit[from].formation;
  if (Commands(formation, from)) {
    gForm[formation].commander = static_cast<int16_t>(to);
    gForm[formation].head = static_cast<int16_t>(to);
  }
}

// The lowest fitting row wins, not the nearest unit.
int FirstWithin(int other, int distance, bool wantCrew) {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay) continue;
    if (wantCrew ? u.oobSlot != kCrewOobSlot : u.status != kStatusAbandoned) continue;
    if (UnitDistance(i, other) <= distance) return i;
  }
  return -1;
}

}  // namespace

int BailOutCrew(int vehicle, int forced, int suppression) {
  if (!UnitRow(vehicle)) return -1;
  UnitRec& v = gUnit[vehicle];
  if (!v.inPlay || v.offMap || !v.crewed) return -1;
  if (!forced && (v.speed != 0 || (v.status != kStatusRetreating && v.status != kStatusRouted))) return -1;
  const int16_t owner = gLoc[vehicle].ownerSide;
  if (owner != 0 && owner != 1) return -1;
  const int crew = AllocUnitSlot(owner);
  if (crew < 0) return -1;

  // The crew's type is settled before anything of the vehicle changes.
  UnitRec& c = gUnit[crew];
  // The whole record is copied, so whatever belongs to the vehicle alone, such as its passenger
  // chain and carrier, has to be reset below.
  c = v;
  std::memset(c.weaponNation, 0, sizeof c.weaponNation);
  c.nation = gScenario.Nation[owner];
  c.oobSlot = kCrewOobSlot;
  c.liftCapacity = 0;
  c.crewed = 0;
  c.inPlay = 1;
  c.nextPassenger = -1;
  c.carrier = -1;
  RecountUnits(owner);
  if (CacheUnitType(crew, -1, -1) < 0 || !ApplyUnitType(crew, true, true)) {
    RemoveUnit(crew);
    return -1;
  }

  if (v.nextPassenger >= 0) UnloadPassengers(vehicle, false, 0, 0, -1);
  const int kind = ClassKindTable[v.unitClass];
  if (kind == kKindGun || kind == kKindSupportWeapon) gLoc[vehicle].picture2 = -1;

  // Read before the vehicle is marked abandoned. A crew forced out of a vehicle that was abandoned
  // already comes out routed.
  const uint8_t status = v.status;
  c.men = v.men;
  c.casualties = 0;
  v.men = 0;
  v.status = kStatusAbandoned;
  c.status = status == kStatusAbandoned ? static_cast<uint8_t>(kStatusRouted) : status;
  if (v.typeRow >= 0) c.damage = v.casualties;
  c.suppression = v.suppression;
  c.place = static_cast<uint8_t>(c.place + 50);

  const LocRec& from = gLoc[vehicle];
  SetObjectHex(crew, from.column, from.row);
  LocRec& to = gLoc[crew];
  to.altitude = from.altitude;
  to.hidden = from.hidden;
  to.ownerSide = from.ownerSide;
  to.direction1 = from.direction1;
  to.direction2 = from.direction2;
  gLoc[IdTagRow(crew)].hidden = from.hidden;
  c.hullFacing = v.hullFacing;
  SetStrengthIcon(crew);

  v.leader = -1;
  c.crewLink = static_cast<int16_t>(vehicle);
  v.crewLink = static_cast<int16_t>(crew);
  c.core = v.core;
  HandOverLeader(vehicle, crew);
  c.leader = static_cast<int16_t>(crew);
  c.fireRange = 2;

  if (forced) AddSuppression(crew, suppression);
  SetStrengthIcon(crew);
  RefreshIdTags();
  return crew;
}

int RemountCrew(int vehicle, int crew, int distance) {
  if (!UnitRow(vehicle) && !UnitRow(crew)) return -1;
  // The checks below still run on whatever the search finds, so a found unit can be refused, and
  // no second one is then tried.
  if (vehicle == -1) vehicle = FirstWithin(crew, distance, false);
  if (crew == -1) crew = FirstWithin(vehicle, distance, true);
  if (!UnitRow(vehicle) || !UnitRow(crew)) return -1;
  UnitRec& v = gUnit[vehicle];
  UnitRec& c = gUnit[crew];
  if (InBattle() && v.status != kStatusAbandoned) return -1;
  if (c.oobSlot != kCrewOobSlot || UnitDistance(vehicle, crew) > distance) return -1;
  // Before the end turn a crew must have men, not be carried, and be ready or pinned. At turn 99
  // both this test and the battle test above fall away.
  if (gScenario.CurrentTurn < kBattleEndTurn &&
      (c.men == 0 || c.carrier >= 0 || (c.status != kStatusReady && c.status != kStatusPinned)))
    return -1;

  v.status = c.status;
  v.suppression = c.suppression;
  v.men = c.men;
  // The crew began with no casualties, so only men lost on foot are added: 1 before bailing out
  // and 2 after it make 3.
  v.casualties = static_cast<uint8_t>(v.casualties + c.casualties);
  SetStrengthIcon(vehicle);
  HandOverLeader(crew, vehicle);
  v.leader = static_cast<int16_t>(vehicle);
  c.leader = -1;
  v.crewLink = -1;
  v.inPlay = 1;
  v.core = c.core;
  c.core = 0;
  RemoveUnit(crew);
  ClearObjectHex(crew);
  return vehicle;
}

void SettleUnitsAfterBattle() {
  gScenario.CurrentTurn = 99;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    // Both halves of a split pair carry a crewLink. The abandoned vehicle has no men and is
    // skipped, so the re-mount is done from the crew's row.
    if (u.inPlay && u.core && u.crewLink >= 0) {
      if (u.men == 0) continue;
      const int vehicle = u.crewLink;
      if (UnitRow(vehicle) && gUnit[vehicle].crewLink == i && gUnit[vehicle].crewed) RemountCrew(vehicle, i, 999);
      // A core crew with men left but no vehicle to return to stays on as a ready unit.
      u.status = kStatusReady;
    } else if (u.inPlay && u.core && u.status >= kStatusDestroyed) {
      u.status = kStatusDestroyed;
    } else if (u.inPlay && !u.core) {
      RemoveUnit(i);
      ClearObjectHex(i);
    }
  }
}
