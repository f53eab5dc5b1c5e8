/*
 * Runs the PBEM security menu and the choice of human or computer for each side, and supplies the
 * drawing steps they share. A menu is made on gBattleMenu in a fixed order: DrawMenuFrame opens
 * it, the button helpers add items, ShowMenu makes it active and LeaveMenu closes it. Both loops
 * redraw the whole menu after an id that does not end them. PlayerControlScreen finishes in
 * LeavePlayerControl, which may set the scenario phase and run SecurityMenu for the first side.
 */
#include "screens/setup_menus.h"

#include <cstdio>
#include <cstring>

#include "flow/tables.h"
#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "forces/nation_tables.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_passwords.h"
#include "saves/slot_lists.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "screens/colour_schemes.h"
#include "shell/decor_pictures.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

constexpr int kMenuButtonFrame = 8;   // battle.shp: the captioned button
constexpr int kSmallButtonFrame = 258;  // battle.shp: the small text button
constexpr int kHumanToggleFrame = 6, kComputerToggleFrame = 7;
constexpr int kSameNationFlag = 100;  // NationPictureIndex: side 1 when both nations are one
constexpr MenuFrameRec kSecurityFrame = {"BATTLE.SHP", false, false, true};
constexpr MenuFrameRec kControlFrame = {"BATTLE.SHP", false, false, false};

}  // namespace

// The layout every battle menu shares: the backdrop, the title line with the
// side's nation, its flag and columns of decorative photos.
void DrawMenuFrame(int side, const MenuFrameRec& frame) {
  BeginFlowScreen(frame.shapeFile);
  DrawTiledBackground(0);
  DrawBackdropShape("BIGLCD2.Shp");
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(&gBattleMenu, 0, 0, -1, "");
  if (frame.titleLine) PrintCentred(250, 60, 390, 60, "%s Player", SideNationName(side));
  if (frame.flag) {
    // When both sides have the same nation, side 1 gets the kSameNationFlag picture at a slightly
    // different place, so the two players' menus still differ; side 0 keeps the nation's own flag.
    const bool sameNations = gScenario.Nation[0] == gScenario.Nation[1] && side == 1;
    const int nation = sameNations ? kSameNationFlag : gScenario.Nation[side];
    DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, CurrentShapeSet(),
                   NationPictureIndex(static_cast<int16_t>(nation), 1), sameNations ? 320 : 317, sameNations ? 95 : 85);
  }
  const int first = PickPictureRow();
  const int second = PickOtherPictureRow(first);
  if (frame.leftPictures) ShowPictureColumn(first, 50, 95);
  ShowPictureColumn(second, 430, 95);
  SetCurrentPane(kPaneWholeScreen);
}

// Caption and help go through "%s" so that a percent sign in them is printed and not read as a
// format. The picture is a frame number in the current shape set, so battle.shp has to be the set
// in use.
void AddMenuButton(int id, int x, int y, const char* caption, const char* help) {
  AddPictureButton(&gBattleMenu, id, x, y, CurrentShapeSet(), kMenuButtonFrame, "%s", caption);
  SetItemDrawHook(&gBattleMenu, id, SetColourScheme4);
  AddHelpText(id, "%s", help);
}

void ShowMenu() {
  AddActiveMenu(&gBattleMenu);
  SetFont(GameFonts[kFontSmall]);
  FlipScreen();
}

// "PASSWORD: " and a "*" for each character of the side's password field.
void PrintPasswordLine(int side, int x, int y) {
  char stars[kPasswordField];
  PasswordStars(side, stars);
  PrintAt(x, y, "PASSWORD: %s", stars);
}

void AddSmallMenuButton(int id, int x, int y, const char* caption) {
  AddPictureButton(&gBattleMenu, id, x, y, CurrentShapeSet(), kSmallButtonFrame, "%s", caption);
  SetItemDrawHook(&gBattleMenu, id, SetColourScheme4);
}

void LeaveMenu() {
  CloseMenu(&gBattleMenu);
  ClearActiveMenus();
  ResetInput();
  RestoreInfoLine();
}

