#include "movement/side_turn_end.h"

#include "flow/unit_upkeep.h"
#include "movement/air_transports.h"
#include "movement/plotted_missions.h"

void EndSideTurn(int side) {
  if (side != 0 && side != 1) return;
  FlyAirTransports(side);
  LandingResults(side);
  TurnEndUnitChecks();
  LandPlottedMissions(1 - side);
}
