// Until the full help screen with its topic buttons exists, a help topic is
// shown page by page from "game data/text/help%3.3d.txt" in the help box,
// with MORE while text follows and EXIT.
#include "screens/help_screen.h"

#include <cstdio>

#include "platform/window.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/startup_loading.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

namespace {

constexpr int kMoreId = 701;
constexpr int kBeginningId = 700;
constexpr int kExitId = 702;

const char* const kTitles[] = {"QXZUV HELP", "PBEM HELP", "GAME HELP", "DEPLOYMENT HELP", "EDITOR HELP",
                               "MAP GENERATOR HELP"};
constexpr int kTitleX[] = {477, 477, 477, 450, 472, 436};

}  // namespace

void HelpScreen(int16_t topic) {
  if (topic < 0 || topic > 5) topic = 0;
  char path[64];
  std::snprintf(path, sizeof path, "game data/text/help%3.3d.txt", topic);
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  ResetInput();
  ClearHelpTexts();
  int32_t page = 0, nextPage = -1;
  bool redraw = true;
  MenuRec menu;
  for (;;) {
    if (redraw) {
      redraw = false;
      ClearActiveMenus();
      DrawTiledBackground(0);
      DrawBackdropShape("BIGLCD2.Shp");
      SetCurrentPane(kPaneWholeScreen);
      SetInfoLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
      ButtonStyle = ButtonStyleRec{};
      SetFont(GameFonts[kFontLarge]);
      OpenMenu(&menu, 110, 330, -1, "");
      PrintAtColoured(kTitleX[topic], 45, TextColours[3], "%s", kTitles[topic]);
      SetFont(GameFonts[kFontSmall]);
      nextPage = ShowTextFile(path, 40 + dx, 40 + dy, 430 + dx, 420 + dy, false, page);
      SetCurrentPane(kPaneWholeScreen);
      if (nextPage < 0) PrintAt(60, 60, "The help text cannot be read.");
      if (page > 0) AddPictureButtonKey(&menu, kBeginningId, 55, 440, MenuButtonShapes, 20, 'b', "BEGINNING");
      if (nextPage >= 0 && nextPage != kTextFileEnd)
        AddPictureButtonKey(&menu, kMoreId, 250, 440, MenuButtonShapes, 20, 'm', "MORE");
      AddPictureButtonKey(&menu, kExitId, 450, 440, MenuButtonShapes, 20, 'x', "EXIT");
      AddHelpText(kBeginningId, "Show text from the start");
      AddHelpText(kMoreId, "Show more text");
      AddHelpText(kExitId, "Leave the help screen");
      BeginMenu(&menu);
      FlipScreen();
    }
    ServiceMessages();
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id == kExitId || id == kEscapeId) break;
    if (id == kMoreId && nextPage >= 0 && nextPage != kTextFileEnd) {
      page = nextPage;
      redraw = true;
    } else if (id == kBeginningId) {
      page = 0;
      redraw = true;
    }
    if (id >= 0 || MenuToolkit.hoveredId >= 0) FlipScreen();
  }
  CloseMenu(&menu);
  ClearActiveMenus();
  LayoutScreen();
}
