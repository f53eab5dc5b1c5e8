// The computer opponent's picture of where units stand.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// Counts the units standing on every playable hex into OccupancyGrid: every
// unit row with a place counts once, and a destroyed or abandoned unit of the
// asked side counts once more when that side is the one computer side of
// the battle, so that its own wrecks make a computer route bend. Carried
// units and units off the map have no place and do not count.
void BuildOccupancyGrid(int side);

