// The map editor's one-line notices in the message pane: the pane filled
// with the colour (12 unless given), the text at a point of it and shown,
// then a wait.
#pragma once

#include <cstdint>

void EditorNotice(const char* text, uint32_t waitMs, int x = 3, int y = 3, int colour = 12);
