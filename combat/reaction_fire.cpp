#include "combat/reaction_fire.h"

#include "forces/tables.h"

int ReactionFire(int, int) { return 0; }

int BestPenetratingWeapon(int unit, int range, int) {
  if (unit < 0 || unit >= kUnitRows) return -1;
  const UnitRec& u = gUnit[unit];
  for (int slot = 0; slot < 4; ++slot) {
    const int w = u.weapons[slot];
    if (w < 0 || w >= kWeaponRows || u.rounds[slot][1] == 0) continue;
    if (range <= WeaponTable[w].range) return w;
  }
  return -1;
}
