// The map screens' button set "newbut.shp": the icon buttons of the orders
// map, target and rally point screens and of the map generator, the
// captioned text button (20) and the backgrounds drawn on their own (3 the
// message pane, 5 the screen behind the map area, 12 the right panel). One
// picture serves each number on every screen that uses it.
#pragma once

#include <vector>

#include "datakit/shape_writer.h"

std::vector<ShapeFrame> MapScreenButtonFrames();
