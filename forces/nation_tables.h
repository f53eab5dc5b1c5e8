// Which picture stands for a nation, and the other nation tables by date.
#pragma once

#include <cstdint>

// The picture number of a nation for a kind of use: 1 set-up screens,
// 2 identification tags on the map, 3 battle screens; 65535 for any other
// kind.
uint16_t NationPictureIndex(int16_t nation, int16_t kind);
