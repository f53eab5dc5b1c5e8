// Until the battle flow exists, the start menu is a plain screen: the palette
// as a swatch of its 256 colours, cycling as it will over a map, until Esc.
#include "flow/start_menu.h"

#include "platform/window.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/startup.h"

void StartMenu() {
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  ClearScreen(0);
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  constexpr int kCell = 20;
  const int left = dx + (640 - 16 * kCell) / 2, top = dy + (480 - 16 * kCell) / 2;
  for (int i = 0; i < 256; ++i) {
    int x = left + (i % 16) * kCell, y = top + (i / 16) * kCell;
    for (int row = 1; row < kCell - 1; ++row) DrawLine(screen, x + 1, y + row, x + kCell - 2, y + row, 0, i);
  }
  FlipScreen();
  StartPaletteCycling();
  InputState.lastKey = 0;
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    if (InputState.lastKey == kKeyEsc) break;
  }
  StopPaletteCycling();
}
