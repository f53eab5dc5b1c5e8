/*
 * Writes a smoke mission straight into the spotter's own unit record.
 */
#include "ai/smoke_missions.h"

#include "forces/tables.h"
#include "movement/support_fire.h"

void AssignSmokeMission(int spotter, int16_t column, int16_t row) {
  // The hex is stored in two bytes, so column 256 would otherwise become 0.
  if (spotter < 0 || spotter >= kUnitRows || column < 0 || row < 0 || column > 255 || row > 255) return;
  UnitRec& u = gUnit[spotter];
  u.orderWord = 1002;
  u.missionColumn = static_cast<uint8_t>(column);
  u.missionRow = static_cast<uint8_t>(row);
  u.spotter = static_cast<int16_t>(spotter);
  u.missionDelay = static_cast<uint8_t>(MissionArrivalDelay(spotter, spotter, 0));
}

void SetAirApproachDirections(int) {}
