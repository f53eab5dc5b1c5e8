#include "flow/battle_flow.h"

#include <algorithm>
#include <cstring>

#include "ai/artillery_planning.h"
#include "ai/auto_deploy.h"
#include "ai/computer_side.h"
#include "combat/tables.h"
#include "flow/battle_menus.h"
#include "flow/battle_report.h"
#include "flow/battle_setup.h"
#include "screens/flow_prompts.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/nation_tables.h"
#include "forces/purchase_engine.h"
#include "screens/purchase_screens.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "location/battle_location.h"
#include "location/side_forces.h"
#include "terrain/victory_hexes.h"
#include "movement/air_transports.h"
#include "movement/observation_flights.h"
#include "movement/side_turn_end.h"
#include "platform/window.h"
#include "saves/campaign_state.h"
#include "core/game_records.h"
#include "saves/machine_link.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_store.h"
#include "saves/preferences.h"
#include "saves/slot_lists.h"
#include "screens/map_edge_staging.h"
#include "shell/info_line.h"
#include "shell/map_view.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/random.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "forces/figure_sets.h"
#include "terrain/battle_length.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

constexpr int32_t kDefendCap = 26000, kDelayCap = 32500;
// By mission (Assault, Advance, Delay, Defend).
constexpr int32_t kComputerMinimum[kMissionCount] = {300, 300, 150, 150};
constexpr int32_t kPlayerTwoShare[kMissionCount] = {278, 200, 50, 36};
// Gliders, paratroop transports and transport aircraft: the battle waits
// for them to fly their mission.
constexpr int kAirLandingClasses[] = {kClassGlider, kClassParatroopTransport, kClassTransportAircraft};

void GenerateBattleMap() { GenerateRandomMap(LoadRegionVariables(gScenario.MapRegionCode)); }

void ShowBoughtUnits(int side) { UnitListPanel(1, FirstUnitOfSide(side), 0, 0, -1); }

bool Player1Password() { return PlayerHasPassword(0); }
bool Player2Password() { return PlayerHasPassword(1); }
bool HotSeatGame() { return PlayerControl == kControlBothHuman && !Player1Password(); }
bool BattleOver() { return gScenario.CurrentTurn > 98; }

void BusyCursor(bool on) { SelectCursor(MouseShapes, on ? 2 : 0); }

void StageUnits() {
  BusyCursor(true);
  BattleCalls.PlaceUnitsAtMapEdge(-1);
  BusyCursor(false);
}

// A side deploys by computer or by hand; false when the side failed its
// password three times.
bool DeploySide(int side) {
  if (gCompDeploy[side]) {
    BattleCalls.AutoDeploySide(side);
    return true;
  }
  return BattleCalls.DeployMenu(side) != 0;
}

// The game written to the PBEM slot after a side's turn of a game in which
// player 2 has a password, with one save counted for that side.
void SaveToPbemSlot(int side) {
  SaveBlockList list = DefaultBlockList;
  for (int id : {kRecorderBlock, kRecorderStreamBlock0, kRecorderStreamBlock1, 55, 58}) AddSaveBlockId(id, &list);
  BattleCalls.CountPbemEvent(CurrentPbemSlot, side, 0, 1);
  while (!PbemSlotInRange(CurrentPbemSlot) || !BattleCalls.WriteSaveFile(kSaveKindPbem, CurrentPbemSlot, 0, &list))
    if (!BattleCalls.AskRetryFailedSave(SaveFileError().c_str())) return;
}

void ResetOnEntry() {
  ClearActiveMenus();
  gCamp = 0;
  BattleQuit = 0;
  ScenarioEditorActive = 0;
  gScenario.CampaignStarted = 0;
  gScenario.MenLostTotal[0] = gScenario.MenLostTotal[1] = 0;
  std::memset(gScenario.LossesByKind, 0, sizeof gScenario.LossesByKind);
}

