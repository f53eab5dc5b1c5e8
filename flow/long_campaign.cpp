/*
 * Runs a chain of battles between player 1 and the computer, with gScenario.Phase holding the
 * position within the current battle. RunLongCampaign calls PlayLongBattle for set-up, deployments
 * and turns, then tallies the result, offers the save list and settles the force, which puts the
 * phase back to 0 for the next battle. Each stage tests the phase first, so a game entered midway
 * picks up at its own stage. CurrentTurn above 98 is the shared signal that a battle was left, and
 * a Year of 121 or more ends the loop. A game without CampaignStarted gets only the list of
 * campaigns.
 */
#include "flow/long_campaign.h"
#include "flow/resources.h"

#include "ai/artillery_planning.h"
#include "ai/auto_deploy.h"
#include "ai/computer_side.h"
#include "flow/battle_flow.h"
#include "flow/battle_menus.h"
#include "flow/battle_report.h"
#include "flow/campaign_battle_choice.h"
#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "flow/special_battles.h"
#include "forces/nation_tables.h"
#include "forces/tables.h"
#include "location/battle_location.h"
#include "location/side_forces.h"
#include "location/tables.h"
#include "movement/air_transports.h"
#include "movement/side_turn_end.h"
#include "platform/window.h"
#include "flow/campaign_between.h"
#include "saves/campaign_summary.h"
#include "core/data_files.h"
#include "flow/generated_campaign.h"
#include "saves/slot_lists.h"
#include "saves/tables.h"
#include "screens/colour_schemes.h"
#include "screens/map_edge_staging.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "terrain/battle_length.h"
#include "terrain/tables.h"

// Set by the first battle set-up, which zeroes both sides' air control. Later set-ups find it set
// and leave gAirControl alone.
uint8_t AirClearedThisRun = 0;

