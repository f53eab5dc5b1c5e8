// The layout check: every screen of the game and of the map editor, at 640,
// 800, 1024 and 1280 pixels wide, driven in this process with the screens'
// own functions, recorded through the text and menu layer and the graphics
// library's paint watcher, and checked at each stop: no caption runs out of
// its button, no text is drawn over a text that was not cleared first, no
// button overlaps another and nothing lies outside the window. The pictures
// of the stops, with the boxes drawn, stay in build/test/layout-check/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../support/bought_force.h"
#include "../support/headless_game.h"
#include "../support/layout_driver.h"
#include "flow/battle_flow.h"
#include "flow/battle_menus.h"
#include "flow/battle_setup.h"
#include "core/scenario_record.h"
#include "flow/service_dates.h"
#include "flow/start_menu.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "game/game_tables.h"
#include "screens/purchase_screens.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "location/battle_location.h"
#include "platform/screensize.h"
#include "saves/preferences.h"
#include "saves/tables.h"
#include "flow/battle_report.h"
#include "flow/campaign_editor.h"
#include "flow/campaign_setup.h"
#include "flow/long_campaign.h"
#include "screens/nation_pick.h"
#include "screens/objective_edit.h"
#include "flow/scenario_setup.h"
#include "flow/special_battles.h"
#include "forces/formation_table.h"
#include "forces/passengers.h"
#include "location/side_forces.h"
#include "screens/change_units.h"
#include "screens/map_edit_screen.h"
#include "flow/campaign_between.h"
#include "saves/campaign_summary.h"
#include "saves/outcome_texts.h"
#include "flow/pbem_campaign.h"
#include "flow/pbem_campaign_setup.h"
#include "saves/pbem_passwords.h"
#include "saves/slot_lists.h"
#include "screens/build_screen.h"
#include "screens/deploy_map.h"
#include "screens/encyclopaedia.h"
#include "screens/fire_range.h"
#include "screens/formation_screens.h"
#include "screens/help_screen.h"
#include "screens/mission_screen.h"
#include "screens/new_hq_screen.h"
#include "screens/opfire.h"
#include "screens/orders_map.h"
#include "screens/preferences_screen.h"
#include "screens/rally_point_screen.h"
#include "screens/review_screen.h"
#include "screens/target_screen.h"
#include "shell/unit_data_sheet.h"
#include "screens/unit_edit_screen.h"
#include "screens/unit_info_screen.h"
#include "screens/unit_roster_screen.h"
#include "screens/way_points.h"
#include "screens/map_generator_screen.h"
#include "core/random.h"
#include "shell/screen_resources.h"
#include "core/hex_map.h"

