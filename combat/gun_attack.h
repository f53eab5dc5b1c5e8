// One weapon slot's direct fire at a soft target (guns, small arms, bombs,
// rockets, flame): the round chosen and spent, the chance worked out with
// the modifiers of the moment (range, ambush, panic, saturation, cover),
// the shots rolled, the hits handed to the hit effects and the impact to the
// blast and the terrain. Also the damage a flying target takes from a hit.
#pragma once

void ResolveGunAttack(int firer, int slot, int target);
// The damage of a hit of an AmmoKind on a flying target, added to its Damage
// with a message.
void DamageFlyingTarget(int target, int weaponRow, int firer, int slot, int kind);
