#include "forces/unit_rules.h"

#include <algorithm>
#include <initializer_list>

#include "combat/suppression.h"
#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/game_records.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

constexpr int kDemolition = 134;
constexpr int kHighAltitude = 250;

bool Among(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

bool LiveRow(int unit) { return unit >= 0 && unit < UnitRowLimit(); }

// The unit's hex when it stands on the current map.
const HexRec* UnitHex(int unit) {
  const LocRec& place = gLoc[unit];
  if (static_cast<uint32_t>(place.column) >= static_cast<uint32_t>(gMaxX) ||
      static_cast<uint32_t>(place.row) >= static_cast<uint32_t>(gMaxY))
    return nullptr;
  return HexAt(place.column, place.row);
}

bool HelicopterTargetReachable(const UnitRec& f, const UnitRec& t, const WeaponRec& w, int distance) {
  const int wc = w.weaponClass;
  if (t.flightLevel == 0) return true;
  if (wc == 1 && distance < 3 && w.warhead < 2 && w.range > 3) return true;
  if (IsHelicopterClass(f.unitClass) && distance <= 10 && Among(wc, {1, 2, 3, 11, 19})) return true;
  if (Among(wc, {8, 9, 16, 17, 18})) return false;
  if (t.hexesMoved == 0 && t.flightLevel > 0) return true;
  if (t.hexesMoved < f.stabiliser / 2 && f.hexesMoved == 0 && w.range > 10 && t.flightLevel < 2) return true;
  if (wc == 19) return true;
  return wc == 14 && t.flightLevel < 2;
}

}  // namespace

bool IsHelicopterClass(int unitClass) { return Among(unitClass, {53, 203, 204, 205, 221, 222}); }

bool CanCallArtillery(int unit) {
  if (!LiveRow(unit) || !gUnit[unit].radio) return false;
  const UnitRec& u = gUnit[unit];
  const int c = u.unitClass;
  const bool gunOrCrew = Among(c, {5, 7, 9, 10, 21, 31, 38, 43, 54, 130, 133, 137, 151, 152, 153, 154, 155, 156,
                                   184, 196, 200, 201, 202, 210, 236, 245, 252, 255});
  const bool commands = u.formation < kFormationRows && gForm[u.formation].commander == unit && !gunOrCrew;
  const bool landing = gScenario.Mission[u.side == 1 ? 1 : 0] == 0 && gBeach == 1 && Among(c, {33, 34, 41});
  const bool observer = Among(c, {57, 63, 204, 229, 243});
  const bool may = gPref[kPrefSpotter] == 0 || commands || observer || landing;
  return may && u.status <= kStatusPinned;
}

void UpdateAircraftHeight(int unit, bool liftOff) {
  if (!LiveRow(unit) || !IsHelicopterClass(gUnit[unit].unitClass)) return;
  const HexRec* hex = UnitHex(unit);
  if (!hex) return;
  UnitRec& u = gUnit[unit];
  LocRec& place = gLoc[unit];
  const int ground = std::max<int>(hex->height, hex->obstacleHeight);
  switch (u.flightLevel) {
    case 0:
      place.altitude = static_cast<int16_t>(ground + 3);
      if (liftOff) {
        place.altitude = static_cast<int16_t>(place.altitude + 6);
        u.flightLevel = 1;
        u.movementUsed = static_cast<uint8_t>(u.movementUsed + u.speed / 2);
        UndoMoveRecord.UndoUnit = -1;
      }
      break;
    case 1: place.altitude = static_cast<int16_t>(ground + 9); break;
    case 2: place.altitude = kHighAltitude; break;
    default: break;
  }
}

int UnitSightHeight(int unit) {
  if (!LiveRow(unit)) return 0;
  const HexRec* hex = UnitHex(unit);
  if (!hex) return 0;
  return gUnit[unit].airborne ? gLoc[unit].altitude : hex->height + 3;
}

bool WeaponCanReachTarget(int firer, int target, int slot) {
  if (firer < 0 || firer >= kUnitRows || target < 0) return false;
  const UnitRec& f = gUnit[firer];
  if (f.carrier >= 0) return false;
  // Mission codes (1000 and up) aim at a hex, which any weapon may reach.
  if (target >= kUnitRows) return true;
  const UnitRec& t = gUnit[target];
  if (t.unitClass == kDemolition && !Among(f.unitClass, {45, 143, 147, 164, 235, 242, 249})) return false;
  const WeaponRec* w = slot >= 0 && slot < 4 ? WeaponAt(f.weapons[slot]) : nullptr;
  if (target >= UnitRowLimit() || !w || !t.airborne) return true;
  const int wc = w->weaponClass;
  const int distance = HexDistance(gLoc[firer].column, gLoc[firer].row, gLoc[target].column, gLoc[target].row);
  bool reach = false;
  if (wc == 4 || wc == 12)
    reach = true;
  else if (wc == 1 && gLoc[target].altitude < 2 && distance < 11 && w->warhead < 2 && w->range > 3)
    reach = true;
  else if (IsHelicopterClass(t.unitClass))
    reach = HelicopterTargetReachable(f, t, *w, distance);
  if (t.unitClass == 62 || t.unitClass == 253) {
    // Bombers fly above everything but the long-range air defences.
    const bool sam = wc == 12, flak = wc == 4;
    reach = gScenario.Year > 60 ? sam && w->range >= 200 : (sam || flak) && w->range >= 105;
  }
  return reach;
}

void SuppressReadyUnit(int unit, int amount) {
  if (!LiveRow(unit)) return;
  const UnitRec& u = gUnit[unit];
  if (u.status == kStatusReady && u.reinforcementTurn == 0) AddSuppression(unit, amount);
}
