#include "movement/air_transports.h"

void StageAirTransports() {}
