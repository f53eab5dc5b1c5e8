// The op-fire filters arrive with the battle screens; until then none is set.
#include "screens/opfire.h"

#include <cstring>

void ResetAllOpFireFilters() { std::memset(OpFireFilters, 0, sizeof OpFireFilters); }

void ResetOpFireFilter(int unit) {
  if (unit < 0 || unit >= 1000) return;
  std::memset(&OpFireFilters[unit], 0, sizeof OpFireFilters[unit]);
}