namespace {

// The numbers are kept in gScenario.Phase and their order matters: RunLongCampaign refuses a phase
// above kLongTallied, so that one has to stay the highest.
enum LongPhase : uint8_t { kLongSetUp = 0, kLongPlayer1Deploys = 1, kLongPlayer2Deploys = 2, kLongSide0 = 3,
                           kLongSide1 = 4, kLongTallied = 5 };
constexpr uint8_t kCampaignOverYear = 121;
constexpr int kListBackdropFrame = 3, kListButtonFrame = 10, kCaptionedFrame = 8;

struct LongCampaignEntry {
  int id;
  const char* caption;
  const char* help;
  const char* heading;
};
// Rows are drawn in array order, which is not id order (7 stands second). The id serves as button
// number, help text key and selection at once, so it must be unique, and LongCampaignScreen
// accepts only 1 to 7 as a choice.
const LongCampaignEntry kLongCampaigns[] = {
    {1, "First Persian Gulf War", "Play the First Persian Gulf War (1980-84)",
     "LONG CAMPAIGN SETUP - First Persian Gulf War (Iran-Iraq)"},
    {7, "Second Persian Gulf War", "Second Persian Gulf War (1991) Mini-Campaign",
     "LONG CAMPAIGN SETUP - Second Persian Gulf War Mini-Campaign (Kuwait 1991)"},
    {2, "USSR in Afghanistan", "Play as USSR in Afghanistan Campaign (1978-84)",
     "LONG CAMPAIGN SETUP - USSR Afghanistan Campaign"},
    {3, "NATO-WARPACT Central Front", "World War 3 'what if' - NATO Central Front",
     "LONG CAMPAIGN SETUP - NATO-WARPACT Central Front Campaign"},
    {4, "Arab-Israeli War 1948", "1st Arab-Israeli War 1948", "LONG CAMPAIGN SETUP - Arab-Israeli War 1948 Campaign"},
    {5, "Arab-Israeli War 1967", "2nd Arab-Israeli War 1967", "LONG CAMPAIGN SETUP - Arab-Israeli War 1967 Campaign"},
    {6, "Arab-Israeli War 1972", "3rd Arab-Israeli War 1972", "LONG CAMPAIGN SETUP - Arab-Israeli War 1972 Campaign"},
};

// Tested straight after the menus, so that a player's leaving stops the run before the computer
// moves or the phase advances.
bool BattleLeft() { return gScenario.CurrentTurn > 98; }

void StartLongCampaign() {
  for (int side = 0; side < 2; ++side) ClearSideFormations(side);
  for (int side = 0; side < 2; ++side) ClearSideUnits(side);
  PlayerControl = kControlSide1Computer;
  gCampNum = kGameLongCampaign;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  gScenario.TimedObjectiveValue = 0;
  gAirControl[0] = gAirControl[1] = 0;
  LocUrbanisation = 0;
  gWideRiver = 0;
  gBeach = 0;
  gCamp = 1;
  gSpent = 0;
  gMineBuy = 0;
  gMoney = 0;
  LocationNameOverride[0] = '\0';
  gScenario.BattlesFought = 0;
}

// Phase 0; false when player 1 leaves the purchase.
bool SetUpLongBattle() {
  // Two rolls are added instead of one, which favours the middle lengths. With rolls of 0 to 3 the
  // base runs from 15 to 21, and 18 comes up most often.
  int turns = 15;
  turns += RandomBelow(4);
  turns += RandomBelow(4);
  gScenario.TurnCount = static_cast<uint8_t>(turns);
  gScenario.CurrentTurn = 0;
  LocationNameOverride[0] = '\0';
  // A beach or wide river battle displaces a pending special battle. It has to be cleared before
  // the test below, which would otherwise open the special battle screen.
  if (gBeach == 1 || gWideRiver == 1) {
    gSpecialBattle = 0;
    SpecialBattleNotice = 0;
  }
  if (gSpecialBattle == 0 && gScenario.BattlesFought != 0) {
    ResetMapSwitches();
    // The choice of type can itself bring up a special battle, hence the second test of
    // gSpecialBattle: the core units are refitted either way, but the rebuild menu is skipped when
    // one is pending.
    ChooseCampaignBattleType();
    RefitCoreUnits();
    if (gSpecialBattle == 0) RebuildMenu(0);
  } else if (SpecialBattleScreen(gSpecialBattle) == kSpecialDecline) {
    gSpecialBattle = 0;
    SpecialBattleNotice = 0;
    RebuildMenu(0);
  }
  ChooseBattleLocation();
  RollAirSorties();
  // Stands after RollAirSorties, so in the first set-up of a run the zeroes override anything the
  // roll left in gAirControl.
  if (!AirClearedThisRun) {
    gAirControl[0] = gAirControl[1] = 0;
    AirClearedThisRun = 1;
  }
  SelectCursor(MouseShapes, 2);
  // Adds the region's share to the base rolled above, so a base of 18 and a share of 5 make 23
  // turns. The sum is cut to 8 bits.
  gScenario.TurnCount =
      static_cast<uint8_t>(gScenario.TurnCount + ComputeBattleTurns(static_cast<int16_t>(gScenario.MapRegionCode)));
  MakeCampaignBattleMap();
  gMineBuy = 0;
  // Leaving the purchase keeps Phase at kLongSetUp, so the next entry goes through the whole
  // set-up again with new rolls.
  if (!SetCampaignBattlePoints(false)) return false;
  PlaceUnitsAtMapEdge(-1);
  gScenario.Phase = kLongPlayer1Deploys;
  return true;
}

// One pass plays side 0, then side 1, then counts the turn. A game entered at kLongSide1 skips the
// first block, so only side 1 moves before the turn is counted.
void LongTurns() {
  while (BattleEndTest() == 1) {
    if (gScenario.Phase == kLongSide0) {
      // Has to come before the event is noted: it moves CurrentTurn from 0 to 1, so the first turn
      // is recorded as 1.
      if (gScenario.CurrentTurn == 0) CampaignFirstTurnPasses();
      NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 0);
      // With the computer on both sides the menu stays closed unless AutoPlayInterrupt asks for
      // it.
      if (PlayerControl != kControlBothComputer || AutoPlayInterrupt) TurnMenu(0);
      // Goes back to BattleEndTest without moving side 1 or raising CurrentTurn, which still holds
      // the leave value.
      if (BattleLeft()) continue;
      ComputerSideTurn(0);
      EndSideTurn(0);
      gScenario.Phase = kLongSide1;
    }
    if (gScenario.Phase == kLongSide1) {
      NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 1);
      ComputerSideTurn(1);
      EndSideTurn(1);
      gScenario.Phase = kLongSide0;
    }
    ++gScenario.CurrentTurn;
  }
}

// Phases 0 to 4 and the tally; false when the run returns to the start
// menu at once.
bool PlayLongBattle() {
  gPref[kPrefPoint0] = gPref[kPrefPoint1] = 0;
  if (gScenario.Phase == kLongSetUp && !SetUpLongBattle()) return false;
  if (gScenario.Phase == kLongPlayer1Deploys) {
    // Starting from 0 means that BattleLeft, tested after the menu, reflects only what happened
    // during deployment. LongTurns also needs turn 0 to run the first turn passes.
    gScenario.CurrentTurn = 0;
    SelectCursor(MouseShapes, 0);
    DeployMenu(0);
    if (BattleLeft()) return false;
    gScenario.Phase = kLongPlayer2Deploys;
  }
  if (gScenario.Phase == kLongPlayer2Deploys) {
    gScenario.CurrentTurn = 0;
    AutoDeploySide(1);
    if (BattleLeft()) return false;
    gScenario.Phase = kLongSide0;
  }
  // A game that was saved after its tally skips the fighting and goes straight on to the settling
  // in RunLongCampaign.
  if (gScenario.Phase != kLongTallied) {
    EntrenchSide(0);
    EntrenchSide(1);
    LongTurns();
    // Both conditions are needed to drop the battle untallied. A battle left without
    // GameEndedByPlayer still returns true and is tallied.
    if (BattleLeft() && GameEndedByPlayer) return false;
  }
  return true;
}