namespace {

using D = LayoutDriver;


// --- The battle the in-battle screens show ----------------------------------------

// A battle of the computer against itself, set up by the game's own phase
// controller (generated map, both forces bought and deployed) up to the
// first side turn of the first turn; there `inBattle` runs, and the battle
// then ends at once.
void (*gInBattle)() = nullptr;

void SetUpSeededBattle() {
  BattleSetupStateRec st;
  EnterBattleSetup(&st);
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  gScenario.Month = 6;
  gScenario.Year = 85;
  FitDateToNations(true);
  // Player 1 advances against a delaying player 2, so that player 1 may
  // plot fire missions from the first turn on.
  gScenario.Mission[0] = BattleTypeMissions[3][0];
  gScenario.Mission[1] = BattleTypeMissions[3][1];
  gMaxX = 40;
  gMaxY = 40;
  st.controlIndex = 3;
  SideIsComputer[0] = SideIsComputer[1] = 1;
  gCompBuy[0] = gCompBuy[1] = 1;
  gCompDeploy[0] = gCompDeploy[1] = 1;
  LeaveBattleSetup(&st);
}

bool gBattleOver = false;
// The set-up of the battle is itself checked (what it shows of the computer's
// purchase, deployment and first bombardments), not only the screen after it.
bool gRecordSetUp = false;

void PlayUpToFirstTurn(void (*inBattle)()) {
  ResetGameTables();
  ReadPreferences();
  ClearMap();
  gPref[kPrefAnimation] = 0;
  gPref[kPrefSound] = gPref[kPrefMusic] = 0;
  gPref[kPrefDelay] = 0;
  gPref[kPrefFastArt] = 1;
  gPref[kPrefPoint0] = gPref[kPrefPoint0 + 1] = 6000;
  gScenario = {};
  gScenario.Season = 1;
  SeedRandom(7);
  gInBattle = inBattle;
  gBattleOver = false;
  BattleCalls = kDefaultBattleCalls;
  BattleCalls.BattleSetupScreen = SetUpSeededBattle;
  BattleCalls.ComputerSideTurn = [](int side) {
    if (gBattleOver) return;
    gBattleOver = true;
    PresenterScope shown(ScreenPresenter());
    ActiveSide = static_cast<int16_t>(side);
    if (!gRecordSetUp) D::RecordFromHere();
    gInBattle();
  };
  BattleCalls.BattleEndTest = []() -> uint8_t { return gBattleOver ? 0 : 1; };
  BattleCalls.TallyBattleEnd = [] {};
  BattleCalls.BattleReport = [] {};
  void (*summary)(int) = BattleSummaryBox;
  BattleSummaryBox = [](int) {};
  gScenario.Phase = kPhaseNewBattle;
  UsePresenter(QuietPresenter());
  RunBattle();
  UsePresenter(ScreenPresenter());
  BattleCalls = kDefaultBattleCalls;
  BattleSummaryBox = summary;
}

// The unit of the side in play that fills most of the information screen:
// the most weapon slots, sabot and HEAT rounds, smoke dischargers.
int ArmouredUnit(int side) {
  int best = -1, bestScore = -1;
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& x = gUnit[u];
    if (!x.inPlay || x.side != side) continue;
    int score = 0;
    for (int slot = 0; slot < 4; ++slot) score += x.weapons[slot] >= 0;
    score += 2 * (x.rounds[0][kAmmoSabot] > 0) + 2 * (x.rounds[0][kAmmoHeat] > 0) + (x.dischargers > 0);
    if (score > bestScore) best = u, bestScore = score;
  }
  return best;
}

// The first unit of the side in play that passes the test; -1 none.
template <typename Test>
int FirstUnit(int side, Test test) {
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay && gUnit[u].side == side && test(gUnit[u])) return u;
  return -1;
}
int Observer(int side) {
  const int u = FirstUnit(side, [](const UnitRec& x) { return InObserverClasses(x.unitClass); });
  return u >= 0 ? u : FirstUnit(side, [](const UnitRec&) { return true; });
}
int Headquarters(int side) { return FirstUnit(side, [](const UnitRec& x) { return x.unitClass == 55; }); }
// A carrier of the side in play with nobody on board (its passengers, when
// every carrier has some, are set down beside it).
int Carrier(int side) {
  const int u = FirstUnit(side, [](const UnitRec& x) { return CarryCapacity(static_cast<int>(&x - gUnit)) > 0; });
  if (u < 0) return -1;
  for (int p = gUnit[u].nextPassenger; p >= 0 && p < kUnitRows;) {
    const int next = gUnit[p].nextPassenger;
    gUnit[p].carrier = -1;
    gUnit[p].nextPassenger = -1;
    p = next;
  }
  gUnit[u].nextPassenger = -1;
  return u;
}
// A formation of the side with the most units, for the formation screens.
int BigFormation(int side) {
  int best = -1, most = 0;
  for (int f = 0; f < kFormationRows; ++f) {
    if (!gForm[f].inUse || gForm[f].side != side) continue;
    int n = 0;
    for (int u = 0; u < kUnitRows; ++u) n += gUnit[u].inPlay && gUnit[u].formation == f;
    if (n > most) best = f, most = n;
  }
  return best;
}

// --- The screens -------------------------------------------------------------------


// A screen left with Esc (its item 9999) after one stop.
#define STOP_AND_ESC(call)  \
  [] {                      \
    D::Stop();              \
    D::Press(kEscapeId);    \
    call;                   \
  }
// A screen left by pressing an item after one stop.
#define STOP_AND_PRESS(id, call) \
  [] {                           \
    D::Stop();                   \
    D::Press(id);                \
    call;                        \
  }
// The same inside the battle.
#define IN_BATTLE(body) [] { PlayUpToFirstTurn([] { body; }); }

