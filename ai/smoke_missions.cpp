#include "ai/smoke_missions.h"

void SetAirApproachDirections(int) {}
