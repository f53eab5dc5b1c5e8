#include "movement/side_turn_end.h"

#include "flow/unit_upkeep.h"

void EndSideTurn(int) { TurnEndUnitChecks(); }
