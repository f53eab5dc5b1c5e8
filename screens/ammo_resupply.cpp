// The resupply arrives with the orders issue.
#include "screens/ammo_resupply.h"

void ResupplyAmmo(int) {}
