// Observation flights: a light aircraft with a plotted observation pass
// flies in to its observation area, circles it twice on two hexagons with a
// spotting pass at every corner, and leaves.
#pragma once

// Flies every due observation pass of the side (order 1001, class 50,
// arrival delay below 6); each aircraft's order is cleared afterwards.
void RunObservationFlights(int side);
// One observation pass of the light aircraft.
void SpottingRun(int unit);
// The spotting interval (hexes between passes less one: 1, 2 or 3 by speed)
// and the side of the first orbit (4 hexes an interval, at most 24); the
// second orbit's side is 3 longer.
void ObservationOrbit(int speed, int* interval, int* side);
