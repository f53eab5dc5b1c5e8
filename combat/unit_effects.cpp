// The combat rules proper are still to come: until then a unit is soft when
// its class carries no armour.
#include "combat/unit_effects.h"

#include <algorithm>

#include "forces/unit_tables.h"
#include "saves/tables.h"
#include "shell/settings.h"
#include "shell/waits.h"

namespace {

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

}  // namespace

bool IsSoftTarget(int unit) { return ValidUnit(unit) && ClassArmourTable[gUnit[unit].unitClass] == 0; }

void BattleSpeedPause() {
  const int ms = 250 + 250 * std::clamp<int>(gPref[kPrefDelay], 0, 4) + gSettings.DelayAdjust;
  WaitMs(static_cast<uint32_t>(std::max(ms, 20)));
}
