#include "terrain/line_tiles.h"

#include "terrain/streams_roads.h"

void RelinkLineTiles() { RelinkRoads(); }
