// Text drawing: the shared text state every screen sets before it prints, the
// string drawer, the formatted print operations and the line editor with the
// number and text prompts built on it.
#pragma once

#include <cstdint>

#include "platform/gfx.h"
#include "shell/resources.h"  // TextState, the draw watcher, the format buffer
#include "shell/tables.h"

// The pane handle of the current pane (PaneTable[TextState.pane].pane).
const PaneRec* CurrentPaneHandle();
void SetCurrentPane(int pane);

void DrawString(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text);
void PrintWithColours(int x, int y, const uint8_t* table, const char* text);
void PrintNormal(int x, int y, const char* text);
void PrintAt(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void PrintAtColoured(int x, int y, const uint8_t* table, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// x = (x0 + x1 - width) / 2 for x0 >= 0, else -x0; y the same with the font
// height; x0 = x1 and y0 = y1 centre the text on that point.
void PrintCentred(int x0, int y0, int x1, int y1, const char* format, ...) __attribute__((format(printf, 5, 6)));
// PrintCentred of a text taken as it is: no formatting, no length limit.
void PrintCentredText(int x0, int y0, int x1, int y1, const char* text);
void PrintAtCursor(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetTextCursor(int x, int y);
void SetFont(const void* font);
// The width DrawString would advance over: characters 32..127 only (a line
// break or a character above 127 adds nothing), each as wide as "W" while the
// fixed-width flag is on.
int16_t TextWidth(const char* text);
int FontHeightOf(const void* font);  // 0 for none
// How far DrawString moves for one character in the current font and mode.
int CharacterAdvance(int ch);

// The line editor draws on the given pane (which becomes the current pane;
// one outside the pane table leaves the current pane in use) and reads the
// last key of InputState until Enter or Esc. Keys 32..122 are appended while
// the text is shorter than maxLength - 1 and than 119 characters, so the
// buffer must hold at least min(maxLength, 120) bytes. Esc empties the text.
// The restore text is accepted and not used.
// While EditTextMaskChar (shell/tables.h) is not 0 the editors draw that
// character for each one typed (password entries); the buffer gets the typed
// text.
char* EditText(int pane, char* buffer, bool clear, int maxLength, int x, int y, const char* restore);
char* EditTextAtCursor(int pane, char* buffer, bool clear, int maxLength);
bool PromptText(int pane, char* buffer, const char* prompt, bool clear, int maxLength, int x, int y,
                const char* restore);
// Prompts on a pane cleared to colour 12. AskNumber gives -9999 for Esc,
// AskCount 0 for Esc and the number held to 0..65535; the forms with a
// default offer the value for editing behind the prompt (an emptied entry or
// Esc gives 0) and the byte form holds the 16-bit result to 0..255.
int16_t AskNumber(int pane, const char* prompt);
uint16_t AskCount(int pane, const char* prompt);
int16_t AskNumberWithDefault(int pane, const char* prompt, int16_t value);
uint8_t AskByteWithDefault(int pane, const char* prompt, int16_t value);
// strtol of a decimal text, held to the 32-bit range; 0 for none.
int32_t TextToLong(const char* text);
