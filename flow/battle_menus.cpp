/*
 * Shows the button menus a human side meets before deploying and before giving orders, and acts on
 * keys pressed while the battle plays by itself. Both menus follow one path: the side is reduced
 * to 0 or 1, the page is drawn, the password is checked, and then a loop polls for a button, acts
 * on it and redraws. They return 0 only for a failed password. A player who ends the game gets 1
 * as well, and the caller has to learn of it from BattleQuit and the turn number.
 * OrdersTurnFinished carries the answer of the orders screen back to the turn menu.
 */
#include "flow/battle_menus.h"

#include <cstdio>
#include <cstring>

#include "ai/artillery_planning.h"
#include "ai/auto_deploy.h"
#include "ai/computer_side.h"
#include "combat/combat_pacing.h"
#include "flow/battle_flow.h"
#include "flow/tables.h"
#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "forces/nation_tables.h"
#include "platform/window.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_passwords.h"
#include "saves/preferences.h"
#include "saves/slot_lists.h"
#include "screens/tables.h"
#include "screens/deploy_map.h"
#include "screens/preferences_screen.h"
#include "screens/colour_schemes.h"
#include "screens/orders_map.h"
#include "screens/victory_flags.h"
#include "shell/decor_pictures.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "core/hex_map.h"

namespace {

constexpr int kPasswordTries = 3;
const char* const kEmailSaveRefusal = "Email Games are auto-saved.  Press any key to continue playing...";

constexpr MenuFrameRec kTurnFrame = {"battle.shp", true, true, true};

// The side's player has three tries; false after the third wrong one.
bool PasswordPasses(int side) {
  for (int i = 0; i < kPasswordTries; ++i)
    if (CheckPlayerPassword(side)) return true;
  return false;
}

// The menu's first drawing, then the side's password when it has one, and
// the menu again with the password line; false (the menu closed) after three
// wrong answers.
bool FirstDrawing(int side, void (*draw)(int side, bool showPassword), bool* verified) {
  // Drawn without the password line first, so that the question appears over the finished page.
  // For a side without a password, verified stays false and later redraws leave the line out too.
  draw(side, false);
  *verified = false;
  if (!PlayerHasPassword(side)) return true;
  if (!PasswordPasses(side)) {
    // The callers return at once on false and never reach their own LeaveMenu, so the menu has to
    // be closed here.
    LeaveMenu();
    return false;
  }
  *verified = true;
  draw(side, true);
  return true;
}

// Both menus leave out the SAVE GAME button in a password game; the refusal covers the id arriving
// all the same.
void SaveFromMenu() {
  if (PasswordGame())
    NoticeUntilKey(kEmailSaveRefusal);
  else
    SaveGameList(0);
}

// The orders screen reports through OrdersTurnFinished, which nothing else
// clears: without this a finished turn would end every later turn menu at
// once.
void OpenOrdersScreen(int side) {
  OrdersTurnFinished = 0;
  OrdersMapScreen(side);
}

// EXIT GAME: true when the player answered yes and the battle is over.
// The question box stands at the foot of the page, below the menus' buttons,
// the password line and the notices, where it covers neither the heading nor
// a button.
constexpr int kMenuQuestionTop = 436;

// BattleQuit is cleared before the question, so a "no" leaves it at 0 whatever an earlier battle
// left there. After a "yes" TallyBattleEnd sees the 1 and skips both the count and the report.
bool AskToEndTheGame(const char* question) {
  BattleQuit = 0;
  if (!AskYesNo(question, kMenuQuestionTop)) return false;
  gSpecialBattle = 0;
  gScenario.CurrentTurn = kBattleOverTurn;
  BattleQuit = 1;
  return true;
}

// --- Turn menu ------------------------------------------------------------------

void DrawTurnMenu(int side, bool showPassword) {
  DrawMenuFrame(side, kTurnFrame);
  SetScreenName("TURN MENU");
  AddMenuButton(kTurnStart, 250, 144, "START TURN", "Go to Map - Give Orders to Units\n");
  // In a password game START TURN is the only button, so the turn can only go through StartTurn,
  // which makes the hand-over save before the orders open.
  if (!PasswordGame()) {
    AddMenuButton(kTurnSave, 250, 186, "SAVE GAME", "Save the Game in Progress\n");
    AddMenuButton(kTurnQuitOrders, 250, 228, "QUIT ORDERS", "End the Orders Phase - Go to the Execution Phase\n");
    AddMenuButton(kTurnExitGame, 250, 336, "EXIT GAME", "Exit the Game and go to the Start Menu\n");
  }
  if (showPassword) PrintPasswordLine(side, 270, 400);
  ShowMenu();
}

// START TURN: true when the orders screen finished the side's turn.
bool StartTurn(int side) {
  RestoreInfoLine();
  if (PasswordGame()) {
    // The counters are restored before this load is counted; the other way round the restored
    // values would replace the new count.
    RestorePbemCounters(CurrentPbemSlot);
    CountPbemEvent(CurrentPbemSlot, side, 1, 0);
    HandOverWithRetry(side, false);
  }
  OpenOrdersScreen(side);
  return OrdersTurnFinished != 0;
}

// --- Deployment menu ------------------------------------------------------------

void DrawDeployMenu(int side, bool showPassword) {
  DrawMenuFrame(side, kTurnFrame);
  SetScreenName("DEPLOYMENT MENU");
  // DeployMenu ignores this id in a user campaign as well, so the two tests must change together.
  if (gCampNum != kGameUserCampaign) AddMenuButton(kDeployAuto, 250, 108, "AUTO DEPLOY", "Your units will be deployed by the computer\n");
  AddMenuButton(kDeployHuman, 250, 150, "HUMAN DEPLOY", "Go to Map - Deploy Your Units\n");
  AddMenuButton(kDeployQuit, 250, 192, "QUIT DEPLOY", "Quit the Deploy Phase - Start the Game\n");
  if (!PasswordGame()) AddMenuButton(kDeploySave, 250, 234, "SAVE GAME", "Save the Game in Progress\n");
  AddMenuButton(kDeployExitGame, 250, 336, "EXIT GAME", "Exit the Game and go to the Start Menu\n");
  AddSmallMenuButton(kDeployMission, 240, 414, "Mission");
  AddHelpText(kDeployMission, "Show Mission Data");
  if (showPassword) PrintPasswordLine(side, 270, 400);
  ShowMenu();
}

void DeployByHand(int side) {
  RestoreInfoLine();
  DeployMapScreen(side);
}

// --- In-turn keys -------------------------------------------------------------------

void ToggleWord(int word) { gPref[word] = gPref[word] ? 0 : 1; }

// Puts the battle screen back after the preferences page has covered it. The layout comes first
// because the panes are filled and drawn afterwards. The view goes to the middle of the map, not
// to where it stood before.
void RebuildBattleScreen() {
  LayoutScreen();
  for (int pane : {kPaneMapView, kPaneRightPanel, kPaneMessage}) FillPane(PaneTable[pane].pane, 0);
  CentreView(gMaxX / 2, gMaxY / 2, false, ViewSide);
  DrawMissionPanel(ViewSide, gScenario.Mission[ViewSide == 1 ? 1 : 0]);
  DrawMinimap(ViewSide, true);
  UseShapeFile("newbut.shp");
  RestoreInfoLine();
}

// Steps through the levels 0 to 5 and from 5 back to 0. The middle hex is worked out before
// SetZoom, while origin and size still belong to the old level: origin column 10 with a width of
// 20 gives column 20, which stays in the centre.
void NextZoom() {
  const int level = MapViewState.zoomLevel + 1 > 5 ? 0 : MapViewState.zoomLevel + 1;
  const int col = MapViewState.originCol + MapViewState.width / 2;
  const int row = MapViewState.originRow + MapViewState.height / 2;
  SetZoom(level);
  CentreView(col, row, true, ViewSide);
}

}  // namespace

