#include "movement/observation_flights.h"

void RunObservationFlights(int) {}
