// The map editor's one-line notices: the message pane filled with colour 12,
// the text at a point of it, the screen updated, then a wait.
#pragma once

#include <cstdint>

void EditorNotice(const char* text, uint32_t waitMs, int x = 3, int y = 3);
// The pane filled (colour 12 unless given) and the text drawn and shown,
// without a wait.
void EditorNoticeLine(int x, int y, const char* text, int colour = 12);
