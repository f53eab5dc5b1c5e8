// Writes chunky IFF pictures (form type "PBM "), uncompressed, with a full
// 256-colour map: the layout the picture readers of the game and the data
// editor accept.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> EncodePbm(int width, int height, const uint8_t* pixels, const uint8_t palette[768]);
