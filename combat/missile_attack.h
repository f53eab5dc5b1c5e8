// One weapon slot's fire at a hard target (armour, fortifications,
// helicopters and aircraft), gun or guided missile, with what protects such
// targets: close-in weapon systems and VIRSS against anti-tank missiles,
// countermeasures against SAMs, evasive manoeuvre and helicopters breaking
// away. Also the lock-on attacks of aircraft with anti-radiation and guided
// missiles, and where a shot of an off-map firer starts.
#pragma once

#include <cstdint>

void ResolveMissileAttack(int firer, int slot, int target);
// A helicopter breaks away towards its own map edge.
void TakeEvasiveAction(int unit);
// The target's VIRSS turns its turret to the attacker and fires its smoke
// dischargers once without using a charge.
void VirssResponse(int target, int attacker);
// The target's close-in weapon system turns its turret to the attacker and
// engages the missile a hex out.
void CiwsResponse(int target, int attacker);
// 1 when the aircraft found a target for its anti-radiation (or guided)
// missile and fired at it.
int TryMissileLockOn(int aircraft, int antiRadiation);
// Both lock-on attacks in turn; 1 when either fired, with the flags saying
// which.
int TryMissileLockOns(int aircraft, uint8_t* armFired, uint8_t* pgmFired);
// A firer beyond the map's columns (off-map artillery) shoots from the middle
// row of its side's map edge; any other firer's hex is left as it is.
void ShotOrigin(int firer, int16_t* column, int16_t* row);