// --- Turn menu ------------------------------------------------------------------

uint8_t TurnMenu(int side) {
  // The side is used as an array index further on, so any value other than 1 is read as 0.
  const int s = side == 1 ? 1 : 0;
  ViewSide = static_cast<uint8_t>(s);
  ClearActiveMenus();
  KeepMusicPlaying();
  // This way out asks for no password and does not look at OrdersTurnFinished: the side's turn
  // counts as done when the orders screen closes.
  if ((PlayerControl == kControlSide0Computer || PlayerControl == kControlSide1Computer) &&
      gScenario.CurrentTurn > 1) {
    OpenOrdersScreen(s);
    return 1;
  }
  bool verified = false;
  if (!FirstDrawing(s, DrawTurnMenu, &verified)) return 0;
  int hover = -1;
  for (bool done = false; !done;) {
    const int id = PollScreen(&hover);
    switch (id) {
      case kTurnStart:
        done = StartTurn(s);
        break;
      case kTurnSave:
        SaveFromMenu();
        break;
      case kTurnQuitOrders:
        done = true;
        break;
      case kTurnExitGame:
        done = AskToEndTheGame("DO YOU REALLY WANT TO END THE GAME?  Y/N ");
        break;
      default:
        // Continues the polling loop, not just the switch, so a poll without a known button causes
        // no redraw.
        continue;
    }
    if (!done) DrawTurnMenu(s, verified);
  }
  LeaveMenu();
  ClearScreen(0);
  StopMusic();
  return 1;
}