void StartMenuCase() {
  D::Stop();
  D::Press(kStartSavedGames);
  D::Stop("saved-games");
  D::Press(kStartCampaigns);
  D::Stop("campaigns");
  D::Press(kStartCancelCampaigns);
  D::Press(kStartExit);
  D::Stop("closing");
  StartMenu();
}

// The purchase screens' ids.
enum PurchaseIds {
  kPurchaseDone = 999,
  kPurchaseMission = 101,
  kPurchaseAllies = 7000,
  kPurchaseNextUnits = 6001,
  kPurchaseFirstFormation = 2,
  kUnitListExit = 4,
  kUnitListInformation = 333,
  kUnitListUnitData = 334,
  kAlliesExit = 198,
};
// The formation screens' and the rebuild menu's leaving ids.
constexpr int kCompanyExit = 900;
constexpr int kRebuildContinue = 102;
constexpr int kEncyclopaediaExit = 199;
constexpr int kLoadCancel = 5;

void PurchaseCase() {
  BuyAForce();
  D::Stop();
  D::Press(kPurchaseNextUnits);
  D::Stop("next-units");
  D::Press(kPurchaseMission);
  D::Stop("mission");
  D::Press(kPurchaseFirstFormation + 3);
  D::Stop("formation-units");
  D::Press(kUnitListUnitData);
  D::Stop("unit-data");
  D::Key(kKeySpace);
  D::Press(kUnitListInformation);
  D::Stop("information");
  D::Press(kTextPageExit);
  D::Press(kUnitListExit);
  D::Press(kPurchaseAllies);
  D::Stop("allies");
  D::Press(kAlliesExit);
  D::Press(kPurchaseDone);
  PurchaseScreen(0);
}

void BattleReportCase() {
  PlayUpToFirstTurn([] {
    D::Stop();
    D::Press(kEscapeId);
    D::Stop("outcome");
    D::Press(kEscapeId);
    CountBattleScores();
    BattleReport();
  });
}

