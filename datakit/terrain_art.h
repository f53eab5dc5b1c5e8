// The terrain tile sets of the map view: "game data/graphics/terNNz4.shp"
// for tile sets 0..96, drawn at full size (zoom level 4, a 53 x 57 cell) by
// our own painters from fixed seeds, and the other zoom levels scaled from
// them.
//
// What a set holds depends on its use (tile set numbers as the terrain type
// table gives them):
// - ground sets: frames 0..30 the transition overlays (frame k shows the
//   set's ground coming in from the sides of overlay mask k), then the plain
//   variants from frame 31;
// - line sets (streams, hedgerows, trenches): frames 0..22 line tiles on a
//   clear background, joining the sides of the line tile table; the stream
//   sets add the plain stream water at 31;
// - shore sets: frames 0..22 shore banks of the stream tiles' shapes (full
//   tiles, since they replace the ground), 23..30 overlays, 31..35 plain;
// - road and railway sets: frames 0..49 secondary roads or railways, 52..101
//   paved roads or tramlines, joining the sides of the road tile table;
// - trees, orchards, single buildings, building blocks, smoke and fire;
// - set 23 ("no terrain"), whose frame 1 is the map cursor.
// Every colour is an art colour 16..127; the key colour 255 never appears.
#pragma once

#include <vector>

#include "datakit/data_file.h"
#include "datakit/shape_writer.h"

constexpr int kTerrainSetCount = 97;

// The frames a set is written with, or 0 for a number outside 0..96.
int TerrainSetFrameCount(int set);

// The frames of one set.
std::vector<ShapeFrame> BuildTerrainSet(int set);

// Sides (bit d = direction d: 0 east, then clockwise) that line tile frame
// f (0..22) joins, and that road tile frame f (0..101) joins; 0 for a frame
// that holds no tile.
int LineTileSides(int frame);
int RoadTileSides(int frame);
bool RoadTileIsBridge(int frame);

// All 97 files, under "game data/graphics/".
std::vector<DataFile> TerrainArtFiles();
// The art of the other zoom levels (0, 1, 2, 3 and 5) of every set, scaled
// from the full-size files by the game's own builder, so that the files are
// those the game would make itself: "game data/graphics/terNNzZ.shp".
std::vector<DataFile> ScaledTerrainArtFiles();
