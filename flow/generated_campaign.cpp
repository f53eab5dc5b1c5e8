/*
 * Plays a campaign as a chain of steps driven by gScenario.Phase: set-up, two deployments,
 * alternating turns and the tally each test the byte and move it on, so a resumed game skips what
 * was already done. RunGeneratedCampaign repeats the battle, its tally and the follow-up until
 * Year reaches 121, which the calendar, the number of battles or a lost commander can set. A
 * CurrentTurn above 98 signals that the battle was left. Several screens and the side turns are
 * called through GeneratedCampaignCalls, so they can be exchanged there.
 */
#include "flow/generated_campaign.h"

#include <cstdio>
#include <cstring>

#include "ai/artillery_planning.h"
#include "ai/auto_deploy.h"
#include "ai/computer_side.h"
#include "flow/battle_flow.h"
#include "flow/battle_menus.h"
#include "flow/battle_report.h"
#include "flow/campaign_battle_choice.h"
#include "flow/campaign_setup.h"
#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "flow/special_battles.h"
#include "forces/nation_tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "screens/purchase_screens.h"
#include "location/battle_location.h"
#include "location/side_forces.h"
#include "location/tables.h"
#include "movement/air_transports.h"
#include "movement/crews.h"
#include "movement/side_turn_end.h"
#include "platform/window.h"
#include "flow/campaign_between.h"
#include "flow/campaign_runs.h"
#include "saves/campaign_summary.h"
#include "saves/slot_lists.h"
#include "saves/tables.h"
#include "screens/map_edge_staging.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "terrain/battle_length.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"
#include "terrain/tables.h"

const GeneratedCampaignCallsRec kDefaultGeneratedCampaignCalls = {
    .CampaignSetUp = CampaignSetUp,
    .PurchaseScreen = PurchaseScreen,
    .RebuildMenu = RebuildMenu,
    .DeployMenu = DeployMenu,
    .ComputerSideTurn = ComputerSideTurn,
    .EndSideTurn = EndSideTurn,
    .TallyBattleEnd = TallyBattleEnd,
    .SpecialBattleScreen = SpecialBattleScreen,
    .SaveGameList = SaveGameList,
    .CampaignFinishedScreen = CampaignFinishedScreen,
};

