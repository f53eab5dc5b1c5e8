// Observation flights over the battlefield.
#pragma once

// Stand-in: flies no observation flights.
void RunObservationFlights(int side);
