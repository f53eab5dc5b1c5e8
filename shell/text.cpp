// Text drawing glyph by glyph through the graphics library, the formatted
// print operations and the modal line editor with its prompts.
#include "shell/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window.h"
#include "shell/event_report.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_trace.h"
#include "shell/input_state.h"

// Font, pane, cursor and margin shared by all the calls below; each draw leaves the cursor where
// its text ended.
TextStateRec TextState;
const DrawWatcherRec* gDrawWatcher = nullptr;
// Overwritten by every formatted print, so its contents last only until the next one.
char TextFormatBuffer[kTextFormatBufferSize];

namespace {

constexpr int kLineBreak = 10;
constexpr int kEditorLongest = 119;  // characters, whatever the caller's limit
constexpr int kEditorBuffer = 128;   // holds the longest text and its end
constexpr int kPromptBackground = 12;

// Formats into the shared buffer. The text is built apart first so that an
// argument pointing into the shared buffer itself is still read whole.
void FormatShared(const char* format, va_list args) {
  char built[kTextFormatBufferSize];
  int n = format ? std::vsnprintf(built, sizeof built, format, args) : 0;
  // A null format, a failed conversion and an empty result all become the empty string; text that
  // is too long is cut to fit.
  if (n <= 0) built[0] = '\0';
  std::memcpy(TextFormatBuffer, built, sizeof built);
}

// The width of W serves as the cell for every character in fixed-width mode.
int FixedCellWidth() { return GlyphWidth(TextState.font, 'W'); }

bool ValidPane(int pane) { return pane >= 0 && pane < kPaneCount; }

// The loop behind EditText and PromptText; true when Enter ended it.
bool RunLineEditor(int pane, char* buffer, const char* prompt, bool clear, int maxLength, int x, int y) {
  if (!buffer) return false;
  // An invalid pane number is ignored and the editor runs in whichever pane is current.
  if (ValidPane(pane)) SetCurrentPane(pane);
  if (clear) buffer[0] = '\0';
  // Kept equal to the length of the buffer's text through every edit below, so text left in place
  // can be extended or erased.
  size_t length = std::strlen(buffer);
  char masked[kEditorBuffer];
  for (;;) {
    // A masked entry shows one mask character for each typed one.
    const char* shown = buffer;
    // Only the drawn copy is masked; the buffer keeps the typed characters.
    if (EditTextMaskChar) {
      const size_t n = std::min(length, sizeof masked - 1);
      std::memset(masked, EditTextMaskChar, n);
      masked[n] = '\0';
      shown = masked;
    }
    if (prompt)
      PrintAt(x, y, "%s %s", prompt, shown);
    else
      PrintAt(x, y, "%s", shown);
    UpdateScreen();
    ServiceMessages();
    SleepMs(5);
    const int key = InputState.lastKey;
    // Taking the key clears it, so one press acts once and not on every pass.
    InputState.lastKey = 0;
    // Accepts space through 'z'; codes from 123 up, such as '{', are ignored.
    if (key >= 32 && key <= 122) {
      // The caller's limit counts the end mark: 10 admits 9 characters. The comparison is signed
      // so that a limit of 0 or less admits none instead of wrapping to a huge number.
      if (length < static_cast<size_t>(kEditorLongest) && static_cast<long>(length) < long{maxLength} - 1) {
        buffer[length++] = static_cast<char>(key);
        buffer[length] = '\0';
      }
    } else if (key == kKeyBackspace) {
      if (length > 0) {
        buffer[--length] = '\0';
        // The shorter text is drawn over the longer one, so the pane goes.
        FillPane(CurrentPaneHandle(), kPromptBackground);
      }
    } else if (key == kKeyEsc) {
      // Emptying the buffer is how Esc shows to callers of EditText, which passes on no result.
      buffer[0] = '\0';
      length = 0;
    }
    FlipScreen();
    if (key == kKeyEnter) return true;
    if (key == kKeyEsc) return false;
  }
}

// The pane cleared for a prompt, with line breaks returning to x 1.
void PreparePromptPane(int pane) {
  // The margin and the current pane stay as set here after the prompt is over.
  TextState.leftMargin = 1;
  SetCurrentPane(pane);
  FillPane(CurrentPaneHandle(), kPromptBackground);
}

// The prompt is drawn first so that the cursor stands at its end, where the editor then starts
// with the default already typed in. Enter on the untouched line gives the default back; Esc
// empties the line, which reads as 0.
int16_t AskWithDefault(int pane, const char* prompt, int16_t value) {
  PreparePromptPane(pane);
  PrintAt(3, 3, "%s", prompt ? prompt : "");
  UpdateScreen();
  char buffer[kEditorBuffer];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  EditTextAtCursor(pane, buffer, false, kEditorLongest + 1);
  return static_cast<int16_t>(TextToLong(buffer));
}

// Reads a number typed after the prompt; false for Esc.
bool AskTyped(int pane, const char* prompt, int32_t* value) {
  PreparePromptPane(pane);
  // Drops a key pressed before the prompt appeared, which could otherwise be typed into it or end
  // it at once.
  InputState.lastKey = 0;
  char buffer[kEditorBuffer];
  // On Esc the caller's value is left untouched.
  if (!PromptText(pane, buffer, prompt ? prompt : "", true, kEditorLongest + 1, 3, 3, nullptr)) return false;
  *value = TextToLong(buffer);
  return true;
}

}  // namespace

