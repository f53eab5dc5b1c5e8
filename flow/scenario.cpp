/*
 * Holds the one battle record and reads it with bad values replaced: an unknown mission becomes
 * Advance, a nation code outside 0..99 becomes entry 0.
 */
#include "flow/scenario.h"

#include <cstring>

#include "oobfiles/unit_names.h"

ScenarioRec gScenario{};

void ZeroScenarioBytes(size_t first, size_t last) {
  // A reversed or overlong range clears nothing at all.
  if (first > last || last >= sizeof(ScenarioRec)) return;
  std::memset(reinterpret_cast<unsigned char*>(&gScenario) + first, 0, last - first + 1);
}

int MissionIndex(int side) {
  const int m = gScenario.Mission[side == 1 ? 1 : 0];
  return m < kMissionCount ? m : kMissionAdvance;
}

const char* NationShortName(int code) { return NationShortNames[code >= 0 && code < 100 ? code : 0]; }

const char* SideNationName(int side) { return NationShortName(gScenario.Nation[side == 1 ? 1 : 0]); }