namespace {

// The Phase byte of a generated campaign's battle.
enum CampaignPhase : uint8_t {
  // A saved game carries these numbers, so changing them would resume older saves at the wrong
  // step.
  kCampaignSetUp = 0,
  kCampaignPlayer1Deploys = 1,
  kCampaignPlayer2Deploys = 2,
  kCampaignSide0Turn = 3,
  kCampaignSide1Turn = 4,
  kCampaignTallied = 5,
};
// One past 120, the last year the calendar allows, so it cannot be mistaken for a date in play.
constexpr uint8_t kCampaignOverYear = 121;

bool BattleLeft() { return gScenario.CurrentTurn > 98; }

void BusyCursor(bool on) { SelectCursor(MouseShapes, on ? 2 : 0); }

// Steps 1..14 of a new campaign; false when the set-up or the first
// purchase is cancelled.
bool StartGeneratedCampaign() {
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  PlayerControl = kControlSide1Computer;
  gCampNum = kGameGeneratedCampaign;
  LeaveRequested = 0;
  const uint8_t air[2] = {gAirControl[0], gAirControl[1]};
  gAirControl[0] = gAirControl[1] = 0;
  gCamp = 1;
  gSpent = 0;
  gMineBuy = 0;
  gMoney = 0;
  gScenario.BattlesFought = 0;
  gScenario.ReservedWord473 = 0;
  if (!GeneratedCampaignCalls.CampaignSetUp()) return false;
  // The order counts: this call sets the enemy to the first opponent as a mere starting value, the
  // draw after it replaces that, and the battle type and location are chosen last.
  TakeCampaignNations();
  DrawOpponentNation();
  ChooseCampaignBattleType();
  gSpecialBattle = 0;
  SpecialBattleNotice = 0;
  ChooseBattleLocation();
  ScenarioRec& s = gScenario;
  s.DecisiveDefeats[0] = s.DecisiveDefeats[1] = s.MarginalDefeats[0] = s.MarginalDefeats[1] = 0;
  s.Draws[0] = s.Draws[1] = s.MarginalVictories[0] = s.MarginalVictories[1] = 0;
  s.DecisiveVictories[0] = s.DecisiveVictories[1] = 0;
  gAllowed = CampaignStartingPoints();
  BuyHeadquarters(0);
  const bool bought = GeneratedCampaignCalls.PurchaseScreen(0) != 0;
  gAirControl[0] = air[0];
  gAirControl[1] = air[1];
  if (!bought) return false;
  s.CampaignStarted = 1;
  s.Phase = kCampaignSetUp;
  return true;
}

// The refit, the battle choice and the rebuild before every battle but the
// first and a special battle accepted after the last one.
void PrepareNextBattle() {
  // The first battle needs none of this, as StartGeneratedCampaign has already drawn its opponent,
  // type and location.
  if (gSpecialBattle != 0 || gScenario.BattlesFought == 0) return;
  // Entry 0 is player 1's own nation, so the enemy is drawn from entries 1 to 3.
  gScenario.Nation[1] = static_cast<uint8_t>(gScenario.CampaignNations[RandomFrom1(3)]);
  ChooseCampaignBattleType();
  ChooseBattleLocation();
  RefitCoreUnits();
  // It was 0 on entry, so any other value was set by the steps above. Declining that special
  // battle falls back to the ordinary rebuild.
  if (gSpecialBattle == 0) {
    GeneratedCampaignCalls.RebuildMenu(0);
  } else if (GeneratedCampaignCalls.SpecialBattleScreen(gSpecialBattle) == kSpecialDecline) {
    gSpecialBattle = 0;
    SpecialBattleNotice = 0;
    GeneratedCampaignCalls.RebuildMenu(0);
  }
}

// Phase 0: the battle's location, map and purchases; false when player 1
// cancels the purchase.
bool SetUpCampaignBattle() {
  // Two draws of 0 to 3 give 15 to 21 turns, with 18 the most frequent; the turns for the map
  // region are added further down, once the location is settled.
  int turns = 15;
  turns += RandomBelow(4);
  turns += RandomBelow(4);
  gScenario.TurnCount = static_cast<uint8_t>(turns);
  LocUrbanisation = 0;
  gScenario.CurrentTurn = 0;
  LocationNameOverride[0] = '\0';
  PrepareNextBattle();
  RollAirSorties();
  BusyCursor(true);
  gScenario.TurnCount =
      static_cast<uint8_t>(gScenario.TurnCount + ComputeBattleTurns(static_cast<int16_t>(gScenario.MapRegionCode)));
  MakeCampaignBattleMap();
  gMineBuy = 0;
  // A cancelled purchase returns with Phase still 0, so the battle would be set up again from the
  // start.
  if (!SetCampaignBattlePoints(false, GeneratedCampaignCalls.PurchaseScreen)) return false;
  gMineBuy2[1] = gMineBuy;
  PlaceUnitsAtMapEdge(-1);
  gScenario.Phase = kCampaignPlayer1Deploys;
  return true;
}

}  // namespace

void CampaignFirstTurnPasses() {
  StageAirTransports();
  PlanArtillery(0);
  PlanArtillery(1);
  SetCurrentPane(kPaneWholeScreen);
  UpdateScreen();
  GeneratedCampaignCalls.EndSideTurn(0);
  GeneratedCampaignCalls.EndSideTurn(1);
  // Leaving turn 0 is what keeps these passes from running twice, as the turn loop calls them only
  // while the count is 0.
  gScenario.CurrentTurn = 1;
}

