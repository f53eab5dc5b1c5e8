// Air transports arrive with the support-fire issue.
#include "movement/air_transports.h"

void StageAirTransports() {}
void FlyAirTransports(int) {}
void LandingResults(int) {}