// Phase 10: the hot-seat game was saved while player 2 deployed.
bool ResumeHotSeatDeployment() {
  gScenario.CurrentTurn = 0;
  gScenario.ReservedFlag472 = 0;
  if (!ScenarioForcesSet && !DeploySide(1)) return false;
  if (BattleOver()) return false;
  gScenario.Phase = kPhasePlayer2Deploys;
  BattleCalls.EntrenchSide(0);
  BattleCalls.EntrenchSide(1);
  return true;
}

void SetSideFigureSetsFromNations() {
  auto setOf = [](int nation) -> uint8_t { return nation >= 0 && nation < 93 ? NationFigureSets[nation] : 1; };
  SideFigureSet[0] = setOf(gScenario.Nation[0]);
  SideFigureSet[1] = setOf(gScenario.Nation[1]);
  if (SideFigureSet[0] == SideFigureSet[1]) SideFigureSet[1] = 3;
}

void MakeBattleMap() {
  if (UseStoredMap == 0) {
    gScenario.IsScenario = 0;
    BusyCursor(true);
    BattleCalls.GenerateBattleMap();
    BusyCursor(false);
  } else {
    BattleCalls.LoadMapList();
    gScenario.IsScenario = 0;
    BattleCalls.PlaceVictoryHexes();
  }
}

// A human buys on the purchase screen after the battalion headquarters;
// false when the player left it, which abandons the battle.
bool BuyByHand(int side) {
  BattleCalls.BuyHeadquarters(side);
  gMineBuy = 0;
  if (BattleCalls.PurchaseScreen(side)) return true;
  gScenario.CurrentTurn = kBattleAbandonedTurn;
  return false;
}

void BuyByComputer(int side) {
  gMineBuy = 0;
  BattleCalls.BuyComputerForce(side);
  BattleCalls.ShowBoughtUnits(side);
}

// Phase 0: the set-up screen, the location, the map, player 1's points and
// purchase. False when the controller returns here.
bool SetUpAndFirstPurchase() {
  ForceBroken[0] = ForceBroken[1] = 0;
  gWideRiver = gBeach = 0;
  gMineBuy = 0;
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  int turns = 15;
  turns += RandomBelow(4);
  turns += RandomBelow(4);
  gScenario.TurnCount = static_cast<uint8_t>(turns);
  InterruptFlag = 0;
  BattleCalls.BattleSetupScreen();
  SetSideFigureSetsFromNations();
  if (InterruptFlag) return false;

  RestoreInfoLine();
  BattleCalls.UpdateMapEdges();
  LightCondition = 5;
  const uint8_t visibility = gScenario.Visibility;
  BattleCalls.ChooseBattleLocation();
  gScenario.Visibility = visibility;
  BattleCalls.RollAirSorties();
  gScenario.TurnCount = static_cast<uint8_t>(
      gScenario.TurnCount + BattleCalls.ComputeBattleTurns(static_cast<int16_t>(gScenario.MapRegionCode)));
  gScenario.WindDirection = static_cast<uint8_t>(RandomBelow(6));
  std::memset(gLosList, 0, sizeof gLosList);
  MakeBattleMap();

  gSpent = 0;
  int32_t rolled = RandomBelow(2500);
  rolled += (gScenario.Year - 46) * 100 + 500;
  gAllowed = PlayerOnePoints(rolled);
  const bool byHand = LinkRole == 2 || (LinkRole == 1 && gCompBuy[0] == 0);
  if (byHand) {
    if (!BuyByHand(0)) return false;
  } else {
    gAllowed = std::max(gAllowed, ComputerMinimumPoints(0));
    BuyByComputer(0);
  }
  gMineBuy2[0] = gMineBuy;
  if (ScenarioForcesSet) return true;
  gScenario.Phase = kPhasePlayer2Buys;
  BattleCalls.SecurityMenu(0);
  if (Player1Password()) {
    BattleCalls.SaveGameList(1);
    return false;
  }
  if (PlayerControl == kControlBothHuman) {
    BattleCalls.SaveGameList(0);
    return false;
  }
  return true;
}

