/*
 * Plays a campaign between two people who pass the saved game back and forth, each run doing the
 * step that gScenario.Phase names. RunPbemCampaign picks the step; the step plays, sets the next
 * phase and only then hands the game over, so the receiving machine starts in the right place. A
 * step given up early mostly leaves the phase as it was and comes up again on the next run. Some
 * steps follow on within one run: player 1's review leads into the next set-up and his deployment,
 * and player 2's last turn into the tally.
 */
#include "flow/pbem_campaign.h"

#include <cstring>

#include "ai/artillery_planning.h"
#include "ai/computer_side.h"
#include "ai/tables.h"
#include "flow/battle_flow.h"
#include "flow/battle_menus.h"
#include "flow/battle_report.h"
#include "flow/campaign_battle_choice.h"
#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "flow/special_battles.h"
#include "forces/cost_rules.h"
#include "forces/nation_tables.h"
#include "forces/purchase_engine.h"
#include "screens/purchase_screens.h"
#include "forces/unit_slots.h"
#include "location/battle_location.h"
#include "location/side_forces.h"
#include "location/tables.h"
#include "movement/air_transports.h"
#include "movement/crews.h"
#include "movement/side_turn_end.h"
#include "movement/tables.h"
#include "platform/window.h"
#include "flow/campaign_between.h"
#include "flow/campaign_runs.h"
#include "saves/campaign_summary.h"
#include "flow/generated_campaign.h"
#include "flow/pbem_campaign_setup.h"
#include "saves/pbem_passwords.h"
#include "saves/slot_lists.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "screens/map_edge_staging.h"
#include "screens/tables.h"
#include "shell/decor_pictures.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/sound.h"
#include "shell/screen_resources.h"
#include "terrain/tables.h"

