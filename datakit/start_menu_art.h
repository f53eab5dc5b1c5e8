// The title picture of the start menu, "game data/graphics/zuvopen.shp":
// frame 0 is a 640 by 480 frame, clear but for our emblem in the right-hand
// window of the backdrop (a dusk sky over a ridge, a tank on it and the
// title "THE VARN WORKSHOP"); frames 5..46 are copies of the standard
// buttons of menubut1.shp, for the text screens that make this set current.
#pragma once

#include <string>
#include <vector>

#include "datakit/data_file.h"

// False with a message when the title's typeface cannot be read.
bool StartMenuArtFile(DataFile* file, std::string* error);
