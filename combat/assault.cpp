#include "combat/assault.h"

#include "forces/unit_tables.h"

void ExplosionEffects(int16_t, int16_t, int) {}

bool IsEngineer(int unit) {
  if (unit < 0 || unit >= kUnitRows) return false;
  switch (gUnit[unit].unitClass) {
    case 20: case 36: case 37: case 140: case 141: case 145:
    case 166: case 170: case 171: case 174: case 195: case 250:
      return true;
    default:
      return false;
  }
}
void InfantryAssault(int, int, int) {}