namespace {

// --- Security menu --------------------------------------------------------------

void DrawSecurityMenu(int side) {
  DrawMenuFrame(side, kSecurityFrame);
  SetScreenName("SECURITY MENU");
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  PrintCentred(250, 70, 390, 70, "SECURITY MENU");
  PrintCentred(250, 86, 390, 86, "%s Player", SideNationName(side));
  AddMenuButton(kSecurityContinue, 270, 288, "Continue",
                side == 1 ? "Go to the Deployment Menu\n"
                          : "Press Continue then select one of the email save slots IF a SECURE PBEM game\n");
  AddMenuButton(kSecurityPassword, 270, 178, "Password",
                "Enter a Security Password (+ENTER) THEN press Continue for a SECURE PBEM game\n");
  const bool basic = gPBEMMode == kBasicPbemSecurity;
  // The security mode appears once the tournament word is set and player 1 has a password. Player
  // 2 sees it as plain text and cannot change it. Player 1 gets a button, but in a PBEM campaign
  // SecurityMenu answers it without changing the mode.
  if (gScenario.TournamentWordB != kTournamentUnset && PlayerHasPassword(0)) {
    if (side == 1) {
      PrintAt(260, 220, "%s", basic ? "Basic PBEM Security" : "Full  PBEM Security");
    } else if (gCampNum == kGamePbemCampaign) {
      AddMenuButton(kSecurityMode, 270, 220, "Basic Security\n", "PBEM Security Mode is BASIC in PBEM Campaigns\n");
    } else if (basic) {
      AddMenuButton(kSecurityMode, 270, 220, "Basic Security\n", "PBEM Security Mode is BASIC - press to change\n");
    } else {
      AddMenuButton(kSecurityMode, 270, 220, "Full Security\n", "PBEM Security Mode is FULL - press to change\n");
    }
  }
  // The corners include the layout offsets: with dx at 80 the pane spans 250 to 550. When no pane
  // can be had, the password line is left out.
  const int pane = AllocPane(dx + 170, dy + 400, dx + 470, dy + 414);
  if (pane >= 0) {
    FillPane(PaneTable[pane].pane, 0);
    SetCurrentPane(pane);
    PrintPasswordLine(side, 3, 1);
    FreePane(pane);
    // The pane just freed must not stay the current one.
    SetCurrentPane(kPaneWholeScreen);
  }
  ShowMenu();
}

void EnterPassword(int side) {
  // The flag, byte 24 for player 1 and 25 for player 2, is set when TypeNewPassword succeeds;
  // SecurityMenu clears it when it empties the password.
  if (TypeNewPassword(side, "Enter Password Now", false, 140)) gEmail[24 + side] = 1;
}

// Continue: false while player 1 has a password and player 2, who must then
// have one too, has none.
bool SecurityMayContinue(int side) {
  if (side != 1 || !PlayerHasPassword(0) || PlayerHasPassword(1)) return true;
  NoticeFor(" A Password is Required! ", 1500, 170, 400, 470, 414);
  return false;
}

// --- Player-control screen ---------------------------------------------------------

void DrawPlayerControl(int index) {
  // Bit 0 of the index is flipped for player 1 and bit 1 for player 2; the mask keeps the lookup
  // within four entries. PlayerControl is refreshed at each draw, so the value LeavePlayerControl
  // reads after Continue is that of the last screen shown.
  PlayerControl = ControlIndexToPlayerControl[index & 3];
  DrawMenuFrame(0, kControlFrame);
  SetScreenName("SET PLAYER CONTROL");
  const void* shapes = CurrentShapeSet();
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  PrintAt(67, 110, "SET PLAYER CONTROL");
  for (int side = 0; side < 2; ++side) {
    const int y = 186 + 100 * side;
    const bool computer = SideIsComputer[side] != 0;
    const int id = side == 0 ? kControlPlayer1 : kControlPlayer2;
    PrintAt(115, y - 16, "PLAYER %d", side + 1);
    // The nation's name stands above the flag and clear of the player's
    // label beside it.
    PrintAt(75, y - 17 - FontHeightOf(TextState.font), "%s", SideNationName(side));
    DrawShapeFrame(screen, shapes, NationPictureIndex(gScenario.Nation[side], 1), 75, y);
    DrawShapeFrame(screen, shapes, computer ? kComputerToggleFrame : kHumanToggleFrame, 130, y);
    AddAreaItem(&gBattleMenu, id, 130, y, 200, y + 28);
    // This changes the help text alone; PlayerControlScreen is what ignores the click in a
    // campaign.
    if (side == 1 && gCamp != 0 && computer)
      AddHelpText(id, "This Option is NOT AVAILABLE in Campaign Games");
    else
      AddHelpText(id, "%s %s", computer ? "Computer" : "Human", SideNationName(side));
  }
  AddMenuButton(kControlContinue, 447, 396, "Continue", "Continue with this Set Up");
  ShowMenu();
}

}  // namespace

