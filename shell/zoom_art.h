// Scaled terrain art for the map view's zoom levels. A new game folder holds
// the art of every zoom level ("ter%2.2dz%1.1d.shp"); a tile set whose
// scaled file is missing (a modder's new set) is made from its full-size set
// ("ter%2.2dz4.shp") the first time it is needed, by the same builder
// (platform/scaled_shapes.h), kept in the resource cache and written beside
// it, so that later runs load it.
#pragma once

#include <cstdint>

#include "shell/resources.h"  // ZoomShapeSet

constexpr int kTileSets = 700;
constexpr int kTileFramesPerSet = 250;  // tile code = tile set * 250 + frame

// The tile set of the current zoom level: true when it is in memory, could
// be loaded from its file, or has now been built from the full-size set
// (which is then also written to its file). A file whose frame index does not
// hold up is never used: it is built anew. While a set is built the message
// pane names it and shows the progress marks.
bool BuildZoomShapes(int tileSet);
// With the start-up setting FLAGBuildAllTer on, builds every tile set of zoom
// levels 0, 1, 2, 3 and 5, then leaves the view at zoom 5.
void PrebuildZoomShapes();

// The tile set of a zoom level when it is in memory or its file loads and
// holds up; nullptr otherwise. Nothing is built.
const void* LoadedTileSet(int zoom, int tileSet);
// The tile set of the current zoom level, built when missing (BuildZoomShapes).
const void* ZoomTileSet(int tileSet);

// A shape table of a cache run (firstSlot, index) whose owner variable is
// data: as it is when present, else loaded through the cache and kept only
// when its frame index holds up against the bytes loaded. A damaged file is
// dropped and marked in damaged, and not read again while the mark stays.
void* CachedShapeTable(int32_t firstSlot, int32_t index, void*& data, uint8_t& damaged);

// Forgets which tile set files were found damaged, so that they are read
// again (after the game folder's art has been replaced).
void ForgetDamagedTileSets();
