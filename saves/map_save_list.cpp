// Until the save container can write maps, asking for the map list reports
// that the map was not saved, the way a refused save is reported: the right
// panel shows why, and a key or click goes back.
#include "saves/map_save_list.h"

#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"

void SaveMapList() {
  const int oldPane = TextState.pane;
  FillPane(PaneTable[kPaneRightPanel].pane, 15);
  SetCurrentPane(kPaneRightPanel);
  PrintAt(16, 8, "Map save failed!.  Maps cannot be saved yet.  Press any key to continue ...");
  UpdateScreen();
  WaitForKey();
  SetCurrentPane(oldPane);
}
