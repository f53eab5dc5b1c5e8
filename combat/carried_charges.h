// Explosive charges a unit carries going off: every charge of explosives and
// napalm it holds explodes on its hex, and the unit with them.
#pragma once

// 1 when the unit had a charge and it went off (the unit is destroyed and
// leaves the map), else 0. Units held off the map never do.
int DetonateCarriedCharges(int unit);
// The charges of one slot (explosives or napalm) explode one after another;
// 1 when the slot held any.
int ExplodeCarriedCharge(int unit, int slot);
