// The combat rules proper are still to come: until then a unit is soft when
// its class carries no armour.
#include "combat/unit_effects.h"

#include "forces/unit_tables.h"

namespace {

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

}  // namespace

bool IsSoftTarget(int unit) { return ValidUnit(unit) && ClassArmourTable[gUnit[unit].unitClass] == 0; }