const LayoutScreenCase kScreens[] = {
    {"start-menu", StartMenuCase},
    {"battle-setup", STOP_AND_PRESS(kSetupExit, BattleSetupScreen())},
    {"nation-pick", STOP_AND_PRESS(kNationPickExit, NationPickScreen(0))},
    {"player-control", STOP_AND_PRESS(kControlContinue, PlayerControlScreen(-1))},
    {"scenario-setup", STOP_AND_PRESS(kScenarioExit, ScenarioSetupScreen())},
    {"campaign-setup", STOP_AND_PRESS(kCampaignExit, CampaignSetUp())},
    {"campaign-editor", STOP_AND_ESC(CampaignEditor(0))},
    {"long-campaign-setup", STOP_AND_PRESS(kLongCampaignExit, LongCampaignSetupScreen())},
    {"special-battle", STOP_AND_PRESS(kSpecialContinue, SpecialBattleScreen(1))},
    {"preferences", STOP_AND_ESC(PreferencesScreen(1, 1))},
    {"help", STOP_AND_PRESS(kTextPageExit, HelpScreen(0))},
    {"formation-text", STOP_AND_PRESS(kTextPageExit, FormationTextScreen(12, 4))},
    {"encyclopaedia", STOP_AND_PRESS(kEncyclopaediaExit, EncyclopaediaScreen())},
    {"encyclopaedia-sort", STOP_AND_ESC(EncyclopaediaSortScreen())},
    {"unit-data-sheet", [] { D::Stop(); D::Key(kKeySpace); ShowUnitDataSheet(4, 12); }},
    {"save-game-list", STOP_AND_ESC(SaveGameList(0))},
    {"pbem-game-list", STOP_AND_ESC(SaveGameList(1))},
    {"save-map-list", STOP_AND_ESC(SaveMapList())},
    {"load-map-list", STOP_AND_ESC(LoadMapList())},
    {"scenario-save-list", STOP_AND_ESC(ScenarioSaveList())},
    {"tournament-save-list", STOP_AND_ESC(TournamentSaveList())},
    {"scenario-list", [] {
       int slot = 0;
       D::Stop();
       D::Press(kEscapeId);
       ScenarioListScreen(&slot);
     }},
    {"purchase", PurchaseCase},
    {"map-generator", STOP_AND_ESC(MapGeneratorScreen())},
    {"battle-report", BattleReportCase},
    {"turn-menu", IN_BATTLE(D::Stop(); D::Press(kTurnExitGame); D::Stop("exit-prompt"); D::Key('n');
                            D::Press(kTurnQuitOrders); TurnMenu(ActiveSide))},
    {"deploy-menu", IN_BATTLE(D::Stop(); D::Press(kDeployExitGame); D::Stop("exit-prompt"); D::Key('n');
                              D::Press(kDeployQuit); DeployMenu(ActiveSide))},
    {"orders-map", IN_BATTLE(D::Stop(); D::Press(kOrdersEndTurn); D::StopAtText("end your turn", "end-turn"); D::Key('y'); OrdersMapScreen(ActiveSide))},
    {"deploy-map", IN_BATTLE(D::Stop(); D::Press(kDeployMapQuit); DeployMapScreen(ActiveSide))},
    {"unit-information", IN_BATTLE(D::Stop(); D::Press(kEscapeId); UnitInfoScreen(ArmouredUnit(ActiveSide)))},
    {"unit-detail", IN_BATTLE(D::Stop(); D::Press(kEscapeId); UnitDetailScreen(ArmouredUnit(ActiveSide)))},
    {"target", IN_BATTLE(D::Stop(); D::Key('q'); TargetScreen(ArmouredUnit(ActiveSide), -1))},
    {"rally-point", IN_BATTLE(int u = Headquarters(ActiveSide); D::Stop(); D::Press(kEscapeId); RallyPointScreen(u))},
    {"way-points", IN_BATTLE(D::Stop(); D::Press(kEscapeId); WayPointsMenu(static_cast<int16_t>(BigFormation(ActiveSide))))},
    {"review", IN_BATTLE(D::Stop(); D::Key('q'); ReviewScreen())},
    {"formation", IN_BATTLE(D::Stop(); D::Press(kEscapeId); FormationScreen(BigFormation(ActiveSide)))},
    {"company-structure", IN_BATTLE(D::Stop(); D::Press(kEscapeId); CompanyStructureScreen(BigFormation(ActiveSide), ActiveSide))},
    {"new-hq", IN_BATTLE(D::Stop(); D::Key('q'); AssignNewHqScreen(Headquarters(ActiveSide)))},
    {"mission-bombard", IN_BATTLE(ActiveSide = 0; D::Stop(); D::Press(kEscapeId); MissionScreen(Observer(0), true))},
    {"mission-spotters", IN_BATTLE(ActiveSide = 0; D::Pause(10); D::Press(kMissionSwitchList); D::Stop(); D::Press(kEscapeId);
                                   MissionScreen(Observer(0), true))},
    {"mission-airborne", IN_BATTLE(ActiveSide = 0; D::Pause(10); D::Press(kMissionSwitchList); D::Press(kMissionSwitchList); D::Stop();
                                   D::Press(kEscapeId); MissionScreen(Observer(0), true))},
    {"mission-target", IN_BATTLE(ActiveSide = 0; D::Stop(); D::Press(kEscapeId); MissionScreen(ArmouredUnit(0), false))},
    {"unit-edit", IN_BATTLE(D::Stop(); D::Press(kEscapeId); UnitEditScreen(ArmouredUnit(ActiveSide)))},
    {"leader-edit", IN_BATTLE(D::Stop(); D::Press(kEscapeId); LeaderEditScreen(gUnit[ArmouredUnit(ActiveSide)].leader))},
    {"opfire-filter", IN_BATTLE(D::Stop(); D::Press(kEscapeId); OpFireFilterScreen(ArmouredUnit(ActiveSide)))},
    {"fire-range", IN_BATTLE(D::Stop(); D::Press(kEscapeId); FireRangeScreen(ArmouredUnit(ActiveSide)))},
    {"build", IN_BATTLE(D::Stop(); D::Press(kEscapeId); BuildScreen())},
    {"unit-roster", IN_BATTLE(D::Stop(); D::Press(kEscapeId); UnitRosterScreen(ActiveSide, 0))},
    {"load-unit", IN_BATTLE(int c = Carrier(0); if (c < 0) c = Carrier(1); ASSERT_GE(c, 0);
                            ActiveSide = gUnit[c].side; D::Stop(); D::Press(kLoadCancel); LoadUnitScreen(c))},
    {"objective-edit", IN_BATTLE(D::Stop(); D::Press(kObjectiveQuit); ObjectiveEditScreen())},
    {"change-unit", IN_BATTLE(D::Stop(); D::Press(kEscapeId); ChangeUnitMenu(ArmouredUnit(ActiveSide)))},
    {"cross-attach", IN_BATTLE(const int f = BigFormation(ActiveSide); D::Stop(); D::Press(kCompanyExit);
                               CrossAttachScreen(f, gForm[f].head, f, ActiveSide))},
    {"security-menu", IN_BATTLE(PlayerControl = kControlBothHuman; D::Stop(); D::Press(kSecurityPassword);
                                D::Stop("password"); D::Type("abc"); D::Key(kKeyEnter); D::Press(kSecurityContinue);
                                SecurityMenu(0))},
    {"pbem-password", IN_BATTLE(SetPlayerPassword(0, "abc"); D::Stop(); D::Type("abc"); D::Key(kKeyEnter);
                                PbemPasswordScreen(0))},
    {"rebuild-menu", IN_BATTLE(for (int u = 0; u < kUnitRows; ++u) gUnit[u].core = gUnit[u].inPlay && gUnit[u].side == 0;
                               gCamp = 1; gCampNum = 1; D::Stop(); D::Press(kRebuildContinue); RebuildMenu(0))},
    {"campaign-finished", IN_BATTLE(gCampNum = 1; D::Stop(); D::Press(kSummaryContinue); CampaignFinishedScreen(true))},
    {"special-battle-commander", STOP_AND_PRESS(kSpecialContinue, SpecialBattleScreen(kSpecialCommanderLost))},
    {"special-battle-strike", STOP_AND_PRESS(kSpecialDecline, SpecialBattleScreen(kSpecialStrike))},
    {"pbem-campaign-setup", STOP_AND_PRESS(kCampaignExit, PbemCampaignSetupScreen())},
    {"user-campaign-text", [] {
       D::Stop();
       D::Press(kEscapeId);
       ShowCampaignText(1, 0, kCampaignTextIntroduction, "Continue", true);
     }},
    {"help-orders", STOP_AND_PRESS(kTextPageExit, HelpScreen(2))},
    {"help-generator", STOP_AND_PRESS(kTextPageExit, HelpScreen(5))},
    {"preferences-in-battle", IN_BATTLE(D::Stop(); D::Press(kEscapeId); PreferencesScreen(0, 0))},
    {"map-edit", IN_BATTLE(D::Stop(); D::Press(kEscapeId); MapEditScreen())},
    // The computer's turn as the player watches it: its messages in the
    // message pane and on the information line, the screen checked after it
    // (the waits between the messages are left out).
    {"computer-turn", IN_BATTLE(UsePresenter(QuietPresenter()); kDefaultBattleCalls.ComputerSideTurn(ActiveSide);
                                UsePresenter(ScreenPresenter()); D::CheckNow(""))},
    // The closing screen draws one of the hundred quotes by chance: each is
    // checked.
    {"closing-quotes", [] {
       for (int quote = 1; quote <= 100; ++quote) {
         ShowClosingFrame(quote, 4);
         FlipScreen();
         D::CheckNow("quote" + std::to_string(quote));
       }
     }},
    {"battle-start", [] {
       gRecordSetUp = true;
       PlayUpToFirstTurn([] { D::CheckNow(""); });
       gRecordSetUp = false;
     }},
    // Both sides' turn ends: plotted missions land, with their messages.
    {"turn-end", IN_BATTLE(UsePresenter(QuietPresenter()); kDefaultBattleCalls.ComputerSideTurn(ActiveSide);
                           kDefaultBattleCalls.EndSideTurn(ActiveSide); kDefaultBattleCalls.ComputerSideTurn(1 - ActiveSide);
                           kDefaultBattleCalls.EndSideTurn(1 - ActiveSide); UsePresenter(ScreenPresenter()); D::CheckNow(""))},
};

