/*
 * Matches carriers with foot units that can ride in them, and measures how near a unit has a hex
 * marker on its way to an objective. PairCarrier screens both partners with the small tests above
 * it, writes the pairing on both units and then loads where it may. NearestHexMarkerOnWay stands
 * apart: it reads the location and victory-hex tables and changes nothing.
 */
#include "ai/deploy_helpers.h"

#include "movement/computer_common.h"
#include "ai/tables.h"
#include "combat/line_of_sight.h"
#include "forces/passengers.h"
#include "forces/unit_slots.h"
#include "core/hex_geometry.h"
#include "terrain/tables.h"

namespace {

constexpr int kFirstHexMarkerRow = 5221;
constexpr int kLastHexMarkerRow = 6220;
constexpr int kNoMarker = 999;

// A carrying class fit for the map: on a beach or a river only swimmers,
// aircraft and helicopters (and on a river the amphibious carriers, barges
// and boats) take foot units.
bool IsPairingCarrier(const UnitRec& c) {
  const int k = c.unitClass;
  if (!IsCarrierLoadClass(k)) return false;
  const bool swims = c.swimSpeed > 0;
  if (gBeach && !swims &&
      !Among(k, {kClassGlider, kClassHelicopter, kClassParatroopTransport, kClassTransportAircraft,
                 kClassLightHelicopter, kClassHeavyHelicopter}))
    return false;
  // On a map that is both beach and wide river a class must pass both tests, so a landing barge
  // that cannot swim is already refused above.
  if (gWideRiver && !swims &&
      !Among(k, {kClassAmphib, kClassHeavyAmphib, kClassLandingBarge, kClassAssaultBoat, kClassGlider, kClassHelicopter,
                 kClassParatroopTransport, kClassTransportAircraft, kClassLightHelicopter, kClassHeavyHelicopter}))
    return false;
  return true;
}

// A para sniper is left out unless its dismounted mark is 1; PairCarrier may then pair it but
// returns before loading it.
bool NeverPairedClass(const UnitRec& u) {
  if (Among(u.unitClass, {kClassSniper, kClassHq, kClassForwardObserver, kClassCommandoSniper, kClassSkiSniper,
                          kClassParaFo, kClassGuerrillaSniper, kClassMarineSniper, kClassMarineFo, kClassRangerSniper}))
    return true;
  return u.unitClass == kClassParaSniper && DismountedMark(u) != 1;
}

bool FootUnitFits(const UnitRec& u, int side, int capacity) {
  const int kind = KindOf(u);
  return u.inPlay && u.side == side && (kind == kKindInfantry || kind == kKindSupportWeapon) && u.men <= capacity;
}

}  // namespace

void PairCarrier(int carrier, int) {
  if (!InUnitTable(carrier)) return;
  UnitRec& c = gUnit[carrier];
  if (!IsPairingCarrier(c)) return;
  const int side = PlaceSide(carrier);
  const int capacity = CarryCapacity(carrier);
  const bool turnZero = gScenario.CurrentTurn == 0;
  const int count = UnitRowLimit();
  int best = -1, bestDistance = 999;  // a winner lies nearer than 999
  // The search's six passes come down to two: its own formation's foot units,
  // then every formation's; a later pass only takes a strictly nearer unit,
  // so a pass repeating the one before changes nothing.
  bool ended = false;
  for (int pass = 0; pass < 2 && !ended; ++pass) {
    for (int i = 0; i < count && !ended; ++i) {
      const UnitRec& u = gUnit[i];
      if (!FootUnitFits(u, side, capacity) || u.status > kStatusPinned || TransportPartner(gUnit[i]) >= 0) continue;
      if (IsCarried(u) || NeverPairedClass(u) || (pass == 0 && u.formation != c.formation)) continue;
      // At turn 0 each candidate counts as 1 away, so the first fitting row wins. On other turns
      // the real distance decides, and on a tie the unit found first stays, which favours the
      // carrier's own formation.
      const int d = turnZero ? 1 : UnitDistance(carrier, i);
      if (d < bestDistance) {
        bestDistance = d;
        best = i;
      }
      ended = turnZero && pass == 0 && KindOf(u) == kKindInfantry;
    }
  }
  if (best < 0) return;
  UnitRec& p = gUnit[best];
  SetTransportPartner(c, best);
  SetTransportPartner(p, carrier);
  if (!(turnZero || bestDistance <= 1) || DismountedMark(p) == 1) return;
  bool loaded = LoadPassenger(carrier, best) >= 0;
  // Further rows board in table order while they fit, share the first passenger's formation and
  // load. The first that fails ends the run, so a formation's rows must stand together to ride
  // together.
  for (int next = best + 1; turnZero && loaded && next < count; ++next) {
    const UnitRec& n = gUnit[next];
    if (!FootUnitFits(n, side, capacity) || n.formation != p.formation) break;
    loaded = LoadPassenger(carrier, next) >= 0;
  }
}

uint16_t NearestHexMarkerOnWay(int unit) {
  if (!InUnitTable(unit)) return kNoMarker;
  const int side = gLoc[unit].ownerSide;
  const LocRec& at = PlaceOf(unit);
  int16_t oc = 0, orow = 0;
  int nd = 9999;
  for (int i = 0; i < 21; ++i) {
    if (gScenario.VictoryHexOwner[i] == side || gScenario.VictoryHexValue[i] <= 1) continue;
    const int d = HexDistance(at.column, at.row, gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]);
    if (d < nd) {
      nd = d;
      oc = gScenario.VictoryHexColumn[i];
      orow = gScenario.VictoryHexRow[i];
    }
  }
  const int dU = IntDistance(at.column, at.row, oc, orow);
  int best = kNoMarker;
  for (int m = kFirstHexMarkerRow; m <= kLastHexMarkerRow; ++m) {
    const LocRec& p = gLoc[m];
    if (p.column < 1 || p.column > 159 || p.row < 1 || p.row > 199) continue;
    int d1 = IntDistance(p.column, p.row, at.column, at.row);
    // A marker whose hidden value is 0 counts at half its distance: one 9 away is read as 4 and
    // beats a hidden one 5 away. The result is this weighted distance, not a marker row.
    if (p.hidden == 0) d1 /= 2;
    if (IntDistance(p.column, p.row, oc, orow) < dU && d1 < best) best = d1;
  }
  return static_cast<uint16_t>(best);
}
