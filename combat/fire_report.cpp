#include "combat/fire_report.h"

#include <cstdarg>
#include <cstdio>

#include "combat/combat_messages.h"
#include "combat/combat_pacing.h"
#include "core/presenter.h"
#include "core/unit_classes.h"
#include "saves/recorder.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/screen.h"

namespace {

void PrintIn(int pane, int x, int y, int colour, const char* format, va_list args) {
  char text[200];
  std::vsnprintf(text, sizeof text, format, args);
  SetCurrentPane(pane);
  TextState.background = -1;
  SetTextInk(colour);
  PrintAt(x, y, "%s", text);
  UpdateScreen();
  SetTextInk(10);
}

}  // namespace

void PrintCombatLine(int x, int y, int colour, const char* format, ...) {
  va_list args;
  va_start(args, format);
  PrintIn(kPaneMessage, x, y, colour, format, args);
  va_end(args);
}

void ShowInfoLineText(int x, int y, int colour, const char* format, ...) {
  FillPaneRecorded(kPaneInfoLine, 14);
  va_list args;
  va_start(args, format);
  PrintIn(kPaneInfoLine, x, y, colour, format, args);
  va_end(args);
}

void AddInfoLineText(int x, int y, int colour, const char* format, ...) {
  va_list args;
  va_start(args, format);
  PrintIn(kPaneInfoLine, x, y, colour, format, args);
  va_end(args);
}

void ShowCasualties(int unit, int lost) {
  if (unit < 0 || unit >= kUnitRows || gLoc[unit].hidden) return;
  if (lost == 1)
    PresentLine(MessageSpot::kMsgCasualties, 14, " %d CASUALTY  (%d)    ", lost, gUnit[unit].damage);
  else
    PresentLine(MessageSpot::kMsgCasualties, 14, " %d men are CASUALTIES  (%d)   ", lost, gUnit[unit].damage);
  BattleSpeedPause();
}

void ShowDestroyed(int unit) {
  if (unit < 0 || unit >= kUnitRows || gLoc[unit].hidden) return;
  PresentLine(MessageSpot::kMsgDestroyed, 14, "%.15s DESTROYED ", gUnit[unit].name);
  BattleSpeedPause();
}

void PlayCombatSound(int sound) {
  Present().Sound(sound);
  RecordEvent(kEventSound, sound);
}
