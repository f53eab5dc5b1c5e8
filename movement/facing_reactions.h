// Two reactions of a unit that has just been fired on: an armoured vehicle
// may turn its hull and turret towards the attacker and fire its smoke
// dischargers, and a foot team or gun may turn to face a hidden firer. Both
// change only facings and smoke; the chance to react grows with experience
// and falls with distance, movement, damage and poor state.
#pragma once

// After attacks on hard targets.
void TurnVehicleToAttacker(int unit, int attacker);
// After gun attacks.
void TurnTeamToFirer(int unit, int firer);