void ClearAfterBattle() {
  if (gScreen.width == 640)
    DrawButtonFrame(kPaneWholeScreen, 0, false);
  else
    FillPane(PaneTable[kPaneWholeScreen].pane, 0);
}

void DrawLongCampaignList(MenuRec* menu, int selection) {
  BeginMenu(menu);
  UseShapeFile("battle.shp");
  // Fetched while battle.shp is the current set, because the EXIT button further down draws from
  // the same shapes.
  const void* shapes = CurrentShapeSet();
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, kListBackdropFrame, 0, 0);
  TextState.background = -1;
  ClearHelpTexts();
  // The information line goes where the list's pane 5 lies, centred or not.
  const PaneSlotRec& page = PaneTable[kPaneWholeScreen];
  SetInfoLinePane(page.x0 + 66, page.y0 + 9, page.x0 + 454, page.y0 + 24);
  SetCurrentPane(kPaneWholeScreen);
  OpenMenu(menu, 110, 330, -1, "");
  TextColours[0][9] = 13;
  SetFont(GameFonts[kFontLarge]);
  PrintAt(30, 300, "(NB - Long Campaigns are NOT IMPLEMENTED in V1 - the list is for demo purposes ONLY!)");
  PrintAt(50, 60, "%s", LongCampaignHeading(selection));
  TextColours[0][9] = 0;
  SetFont(GameFonts[kFontSmall]);
  // The seven rows stand 15 apart, from y 100 to y 190.
  int y = 100;
  for (const LongCampaignEntry& e : kLongCampaigns) {
    AddPictureButton(menu, e.id, 150, y, MenuButtonShapes, kListButtonFrame, "%s", e.caption);
    AddHelpText(e.id, "%s", e.help);
    y += 15;
  }
  ResetTextColours();
  SetFont(GameFonts[kFontLarge]);
  AddPictureButton(menu, kLongCampaignExit, 457, 370, shapes, kCaptionedFrame, "EXIT");
  SetItemDrawHook(menu, kLongCampaignExit, SetColourScheme1);
  AddHelpText(kLongCampaignExit, "Cancel this selection");
  SetFont(GameFonts[kFontSmall]);
  AddActiveMenu(menu);
  UpdatePane(kPaneWholeScreen);
}

}  // namespace

const char* LongCampaignHeading(int selection) {
  // Searches by id because the array is not in id order. The -1 of a cancelled list matches no
  // row.
  for (const LongCampaignEntry& e : kLongCampaigns)
    if (e.id == selection) return e.heading;
  return "LONG CAMPAIGN SETUP - None chosen";
}

// A click on a campaign only changes the heading: the selection is stored and the list rebuilt on
// the next pass. EXIT is the one way out of the loop, so the result is -1.
int16_t LongCampaignScreen() {
  ClearActiveMenus();
  ResetInput();
  MenuRec menu;
  int selection = 3;
  bool rebuild = true;
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    if (rebuild) {
      DrawLongCampaignList(&menu, selection);
      rebuild = false;
    }
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id >= 1 && id <= 7) {
      selection = id;
      rebuild = true;
    } else if (id == kLongCampaignExit) {
      selection = -1;
      break;
    }
    FlipScreen();
  }
  ResetInput();
  // The menu record lives in this function's stack frame, so it must be closed and off the active
  // menus before the return.
  CloseMenu(&menu);
  ClearActiveMenus();
  SetCurrentPane(kPaneWholeScreen);
  return static_cast<int16_t>(selection);
}

uint8_t LongCampaignSetupScreen() {
  if (LongCampaignScreen() < 1) return 0;
  return 0;
}

void RunLongCampaign() {
  if (gScenario.CampaignStarted == 0) {
    StartLongCampaign();
    LongCampaignSetupScreen();
    return;
  }
  if (!CampaignNationsUsable()) return;
  if (gScenario.Phase > kLongTallied) {
    NoticeUntilKey("This campaign game is in a state it cannot be played from.\n");
    return;
  }
  do {
    // A false return ends the run at once, without the final screen or the battle report.
    if (!PlayLongBattle()) return;
    bool over = false;
    // Keeps a game resumed at kLongTallied from being tallied a second time.
    if (gScenario.Phase != kLongTallied) {
      TallyBattleEnd();
      if (ForceCommanderLost(0)) {
        SpecialBattleScreen(kSpecialCommanderLost);
        // Losing the commander ends the campaign through the year: the save list and the settling
        // are skipped, and the loop test then fails.
        gScenario.Year = kCampaignOverYear;
        over = true;
      } else {
        CloseMenu(&ScreenMenu);
        // Set before the save list opens, so that a game saved there resumes with the settling and
        // not with the battle.
        gScenario.Phase = kLongTallied;
        SaveGameList(0);
      }
    }
    if (!over) {
      ClearAfterBattle();
      SettleCampaignForce();
      CampaignFinishedScreen(false);
    }
  } while (gScenario.Year < kCampaignOverYear);
  CampaignFinishedScreen(true);
  BattleReport();
}
