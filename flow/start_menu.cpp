// Until the battle flow exists, the start menu is a plain toolkit screen: the
// game's title, single battles (which lead to the purchase), the sections
// still to come as inert lines, and EXIT.
#include "flow/start_menu.h"

#include "flow/battle_flow.h"

#include "platform/window.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/startup.h"
#include "shell/startup_loading.h"
#include "shell/text.h"

namespace {

constexpr int kExitId = 1;
constexpr int kBattleId = 2;

// Panes are centred on larger screens, so positions are those of a 640 by
// 480 page.
void DrawStartMenu() {
  DrawTiledBackground(0);
  SetCurrentPane(kPaneWholeScreen);
  ClearHelpTexts();
  ClearActiveMenus();
  ButtonStyle = ButtonStyleRec{};
  ButtonStyle.on = 1;
  ButtonStyle.framed = 1;
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(&ScreenMenu, 220, 90, -1, "THE VARN WORKSHOP");
  ButtonStyle.framed = 0;
  SetFont(GameFonts[kFontSmall]);
  const char* sections[] = {"Single battles", "Scenarios", "Campaigns", "Play by e-mail", "Saved games"};
  AddItemAt(kBattleId, 250, 150, &ScreenMenu, "%s", sections[0]);
  AddHelpText(kBattleId, "Buy the forces of a single battle");
  for (int i = 1; i < 5; ++i) AddItemAt(-2 - i, 250, 150 + 22 * i, &ScreenMenu, "%s", sections[i]);
  ButtonStyle = ButtonStyleRec{};
  AddPictureButtonKey(&ScreenMenu, kExitId, 280, 300, MenuButtonShapes, 5, 'x', "EXIT");
  AddHelpText(kExitId, "Leave the game");
  BeginMenu(&ScreenMenu);
  FlipScreen();
}

}  // namespace

void StartMenu() {
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  DrawStartMenu();
  int shownHover = -1;
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id == kExitId || id == kEscapeId) break;
    if (id == kBattleId) {
      CloseMenu(&ScreenMenu);
      RunBattle();
      DefineCentredPanes(&dx, &dy);
      DrawStartMenu();
      continue;
    }
    // Items redraw themselves on the back buffer; show them when they change.
    if (MenuToolkit.hoveredId != shownHover || id >= 0) {
      shownHover = MenuToolkit.hoveredId;
      FlipScreen();
    }
  }
  CloseMenu(&ScreenMenu);
  LayoutScreen();
}
