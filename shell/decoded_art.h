// The frames of the map's art unpacked the first time each is drawn and kept,
// so that a redraw copies pixel rows instead of walking every run again.
//
// Only tables that lie in the memory pool are kept: every pool block is given
// back through PoolFree, which forgets the frames of any table inside the
// block it frees (and PoolRelease all of them), so a kept frame always
// belongs to the table now at its address. Any other table is drawn from its
// runs, as DrawShape draws it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"

// The kept frames of one table.
struct KeptArt;

// The keeper of a table's frames, made on first use; nullptr for a table
// outside the pool. Valid while ArtGeneration stays the same.
KeptArt* KeptArtOf(const void* shapes);
// Changes whenever kept tables are forgotten.
uint32_t ArtGeneration();
// Frame `frame` of the table at x, y, exactly as DrawShape draws it (with
// translated, as DrawShapeTranslated does). `art` is the table's keeper or
// nullptr.
void DrawArtFrame(const PaneRec* pane, KeptArt* art, const void* shapes, int frame, int x, int y, bool translated);
// Forgets every kept frame.
void ForgetDecodedArt();
// The bytes the kept frames take.
size_t DecodedArtBytes();
