#include "saves/pbem_store.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "flow/scenario.h"
#include "oobfiles/unit_names.h"
#include "platform/gamepath.h"
#include "saves/game_tables.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/waits.h"

void ClearTextFile(const char* name) {
  if (FILE* f = OpenGameFile(name, "w")) std::fclose(f);
}

// The record store starts empty; its records arrive with play by e-mail.
void CreatePbemStore() {
  if (FILE* f = OpenGameFile("DxVistas.dll", "wb")) std::fclose(f);
}

void ResetStoreTimestamp() {}

void CountPbemEvent(int, int, int, int) {}

void ClearPbemCounters() { PbemCounters = PbemCountersRec{}; }

int CheckPbemLoad(int) { return 0; }

void RestorePbemCounters(int) {}

bool CheckPlayerPassword(int side) {
  const int s = side == 1 ? 1 : 0;
  const char* nation = SideNationName(s);
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int oldPane = TextState.pane;
  const int pane = AllocPane(dx + 190, dy + 41, dx + 450, dy + 55);
  if (pane >= 0) {
    FillPane(PaneTable[pane].pane, 15);
    FramePane(pane, 14);
    SetCurrentPane(pane);
    PrintCentred(0, 0, 260, 14, "%s player enter your password", nation);
    UpdateScreen();
  }
  char typed[kPasswordField] = {};
  FillPane(PaneTable[kPaneInfoLine].pane, 0);
  EditTextMaskChar = '*';
  EditText(kPaneInfoLine, typed, true, kPasswordField, 3, 3, nullptr);
  EditTextMaskChar = 0;
  char stored[kPasswordField] = {};
  std::memcpy(stored, PasswordField(s), static_cast<size_t>(PasswordLength(s)));
  const bool right = strcasecmp(typed, stored) == 0;
  if (!right && pane >= 0) {
    FillPane(PaneTable[pane].pane, 15);
    SetCurrentPane(pane);
    PrintAt(3, 1, "%s player wrong password", nation);
    UpdateScreen();
    WaitMs(2000);
  }
  if (pane >= 0) FreePane(pane);
  SetCurrentPane(oldPane);
  return right;
}

bool TournamentPasswordScreen(int) { return true; }

void AppendTextLine(const char* name, const char* format, ...) {
  FILE* f = OpenGameFile(name, "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fclose(f);
}
