#include "combat/combat_messages.h"

#include <cstdarg>
#include <cstdio>

#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

void SetTextInk(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

void ShowCombatMessage(int x, int y, int colour, const char* format, ...) {
  char text[200];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  ClearMessagePane();
  SetTextInk(colour);
  PrintAt(x, y, "%s", text);
  UpdateScreen();
  SetTextInk(10);
}
