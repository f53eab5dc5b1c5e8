// The interface shape files of "game data/graphics" that the game loads at
// start-up (and Background.shp, tiled behind many screens), drawn by our own
// code: mouse.shp, zumuz.shp, pzbut.shp, menubut1.shp, menubut2.shp,
// menubut3.shp, actmenu.shp and Background.shp; and newbut.shp, the button set
// of the map screens.
#pragma once

#include <string>
#include <vector>

#include "datakit/data_file.h"
#include "datakit/shape_writer.h"

struct InterfaceShapeFile {
  std::string name;  // in "game data/graphics"
  std::vector<ShapeFrame> frames;
};

std::vector<InterfaceShapeFile> BuildInterfaceShapes();

// The encoded files, under "game data/graphics/".
std::vector<DataFile> InterfaceShapeFiles();