namespace {

constexpr int kPasswordTries = 3;
// Both years end the campaign, since the test is for a year below 121. The calendar sets 121 when
// time runs out; 123 is written when the agreed number of battles has been fought.
constexpr uint8_t kCampaignOverYear = 121, kLastBattleFoughtYear = 123;
constexpr int kHandoverEvent = 1;

void ArrowCursor() { SelectCursor(MouseShapes, 0); }

// Stops at the first right password. After a third miss the callers return with the phase
// unchanged, so the next run asks again.
bool PasswordWithinThreeTries(int side) {
  for (int i = 0; i < kPasswordTries; ++i)
    if (PbemPasswordScreen(side)) return true;
  ArrowCursor();
  return false;
}

// The hand-over save, offered again while it fails; false when the player
// gave up, so no notice tells him to send a game that was not written.
bool HandOver(bool force) { return HandOverWithRetry(kHandoverEvent, force); }

void HandOverAndTell(bool force) {
  if (HandOver(force)) PbemCampaignMessage(1);
}

// Vets the phase of a loaded game before anything acts on it. A new phase needs an entry here as
// well as its handling in RunPbemCampaign, or the game is refused.
bool KnownPhase(uint8_t phase) {
  switch (phase) {
    case kPbemNewBattle: case kPbemPlayer1Deploys: case kPbemPlayer2Deploys: case kPbemPlayer1Turn:
    case kPbemPlayer2Turn: case kPbemCampaignOver: case kPbemStartingForce: case kPbemPlayer1Review:
    case kPbemBattleOver:
      return true;
    default:
      return false;
  }
}

void ClearResultTally() {
  ScenarioRec& s = gScenario;
  for (int side = 0; side < 2; ++side)
    s.DecisiveDefeats[side] = s.MarginalDefeats[side] = s.Draws[side] = s.MarginalVictories[side] =
        s.DecisiveVictories[side] = 0;
}

// Step 4 of the first entry, on player 1's machine; the run returns after it.
void StartPbemCampaign() {
  SetPlayerPassword(0, "");
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  PlayerControl = kControlBothHuman;
  gCampNum = kGamePbemCampaign;
  LeaveRequested = 0;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  gScenario.TimedObjectiveValue = 0;
  // The air control values are set aside while the campaign is set up and the first force bought.
  // They go back before the purchase result is tested, so they return whether or not the player
  // bought.
  const uint8_t air[2] = {gAirControl[0], gAirControl[1]};
  gAirControl[0] = gAirControl[1] = 0;
  gCamp = 1;
  gSpent = 0;
  gMineBuy = 0;
  gMoney = gMoney2[0] = gMoney2[1] = 0;
  gScenario.BattlesFought = 0;
  ClearResultTally();
  gScenario.ReservedWord473 = 0;
  gScenario.EndRequestCarry = 0;
  if (!PbemCampaignSetupScreen()) return;
  TakeCampaignNations();
  ChooseCampaignBattleType();
  // Cleared after the choice of battle type, which may have picked a special battle;
  // RunPbemCampaign clears the same two before every later step.
  gSpecialBattle = 0;
  SpecialBattleNotice = 0;
  ChooseBattleLocation();
  gAllowed = CampaignStartingPoints();
  BuyHeadquarters(0);
  const bool bought = PurchaseScreen(0) != 0;
  gAirControl[0] = air[0];
  gAirControl[1] = air[1];
  if (!bought) return;
  // Set only once the purchase is complete. The returns above leave it 0, so the next run starts
  // the set-up from the beginning.
  gScenario.CampaignStarted = 1;
  gScenario.Phase = kPbemStartingForce;
  ArrowCursor();
  while (!PlayerHasPassword(0)) SecurityMenu(0);
  PbemCampaignMessage(2);
  // Slot 0 is a PBEM slot too: the notice follows any save the list made.
  if (SaveGameListSaved(1)) PbemCampaignMessage(1);
}

// Phase 11, player 2: his password and his starting force, worth player
// 1's.
void Player2StartingForce() {
  SecurityMenu(1);
  // Player 2's budget is the cost of the force player 1 has already bought, so this step can only
  // come after player 1's purchase.
  gAllowed = SideForceCost(0);
  gSpent = 0;
  BuyHeadquarters(1);
  if (!PurchaseScreen(1)) return;
  ArrowCursor();
  // The next step belongs to player 1, who sets up the first battle. If player 2 leaves the
  // purchase, the phase stays and his starting force is offered again.
  gScenario.Phase = kPbemNewBattle;
  HandOverAndTell(true);
}

// Reached at the end of SetUpPbemBattle, and directly when a game comes in with its map and
// purchase already done.
void Player1Deploys() {
  gScenario.CurrentTurn = 0;
  PlaceSideAtMapEdge(0);
  DeployMenu(0);
  if (gScenario.CurrentTurn > 98) return;
  gScenario.Phase = kPbemPlayer2Deploys;
  HandOverAndTell(false);
}

// Phase 0, player 1: the force settled after the last battle, the next
// battle chosen and its map generated, player 1's extra purchase; then his
// deployment in the same run.
void SetUpPbemBattle() {
  if (!PasswordWithinThreeTries(0)) return;
  SettleUnitsAfterBattle();
  CampaignBattleCleanup();
  // Two added rolls favour the middle lengths: with 0 to 6 each, the battle lasts 22 to 34 turns,
  // most often 28.
  int turns = 22;
  turns += RandomBelow(7);
  turns += RandomBelow(7);
  gScenario.TurnCount = static_cast<uint8_t>(turns);
  LocUrbanisation = 0;
  gScenario.CurrentTurn = 0;
  LocationNameOverride[0] = '\0';
  // Skipped for the first battle, whose type and location StartPbemCampaign has already chosen and
  // whose units have not fought yet.
  if (gScenario.BattlesFought != 0) {
    gScenario.Nation[1] = static_cast<uint8_t>(gScenario.CampaignNations[1]);
    ChooseCampaignBattleType();
    ChooseBattleLocation();
    RefitCoreUnits();
    RebuildMenu(0);
  }
  RollAirSorties();
  MakeCampaignBattleMap();
  gMineBuy = 0;
  if (!SetCampaignBattlePoints(false)) return;
  // The phase moves on and the game is saved before deployment starts, so leaving the deployment
  // does not roll a new map or repeat the purchase. No notice follows, as the game stays with
  // player 1.
  gScenario.Phase = kPbemPlayer1Deploys;
  HandOver(false);
  Player1Deploys();
}

void Player2Deploys() {
  if (!PasswordWithinThreeTries(1)) return;
  // The purchase comes before the placing at the map edge, so that newly bought units are on hand
  // to be placed.
  if (!PbemPlayer2BattlePurchase()) return;
  gScenario.CurrentTurn = 0;
  PlaceSideAtMapEdge(1);
  DeployMenu(1);
  if (gScenario.CurrentTurn > 98) return;
  gScenario.Phase = kPbemPlayer1Turn;
  HandOverAndTell(true);
}

// A battle closed early by the debug end request of this machine's player:
// the request travels in the game to the machine that tallies.
bool CloseBattleEarly() {
  if (!gSettings.FLAGCheatOn || DebugEndRequest == 0) return false;
  // Replaces the leave value above 98 with the battle's last turn, so the saved game does not
  // carry it.
  gScenario.CurrentTurn = gScenario.TurnCount;
  // The request is moved, not copied: it is cleared on this machine and TakeCarriedEndRequest puts
  // it back when the battle is tallied.
  gScenario.EndRequestCarry = DebugEndRequest;
  DebugEndRequest = 0;
  gScenario.Phase = kPbemBattleOver;
  return true;
}

void Player1Turn() {
  // Runs before the first turn of a battle. Raising CurrentTurn to 1 at the end keeps the staging
  // and planning from being repeated when an unfinished turn is taken up again.
  if (gScenario.CurrentTurn == 0) {
    if (!PasswordWithinThreeTries(0)) return;
    StageAirTransports();
    AirOperationsActive = 0;
    PlanArtillery(0);
    PlanArtillery(1);
    AirOperationsActive = 0;
    EndSideTurn(0);
    EndSideTurn(1);
    gScenario.CurrentTurn = 1;
  }
  NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 0);
  if (!TurnMenu(0)) return;
  // The phase is left alone, so the saved game comes back to player 1's turn. No notice is shown,
  // because there is nothing to send yet.
  if (PbemTurnUnfinished) {
    HandOver(false);
    return;
  }
  if (gScenario.CurrentTurn > 98) {
    // A turn above 98 means either an end request, which passes the game on for tallying, or plain
    // leaving, which saves nothing here.
    if (CloseBattleEarly())
      HandOverAndTell(false);
    else
      LeaveRequested = 1;
    return;
  }
  ComputerSideTurn(0);
  EndSideTurn(0);
  // CurrentTurn is not raised here; Player2Turn does that once both sides have moved.
  gScenario.Phase = kPbemPlayer2Turn;
  HandOverAndTell(false);
}

