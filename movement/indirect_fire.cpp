#include "movement/indirect_fire.h"

void IndirectFire(int, int, int16_t, int16_t) {}
