#include "forces/unit_rules.h"

// Flight heights come with the helicopter rules; until then every place keeps
// the altitude it has.
void UpdateAircraftHeight(int, bool) {}
