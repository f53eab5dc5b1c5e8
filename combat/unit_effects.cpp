// The combat rules proper are still to come: until then suppression does not
// change a unit's status, destruction leaves no wreck and credits no kill,
// panic does not spread and a unit is soft when its class carries no armour.
#include "combat/unit_effects.h"

#include <algorithm>

#include "forces/unit_tables.h"
#include "saves/game_tables.h"
#include "shell/hex_geometry.h"
#include "shell/map_objects.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "shell/waits.h"

namespace {

constexpr int kDemolitionClass = 134;

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

// The unit standing on the map for a carried unit: the end of its chain of
// carriers (bounded, so a damaged chain cannot loop).
int OutermostUnit(int unit) {
  for (int step = 0; step < kUnitRows && ValidUnit(gUnit[unit].carrier); ++step) unit = gUnit[unit].carrier;
  return unit;
}

}  // namespace

void AddSuppression(int unit, int amount) {
  if (!ValidUnit(unit)) return;
  UnitRec& u = gUnit[unit];
  if (u.unitClass == kDemolitionClass || u.status > kStatusRouted) return;
  const int steady = RandomBelow(300);
  if (steady < u.morale) amount /= 2;
  u.suppression = static_cast<uint8_t>(std::clamp(u.suppression + amount, 0, 99));
}

void DestroyUnit(int unit, int, int) {
  if (!ValidUnit(unit)) return;
  gUnit[unit].status = kStatusDestroyed;
  ClearObjectHex(unit);
}

void SpreadPanic(int) {}

int UnitDistance(int a, int b) {
  if (!ValidUnit(a) || !ValidUnit(b)) return 100;
  const LocRec& pa = gLoc[OutermostUnit(a)];
  const LocRec& pb = gLoc[OutermostUnit(b)];
  if (pa.column < 0 && pb.column < 0) return 100;
  return HexDistance(pa.column, pa.row, pb.column, pb.row);
}

bool IsSoftTarget(int unit) { return ValidUnit(unit) && ClassArmourTable[gUnit[unit].unitClass] == 0; }
