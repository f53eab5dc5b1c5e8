#include "ai/deployment_helpers.h"

#include "forces/tables.h"

void ToggleAuxiliaryStatus(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  uint8_t& status = gUnit[unit].campaignStatus;
  status = static_cast<uint8_t>(status >= 2 ? 0 : status + 1);
}
