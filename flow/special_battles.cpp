/*
 * Draws the chance of a special battle between campaign battles and shows its interlude.
 * PickSpecialBattle draws a kind, lets the interlude hook ask the player, and then writes the
 * missions of both sides. The kind is kept twice, in gSpecialBattle for the running game and in
 * gScenario.SpecialBattleKind for the saved record, so the two have to change together.
 * SpecialBattleScreen draws the text and buttons and waits for one of the offered ids.
 */
#include "flow/special_battles.h"

#include <cstdio>

#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "core/data_files.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

namespace {

constexpr int kCaptionedButtonFrame = 8;

// Kinds 1 to 9 and 99 have an interlude; the screen and the text file name both ask here, so they
// accept the same kinds.
bool ShownKind(int kind) { return (kind >= 1 && kind <= 9) || kind == kSpecialCommanderLost; }

void DrawSpecialBattle(MenuRec* menu, int kind) {
  BeginFlowScreen("battle.shp");
  DrawBackdropShape("BIGLCD2.Shp");
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  char path[40];
  SpecialBattleTextFile(kind, path, sizeof path);
  SetFont(GameFonts[kFontSmall]);
  ShowTextFile(path, dx + 120, dy + 90, dx + 520, dy + 340, false, 0);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontLarge]);
  // The changed colour is meant for the title alone; ResetTextColours puts it back before the
  // buttons are drawn.
  TextColours[0][9] = 14;
  PrintAt(260, 50, "SPECIAL BATTLE");
  ResetTextColours();
  OpenMenu(menu, 0, 0, -1, "");
  const void* shapes = CurrentShapeSet();
  if (kind == kSpecialStrike) {
    AddPictureButton(menu, kSpecialContinue, 270, 390, shapes, kCaptionedButtonFrame, "Attack");
    AddHelpText(kSpecialContinue, "Attack now without refit");
    AddPictureButton(menu, kSpecialDecline, 270, 420, shapes, kCaptionedButtonFrame, "Don't attack");
    AddHelpText(kSpecialDecline, "Refit your forces");
  } else {
    AddPictureButton(menu, kSpecialContinue, 270, 420, shapes, kCaptionedButtonFrame, "Continue");
    AddHelpText(kSpecialContinue, "Fight the next battle");
  }
  AddActiveMenu(menu);
  FlipScreen();
}

}  // namespace


int SpecialBattleChance() {
  switch (gScenario.CampaignDifficulty) {
    case 1: return 12;
    case 2: return 15;
    default: return gScenario.CampaignDifficulty > 0 ? 10 : 0;
  }
}

bool PickSpecialBattle() {
  // A special battle has just been fought, so the next one is ordinary without any draw.
  if (gSpecialBattle > 0) {
    gSpecialBattle = 0;
    return false;
  }
  if (gScenario.CampaignDifficulty <= 0) {
    gSpecialBattle = 0;
    gScenario.SpecialBattleKind = 0;
    return false;
  }
  if (RandomBelow(100) < SpecialBattleChance()) {
    // A second draw splits the kinds: below 40 player 1 must hold, otherwise he may strike. At
    // difficulty 2 that makes about 6 holds and 9 strikes in 100 battles.
    gSpecialBattle = RandomBelow(100) < 40 ? kSpecialHold : kSpecialStrike;
    gScenario.SpecialBattleKind = static_cast<uint8_t>(gSpecialBattle);
    if (SpecialBattleInterlude(gSpecialBattle) == kSpecialDecline) {
      gSpecialBattle = 0;
      gScenario.SpecialBattleKind = 0;
      return false;
    }
  }
  gScenario.SpecialBattleKind = static_cast<uint8_t>(gSpecialBattle);
  if (gSpecialBattle == kSpecialHold) {
    gScenario.Mission[0] = kMissionDelay;
    gScenario.Mission[1] = kMissionAdvance;
    return true;
  }
  if (gSpecialBattle == kSpecialStrike) {
    gScenario.Mission[0] = kMissionAdvance;
    gScenario.Mission[1] = kMissionDelay;
    return true;
  }
  return false;
}

const char* SpecialBattleTextFile(int kind, char* buffer, int size) {
  if (size <= 0) return buffer;
  buffer[0] = '\0';
  // The precision pads to two digits, so kind 3 gives "scenarios/spec03.txt".
  if (ShownKind(kind)) std::snprintf(buffer, static_cast<size_t>(size), "scenarios/spec%.2d.txt", kind);
  return buffer;
}

int16_t SpecialBattleScreen(int kind) {
  if (!ShownKind(kind)) {
    SpecialBattleNotice = 0;
    gSpecialBattle = 0;
    return kSpecialContinue;
  }
  MenuRec menu;
  DrawSpecialBattle(&menu, kind);
  ResetInput();
  int hover = -1, id = -1;
  while (id != kSpecialContinue && !(id == kSpecialDecline && kind == kSpecialStrike)) id = PollScreen(&hover);
  ResetInput();
  CloseMenu(&menu);
  ClearActiveMenus();
  return static_cast<int16_t>(id);
}