// --- The checker itself, on a made-up screen --------------------------------------

// A made-up screen: whatever `draw` puts on the whole-screen pane at 640 by
// 480, shown, then checked. The faults found, one a line.
std::string FaultsOf(void (*draw)(MenuRec* menu)) {
  ClearActiveMenus();
  SetCurrentPane(kPaneWholeScreen);
  FillPane(PaneTable[kPaneWholeScreen].pane, 0);
  SetFont(GameFonts[kFontSmall]);
  TextState.fixedWidth = 0;
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  LayoutRecorder recorder;
  recorder.Start();
  MenuRec menu;
  OpenMenu(&menu, 0, 0, -1, "");
  draw(&menu);
  BeginMenu(&menu);
  FlipScreen();
  std::string found;
  for (const LayoutFault& f : recorder.Check()) found += f.what + "\n";
  recorder.Stop();
  ClearActiveMenus();
  return found;
}

TEST(LayoutChecker, FindsEachKindOfFaultAndPassesWhatIsPutRight) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("layout checker", true));
  UseLayoutWidth(640);
  struct Case {
    const char* what;
    void (*draw)(MenuRec* menu);
    const char* fault;  // a piece of the one fault expected; nullptr: none
  };
  const Case cases[] = {
      {"a caption that fits its button",
       [](MenuRec* m) { AddPictureButton(m, 1, 100, 100, MenuButtonShapes, 20, "EXIT"); }, nullptr},
      {"a caption made too long for its button",
       [](MenuRec* m) { AddPictureButton(m, 1, 100, 100, MenuButtonShapes, 20, "A caption far too long for it"); },
       "runs out of its button"},
      {"a text drawn over another",
       [](MenuRec*) {
         PrintAt(10, 10, "First text");
         PrintAt(30, 12, "Second text");
       },
       "is drawn over the text \"First text\""},
      {"the same text drawn again where it stands",
       [](MenuRec*) {
         PrintAt(10, 10, "A redraw");
         PrintAt(10, 10, "A redraw");
       },
       nullptr},
      {"an overlap painted over before the screen is shown",
       [](MenuRec*) {
         PrintAt(10, 10, "First text");
         PrintAt(30, 12, "Second text");
         FillPane(PaneTable[kPaneWholeScreen].pane, 0);
       },
       nullptr},
      {"a text cut by a fill of another pane",
       [](MenuRec*) {
         PrintAt(520, 200, "Half in the map, half out");
         FillPane(PaneTable[kPaneMapView].pane, 0);
       },
       "is cut by a fill"},
      {"a button over another",
       [](MenuRec* m) {
         AddPictureButton(m, 1, 100, 100, MenuButtonShapes, 20, "ONE");
         AddPictureButton(m, 2, 120, 105, MenuButtonShapes, 20, "TWO");
       },
       "item 2 \"TWO\" overlaps the button item 1 \"ONE\""},
      {"a button partly outside the window",
       [](MenuRec* m) { AddPictureButton(m, 1, 600, 100, MenuButtonShapes, 20, "OUT"); }, "lies outside the window"},
      {"a button covered by what is drawn after it",
       [](MenuRec* m) {
         AddPictureButton(m, 1, 100, 100, MenuButtonShapes, 20, "GONE");
         FillPane(PaneTable[kPaneWholeScreen].pane, 0);
       },
       "is hidden under what was drawn after it"},
      {"a text on a backdrop's frame",
       [](MenuRec*) {
         DrawBackdropShape("BIGLCD2.SHP");
         PrintAt(2, 2, "On the frame");
       },
       "lies on the backdrop's frame"},
      {"a text in a backdrop's window", [](MenuRec*) {
         DrawBackdropShape("BIGLCD2.SHP");
         PrintAt(100, 100, "In the window");
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string found = FaultsOf(c.draw);
    if (!c.fault) {
      EXPECT_EQ(found, "");
      continue;
    }
    EXPECT_NE(found.find(c.fault), std::string::npos) << found;
    EXPECT_EQ(std::count(found.begin(), found.end(), '\n'), 1) << found;
  }
}

// --- The screens at every width ------------------------------------------------

struct LayoutCheck : ::testing::TestWithParam<std::tuple<LayoutScreenCase, int>> {};

TEST_P(LayoutCheck, NothingOverlapsOrLeavesItsPlace) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("layout check", true));
  CheckLayoutOf(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kLayoutWidths)),
                         LayoutCaseName);

}  // namespace
