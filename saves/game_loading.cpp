#include "saves/game_loading.h"

#include <algorithm>
#include <string>
#include <vector>

#include "saves/save_container.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "forces/figure_sets.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

// The failure box: 260 by 14 over the screen's title for one line; a reason
// below it widens the box, up to the page, and adds lines as it needs.
constexpr int kBoxX0 = 190, kBoxY0 = 41, kBoxWidth = 260, kLineHeight = 14;
constexpr int kPageWidth = 640, kWidestBox = 600, kMargin = 12, kMostLines = 4;

bool Loaded(bool ok) {
  if (ok)
    SetSideFigureSets();
  else
    ShowLoadFailureBox();
  return ok;
}

// The text broken at blanks into lines no wider than width pixels in the
// current font (a word wider than that stands alone); at most kMostLines.
std::vector<std::string> WrappedLines(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t p = 0;
  while (p < text.size() && lines.size() < kMostLines) {
    const size_t blank = text.find(' ', p);
    const std::string word = text.substr(p, blank == std::string::npos ? std::string::npos : blank - p);
    p = blank == std::string::npos ? text.size() : blank + 1;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(longer.c_str()) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty() && lines.size() < kMostLines) lines.push_back(line);
  return lines;
}

void ShowFailureLines(const std::vector<std::string>& lines, bool untilKey) {
  int width = kBoxWidth;
  for (const std::string& line : lines) width = std::max(width, TextWidth(line.c_str()) + kMargin);
  width = std::min(width, kWidestBox);
  // The one-line box keeps its place; a wider one stands centred on the page.
  const int x0 = width == kBoxWidth ? kBoxX0 : (kPageWidth - width) / 2;
  const int height = kLineHeight * static_cast<int>(std::max<size_t>(lines.size(), 1));
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + x0, dy + kBoxY0, dx + x0 + width, dy + kBoxY0 + height);
  if (pane < 0) return;
  const int oldPane = TextState.pane;
  FillPane(PaneTable[pane].pane, 15);
  FramePane(pane, 14);
  SetCurrentPane(pane);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int y = kLineHeight * static_cast<int>(i);
    PrintCentredText(0, y, width, y + kLineHeight, lines[i].c_str());
  }
  UpdateScreen();
  // With screen updates off (work on the tables without a window) nothing
  // waits, as the other notices do.
  if (untilKey && ScreenUpdatesOn)
    WaitForKey();
  else
    WaitForInput(1000);
  FreePane(pane);
  SetCurrentPane(oldPane);
}

// The headline, and below it why the container gave up, when it said.
void ShowFailureWithReason(const char* headline, bool untilKey) {
  std::vector<std::string> lines{headline};
  for (const std::string& line : WrappedLines(SaveFileError(), kWidestBox - kMargin)) lines.push_back(line);
  ShowFailureLines(lines, untilKey);
}

}  // namespace

bool LoadSavedGame(int slot, int pbem) {
  ResetInput();
  SeedRandomFromClock();
  if (pbem) return Loaded(ReadSaveFile(kSaveKindPbem, slot, 0, &PbemBlockList));
  return Loaded(ReadSaveFile(kSaveKindGame, slot, 0, &SavedGameBlockList));
}

bool LoadScenarioForPlay(int slot) {
  ResetInput();
  return Loaded(ReadSaveFile(kSaveKindScenario, slot, 0, &DefaultBlockList));
}

bool LoadTournamentScenario(int slot) {
  ResetInput();
  return Loaded(ReadSaveFile(kSaveKindTournament, slot, 0, &DefaultBlockList));
}

void ShowLoadFailureBox() { ShowFailureWithReason("Save game failed to load !!!", false); }

void ShowSaveFailureBox() {
  if (!SaveRefusalShown()) ShowFailureWithReason("File save failed !!!", true);
}

void ShowFailureBox(const char* text, bool untilKey) { ShowFailureLines({text}, untilKey); }