// Phase 6 in a hot-seat game: player 2 buys and deploys at once, then the
// game is saved for player 1. Always returns to the start menu.
void HotSeatSecondPurchase() {
  if (!BuyByHand(1)) return;
  gMineBuy2[1] = gMineBuy;
  gScenario.Phase = kPhaseHotSeatSecondDeploy;
  StageUnits();
  BattleCalls.DeployMenu(1);
  if (BattleOver()) return;
  gScenario.Phase = kPhaseStaging;
  BattleCalls.SaveGameList(0);
}

// Phase 6: player 2's points and purchase, player 2's security menu. False
// when the controller returns here.
bool SecondPurchase() {
  gAllowed = PlayerTwoPoints(gSpent, gAllowed);
  gSpent = 0;
  if (!ScenarioForcesSet) {
    if (HotSeatGame()) {
      HotSeatSecondPurchase();
      return false;
    }
    if (gCompBuy[1] == 0) {
      if (!BuyByHand(1)) return false;
    } else {
      BuyByComputer(1);
    }
    gMineBuy2[1] = gMineBuy;
  }
  gScenario.Phase = kPhaseStaging;
  BattleCalls.SecurityMenu(1);
  return !BattleOver();
}

enum class Next { Return, FirstDeployment, SideTurns };

// Phases 6, 7 and 1: player 2's purchase, the staging at the map edges and
// player 2's deployment (in a hot-seat game player 1's, last).
Next SecondPurchaseAndDeployment() {
  if (BattleCalls.LinkSendTurn()) return Next::FirstDeployment;
  if (gScenario.Phase == kPhasePlayer2Buys && !SecondPurchase()) return Next::Return;
  if (gScenario.Phase == kPhaseStaging) {
    StageUnits();
    gScenario.Phase = kPhasePlayer2Deploys;
    if (Player2Password()) HandOverWithRetry(1, false);
  }
  if (gScenario.Phase != kPhasePlayer2Deploys) return Next::FirstDeployment;
  gScenario.CurrentTurn = 0;
  if (HotSeatGame()) {
    StageUnits();
    if (!BattleCalls.DeployMenu(0) || BattleOver()) return Next::Return;
    gScenario.Phase = kPhaseSide0Turn;
    return Next::SideTurns;
  }
  if (!ScenarioForcesSet && !DeploySide(1)) return Next::Return;
  if (BattleOver()) return Next::Return;
  gScenario.Phase = kPhasePlayer1Deploys;
  if (Player1Password()) {
    HandOverWithRetry(0, false);
    return Next::Return;
  }
  return Next::FirstDeployment;
}

// Phase 2: player 1 deploys, both sides dig in. False when the controller
// returns here.
bool FirstSideDeployment() {
  BattleCalls.LinkReceiveTurn(1);
  if (BattleCalls.LinkSendSnapshot() || gScenario.Phase != kPhasePlayer1Deploys) return true;
  gScenario.CurrentTurn = 0;
  gScenario.ReservedFlag472 = 0;
  if (!ScenarioForcesSet && !DeploySide(0)) return false;
  if (BattleOver()) return false;
  gScenario.Phase = kPhaseSide0Turn;
  BattleCalls.EntrenchSide(0);
  BattleCalls.EntrenchSide(1);
  if (Player2Password()) HandOverWithRetry(1, false);
  return true;
}

// Before either side moves: air transports staged, both sides' artillery
// planned and observation flights flown, and the end of a turn run for both.
void FirstTurnPasses() {
  ViewSide = PlayerControl == kControlSide0Computer ? 1 : 0;
  BattleCalls.StageAirTransports();
  BattleCalls.PlanArtillery(0);
  BattleCalls.RunObservationFlights(0);
  BattleCalls.PlanArtillery(1);
  BattleCalls.RunObservationFlights(1);
  BattleCalls.EndSideTurn(0);
  BattleCalls.EndSideTurn(1);
  gScenario.CurrentTurn = 1;
}

