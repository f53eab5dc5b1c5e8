#include "ai/deployment_passes.h"

#include "forces/unit_tables.h"

bool IsCarrierClass(int unitClass) {
  return unitClass >= 0 && unitClass < 256 && ClassKindTable[unitClass] == kKindCarrier;
}
