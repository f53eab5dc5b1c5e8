// Reading PNG files back, for tools and tests that check what was shown, and
// writing them, for tools that make pictures to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels as 0xAARRGGBB, rows top first; false when the file is not a picture.
bool ReadPngRgba(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels);
// Pixels as 0xAARRGGBB, rows top first; false when the file cannot be written.
bool WritePngRgba(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
