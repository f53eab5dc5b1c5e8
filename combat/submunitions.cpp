#include "combat/submunitions.h"

void SubmunitionFire(int, int, int16_t, int16_t) {}