// A human side gets its turn menu; in a computer-only game the menu comes
// only after a key was pressed during the computer's play.
bool TurnMenuServes(int side) {
  if (PlayerControl == kControlBothComputer) return AutoPlayInterrupt == 1;
  return PlayerControl != side;
}

// In a game where player 2 has a password, the computer's actions and the end
// of the turn wait for the side to hand its turn over.
bool ComputerMayAct() { return !Player2Password() || TurnHandedOver == 1; }

enum class Part { Return, End, Continue };

// Side 0's part of a turn (Phase 3). The battle's tally, when it happens
// here, is noted so that side 1's end test does not tally it again.
Part SideZeroPart(bool* tallied) {
  if (gScenario.CurrentTurn == 0) FirstTurnPasses();
  NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 0);
  if (TurnMenuServes(0) && !BattleCalls.TurnMenu(0)) return Part::Return;
  if (BattleOver()) return Part::End;
  if (ComputerMayAct()) BattleCalls.ComputerSideTurn(0);
  const uint8_t r = BattleCalls.BattleEndTest();
  if (Player2Password()) {
    if (r == 1) {
      if (TurnHandedOver == 1) {
        BattleCalls.EndSideTurn(0);
        gScenario.Phase = kPhaseSide1Turn;
      }
      SaveToPbemSlot(0);
      return Part::Return;
    }
    BattleCalls.EndSideTurn(0);
    if (BattleOver()) {
      gScenario.Phase = kPhaseOverPlayer1Text;
      BattleCalls.TallyBattleEnd();
      *tallied = true;
      gScenario.Phase = kPhaseOverPlayer2Text;
    } else {
      gScenario.Phase = kPhaseSide1Turn;
    }
    SaveToPbemSlot(0);
  } else if (r == 1) {
    BattleCalls.EndSideTurn(0);
    gScenario.Phase = kPhaseSide1Turn;
  }
  return Player1Password() ? Part::Return : Part::Continue;
}

// Side 1's part (Phase 4); with endTestOnly the battle is over and only the
// end test and what follows it run. False when the controller returns.
bool SideOnePart(bool endTestOnly, bool tallied) {
  if (!endTestOnly) {
    NoteGameEvent(GameEvent::Turn, nullptr, gScenario.CurrentTurn, 1);
    if (TurnMenuServes(1) && !BattleCalls.TurnMenu(1)) return false;
    if (ComputerMayAct()) BattleCalls.ComputerSideTurn(1);
  }
  const uint8_t r = BattleCalls.BattleEndTest();
  if (Player2Password()) {
    if (r == 1) {
      if (TurnHandedOver == 1) {
        BattleCalls.EndSideTurn(1);
        gScenario.Phase = kPhaseSide0Turn;
        ++gScenario.CurrentTurn;
      }
    } else {
      gScenario.Phase = kPhaseOverPlayer2Text;
      // Tallied in side 0's part already: a second tally would add the
      // battle's losses to the running totals again.
      if (tallied)
        BattleCalls.BattleReport();
      else
        BattleCalls.TallyBattleEnd();
      gScenario.Phase = kPhaseOverPlayer1Text;
      gScenario.CurrentTurn = kBattleOverTurn;
    }
    SaveToPbemSlot(1);
    return false;
  }
  if (r == 1) {
    BattleCalls.EndSideTurn(1);
    gScenario.Phase = kPhaseSide0Turn;
  }
  return true;
}

void FinishBattle() {
  gScenario.Phase = kPhaseTallied;
  BattleCalls.TallyBattleEnd();
}

