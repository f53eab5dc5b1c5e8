/*
 * Chooses a text file for a battle result or a campaign node and pages through it until the player
 * leaves. The public screens build a path, make sure that the file has content and pass a
 * TextPageSpec to RunTextPages, which polls for input and lets DrawTextPage rebuild the whole
 * screen at each page turn. ShowTextFile reports where the following page starts; these positions
 * are stacked as the player goes forward, since they are the only way back to an earlier page.
 */
#include "saves/outcome_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/data_files.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

namespace {

// The order matters: RunTextPages takes any id from kCaptionId up as leaving, so the page ids must
// stay below it and kEscapeId must not.
enum TextPageId : int {
  kPreviousPageId = 1,
  kNextPageId = 2,
  kCaptionId = 3,
  kExitPageId = kEscapeId,
};

constexpr int kPageStack = 30;  // page starts kept; so 29 pages can be turned
// menubut1.shp frames.
constexpr int kPreviousPageFrame = 25, kNextPageFrame = 30, kCaptionFrame = 20;
constexpr int kPreviousArrowFrame = 45, kNextArrowFrame = 46;

// What differs between the two screens.
struct TextPageSpec {
  std::string path;
  int x0, y0, x1, y1;  // the text box, centred layout
  const char* caption;
  int captionX, captionY;
  bool exitAllowed;
  // Called before the text and buttons are drawn. It also loads the shape set that the buttons use
  // when buttonsFromCurrentSet is true.
  void (*drawBackground)();
  // The arrows and buttons come from the current shape set the background
  // chose rather than menubut1.shp.
  bool buttonsFromCurrentSet = false;
};

void DrawOutcomeBackground() {
  UseShapeFile("battle.shp");
  DrawTiledBackground(0);
  DrawBackdropShape("biglcd.shp");
}

void DrawUserCampaignTextBackground() {
  UseShapeFile("zuvopen.shp");
  DrawTiledBackground(0);
  DrawBackdropShape("biglcd.shp");
}

void DrawCampaignTextBackground() {
  // The shape file comes first, because both frames below are taken from CurrentShapeSet.
  UseShapeFile("battle.shp");
  DrawTiledBackground(0);
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, CurrentShapeSet(), 287, 0, 0);
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, CurrentShapeSet(), 286, 50, 30);
}

// The page starting at `at`, its buttons and the background; the position
// where the next page starts.
int32_t DrawTextPage(MenuRec* menu, const TextPageSpec& spec, int32_t at, bool earlierPage) {
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("SCENARIO TEXT");
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  spec.drawBackground();
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  SetFont(GameFonts[kFontSmall]);
  // The box is given in the centred layout, so the offsets from DefineCentredPanes are added to
  // each corner.
  const int32_t next = ShowTextFile(spec.path.c_str(), dx + spec.x0, dy + spec.y0, dx + spec.x1, dy + spec.y1, false, at);
  // Set again so that the arrows and buttons go to the whole screen whatever pane ShowTextFile
  // left current.
  SetCurrentPane(kPaneWholeScreen);
  OpenMenu(menu, 0, 0, -1, "");
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  const void* buttons = spec.buttonsFromCurrentSet ? CurrentShapeSet() : MenuButtonShapes;
  if (earlierPage) {
    DrawShapeFrame(screen, buttons, kPreviousArrowFrame, 594, 451);
    AddPictureButton(menu, kPreviousPageId, 590, 430, buttons, kPreviousPageFrame, "%s", "");
  }
  // A negative position or kTextFileEnd means that no page follows, so the next-page button is
  // left out.
  if (next >= 0 && next != kTextFileEnd) {
    DrawShapeFrame(screen, buttons, kNextArrowFrame, 594, 442);
    AddPictureButton(menu, kNextPageId, 590, 450, buttons, kNextPageFrame, "%s", "");
  }
  AddPictureButton(menu, kCaptionId, spec.captionX, spec.captionY, buttons, kCaptionFrame, "%s", spec.caption);
  if (spec.exitAllowed)
    AddPictureButton(menu, kExitPageId, spec.captionX, spec.captionY + 14, buttons, kCaptionFrame, "Exit");
  AddActiveMenu(menu);
  FlipScreen();
  return next;
}

