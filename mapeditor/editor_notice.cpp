/*
 * Prints text as data, so percent signs stay literal, then waits.
 */
#include "mapeditor/editor_notice.h"

#include "screens/map_edit_screen.h"
#include "shell/waits.h"

void EditorNotice(const char* text, uint32_t waitMs, int x, int y, int colour) {
  MapEditMessage(colour, x, y, "%s", text);
  WaitMs(waitMs);
}
