// The screens themselves are still to come. Until then the unit notes show
// their text and wait for a key or a click, the encyclopaedia, preferences
// and formation screens return at once and the mission screen picks nothing.
#include "screens/battle_screen_links.h"

#include <cstdio>

#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/text_viewer.h"
#include "shell/unit_panels.h"
#include "terrain/hex_map.h"

void FormationTextScreen(int nation, int formationSlot) {
  char path[64];
  std::snprintf(path, sizeof path, "game data/text/ft%-.3d%-.3d.txt", nation, formationSlot);
  FillPane(PaneTable[kPaneWholeScreen].pane, 0);
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  int32_t at = 0;
  while (at >= 0 && at < kTextFileEnd) {
    FillPane(PaneTable[kPaneWholeScreen].pane, 0);
    at = ShowTextFile(path, dx + 60, dy + 40, dx + 580, dy + 440, true, at);
    WaitForKey();
    ResetInput();
  }
}

void EncyclopaediaScreen() {}

void PreferencesScreen(int, int) {}

int MissionScreen(int, int mode) { return mode == 0 ? 2000 : 0; }

int FormationScreen(int formation) { return formation; }

void ReviewScreen() {}