// --- Security menu --------------------------------------------------------------

void SecurityMenu(int side) {
  const int s = side == 1 ? 1 : 0;
  // Player 2 without a tournament word must first get through the tournament password screen, and
  // failing there ends the menu. Otherwise the side's old password and its flag are wiped, so a
  // password has to be typed afresh. This happens even when the menu then ends because the sides
  // are not both human.
  if (gScenario.TournamentWordB == kTournamentUnset && s == 1) {
    if (!TournamentPasswordScreen(1)) return;
  } else {
    SetPlayerPassword(s, "");
    gEmail[24 + s] = 0;
  }
  if (PlayerControl != kControlBothHuman) return;
  int hover = -1;
  DrawSecurityMenu(s);
  for (bool done = false; !done;) {
    // Set again on each pass, so a PBEM campaign stays at basic security.
    if (gCampNum == kGamePbemCampaign) gPBEMMode = kBasicPbemSecurity;
    const int id = PollScreen(&hover);
    switch (id) {
      case kSecurityContinue:
        done = SecurityMayContinue(s);
        break;
      case kSecurityMode:
        if (gCampNum != kGamePbemCampaign) gPBEMMode = gPBEMMode == kBasicPbemSecurity ? 0 : kBasicPbemSecurity;
        break;
      case kSecurityPassword:
        EnterPassword(s);
        break;
      default:
        continue;
    }
    if (!done) DrawSecurityMenu(s);
  }
  LeaveMenu();
}

// --- Player-control screen ---------------------------------------------------------

int ControlIndexOf(int playerControl) {
  // The reverse lookup of the table. A value not found gives 2, the same index PlayerControlScreen
  // starts from: player 1 human, player 2 computer.
  for (int i = 0; i < 4; ++i)
    if (ControlIndexToPlayerControl[i] == playerControl) return i;
  return 2;
}

void LeavePlayerControl(int mode) {
  // The phase is changed only for two humans at turn 0. With mode -11 it becomes the handover
  // before SecurityMenu runs; if player 1 then has a password it is still the handover when
  // SaveGameList is called, and if not it moves on to side 0's turn. Other modes go to player 2's
  // buying.
  if (PlayerControl == kControlBothHuman && gScenario.CurrentTurn == 0) {
    if (mode == -11) {
      ScenarioForcesSet = 1;
      gScenario.Phase = kPhaseScenarioHandover;
      SecurityMenu(0);
      if (PlayerHasPassword(0)) {
        CountPbemEvent(CurrentPbemSlot, 0, 0, 0);
        SaveGameList(1);
      } else {
        gScenario.Phase = kPhaseSide0Turn;
      }
    } else {
      gScenario.Phase = kPhasePlayer2Buys;
      ScenarioForcesSet = 0;
    }
  } else {
    ScenarioForcesSet = 0;
  }
  KeepPlayerControl();
}

void PlayerControlScreen(int mode) {
  SeedRandomFromClock();
  int index = 2;
  if (gEmail[26]) {
    // The setting is stored low byte first: bytes 2 and 1 give 2 + 256 = 258.
    PlayerControl = static_cast<int16_t>(gEmail[0] | gEmail[1] << 8);
    index = ControlIndexOf(PlayerControl);
    SideIsComputer[0] = gEmail[2];
    SideIsComputer[1] = gEmail[3];
  } else {
    SideIsComputer[0] = 0;
    SideIsComputer[1] = 1;
  }
  int hover = -1;
  DrawPlayerControl(index);
  for (bool done = false; !done;) {
    const int id = PollScreen(&hover);
    switch (id) {
      case kControlPlayer1:
        // The index and SideIsComputer have to change together. From the default 2, a click on
        // player 1 gives 3, both computers; a click on player 2 then gives 1, with player 1 the
        // computer and player 2 human.
        index ^= 1;
        SideIsComputer[0] = SideIsComputer[0] ? 0 : 1;
        break;
      case kControlPlayer2:
        if (gCamp != 0) break;
        index ^= 2;
        SideIsComputer[1] = SideIsComputer[1] ? 0 : 1;
        break;
      case kControlContinue:
        done = true;
        break;
      default:
        continue;
    }
    if (!done) DrawPlayerControl(index);
  }
  LeaveMenu();
  LeavePlayerControl(mode);
}
