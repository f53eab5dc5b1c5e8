#include "saves/campaign_state.h"

#include "flow/scenario.h"
#include "forces/unit_tables.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"

// The full summary box comes with the campaign screens; until then the
// nations, the date and the place are shown.
void ShowBattleSummary(int side) {
  const int s = side == 1 ? 1 : 0;
  // The summary's box: 261 by 81 at (200, 200) of the centred page.
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + 200, dy + 200, dx + 461, dy + 281);
  if (pane < 0) return;
  FillPane(PaneTable[pane].pane, 0);
  const int16_t saved = TextState.pane;
  SetCurrentPane(pane);
  PrintAt(8, 8, "%s against %s", NationShortNames[gScenario.Nation[s] % 100], NationShortNames[gScenario.Nation[1 - s] % 100]);
  PrintAt(8, 24, "%d/%d", gScenario.Month, 1900 + gScenario.Year);
  PrintAt(8, 40, "%.*s", static_cast<int>(sizeof gScenario.LocationName), gScenario.LocationName);
  UpdateScreen();
  WaitForKey();
  ResetInput();
  SetCurrentPane(saved);
  FreePane(pane);
}
