// The op-fire filters arrive with the battle screens; until then none is set.
#include "screens/opfire.h"

void ResetAllOpFireFilters() {}
