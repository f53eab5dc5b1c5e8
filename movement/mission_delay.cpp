#include "forces/tables.h"
#include "movement/support_fire.h"

int16_t MissionArrivalDelay(int unit, int spotter, int) {
  auto inPlay = [](int u) { return u >= 0 && u < kUnitRows && gUnit[u].inPlay; };
  return inPlay(unit) && inPlay(spotter) ? 6 : 0;
}
