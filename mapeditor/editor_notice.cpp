#include "mapeditor/editor_notice.h"

#include "saves/recorder.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/waits.h"

void EditorNoticeLine(int x, int y, const char* text, int colour) {
  FillPaneRecorded(kPaneMessage, colour);
  SetCurrentPane(kPaneMessage);
  TextState.background = -1;
  PrintNormal(x, y, text);
  UpdatePane(kPaneMessage);
}

void EditorNotice(const char* text, uint32_t waitMs, int x, int y) {
  EditorNoticeLine(x, y, text);
  WaitMs(waitMs);
}
