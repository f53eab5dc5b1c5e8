#include "location/hex_painter.h"

#include "flow/tables.h"
#include "shell/hex_geometry.h"
#include "shell/tables.h"
#include "terrain/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/tables.h"

void PaintHex(int16_t column, int16_t row, int16_t tool) {
  if (tool != kPaintFireTrench || column < 0 || row < 0 || column >= kMapColumns || row >= kMapRows) return;
  HexRec& h = gBlock[column][row];
  if (!ScenarioEditorActive) {
    int16_t& points = gMineBuy2[ActiveSide == 1 ? 1 : 0];
    if (points <= 0) return;
    if (!(h.flags & kHexTrench)) --points;
  }
  h.flags = kHexTrench;
  int16_t side = 0;
  gRiver[column][row] = TrenchJoinTile(column, row, side);
}