namespace {

// A drawn text for the screen trace: its fixed pane (-1 another), place,
// colour table and that table's ink.
void TraceText(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text) {
  int fixed = -1;
  for (int p = 0; p < kPaneCount && fixed < 0; ++p)
    if (pane && PaneTable[p].pane == pane) fixed = p;
  // A table that is not one of TextColours stays -1, and then its ink is not read either.
  int colour = -1;
  for (int t = 0; t < static_cast<int>(sizeof TextColours / sizeof TextColours[0]); ++t)
    if (table == TextColours[t]) colour = t;
  TraceScreen("text %d %d,%d t%d/%d \"%s\"", fixed, x, y, colour, colour >= 0 ? table[9] : -1, text);
}

}  // namespace

const PaneRec* CurrentPaneHandle() { return ValidPane(TextState.pane) ? PaneTable[TextState.pane].pane : nullptr; }

// The number is not checked here; CurrentPaneHandle checks it on use and gives null for one out of
// range.
void SetCurrentPane(int pane) { TextState.pane = static_cast<int16_t>(pane); }

int CharacterAdvance(int ch) {
  // Characters above 127 arrive as negative numbers and take no width, matching DrawString, which
  // skips them. A line break also counts 0, so text of several lines measures as the sum of its
  // lines.
  if (ch < 32 || ch > 127) return 0;
  return TextState.fixedWidth ? FixedCellWidth() : GlyphWidth(TextState.font, ch);
}

// Reports the text to the hook, trace, watcher and event report before drawing it, whether or not
// any glyph follows. Null text still reaches the hook and the event report and sets the cursor's
// row, but draws nothing.
void DrawString(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text) {
  if (TextState.hook) TextState.hook(pane, x, y, table, text);
  if (ScreenTraceHook && text) TraceText(pane, x, y, table, text);
  if (gDrawWatcher && text) gDrawWatcher->text(pane, x, y, text);
  ReportDrawnText(pane, text);
  TextState.cursorY = static_cast<int16_t>(y);
  if (!text) return;
  const void* font = TextState.font;
  const int height = FontHeightOf(font);
  const bool fixed = TextState.fixedWidth != 0;
  const int cell = fixed ? FixedCellWidth() : 0;
  for (const char* p = text; *p; ++p) {
    const int c = static_cast<signed char>(*p);
    if (c == kLineBreak) {
      y += height;
      // A new line starts at the shared margin, not at the x the text began at.
      x = TextState.leftMargin;
      TextState.cursorY = static_cast<int16_t>(y);
      TextState.cursorX = static_cast<int16_t>(x);
      continue;
    }
    if (c < 32) continue;  // control characters and everything above 127
    const int width = GlyphWidth(font, c);
    // Centres a narrow glyph in its cell: 6 wide in a cell of 12 moves 3 to the right. A glyph
    // wider than W is not moved.
    const int move = fixed && width < cell ? (cell - width) / 2 : 0;
    // A background below 0 leaves the ground showing; otherwise it is filled row by row before the
    // glyph, which would be covered if drawn first.
    if (TextState.background >= 0 && width > 0)
      for (int row = 0; row < height; ++row)
        DrawLine(pane, x, y + row, x + width - 1, y + row, 0, TextState.background);
    DrawGlyph(pane, x + move, y, font, c, table);
    // Must advance as CharacterAdvance does, or TextWidth would no longer match what is drawn.
    x += fixed ? cell : width;
  }
  TextState.cursorX = static_cast<int16_t>(x);
}

