/*
 * Counts units in play per hex, keeps node lists sorted by value and shows a timed notice.
 */
#include "ai/occupancy.h"

#include <cstring>

#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/map_objects.h"
#include "shell/waits.h"

void BuildOccupancyGrid(int) {
  std::memset(OccupancyGrid, 0, sizeof OccupancyGrid);
  for (int r = 0; r < UnitRowLimit(); ++r) {
    if (!gUnit[r].inPlay) continue;
    const int c = gLoc[r].column, y = gLoc[r].row;
    if (c < 0 || c >= 160 || y < 0 || y >= 200) continue;
    uint8_t& cell = OccupancyGrid[c * 200 + y];
    // The count stays at 255, since one more would wrap the byte to 0, an empty hex.
    if (cell < 255) ++cell;
  }
}

int InsertSortedNode(int, int, int unit, int count, int value, SortedNodeRec* list) {
  int at = 0;
  while (at < count && list[at].value < value) ++at;
  // Moves the last node first so none is overwritten before it is copied; 5 put into 2, 5, 9 lands
  // at index 1.
  for (int i = count; i > at; --i) list[i] = list[i - 1];
  list[at] = {static_cast<int16_t>(unit), static_cast<int16_t>(value)};
  return count + 1;
}

void AuxiliaryNotice(int n) {
  if (n != 1) return;
  FillPane(PaneTable[kPaneMessage].pane, 0);
  const int16_t saved = TextState.pane;
  SetCurrentPane(kPaneMessage);
  PrintAt(16, 12, "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment");
  UpdatePane(kPaneMessage);
  WaitMs(1000);
  SetCurrentPane(saved);
}
