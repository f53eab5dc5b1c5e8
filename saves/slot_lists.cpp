#include "saves/slot_lists.h"

#include "saves/campaign_state.h"
#include "saves/pbem_store.h"
#include "saves/save_container.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"

namespace {

void TellOnInfoLine(const char* text) {
  const int pane = TextState.pane;
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  SetCurrentPane(kPaneInfoLine);
  PrintAt(16, 1, "%s", text);
  UpdateScreen();
  WaitForKey();
  SetCurrentPane(pane);
}

}  // namespace

void SaveGameList(int kind) {
  const bool pbem = kind == 1;
  if (pbem) {
    CurrentPbemSlot = 1;
    CountPbemEvent(CurrentPbemSlot, 0, 0, 0);
  }
  const bool saved = WriteSaveFile(pbem ? kSaveKindPbem : kSaveKindGame, 1, 0, pbem ? &PbemBlockList : &SavedGameBlockList);
  TellOnInfoLine(saved ? "Game saved in slot 1.  Press any key to continue ..."
                       : "Save game failed!.  Press any key to continue ...");
}

void LoadListChooser(int type, int) {
  static const char* const kTitles[5] = {"LOAD GAME LIST", "SCENARIO LIST", "CAMPAIGN LIST", "PBEM GAME LIST",
                                         "TOURNAMENT SCENARIO LIST"};
  if (type < 0 || type > 4) return;
  const int pane = TextState.pane;
  SetCurrentPane(kPaneWholeScreen);
  PrintAt(90, 50, "%s", kTitles[type]);
  SetCurrentPane(pane);
}

void LoadMapList() { TellOnInfoLine("Map load failed!.  Maps cannot be loaded yet.  Press any key to continue ..."); }
