// The help pages of the game's help screen, "game data/text/help%3.3d.txt":
// plain text where "*" ends a line and "_" is a space that keeps two words
// together.
#pragma once

#include <vector>

#include "datakit/data_file.h"

std::vector<DataFile> HelpTextFiles();
