// The splash picture "game data/pictures/interface/splash.jpg": our own title
// picture, drawn when the folder is written: hills at dusk under a sunset, a
// tank on the near ridge and the title "THE VARN WORKSHOP".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datakit/data_file.h"

constexpr int kSplashWidth = 640;
constexpr int kSplashHeight = 480;

// The picture as kSplashWidth * kSplashHeight pixels 0xFFRRGGBB, rows top
// first. False with a message when the title's typeface cannot be read.
bool DrawSplashPicture(std::vector<uint32_t>* pixels, std::string* error);

// The picture encoded as a JPEG file, under "game data/pictures/interface/".
bool SplashPictureFile(DataFile* file, std::string* error);