namespace {

void PlayCampaignTurns() {
  while (BattleEndTest() == 1) {
    if (gScenario.Phase == kCampaignSide0Turn) {
      if (gScenario.CurrentTurn == 0) CampaignFirstTurnPasses();
      NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 0);
      if (PlayerControl != kControlBothComputer || AutoPlayInterrupt) TurnMenu(0);
      // LeaveRequested marks that the player left from the menu. The moves of side 0 are skipped
      // and Phase stays at its turn.
      if (BattleLeft()) {
        LeaveRequested = 1;
        continue;
      }
      GeneratedCampaignCalls.ComputerSideTurn(0);
      GeneratedCampaignCalls.EndSideTurn(0);
      gScenario.Phase = kCampaignSide1Turn;
    }
    // Not an else: a normal pass plays both sides, while a game resumed in side 1's turn skips the
    // block above and begins here. The turn number rises only after side 1.
    if (gScenario.Phase == kCampaignSide1Turn) {
      NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 1);
      GeneratedCampaignCalls.ComputerSideTurn(1);
      GeneratedCampaignCalls.EndSideTurn(1);
      gScenario.Phase = kCampaignSide0Turn;
      ++gScenario.CurrentTurn;
    }
  }
}

// Phases 0 to 4 of one battle; false when the driver returns to the start
// menu.
bool PlayCampaignBattle() {
  if (gScenario.Phase == kCampaignSetUp && !SetUpCampaignBattle()) return false;
  if (gScenario.Phase == kCampaignPlayer1Deploys) {
    // Turn 0 makes the turn loop begin with the first turn passes.
    gScenario.CurrentTurn = 0;
    GeneratedCampaignCalls.DeployMenu(0);
    if (BattleLeft()) return false;
    gScenario.Phase = kCampaignPlayer2Deploys;
  }
  if (gScenario.Phase == kCampaignPlayer2Deploys) {
    gScenario.CurrentTurn = 0;
    AutoDeploySide(1);
    if (BattleLeft()) return false;
    gScenario.Phase = kCampaignSide0Turn;
  }
  // The battle of a game saved after its tally is over, so it goes straight to the follow-up.
  if (gScenario.Phase == kCampaignTallied) return true;
  EntrenchSide(0);
  EntrenchSide(1);
  if (SpecialBattleNotice) GeneratedCampaignCalls.SpecialBattleScreen(gSpecialBattle);
  PlayCampaignTurns();
  // Both signs are needed for a return to the start menu; without LeaveRequested the battle counts
  // as ended and is tallied.
  return !(BattleLeft() && LeaveRequested == 1);
}

// The tally (once: a game saved after it is not tallied again) and the
// chance to save; false when the force commander was lost, which ends the
// campaign.
bool TallyCampaignBattle() {
  if (gScenario.Phase == kCampaignTallied) return true;
  GeneratedCampaignCalls.TallyBattleEnd();
  if (ForceCommanderLost(0)) {
    GeneratedCampaignCalls.SpecialBattleScreen(kSpecialCommanderLost);
    gScenario.Year = kCampaignOverYear;
    return false;
  }
  CloseMenu(&ScreenMenu);
  // Set before the save list opens, so that a game saved there is known to be tallied.
  gScenario.Phase = kCampaignTallied;
  GeneratedCampaignCalls.SaveGameList(0);
  return true;
}

bool NationUsable(int code) {
  if (code < 0 || code > 99) return false;
  return LoadOobFile(code) != nullptr;
}

}  // namespace

void TakeCampaignNations() {
  ScenarioRec& s = gScenario;
  s.Nation[0] = static_cast<uint8_t>(s.CampaignNations[0]);
  s.Nation[1] = static_cast<uint8_t>(s.CampaignNations[1]);
  s.MenLostTotal[0] = s.MenLostTotal[1] = 0;
  std::memset(s.LossesByKind, 0, sizeof s.LossesByKind);
  gSpecialBattle = 0;
  LocUrbanisation = 0;
  gWideRiver = 0;
  gBeach = 0;
  LocationNameOverride[0] = '\0';
}

void DrawOpponentNation() {
  ScenarioRec& s = gScenario;
  s.Nation[1] = static_cast<uint8_t>(s.CampaignNations[RandomFrom1(3)]);
  const bool koreanSummer = DateInRange(6, 50, 10, 50);
  const bool nineteenOffered = s.CampaignNations[1] == 19 || s.CampaignNations[2] == 19 || s.CampaignNations[3] == 19;
  // From June to October 1950 a draw of nation 14 becomes 19, but only if 19 is one of the
  // campaign's three opponents.
  if (koreanSummer && s.Nation[1] == 14 && nineteenOffered) s.Nation[1] = 19;
}

