/*
 * Runs the nation choice as a loop that redraws the whole screen after each pick. A click on a
 * flag writes its code straight into gScenario.Nation, and the rebuild that follows reads that
 * byte back for the current flag and the help texts, so the scenario record itself holds the
 * choice while the screen is open. EXIT puts back the byte saved before the loop; CONTINUE lets
 * the last pick stand.
 */
#include "screens/nation_pick.h"
#include "screens/tables.h"

#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "screens/change_units.h"
#include "forces/nation_tables.h"
#include "oobfiles/unit_names.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/colour_schemes.h"
#include "core/hex_geometry.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

void BuildNationPick(int side) {
  BeginFlowScreen("BATTLE.SHP");
  SetScreenName("PLAYER NATIONALITY");
  BeginMenu(&gNationPickMenu);
  const void* shapes = CurrentShapeSet();
  DrawBackdropShape("BIGLCD2.SHP");
  OpenMenu(&gNationPickMenu, 110, 330, -1, "");
  FillPane(PaneTable[kPaneInfoLine].pane, 0);
  InfoLineState.lastMouseX = -1;
  InfoLineState.helpId = -1;
  AddNationFlagGrid(&gNationPickMenu, shapes);

  const int current = gScenario.Nation[side];
  AddPictureButton(&gNationPickMenu, kNationPickCurrentFlag, 299, 350, shapes,
                   NationPictureIndex(static_cast<int16_t>(current), 1), "%s", "");
  SetFont(GameFonts[kFontLarge]);
  TextColours[0][9] = 242;
  PrintCentred(300, 330, 340, 330, "PLAYER NATIONALITY");
  ResetTextColours();
  AddHelpText(kNationPickCurrentFlag, "Player %d nationality is %s", side + 1, NationShortName(current));
  AddPictureButton(&gNationPickMenu, kNationPickExit, 457, 360, shapes, 8, "EXIT");
  SetItemDrawHook(&gNationPickMenu, kNationPickExit, SetColourScheme1);
  AddPictureButton(&gNationPickMenu, kNationPickContinue, 457, 405, shapes, 8, "CONTINUE");
  SetItemDrawHook(&gNationPickMenu, kNationPickContinue, SetColourScheme1);
  AddHelpText(kNationPickExit, "Cancel this selection");
  AddHelpText(kNationPickContinue, "Pick natonality %s", NationShortName(current));
  SetFont(GameFonts[kFontSmall]);
}

}  // namespace

void AddNationFlagGrid(MenuRec* menu, const void* shapes) {
  const bool inSpan = DateInRange(1, 46, 12, 120);
  for (int id = kFirstFlagId; id <= kLastFlagId; ++id) {
    const int code = NationGridCode(id);
    int x = 0, y = 0;
    // NationGridCell has to come before the button call, since it fills the x and y that the
    // button is placed at.
    if (inSpan && NationGridCell(code, &x, &y) && NationFlagShownAtDate(code))
      AddPictureButton(menu, id, x, y, shapes, NationPictureIndex(static_cast<int16_t>(code), 1), "%s", "");
    // Set outside the test above, so an id whose flag is not shown still gets its text; id 2 reads
    // entry 0 and id 93 entry 91.
    AddHelpText(id, "%s", NationGridHelp[id - kFirstFlagId]);
  }
}

int NationPickScreen(int16_t side) {
  // A side other than 1 counts as side 0, which keeps the index into Nation at 0 or 1.
  const int s = side == 1 ? 1 : 0;
  ClearActiveMenus();
  TypeButtonLinks.attach = 0;
  TypeButtonLinks.dataSheet = 0;
  const uint8_t atEntry = gScenario.Nation[s];
  ResetInput();
  bool rebuild = true, leave = false, cancel = false;
  while (!leave) {
    ServiceMessages();
    SleepMs(5);
    if (rebuild) {
      BuildNationPick(s);
      UpdatePane(kPaneWholeScreen);
      rebuild = false;
    }
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id >= kFirstFlagId && id <= kLastFlagId) {
      // Stored at once rather than on CONTINUE, because BuildNationPick takes the current nation
      // from the record. Id 3 stores code 1, id 2 stores code 44.
      gScenario.Nation[s] = static_cast<uint8_t>(NationGridCode(id));
      rebuild = true;
    } else if (id == kNationPickExit) {
      cancel = leave = true;
    } else if (id == kNationPickContinue) {
      leave = true;
    }
    FlipScreen();
  }
  if (cancel) gScenario.Nation[s] = atEntry;
  CloseMenu(&gNationPickMenu);
  ResetInput();
  ClearActiveMenus();
  SetCurrentPane(kPaneWholeScreen);
  return gScenario.Nation[s];
}
