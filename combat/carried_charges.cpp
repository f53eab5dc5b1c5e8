#include "combat/carried_charges.h"

int DetonateCarriedCharges(int) { return 0; }
