// The text page viewer: word wrapping of a whole file into the lines of one
// page, each printed centred in the box.
#include "shell/text_viewer.h"

#include <algorithm>
#include <cstdio>

#include "platform/gamepath.h"
#include "platform/window.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "shell/text.h"

namespace {

constexpr int kViewerPane = kPanePictureBox;

// The file's first bytes, at most kTextFileLimit of them, in pool memory;
// nullptr when nothing can be read. Reading what is there rather than what
// the size promised keeps a file that changes meanwhile from overrunning.
uint8_t* LoadTextPage(const char* path, int32_t* size) {
  if (!path) return nullptr;
  const int32_t whole = FileSize(path);
  if (whole <= 0) return nullptr;
  const uint32_t wanted = static_cast<uint32_t>(std::min(whole, kTextFileLimit));
  auto* data = static_cast<uint8_t*>(PoolAlloc(wanted));
  if (!data) return nullptr;
  size_t got = 0;
  if (FILE* f = OpenGameFile(path, "rb")) {
    got = std::fread(data, 1, wanted, f);
    std::fclose(f);
  }
  if (got == 0) {
    PoolFree(data);
    return nullptr;
  }
  *size = static_cast<int32_t>(got);
  return data;
}

bool Separates(uint8_t c) { return c <= 32; }

// One line of the page, built from *p on, which it leaves where the next
// line starts.
struct LineBuilder {
  const uint8_t* text;
  int32_t size;
  int boxWidth;
  char line[kTextLineBuffer];

  void Build(int32_t* p) {
    int n = 0;      // characters stored
    int width = 0;  // their width in the current font
    // At or above 0: the word being stored starts there; below 0: the last
    // character stored is a separating space at -mark.
    int mark = 0;
    bool lineEnd = false;  // "*" ended the line, whatever the width
    constexpr int kRoom = kTextLineBuffer - 1;
    while (*p < size && width < boxWidth && !lineEnd && n < kRoom) {
      const uint8_t c = text[(*p)++];
      if (c == '*') {
        lineEnd = true;
      } else if (!Separates(c)) {
        char shown = static_cast<char>(c);
        if (c == '_' || (c == '.' && n > 0 && line[n - 1] == '.')) shown = ' ';
        line[n] = shown;
        width += CharacterAdvance(static_cast<uint8_t>(shown));
        if (mark < 0) mark = n;
        ++n;
      } else if (n > 0 && mark >= 0) {
        line[n] = ' ';
        width += CharacterAdvance(' ');
        mark = -n;
        ++n;
      }
    }
    // Only a line that ran out of room pushes its unfinished last word on to
    // the next line; one ended by "*" or by the end of the file keeps it. A
    // first word too wide for the box stays on its line.
    const bool overflowed = !lineEnd && (width >= boxWidth || (n == kRoom && *p < size));
    if (overflowed && mark > 0) {
      *p -= n - mark;
      n = mark;
    }
    line[n] = '\0';
  }
};

}  // namespace

int32_t ShowTextFile(const char* path, int x0, int y0, int x1, int y1, bool update, int32_t start) {
  int32_t size = 0;
  uint8_t* text = LoadTextPage(path, &size);
  if (!text) return -1;
  const int16_t savedPane = TextState.pane;
  SetCurrentPane(kViewerPane);
  DefinePane(kViewerPane, x0, y0, x1 + 1, y1 + 1);
  const int height = FontHeightOf(TextState.font);

  LineBuilder builder{text, size, x1 - x0 + 1, {}};
  int32_t p = std::max<int32_t>(start, 0);
  int y = y0;
  while (p < size && y + height < y1) {
    builder.Build(&p);
    const int top = y - y0;
    PrintCentredText(1, top, x1 - x0, top + height, builder.line);
    y += height + 1;
  }
  // Separators left before the next word are dropped by the next page
  // anyway; skipping them here makes the position that of the word itself.
  while (p < size && Separates(text[p])) ++p;
  const int32_t next = p >= size ? kTextFileEnd : p;

  if (update) UpdatePane(kPanePictureBox);
  SetCurrentPane(savedPane);
  PoolFree(text);
  return next;
}
