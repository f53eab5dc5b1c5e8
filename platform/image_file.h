// Reading PNG files back, for tools and tests that check what was shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels as 0xAARRGGBB, rows top first; false when the file is not a picture.
bool ReadPngRgba(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels);
