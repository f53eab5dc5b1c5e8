// The screens themselves are still to come. Until then the data sheet shows
// its text and waits for a key or a click, and the deployment
// screen returns at once.
#include "screens/battle_screen_links.h"

#include <cstdio>

#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/text_viewer.h"
#include "shell/unit_panels.h"
#include "terrain/hex_map.h"

void ShowUnitDataSheet(int unitSlot, int) {
  FillPane(PaneTable[kPaneWholeScreen].pane, 0);
  DrawTypeDataSheet(unitSlot, -1, 0);
  UpdateScreen();
  WaitForKey();
  ResetInput();
}



int MissionScreen(int, int mode) { return mode == 0 ? 2000 : 0; }

bool UnitInfoScreen(int) { return false; }

void TakeCover(int, int) {}

int FormationScreen(int formation) { return formation; }

int UnitRosterScreen(int, int) { return -1; }
