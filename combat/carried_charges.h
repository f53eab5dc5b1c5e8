// Explosive charges that a unit carries going off.
#pragma once

// Stand-in: answers 0 (no charge went off) and changes nothing until the
// charges' rules exist.
int DetonateCarriedCharges(int unit);
