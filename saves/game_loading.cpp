#include "saves/game_loading.h"

#include "saves/save_container.h"
#include "shell/menus.h"
#include "shell/random.h"
#include "shell/screen.h"
#include "shell/startup_loading.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

bool Loaded(bool ok) {
  if (ok)
    SetSideFigureSets();
  else
    ShowLoadFailureBox();
  return ok;
}

}  // namespace

bool LoadSavedGame(int slot, int pbem) {
  ResetInput();
  SeedRandomFromClock();
  if (pbem) return Loaded(ReadSaveFile(kSaveKindPbem, slot, 0, &PbemBlockList));
  return Loaded(ReadSaveFile(kSaveKindGame, slot, 0, &SavedGameBlockList));
}

bool LoadScenarioForPlay(int slot) {
  ResetInput();
  return Loaded(ReadSaveFile(kSaveKindScenario, slot, 0, &DefaultBlockList));
}

bool LoadTournamentScenario(int slot) {
  ResetInput();
  return Loaded(ReadSaveFile(kSaveKindTournament, slot, 0, &DefaultBlockList));
}

void ShowLoadFailureBox() { ShowFailureBox("Save game failed to load !!!\n", false); }

void ShowFailureBox(const char* text, bool untilKey) {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + 190, dy + 41, dx + 450, dy + 55);
  if (pane < 0) return;
  const int oldPane = TextState.pane;
  FillPane(PaneTable[pane].pane, 15);
  FramePane(pane, 14);
  SetCurrentPane(pane);
  PrintCentred(0, 0, 260, 14, "%s", text);
  UpdateScreen();
  if (untilKey)
    WaitForKey();
  else
    WaitForInput(1000);
  FreePane(pane);
  SetCurrentPane(oldPane);
}
