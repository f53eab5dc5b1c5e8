#include "flow/scenario.h"

#include <cstring>

void ZeroScenarioBytes(size_t first, size_t last) {
  if (first > last || last >= sizeof(ScenarioRec)) return;
  std::memset(reinterpret_cast<unsigned char*>(&gScenario) + first, 0, last - first + 1);
}