void PrintWithColours(int x, int y, const uint8_t* table, const char* text) {
  DrawString(CurrentPaneHandle(), x, y, table, text);
}

void PrintNormal(int x, int y, const char* text) { PrintWithColours(x, y, TextColours[0], text); }

void PrintAt(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatShared(format, args);
  va_end(args);
  PrintNormal(x, y, TextFormatBuffer);
}

void PrintAtColoured(int x, int y, const uint8_t* table, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatShared(format, args);
  va_end(args);
  PrintWithColours(x, y, table, TextFormatBuffer);
}

void PrintCentredText(int x0, int y0, int x1, int y1, const char* text) {
  // A negative x0 is a fixed place, not an edge: -20 prints at x 20 and x1 is ignored. Otherwise
  // text 40 wide between 0 and 100 starts at 30. The y pair works the same way.
  const int x = x0 >= 0 ? (x0 + x1 - TextWidth(text)) / 2 : -x0;
  const int y = y0 >= 0 ? (y0 + y1 - FontHeightOf(TextState.font)) / 2 : -y0;
  PrintNormal(x, y, text);
}

void PrintCentred(int x0, int y0, int x1, int y1, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatShared(format, args);
  va_end(args);
  PrintCentredText(x0, y0, x1, y1, TextFormatBuffer);
}

void PrintAtCursor(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatShared(format, args);
  va_end(args);
  // DrawString moves the cursor past the text, so successive calls run on along the line.
  PrintNormal(TextState.cursorX, TextState.cursorY, TextFormatBuffer);
}

void SetTextCursor(int x, int y) {
  TextState.cursorX = static_cast<int16_t>(x);
  TextState.cursorY = static_cast<int16_t>(y);
}

void SetFont(const void* font) { TextState.font = font; }

int16_t TextWidth(const char* text) {
  if (!text) return 0;
  long width = 0;
  // Stops adding once the result's 16-bit limit is reached, and the width is then given as 32767.
  for (const char* p = text; *p && width < 32767; ++p) width += CharacterAdvance(static_cast<signed char>(*p));
  return static_cast<int16_t>(width < 32767 ? width : 32767);
}

int FontHeightOf(const void* font) { return font ? FontHeight(font) : 0; }

char* EditText(int pane, char* buffer, bool clear, int maxLength, int x, int y, const char* /*restore*/) {
  // Whether Enter or Esc ended the entry is dropped here; PromptText returns it.
  RunLineEditor(pane, buffer, nullptr, clear, maxLength, x, y);
  return buffer;
}

char* EditTextAtCursor(int pane, char* buffer, bool clear, int maxLength) {
  // The cursor is read once, before editing, so each redraw starts at the same place although
  // drawing moves the cursor.
  return EditText(pane, buffer, clear, maxLength, TextState.cursorX, TextState.cursorY, nullptr);
}

bool PromptText(int pane, char* buffer, const char* prompt, bool clear, int maxLength, int x, int y,
                const char* /*restore*/) {
  // A null prompt becomes an empty one, and the entry is still drawn after the separating space.
  return RunLineEditor(pane, buffer, prompt ? prompt : "", clear, maxLength, x, y);
}

int16_t AskNumber(int pane, const char* prompt) {
  int32_t value = 0;
  // Esc is reported as -9999 because 0 is an ordinary answer.
  if (!AskTyped(pane, prompt, &value)) return -9999;
  return static_cast<int16_t>(value);
}

// Esc and negative entries both give 0, and 70000 gives 65535.
uint16_t AskCount(int pane, const char* prompt) {
  int32_t value = 0;
  if (!AskTyped(pane, prompt, &value)) return 0;
  if (value < 0) return 0;
  if (value > 65535) return 65535;
  return static_cast<uint16_t>(value);
}

int16_t AskNumberWithDefault(int pane, const char* prompt, int16_t value) {
  return AskWithDefault(pane, prompt, value);
}

uint8_t AskByteWithDefault(int pane, const char* prompt, int16_t value) {
  const int16_t typed = AskWithDefault(pane, prompt, value);
  // Limits the answer before narrowing: 300 becomes 255, where a bare cast would make it 44.
  if (typed < 0) return 0;
  if (typed > 255) return 255;
  return static_cast<uint8_t>(typed);
}

int32_t TextToLong(const char* text) {
  if (!text) return 0;
  // Reads leading digits and stops at the first other character: "12ab" gives 12, "abc" gives 0.
  const long value = std::strtol(text, nullptr, 10);
  // Matters where long is wider than 32 bits; the cast alone would drop the upper bits.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}