int32_t CampaignStartingPoints() {
  int32_t points = RandomBelow(250);
  // 450 points and 50 more for each year after 1946, plus 0 to 249 by chance: a start in 1976
  // gives 1950 to 2199. A preference above 0 replaces the whole sum.
  points += (gScenario.CampaignStartYear - 46) * 50 + 450;
  if (gPref[kPrefPoint0] > 0) points = gPref[kPrefPoint0];
  return points;
}

void MakeCampaignBattleMap() {
  BusyCursor(true);
  const GeneratorArgsRec args = LoadRegionVariables(gScenario.MapRegionCode);
  gScenario.WindDirection = static_cast<uint8_t>(RandomBelow(6));
  UpdateMapEdges();
  ClearMapForBattle();
  GenerateRandomMap(args);
  BusyCursor(false);
}

void AdvanceCampaignCalendar() {
  ScenarioRec& s = gScenario;
  s.MonthCarry = static_cast<int16_t>(s.MonthCarry + s.MonthStep);
  // A step of 250 moves two months and keeps 50; the next battle brings the carry to 300 and moves
  // three.
  while (s.MonthCarry >= 100) {
    s.MonthCarry = static_cast<int16_t>(s.MonthCarry - 100);
    if (++s.Month > 12) {
      s.Month = 1;
      ++s.Year;
    }
    const bool pastEnd = s.Year > s.CampaignEndYear || s.Year > 120 ||
                         (s.Year == s.CampaignEndYear && s.Month > s.CampaignEndMonth);
    // Tested for each month, so months still left in the carry hold the year at 121 instead of
    // running on.
    if (pastEnd) s.Year = kCampaignOverYear;
  }
}

void SettleCampaignForce() {
  gScenario.Phase = kCampaignSetUp;
  SettleUnitsAfterBattle();
  CampaignBattleCleanup();
  ShowUnitsUpdatedAfterBattle();
  RefitCoreUnits();
  // From the first count on, PrepareNextBattle refits and chooses anew before a battle.
  ++gScenario.BattlesFought;
}

void FinishCampaignBattle() {
  SettleCampaignForce();
  // A special battle follows on the same date: the calendar stands still and the limit on battles
  // is not tested until after it.
  if (PickSpecialBattle()) return;
  AdvanceCampaignCalendar();
  if (gScenario.BattlesFought >= gScenario.CampaignBattles) gScenario.Year = kCampaignOverYear;
}

bool CampaignNationsUsable() {
  const ScenarioRec& s = gScenario;
  const int codes[6] = {s.Nation[0], s.Nation[1], s.CampaignNations[0], s.CampaignNations[1], s.CampaignNations[2],
                        s.CampaignNations[3]};
  for (int code : codes) {
    if (NationUsable(code)) continue;
    char text[120];
    std::snprintf(text, sizeof text, "This campaign names nation %d, whose order of battle cannot be loaded.\n", code);
    NoticeUntilKey(text);
    return false;
  }
  // The checks above loaded the opponents' files last, so player 1's is loaded once more to be the
  // latest.
  LoadOobFile(s.Nation[0]);
  return true;
}

void RunGeneratedCampaign() {
  if (gScenario.CampaignStarted == 0 && !StartGeneratedCampaign()) return;
  if (!CampaignNationsUsable()) return;
  if (gScenario.Phase > kCampaignTallied) {
    NoticeUntilKey("This campaign game is in a state it cannot be played from.\n");
    return;
  }
  do {
    ServiceMessages();
    SleepMs(5);
    // Cleared for every battle, so a points preference counts only for the starting purchase,
    // which was made before the loop.
    gPref[kPrefPoint0] = gPref[kPrefPoint1] = 0;
    if (!PlayCampaignBattle()) return;
    if (TallyCampaignBattle()) {
      FinishCampaignBattle();
      GeneratedCampaignCalls.CampaignFinishedScreen(false);
    }
  } while (gScenario.Year < kCampaignOverYear);
  GeneratedCampaignCalls.CampaignFinishedScreen(true);
}
