// The unit pictures and map markers of the icon files, and the unit
// photos, drawn from simple shapes in the game's art colours.
//
// Icon files (game data/graphics/icon%4.4d.shp): the art of a unit picture
// code c is frame c mod 100 + 1 of file c div 100, so every file of unit
// pictures also fills frame 0 with a copy of frame 1. Unit art faces east
// with its origin at the centre and leaves the bottom-left pixel clear.
// - every hull and turret code either program's icon table names;
// - infantry figures of sets 0..4 (files 10, 11, 12, 13, 55): 13 down to 1
//   men, the anti-tank team, cavalry and the machine-gun team;
// - gun crews of sets 0..4 (files 28, 29, 30, 31, 56) for 6+, 4-5, 2-3 and
//   1 men;
// - markers (file 14): ground damage, dragon's teeth, minefields,
//   entrenchments, building damage and fires, wrecks, wire and the falling
//   aircraft; fire-support markers (file 18); parachutes (file 21);
// - victory flags and nation emblems (file 95, copied for emblems 100..124
//   into file 96) and identification tags (files 97 and 98).
// The pictures of the starter types (the two type blocks) and the photos
// are drawn by type_pictures.cpp.
#pragma once

#include <set>
#include <vector>

#include "datakit/data_file.h"
#include "datakit/shape_writer.h"

// The frames of one icon file; empty when the starter ships no such file.
std::vector<ShapeFrame> BuildIconFile(int file);
// The numbers of every icon file the starter ships.
std::vector<int> UnitIconFileNumbers();
std::vector<DataFile> UnitIconFiles();
