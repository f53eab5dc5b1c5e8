// The screen point of a hex on a map screen of the 640 by 480 layout (the
// map pane 534 by 420 at 0, 18; another pane size for other layouts) while
// the view is centred on another hex, at the full-size zoom those screens
// open with (or another level); worked out before the window layer starts,
// since an input script is read when it starts.
#pragma once

#include <string>

#include "shell/map_view.h"
#include "terrain/tables.h"

// The pane is 534 by 420 in the 640 by 480 layout, 694 by 540 at 800 by 600.
inline std::string MapScreenPoint(int columns, int rows, int16_t centreColumn, int16_t centreRow, int16_t column,
                                  int16_t row, int paneWidth = 534, int paneHeight = 420,
                                  int zoom = kZoomFullSize) {
  gMaxX = columns;
  gMaxY = rows;
  MapViewState = MapViewStateRec{};
  MapViewState.zoomLevel = static_cast<int16_t>(zoom);
  ViewCells(paneWidth, paneHeight);
  MapViewState.originCol = static_cast<int16_t>(centreColumn - MapViewState.width / 2);
  MapViewState.originRow = static_cast<int16_t>(centreRow - MapViewState.height / 2);
  ClampView();
  int x = 0, y = 0;
  CellCentrePixel(column - MapViewState.originCol, row - MapViewState.originRow, &x, &y);
  return std::to_string(x) + " " + std::to_string(y + 18);
}
