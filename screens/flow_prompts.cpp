#include "screens/flow_prompts.h"

#include <cstring>
#include <string>

#include "core/data_files.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

constexpr int kBoxX0 = 190, kBoxY0 = 41, kBoxX1 = 450, kBoxY1 = 55;
// Notices are longer than questions.
constexpr int kNoticeX0 = 100, kNoticeX1 = 540;

// A framed box on a pane of its own; -1 when no pane is free.
int OpenBox(int x0, int y0, int x1, int y1) {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + x0, dy + y0, dx + x1, dy + y1);
  if (pane < 0) return -1;
  FillPane(PaneTable[pane].pane, 12);
  FramePane(pane, 14);
  return pane;
}

// Shows the box, waits for a key and frees the box; the key pressed, 0 for
// a click.
int WaitAndClose(int pane, int oldPane) {
  UpdateScreen();
  WaitForKey();
  const int key = InputState.lastKey & 0xFF;
  InputState.lastKey = 0;
  FreePane(pane);
  SetCurrentPane(oldPane);
  return key;
}

// The text centred in the box, then the key waited for.
int BoxAndKey(int pane, const char* text) {
  const int oldPane = TextState.pane;
  SetCurrentPane(pane);
  PrintCentredText(0, 0, PaneTable[pane].x1 - PaneTable[pane].x0, PaneTable[pane].y1 - PaneTable[pane].y0, text);
  return WaitAndClose(pane, oldPane);
}

}  // namespace

void BeginFlowScreen(const char* shapeFile) {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  ClearHelpTexts();
  UseShapeFile(shapeFile);
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
}

bool AskYesNo(const char* question, int top) {
  const int pane = OpenBox(kBoxX0, top, kBoxX1, top + kBoxY1 - kBoxY0);
  if (pane < 0) return false;
  const int key = BoxAndKey(pane, question);
  return key == 'y' || key == 'Y';
}

void NoticeUntilKey(const char* text) {
  // One line of the box for each line of the text; a closing line break
  // adds none.
  std::string lines[4];
  int count = 0;
  for (const char* p = text; *p && count < 4; ++count) {
    const char* end = std::strchr(p, '\n');
    lines[count].assign(p, end ? static_cast<size_t>(end - p) : std::strlen(p));
    p = end ? end + 1 : p + std::strlen(p);
  }
  if (count == 0) count = 1;
  const int pane = OpenBox(kNoticeX0, kBoxY0, kNoticeX1, kBoxY0 + 14 * count);
  if (pane < 0) return;
  const int oldPane = TextState.pane;
  SetCurrentPane(pane);
  for (int i = 0; i < count; ++i) PrintCentredText(0, 14 * i, kNoticeX1 - kNoticeX0, 14 * i + 14, lines[i].c_str());
  WaitAndClose(pane, oldPane);
}

void NoticeFor(const char* text, uint32_t ms, int x0, int y0, int x1, int y1) {
  const int pane = OpenBox(x0, y0, x1, y1);
  if (pane < 0) return;
  const int oldPane = TextState.pane;
  SetCurrentPane(pane);
  PrintCentredText(0, 0, x1 - x0, y1 - y0, text);
  UpdateScreen();
  WaitMs(ms);
  FreePane(pane);
  SetCurrentPane(oldPane);
}

bool AskRetryFailedSave(const char* why) {
  // The reason has a line of its own: the container's reasons name the file
  // and that the previous one is kept, which one line with the question
  // would cut off.
  const int pane = OpenBox(30, kBoxY0, 610, kBoxY0 + 44);
  if (pane < 0) return false;
  const int oldPane = TextState.pane;
  SetCurrentPane(pane);
  PrintAt(6, 2, "The game was not saved:");
  PrintAt(6, 16, "%.90s", why && *why ? why : "the file could not be written");
  PrintAt(6, 30, "Try to save it again? Y/N ");
  const int key = WaitAndClose(pane, oldPane);
  return key == 'y' || key == 'Y';
}