// --- Deployment menu ------------------------------------------------------------

uint8_t DeployMenu(int side) {
  const int s = side == 1 ? 1 : 0;
  ViewSide = static_cast<uint8_t>(s);
  bool verified = false;
  if (!FirstDrawing(s, DrawDeployMenu, &verified)) return 0;
  int hover = -1;
  for (bool done = false; !done;) {
    const int id = PollScreen(&hover);
    switch (id) {
      case kDeployAuto:
        if (gCampNum == kGameUserCampaign) continue;
        // The map opens after the automatic placement so that the player can look at it and change
        // it. The menu then returns, and the phase ends only with QUIT DEPLOY or a confirmed EXIT
        // GAME.
        AutoDeploySide(s);
        DeployByHand(s);
        break;
      case kDeployHuman:
        DeployByHand(s);
        break;
      case kDeploySave:
        SaveFromMenu();
        break;
      case kDeployQuit:
        done = true;
        break;
      case kDeployExitGame:
        done = AskToEndTheGame("DO YOU REALLY WANT TO END THE GAME ? Y/N ");
        break;
      case kDeployMission:
        ShowBattleSummary(s);
        break;
      default:
        continue;
    }
    if (!done) DrawDeployMenu(s, verified);
  }
  LeaveMenu();
  return 1;
}

// --- In-turn keys -------------------------------------------------------------------

void HandleInTurnKey() {
  ServiceMessages();
  if (!InputState.lastKey) return;
  const int key = InputState.lastKey & 0xFF;
  // Cleared before the key is acted on, so one press works once and a key that arrives during the
  // action is not wiped afterwards.
  InputState.lastKey = 0;
  // Stays null for keys that announce nothing. The delay text's buffer is declared out here
  // because message still points into it after the switch.
  const char* message = nullptr;
  char delayText[24];
  switch (key) {
    case 'z':
      NextZoom();
      break;
    case 'u':
      SmokeShown = SmokeShown ? 0 : 1;
      break;
    case ']':
      ToggleWord(kPrefIdTags);
      break;
    case 'a':
      ToggleWord(kPrefAnimation);
      message = gPref[kPrefAnimation] ? "ANIMATIONS ON" : "Animations Off";
      break;
    case 's':
      ToggleWord(kPrefSound);
      // Music is set to the new sound value, not toggled, so the two agree after this key even if
      // they differed before.
      gPref[kPrefMusic] = gPref[kPrefSound];
      message = gPref[kPrefSound] ? "SOUND ON" : "Sound Off";
      break;
    case 'm':
      SmoothMoveOn = SmoothMoveOn ? 0 : 1;
      message = SmoothMoveOn ? "SMOOTH MOVE ON" : "Smooth Move Off";
      break;
    case 'p':
      PreferencesScreen(0, 0);
      RebuildBattleScreen();
      break;
    case 'o':
      ShowVictoryFlags(1, 1);
      break;
    case 'y':
    case ',':
      // Runs through 0 to 4 and starts again: 3 becomes 4, and 4 becomes 0.
      gPref[kPrefDelay] = static_cast<int16_t>(gPref[kPrefDelay] + 1 > 4 ? 0 : gPref[kPrefDelay] + 1);
      std::snprintf(delayText, sizeof delayText, "Delay Length %d", gPref[kPrefDelay]);
      message = delayText;
      break;
    case '[':
      // Only switches the word on; pressing the key again does not switch it off.
      gPref[kPrefFastArt] = 1;
      break;
    default:
      // Any key without a case of its own asks the automatic play to stop, so giving a key a new
      // meaning here takes it away from that use.
      AutoPlayInterrupt = 1;
      break;
  }
  if (!message) return;
  ClearMessagePane();
  PrintAt(18, 4, "%s", message);
  UpdateScreen();
  BattleSpeedPause();
}
