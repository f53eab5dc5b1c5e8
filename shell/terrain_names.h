// The words that describe one hex on the info line.
#pragma once

#include <string>

// Prints, at the text cursor of the current pane, the words for hex (x, y):
// what stands on it, one word for its ground or the line feature crossing it,
// its obstacles and marks, and the value of a victory hex. Each word carries
// its own trailing blanks. A hex outside the 160 x 200 array prints nothing.
void TerrainName(int x, int y);

// The same words run together, as TerrainName prints them.
std::string TerrainNameText(int x, int y);

// The one ground word of a hex (empty when none applies, e.g. water standing
// at height 0 or above).
const char* GroundWord(int x, int y);