void TallyPbemBattle();

void Player2Turn() {
  // A game that arrives with the leave value is not played on: it is saved at kPbemNewBattle, so
  // the next run sets up a fresh battle.
  if (gScenario.CurrentTurn > 98) {
    LeaveRequested = 1;
    gScenario.Phase = kPbemNewBattle;
    HandOver(true);
    return;
  }
  NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 1);
  if (!TurnMenu(1)) return;
  if (PbemTurnUnfinished) {
    HandOver(true);
    return;
  }
  if (gScenario.CurrentTurn > 98) {
    if (!CloseBattleEarly()) {
      LeaveRequested = 1;
      return;
    }
    // Saved before the tally, with the phase already at kPbemBattleOver, so a run broken off here
    // resumes with the tally.
    HandOver(true);
    TallyPbemBattle();
    return;
  }
  ComputerSideTurn(1);
  EndSideTurn(1);
  gScenario.Phase = kPbemPlayer1Turn;
  ++gScenario.CurrentTurn;
  // The last turn is played in full: with a TurnCount of 28 the battle ends when the counter
  // reaches 29.
  if (gScenario.CurrentTurn > gScenario.TurnCount) gScenario.Phase = kPbemBattleOver;
  // When the save was given up, the tally does not start. The phase still says kPbemBattleOver,
  // ready for a later run.
  if (!HandOver(true)) return;
  if (gScenario.Phase == kPbemBattleOver)
    TallyPbemBattle();
  else
    PbemCampaignMessage(1);
}

// Phase 13: the tally, the calendar and player 2's rebuild, or the final
// summary.
void TallyPbemBattle() {
  // Saves again at once, so that the stored game no longer holds the request just taken out of it.
  if (TakeCarriedEndRequest()) HandOver(true);
  ++gScenario.BattlesFought;
  TallyBattleEnd();
  PbemCountResult(true);
  AdvanceCampaignCalendar();
  // Stands after the calendar step so that 123 replaces whatever year that step produced.
  if (gScenario.BattlesFought >= gScenario.CampaignBattles) gScenario.Year = kLastBattleFoughtYear;
  if (gScenario.Year < kCampaignOverYear) {
    PbemCampaignSummary(false);
    // The units are settled and refitted here, but only player 2 gets his rebuild menu. Player 1
    // sees his results in Player1Review on his own machine.
    SettleUnitsAfterBattle();
    CampaignBattleCleanup();
    ShowSideUpdatedAfterBattle(1);
    RefitCoreUnits();
    RebuildMenu(1);
    gScenario.Phase = kPbemPlayer1Review;
  } else {
    PbemCampaignSummary(true);
    gScenario.Phase = kPbemCampaignOver;
  }
  HandOverAndTell(true);
}

// Phase 12, player 1: the report of the battle his opponent tallied, his
// side's experience and his rebuild; the next battle follows at once.
void Player1Review() {
  BattleReport();
  PbemCampaignSummary(false);
  ShowSideUpdatedAfterBattle(0);
  RefitCoreUnits();
  // Saved with the new phase so that the review is not shown twice. Player 1's rebuild menu comes
  // later in the same run, in SetUpPbemBattle.
  gScenario.Phase = kPbemNewBattle;
  HandOver(true);
}

}  // namespace

