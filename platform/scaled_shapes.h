// The terrain art of the map view's zoom levels: every frame of a full-size
// tile set drawn scaled and captured again, the captured frames assembled as
// one shape table. The game builds the tile sets a folder lacks and the
// datakit writes all of them into a new game folder; both go through this one
// builder, so that the bytes of a set are the same whoever made it.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kTileArtZoomLevels = 6;
constexpr int kTileArtFullSizeZoom = 4;  // the shipped art, never scaled
// The scale of each zoom level, 16.16 fixed point (65536 = full size).
constexpr int32_t kTileArtScale[kTileArtZoomLevels] = {15000, 30000, 45000, 60000, 65536, 98304};
// Side of the square work pane a zoom level's frames are drawn in: a scaled
// frame is cut at its right and bottom edges.
constexpr int16_t kTileArtWorkSide[kTileArtZoomLevels] = {90, 120, 150, 180, 220, 330};

// Every frame of the table `shapes`, in order, drawn at `scale` into a square
// work pane of `workSide` pixels and captured with 255 as the key colour: the
// scaled origin is kept as the captured frame's origin, the picture is placed
// so that none of it falls left of or above the pane, and the captured box
// reaches one pixel past its scaled extent. The frames make one "1.10" table
// (platform/formats.md) in `out`. afterFrame, when given, is told each frame
// number as soon as that frame is made. False, with `out` untouched, when
// workSide is below 1 or the memory for the table cannot be had.
bool BuildScaledShapeTable(const void* shapes, int32_t scale, int workSide, std::vector<uint8_t>* out,
                           void (*afterFrame)(int frame) = nullptr);

// A zoom level's tile set (zoom 0..5, not the full size) from the full-size
// set: BuildScaledShapeTable with that level's scale and work pane.
bool BuildZoomTileSet(const void* fullSize, int zoom, std::vector<uint8_t>* out,
                      void (*afterFrame)(int frame) = nullptr);