void PlaySideTurns() {
  AutoPlayInterrupt = 0;
  bool tallied = false;
  for (;;) {
    if (gScenario.Phase == kPhaseSide0Turn) {
      const Part p = SideZeroPart(&tallied);
      if (p == Part::Return) return;
      if (p == Part::End) break;
    }
    const bool over = BattleOver();
    if (over && !Player2Password()) break;
    if (over || gScenario.Phase == kPhaseSide1Turn) {
      if (!SideOnePart(over, tallied)) return;
    }
    const uint8_t r = BattleCalls.BattleEndTest();
    if (gScenario.CurrentTurn < kBattleOverTurn) ++gScenario.CurrentTurn;
    if (r != 1 || gScenario.CurrentTurn >= kBattleOverTurn) break;
  }
  FinishBattle();
}

// Counts a side's units in play on the map and the victory hexes it holds.
struct SideCountRec {
  int total = 0, fit = 0, lost = 0, held = 0;
};

SideCountRec CountSide(int side) {
  SideCountRec c;
  const int bound = UnitRowLimit();
  for (int u = 0; u < bound; ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.side != side || unit.offMap) continue;
    ++c.total;
    if (unit.status < kStatusRetreating) ++c.fit;
    if (unit.status > kStatusRouted) ++c.lost;
  }
  for (int i = 0; i < 21; ++i) {
    if (gScenario.VictoryHexOwner[i] != side) continue;
    c.fit += 9;
    ++c.held;
  }
  return c;
}

// Air landings still to fly, or reinforcements still to come, keep the
// battle going until its last turn.
bool AwaitedUnits() {
  const int bound = UnitRowLimit();
  const int turn = gScenario.CurrentTurn, turns = gScenario.TurnCount;
  for (int u = 0; u < bound && turn < turns; ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay) continue;
    for (int c : kAirLandingClasses)
      if (unit.unitClass == c && unit.damage == 0) return true;
  }
  for (int u = 0; u < bound; ++u) {
    const UnitRec& unit = gUnit[u];
    if (unit.inPlay && unit.reinforcementTurn > 0 && turn < turns && unit.reinforcementTurn >= turn) return true;
  }
  return false;
}

}  // namespace

const BattleCallsRec kDefaultBattleCalls = {
    .BattleSetupScreen = BattleSetupScreen,
    .UpdateMapEdges = UpdateMapEdges,
    .ChooseBattleLocation = ChooseBattleLocation,
    .RollAirSorties = RollAirSorties,
    .ComputeBattleTurns = ComputeBattleTurns,
    .GenerateBattleMap = GenerateBattleMap,
    .LoadMapList = LoadMapList,
    .PlaceVictoryHexes = PlaceVictoryHexes,
    .BuyHeadquarters = BuyHeadquarters,
    .PurchaseScreen = PurchaseScreen,
    .BuyComputerForce = BuyComputerForce,
    .ShowBoughtUnits = ShowBoughtUnits,
    .SecurityMenu = SecurityMenu,
    .SaveGameList = SaveGameList,
    .SaveHandoverGame = SaveHandoverGame,
    .AskRetryFailedSave = AskRetryFailedSave,
    .PlaceUnitsAtMapEdge = PlaceUnitsAtMapEdge,
    .DeployMenu = DeployMenu,
    .AutoDeploySide = AutoDeploySide,
    .EntrenchSide = EntrenchSide,
    .StageAirTransports = StageAirTransports,
    .PlanArtillery = PlanArtillery,
    .RunObservationFlights = RunObservationFlights,
    .EndSideTurn = EndSideTurn,
    .TurnMenu = TurnMenu,
    .ComputerSideTurn = ComputerSideTurn,
    .BattleEndTest = BattleEndTest,
    .TallyBattleEnd = TallyBattleEnd,
    .BattleReport = BattleReport,
    .CountPbemEvent = CountPbemEvent,
    .WriteSaveFile = WriteSaveFile,
    .LinkReceiveTurn = LinkReceiveTurn,
    .LinkSendTurn = LinkSendTurn,
    .LinkSendSnapshot = LinkSendSnapshot,
};

