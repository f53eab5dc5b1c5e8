// Explosive charges that a unit carries going off.
#pragma once

// The explosive charges the unit carries go off; 1 when they did.
// Stand-in: answers 0 (no charge went off) and changes nothing.
int DetonateCarriedCharges(int unit);
