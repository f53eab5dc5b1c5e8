// Generator passes that shape the low ground around the hills: low ridges
// lifted by random walks, and falling terraces around every hill top.
#pragma once

#include <cstdint>

// Walks at random across the map lifting flat ground (height exactly 0) to
// height level 1; the number and length of the walks follow the hill density.
void RaiseLowRidges(int16_t hillDensity);

// Surrounds every hex at height exactly 20 with terraces of levels 1, 2 and 3
// (some of them rough), then rounds every positive height down to even.
void TerraceHills(int16_t hillDensity);
