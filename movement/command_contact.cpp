#include "movement/command_contact.h"

#include "combat/class_groups.h"
#include "combat/fire_classes.h"
#include "core/hex_geometry.h"
#include "combat/rate_of_fire.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "flow/tables.h"
#include "forces/leaders.h"
#include "movement/passengers.h"
#include "forces/unit_slots.h"
#include "saves/tables.h"

namespace {

// A link that stands for "too far": off the map, or no commander to reach.
constexpr int kFarAway = 200;

bool HasRadio(int unit) { return IsUnitRow(unit) && gUnit[unit].radio > 0; }

const LeaderRec* LeaderOf(int unit) {
  if (!IsUnitRow(unit)) return nullptr;
  const int16_t l = gUnit[unit].leader;
  return l >= 0 && l < kLeaderRows ? &gLeader[l] : nullptr;
}

int InfantryCommand(int unit) {
  const LeaderRec* l = LeaderOf(unit);
  return l ? l->command[kCommandInfantry] : 0;
}

// The rating of the commander's leader that serves the unit's kind: armour
// for armoured vehicles, carriers and soft transports, artillery for guns
// and team weapons and for off-map batteries and vessels (whose fire the
// artillery commander directs), infantry for the rest.
int CommandRating(int unit, int commander) {
  const LeaderRec* l = LeaderOf(commander);
  if (!l) return 0;
  switch (ClassKind(gUnit[unit])) {
    case kKindArmoured:
    case kKindCarrier:
    case kKindSoftTransport:
      return l->command[kCommandArmour];
    case kKindGun:
    case kKindOffMapOrVessel:
      return l->command[kCommandArtillery];
    default:
      return l->command[kCommandInfantry];
  }
}

bool CommandDistancesOff() { return gPref[kPrefCommand] == 0; }

int16_t FormationContact(int commander, int first, int threshold) {
  if (commander == first) return kInContact;
  if (UnitDistance(commander, first) < 6 || CommandDistancesOff()) return kInContact;
  if (HasRadio(commander) && HasRadio(first) && RandomBelow(static_cast<int16_t>(InfantryCommand(first))) > threshold)
    return kRadioContact;
  return kOutOfContact;
}

void RateFormations(int side, int threshold) {
  for (FormationRec& f : gForm) {
    if (!f.inUse || f.side != side || !IsUnitRow(f.commander) || !IsUnitRow(f.head)) continue;
    f.commandState = FormationContact(f.commander, f.head, threshold);
  }
}

// The formation's commanding unit, -1 when the formation row or its
// commander is unusable: the unit then has no one to be in contact with.
int CommanderOf(const UnitRec& u) {
  if (u.formation >= kFormationRows) return -1;
  const FormationRec& f = gForm[u.formation];
  return f.inUse && IsUnitRow(f.commander) && gUnit[f.commander].inPlay ? f.commander : -1;
}

// An off-map battery or aircraft talks by radio or not at all, and support
// bought from outside the force answers less reliably.
uint8_t OffMapContact(int unit, int commander, int threshold) {
  uint8_t c = kOutOfContact;
  if (!HasRadio(unit) && !HasRadio(commander)) return c;
  if (HasRadio(unit) && RandomBelow(200) > threshold) c = kInContact;
  if (PurchaseDiscountMode == 1 && RandomBelow(100) > 90) c = kOutOfContact;
  if (PurchaseDiscountMode == 2 && RandomBelow(100) > 80) c = kOutOfContact;
  return c;
}

// Every test is made; any one that passes restores contact.
uint8_t RegainedContact(const UnitRec& u, int d) {
  bool regained = u.carrier >= 0;
  if (d < 11 && RandomBelow(99) > 80) regained = true;
  if (RandomBelow(300) <= u.experience) regained = true;
  if (u.status < kStatusRouted && RandomBelow(99) > 90 && d > 19) regained = true;
  return regained ? kInContact : kOutOfContact;
}

uint8_t UnitContact(int unit, int commander, int threshold) {
  if (!IsUnitRow(unit)) return kOutOfContact;
  const UnitRec& u = gUnit[unit];
  int d = kFarAway, v = kFarAway;
  if (commander >= 0 && !u.offMap && !gUnit[commander].offMap) {
    d = UnitDistance(commander, unit);
    const int observer = OutermostCarrier(commander);
    if (IsUnitRow(observer) && !gUnit[observer].offMap) v = LineOfSight(unit, observer, SightRange(unit));
  }
  uint8_t c = kOutOfContact;
  if (d < 6 || CommandDistancesOff())
    c = kInContact;
  else if (v < 11)
    c = kInContact;
  else if (HasRadio(unit) && HasRadio(commander) &&
           RandomBelow(static_cast<int16_t>(CommandRating(unit, commander))) > threshold)
    c = kRadioContact;
  if (u.offMap) c = OffMapContact(unit, commander, threshold);
  if (c == kOutOfContact) c = RegainedContact(u, d);
  return c;
}

// A demolition charge is fired by radio; without one, or once spent, it is
// out of contact.
void RateDemolitionCharges() {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || u.unitClass != kClassDemolition) continue;
    u.commandLink = kOutOfContact;
    if (u.radio > 0 && u.status < kStatusAbandoned && RandomBelow(99) > 10) u.commandLink = kInContact;
  }
}

}  // namespace

int RadioThreshold(int side) {
  int t = 10;
  if (gScenario.Year > 99)
    t = 3;
  else if (gScenario.Year > 69)
    t = 5;
  const int nation = side == 0 || side == 1 ? gScenario.Nation[side] : -1;
  if (Among(nation, {8, 17, 22, 26, 40, 50, 56, 58, 63, 67, 72, 75, 77, 78, 81, 88, 89, 90})) t += 5;
  return t;
}

void UpdateCommandContact(int side) {
  if (side != 0 && side != 1) return;
  const int threshold = RadioThreshold(side);
  RateFormations(side, threshold);
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side) continue;
    u.commandLink = UnitContact(i, CommanderOf(u), threshold);
  }
  RateDemolitionCharges();
}
