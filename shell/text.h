// Text drawing: the shared text state every screen sets before it prints, the
// string drawer, the formatted print operations and the line editor with the
// number and text prompts built on it.
#pragma once

#include <cstdint>

#include "platform/gfx.h"

using TextHook = void (*)(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text);

struct TextStateRec {
  int16_t pane = 0;                // PaneTable slot the print operations and new menus use
  int16_t cursorX = 0, cursorY = 0;
  int16_t leftMargin = 0;          // where a line break returns to
  uint8_t fixedWidth = 0;          // every character measured as "W", drawn centred in it
  int16_t background = -1;         // band colour behind each glyph, -1 none
  const void* font = nullptr;      // a loaded, checked font file
  TextHook hook = nullptr;
};
extern TextStateRec TextState;

// The pane handle of the current pane (PaneTable[TextState.pane].pane).
const PaneRec* CurrentPaneHandle();
void SetCurrentPane(int pane);

void DrawString(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text);
void PrintWithColours(int x, int y, const uint8_t* table, const char* text);
void PrintNormal(int x, int y, const char* text);
void PrintAt(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void PrintAtColoured(int x, int y, const uint8_t* table, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void PrintCentred(int x0, int y0, int x1, int y1, const char* format, ...) __attribute__((format(printf, 5, 6)));
void PrintAtCursor(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetTextCursor(int x, int y);
void SetFont(const void* font);
int16_t TextWidth(const char* text);
int FontHeightOf(const void* font);  // 0 for none

char* EditText(int pane, char* buffer, bool clear, int maxLength, int x, int y, const char* restore);
char* EditTextAtCursor(int pane, char* buffer, bool clear, int maxLength);
bool PromptText(int pane, char* buffer, const char* prompt, bool clear, int maxLength, int x, int y,
                const char* restore);
int16_t AskNumber(int pane, const char* prompt);
uint16_t AskCount(int pane, const char* prompt);
int16_t AskNumberWithDefault(int pane, const char* prompt, int16_t value);
uint8_t AskByteWithDefault(int pane, const char* prompt, int16_t value);
int32_t TextToLong(const char* text);