bool PbemPasswordScreen(int side) {
  ClearActiveMenus();
  KeepMusicPlaying();
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  DrawTiledBackground(0);
  UseShapeFile("battle.shp");
  DrawBackdropShape("BIGLCD2.Shp");
  // The second column is picked with the first one passed in, so that the choice can take it into
  // account. The screen is cleared and the music stopped whether or not the password was right.
  const int left = PickPictureRow();
  ShowPictureColumn(left, 20, 60);
  ShowPictureColumn(PickOtherPictureRow(left), 460, 60);
  UpdatePane(kPaneWholeScreen);
  const bool right = CheckPlayerPassword(side);
  ClearScreen(0);
  StopMusic();
  return right;
}

// Tops player 2 up to a target based on player 1's force. With a force1 of 1000 and a mission
// factor of 150 the target is 1500, so a force2 of 1200 gets 300. When both sides advance the
// target is 1000, and the same force2 gets the flat 100. Comparing before subtracting keeps the
// unsigned difference from wrapping.
int32_t PbemPlayer2Allowance(uint32_t force1, uint32_t force2) {
  const bool meeting = gScenario.Mission[0] == kMissionAdvance && gScenario.Mission[1] == kMissionAdvance;
  const uint32_t target =
      meeting ? force1 : force1 * static_cast<uint32_t>(MissionPointsFactor(gScenario.Mission[1])) / 100;
  return force2 > target ? 100 : static_cast<int32_t>(target - force2);
}

bool PbemPlayer2BattlePurchase() {
  // Both costs are taken before the purchase opens, so the allowance rests on the forces as they
  // stood.
  const int32_t f1 = SideForceCost(0), f2 = SideForceCost(1);
  PurchaseSide = 1;
  UnitListPanel(1, FirstUnitOfSide(1), 0, 0, -1);
  gSpent = 0;
  gAllowed = PbemPlayer2Allowance(static_cast<uint32_t>(f1), static_cast<uint32_t>(f2));
  gMineBuy = 0;
  const bool bought = PurchaseScreen(1) != 0;
  // Player 2's mine purchase gets its own slot, since gMineBuy is shared and set to zero before
  // each purchase.
  gMineBuy2[1] = gMineBuy;
  return bought;
}

// LastResult[0] is player 1's view, and each result is entered twice, mirrored for player 2: -1
// adds a marginal defeat for side 0 and a marginal victory for side 1. Values outside -2 to 2
// count nothing.
void PbemCountResult(bool on) {
  if (!on) return;
  ScenarioRec& s = gScenario;
  switch (s.LastResult[0]) {
    case 2: ++s.DecisiveVictories[0]; ++s.DecisiveDefeats[1]; break;
    case 1: ++s.MarginalVictories[0]; ++s.MarginalDefeats[1]; break;
    case 0: ++s.Draws[0]; ++s.Draws[1]; break;
    case -1: ++s.MarginalDefeats[0]; ++s.MarginalVictories[1]; break;
    case -2: ++s.DecisiveDefeats[0]; ++s.DecisiveVictories[1]; break;
    default: break;
  }
}

bool TakeCarriedEndRequest() {
  const uint8_t carried = gScenario.EndRequestCarry;
  // Cleared whatever follows, so a request arriving where FLAGCheatOn is off is dropped and does
  // not linger in the game.
  gScenario.EndRequestCarry = 0;
  if (carried == 0 || !gSettings.FLAGCheatOn) return false;
  DebugEndRequest = carried;
  return true;
}

void RunPbemCampaign() {
  // Reset so that a value found after TurnMenu comes from this run's turn and not from an earlier
  // one.
  PbemTurnUnfinished = 0;
  PlayerControl = kControlBothHuman;
  if (gScenario.CampaignStarted == 0) {
    StartPbemCampaign();
    return;
  }
  if (!KnownPhase(gScenario.Phase)) {
    NoticeUntilKey("This PBEM campaign game is in a state it cannot be played from.\n");
    return;
  }
  if (!CampaignNationsUsable()) return;
  if (gScenario.Phase == kPbemCampaignOver) {
    PbemCampaignSummary(true);
    return;
  }
  // Must stand before the switch: the review changes the phase to kPbemNewBattle, and the switch
  // then reads the new value and sets up the next battle.
  if (gScenario.Phase == kPbemPlayer1Review) Player1Review();
  gPref[kPrefPoint0] = gPref[kPrefPoint1] = 0;
  gSpecialBattle = 0;
  SpecialBattleNotice = 0;
  switch (gScenario.Phase) {
    case kPbemNewBattle: SetUpPbemBattle(); break;
    case kPbemStartingForce: Player2StartingForce(); break;
    case kPbemPlayer1Deploys: Player1Deploys(); break;
    case kPbemPlayer2Deploys: Player2Deploys(); break;
    case kPbemPlayer1Turn: Player1Turn(); break;
    case kPbemPlayer2Turn: Player2Turn(); break;
    case kPbemBattleOver: TallyPbemBattle(); break;
    default: break;
  }
}