bool RunTextPages(const TextPageSpec& spec) {
  ClearActiveMenus();
  StopPaletteCycling();
  SelectCursor(MouseShapes, 0);
  MenuRec menu;
  // Entry 0 is the start of the file. If the first page reports 1800 as the next start, turning
  // the page stores 1800 in entry 1, and going back redraws from entry 0.
  int32_t starts[kPageStack] = {0};
  int page = 0;
  bool result = false;
  int32_t next = DrawTextPage(&menu, spec, starts[page], false);
  int hover = -1;
  for (;;) {
    const int id = PollScreen(&hover);
    if (id == kPreviousPageId && page > 0) {
      --page;
    } else if (id == kNextPageId && next >= 0 && next != kTextFileEnd && page < kPageStack - 1) {
      // Replaces a start left from an earlier visit to this page. The test above keeps the index
      // at 29 or less, inside the array.
      starts[++page] = next;
    } else if (id >= kCaptionId) {
      // Leaving by anything but the caption button gives false, even where no "Exit" button is
      // shown.
      result = id == kCaptionId;
      break;
    } else {
      continue;
    }
    // The new page brings its own next start, which the following page turn depends on.
    next = DrawTextPage(&menu, spec, starts[page], page > 0);
  }
  ResetInput();
  CloseMenu(&menu);
  ClearActiveMenus();
  UpdatePane(kPaneWholeScreen);
  return result;
}

}  // namespace

std::string OutcomeTextFile(int number) {
  static const char* const kNames[] = {"scendd", "scenmd", "scendrw", "scenmv", "scendv"};
  // Checked before the table is indexed; 1003, for example, becomes index 2 and names scendrw.txt.
  if (number < kOutcomeDecisiveDefeat || number > kOutcomeDecisiveVictory) return {};
  return std::string("scenarios/") + kNames[number - kOutcomeDecisiveDefeat] + ".txt";
}

std::string CampaignBattleTextFile(int a, int b, int index) {
  static const char* const kSuffixes[] = {"in", "lo", "mv", "dv"};
  // The second modulo brings a negative remainder back into 0..255: a of -70 gives -6 and then
  // 250. With a 1, b 2 and index 0 the name is campaigns/campABin.txt.
  const unsigned char first = static_cast<unsigned char>(((64 + a) % 256 + 256) % 256);
  const unsigned char second = static_cast<unsigned char>(((64 + b) % 256 + 256) % 256);
  if (index < 0 || index > 3 || !std::isalnum(first) || !std::isalnum(second)) return {};
  char name[40];
  std::snprintf(name, sizeof name, "campaigns/camp%c%c%s.txt", first, second, kSuffixes[index]);
  return name;
}

bool ScenarioTextScreen(int number) {
  const std::string path = OutcomeTextFile(number);
  if (path.empty() || DataFileSize(path.c_str()) <= 0) return true;
  return RunTextPages({path, 40, 80, 600, 450, "Go On", 150, 422, false, DrawOutcomeBackground});
}

bool CampaignBattleTextScreen(int a, int b, int index, const char* caption, bool exitAllowed) {
  const std::string path = CampaignBattleTextFile(a, b, index);
  if (path.empty() || DataFileSize(path.c_str()) <= 0) return !exitAllowed;
  return RunTextPages({path, 480, 40, 600, 450, caption, 294, 422, exitAllowed, DrawCampaignTextBackground});
}

std::string CampaignTextFileName(int number, int node, int kind) {
  static const char* const kLetters[] = {"a", "b", "c", "d", "e", "i"};
  // Keeps the index inside the six letters. Number 7, node 12 and kind 5 give
  // campaigns/U007i012.txt.
  kind = std::clamp(kind, static_cast<int>(kCampaignTextFirstResult), static_cast<int>(kCampaignTextIntroduction));
  char name[48];
  std::snprintf(name, sizeof name, "campaigns/U%.3d%s%.3d.txt", number, kLetters[kind], node);
  return name;
}

std::string CampaignTextToShow(int number, int node, int kind) {
  kind = std::clamp(kind, static_cast<int>(kCampaignTextFirstResult), static_cast<int>(kCampaignTextIntroduction));
  std::string path = CampaignTextFileName(number, node, kind);
  if (DataFileSize(path.c_str()) > 0) return path;
  if (kind == kCampaignTextIntroduction) return {};
  // The clamp above keeps this sum within the outcome numbers: kind 3 gives 1004, the marginal
  // victory text.
  path = OutcomeTextFile(kOutcomeDecisiveDefeat + kind);
  return DataFileSize(path.c_str()) > 0 ? path : std::string();
}

bool ShowCampaignText(int number, int node, int kind, const char* buttonCaption, bool withExit) {
  StopPaletteCycling();
  ClearActiveMenus();
  const std::string path = CampaignTextToShow(number, node, kind);
  if (path.empty()) return true;
  TextPageSpec spec{path, 40, 40, 580, 400, buttonCaption, 294, 422, withExit, DrawUserCampaignTextBackground};
  spec.buttonsFromCurrentSet = true;
  // Esc makes RunTextPages return false; without an "Exit" button that still counts as going on.
  return RunTextPages(spec) || !withExit;
}
