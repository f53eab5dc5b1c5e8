// Writes shape tables in the "1.10" layout of platform/formats.md: the index
// of (offset, 0) pairs, then per frame its 24-byte header with our origin
// fields and run-length rows. Every frame's data ends with one 0 more than
// its last row needs, because the data editor's reader stops without acting
// on the last byte of a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "datakit/canvas.h"

struct ShapeFrame {
  Canvas pixels;
  int originX = 0, originY = 0;  // the pixel that lands on the drawing position
};

// Frame n of the table is frames[n]. Clear pixels become skips; a row's
// trailing clear pixels get no run.
std::vector<uint8_t> EncodeShapeTable(const std::vector<ShapeFrame>& frames);
