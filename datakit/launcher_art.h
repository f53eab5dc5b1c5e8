// The launcher's tab pictures "game data/pictures/interface/ZCPPic.jpg" (Main),
// "ZCPPic1.jpg" (Misc), "ZCPPic2.jpg" (Help) and "ZCPPic3.jpg" (Utilities):
// our own art, drawn when the folder is written. Each is a pale hex map with
// the contour lines of hills, rivers and lakes in its own tint, so that the
// launcher's dark labels and light buttons read anywhere on it.
#pragma once

#include <cstdint>
#include <vector>

#include "datakit/data_file.h"

constexpr int kTabPictureWidth = 607;
constexpr int kTabPictureHeight = 423;

// Picture 0..3 (Main, Misc, Help, Utilities) as pixels 0xFFRRGGBB, rows top
// first.
std::vector<uint32_t> DrawTabPicture(int picture);

// The four pictures as JPEG files; empty when one cannot be encoded.
std::vector<DataFile> TabPictureFiles();