int32_t PlayerOnePoints(int32_t rolled) {
  int32_t allowed = rolled;
  const uint16_t preferred = static_cast<uint16_t>(gPref[kPrefPoint0]);
  if (preferred > 0) allowed = preferred;
  if (gScenario.Mission[0] == kMissionDefend) allowed = std::min(allowed, kDefendCap);
  if (gScenario.Mission[0] == kMissionDelay) allowed = std::min(allowed, kDelayCap);
  return allowed;
}

int32_t ComputerMinimumPoints(int side) { return kComputerMinimum[MissionIndex(side)]; }

int32_t PlayerTwoPoints(int32_t spentByPlayerOne, int32_t allowedPlayerOne) {
  const int32_t spent = std::min(spentByPlayerOne, allowedPlayerOne);
  const bool meeting = gScenario.Mission[0] == kMissionAdvance && gScenario.Mission[1] == kMissionAdvance;
  int32_t allowed = meeting ? spent : spent * kPlayerTwoShare[MissionIndex(1)] / 100;
  const uint16_t preferred = static_cast<uint16_t>(gPref[kPrefPoint1]);
  if (preferred > 0) allowed = preferred;
  return allowed;
}

bool HandOverWithRetry(int side, bool force) {
  while (!BattleCalls.SaveHandoverGame(side, force))
    if (!BattleCalls.AskRetryFailedSave(SaveFileError().c_str())) return false;
  return true;
}

void RunBattle() {
  ResetOnEntry();
  const uint8_t phase = gScenario.Phase;
  if (phase == kPhaseOverPlayer1Text || phase == kPhaseOverPlayer2Text) {
    BattleCalls.BattleReport();
    return;
  }
  if (phase != kPhaseSide0Turn) {
    if (phase == kPhaseHotSeatSecondDeploy && !ResumeHotSeatDeployment()) return;
    if (!BattleCalls.LinkReceiveTurn(2) && gScenario.Phase == kPhaseNewBattle && !SetUpAndFirstPurchase()) return;
    if (gScenario.Phase == kPhaseScenarioHandover) {
      gScenario.Phase = kPhasePlayer2Buys;
      HandOverWithRetry(0, true);
      return;
    }
    const Next next = SecondPurchaseAndDeployment();
    if (next == Next::Return) return;
    if (next == Next::FirstDeployment && !FirstSideDeployment()) return;
  }
  PlaySideTurns();
}

uint8_t BattleEndTest() {
  if (gSettings.FLAGCheatOn && DebugEndRequest > 0) {
    gScenario.CurrentTurn = gScenario.TurnCount;
    return 0;
  }
  if (BattleOver()) return 0;
  ForceBroken[0] = ForceBroken[1] = 0;
  const SideCountRec s0 = CountSide(0);
  if (AwaitedUnits()) return 1;
  const int turn = gScenario.CurrentTurn, turns = gScenario.TurnCount;
  if (s0.total == s0.lost) {
    ForceBroken[0] = 1;
    if (s0.held == 0) return 0;
  }
  if (s0.fit == 0) return turn <= turns ? 1 : 0;
  if (s0.fit * 3 < s0.total) ForceBroken[0] = 1;
  if (ForceBroken[0] && s0.held == 0) return 0;
  const SideCountRec s1 = CountSide(1);
  if (s1.total == s1.lost) {
    ForceBroken[1] = 1;
    if (s1.held == 0) return 0;
  }
  if (s1.fit == 0) return 0;
  if (s1.fit * 3 < s1.total) ForceBroken[1] = 1;
  if (ForceBroken[1] && s1.held == 0) return 0;
  if (Player1Password()) return turn == turns ? 0 : 1;
  if (gScenario.IsScenario == 1) return turn < turns ? 1 : 0;
  if (turn == gScenario.TurnCount && gScenario.TurnCount > 0 && RandomBelow(99) < 25) ++gScenario.TurnCount;
  if (turn > gScenario.TurnCount && gScenario.TurnCount > 0) return 0;
  if (gScenario.TurnCount == 0) {
    const int draw = RandomBelow(10);
    if (draw + turn > 30) return 0;
  }
  return 1;
}
