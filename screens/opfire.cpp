// The op-fire filters arrive with the battle screens; until then none is set.
#include "screens/opfire.h"

#include <cstring>

void ResetAllOpFireFilters() { std::memset(OpFireFilters, 0, sizeof OpFireFilters); }
