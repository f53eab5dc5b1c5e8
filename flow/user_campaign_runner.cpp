/*
 * Plays a user campaign from the Phase stored in gScenario, so a new game and a resumed one take
 * the same path. RunUserCampaign reads the campaign record, starts the campaign if CampaignStarted
 * is 0, then loops: set-up, deployment, turns and tally for one node, then the move to the next.
 * The helpers share gScenario, where Phase says which step comes next and UserCampaignNode which
 * node is meant. Screens and game passes are mostly reached through the UserCampaignCalls table. A
 * node's values are checked before they are narrowed into the scenario record.
 */
#include "flow/user_campaign_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/artillery_planning.h"
#include "ai/auto_deploy.h"
#include "ai/computer_side.h"
#include "ai/deployment_helpers.h"
#include "combat/strength_icons.h"
#include "flow/battle_flow.h"
#include "flow/battle_menus.h"
#include "flow/battle_report.h"
#include "core/scenario_record.h"
#include "flow/special_battles.h"
#include "flow/tables.h"
#include "forces/nation_tables.h"
#include "forces/purchase_engine.h"
#include "screens/purchase_screens.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "location/side_forces.h"
#include "movement/air_transports.h"
#include "movement/auto_save.h"
#include "movement/crews.h"
#include "movement/reinforcements.h"
#include "movement/side_turn_end.h"
#include "platform/window.h"
#include "saves/campaign_battle_load.h"
#include "flow/campaign_between.h"
#include "flow/campaign_runs.h"
#include "saves/campaign_summary.h"
#include "saves/game_loading.h"
#include "saves/outcome_texts.h"
#include "saves/save_container.h"
#include "saves/slot_lists.h"
#include "saves/tables.h"
#include "saves/user_campaign.h"
#include "screens/map_edge_staging.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "terrain/tables.h"

namespace {

constexpr uint8_t kUserCampaignGame = 3;
constexpr int kMostNation = 99, kLeastYear = 46, kMostYear = 120, kMostTurns = 90;
constexpr int kMostAirStrikes = 50;

void BusyCursor(bool on) { SelectCursor(MouseShapes, on ? 2 : 0); }

// A turn number above 98 marks a battle the player has left. It cannot be mistaken for a played
// turn: a checked node has at most 90 turns, so the count in PlayNodeTurns ends at 91 at the
// latest.
bool BattleLeft() { return gScenario.CurrentTurn > 98; }

void ShowErrorBox(const char* fileName) {
  char text[96];
  std::snprintf(text, sizeof text, "Error loading %s [enter]!", fileName);
  TextState.background = -1;
  ShowFailureBox(text, true);
}

bool ReadCampaignMap(int number, int node) {
  return ReadSaveFile(kSaveKindCampaignMap, number, node, &CampaignMapBlockList);
}

void BattleFileError(int number, int node) {
  UserCampaignCalls.ErrorBox(SaveFileName(kSaveKindCampaignBattle, number, node).c_str());
}

const UserCampaignFileRec& Campaign() { return UserCampaignRec; }

// Node n's values into the scenario record; the node was checked.
void TakeNodeDate(int n) {
  gScenario.Year = static_cast<uint8_t>(Campaign().NodeYear[n]);
  gScenario.Month = static_cast<uint8_t>(Campaign().NodeMonth[n]);
}

// The byte casts rely on CampaignNodeUsable having accepted node n. Setting CurrentTurn to 0 later
// makes PlayNodeTurns run FirstTurnPasses.
void TakeNodeBattleValues(int number, int n) {
  const UserCampaignFileRec& c = Campaign();
  ScenarioRec& s = gScenario;
  s.MapRegionCode = static_cast<uint16_t>(n);
  s.Nation[1] = static_cast<uint8_t>(c.NodeEnemyNation[n]);
  TakeNodeDate(n);
  s.Mission[0] = static_cast<uint8_t>(c.NodeMission[n][0]);
  s.Mission[1] = static_cast<uint8_t>(c.NodeMission[n][1]);
  // Visibility is not among the values CampaignNodeUsable checks, so it is clamped here: 300
  // becomes 255 and -5 becomes 0, where a bare cast would wrap.
  s.Visibility = static_cast<uint8_t>(std::clamp<int>(c.NodeVisibility[n], 0, 255));
  s.UserCampaignSideValue[0] = c.NodeDeploymentLine[n][0];
  s.UserCampaignSideValue[1] = c.NodeDeploymentLine[n][1];
  gWideRiver = c.NodeWideRiver[n];
  gBeach = c.NodeBeach[n];
  s.UserCampaignNumber = static_cast<uint16_t>(number);
  s.CurrentTurn = 0;
}

void ClearMineBuys() { gMineBuy = gMineBuy2[0] = gMineBuy2[1] = 0; }

// Player 1's sorties from the node: a negative value rolls as in a
// generated battle.
void SetNodeAirSupport(int n) {
  const int v = Campaign().NodeAirStrikes[n];
  if (v < 0) {
    UserCampaignCalls.RollAirSorties();
    return;
  }
  // With a fixed value player 2 gets no sorties, and player 1's are capped: 70 in the file gives
  // 50.
  gAirControl[1] = 0;
  gAirControl[0] = static_cast<uint8_t>(std::min(v, kMostAirStrikes));
}

// Steps 3.1 to 3.8: the introduction, the campaign's start values and player
// 1's starting force (bought, or in a fixed-core campaign taken from the
// first battle's file). False when the player leaves.
bool StartUserCampaign(int number, bool* takeCore) {
  if (!CampaignNodeUsable(0)) {
    BattleFileError(number, 0);
    return false;
  }
  if (!UserCampaignCalls.ShowCampaignText(number, 0, kCampaignTextIntroduction, "Start", true)) return false;
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  const UserCampaignFileRec& c = Campaign();
  ScenarioRec& s = gScenario;
  PlayerControl = kControlSide1Computer;
  gCamp = 1;
  gSpent = 0;
  ClearMineBuys();
  gUsrCampNum = static_cast<int16_t>(number);
  s.UserCampaignNumber = static_cast<uint16_t>(number);
  // Node 0 sets the starting points: the node saved games carry may be a
  // stale one of an earlier campaign.
  gAllowed = UserCampaignStartingPoints();
  gMoney = 0;
  s.Nation[0] = c.CampaignNation;
  TakeNodeDate(0);
  s.BattlesFought = 0;
  s.UserCampaignNode = 0;
  s.ReservedWord473 = 0;
  // Clears every field from DecisiveDefeats up to, but not including, LocationName. This depends
  // on the field order in ScenarioRec: a field added between the two is wiped at each campaign
  // start as well.
  std::memset(s.DecisiveDefeats, 0, offsetof(ScenarioRec, LocationName) - offsetof(ScenarioRec, DecisiveDefeats));
  s.Nation[1] = static_cast<uint8_t>(c.NodeEnemyNation[0]);
  s.Mission[0] = static_cast<uint8_t>(c.NodeMission[0][0]);
  s.Mission[1] = static_cast<uint8_t>(c.NodeMission[0][1]);
  // This region code stands only during the purchase. It is set to 0 at the end of this function,
  // and TakeNodeBattleValues then stores the node number in it.
  s.MapRegionCode = static_cast<uint16_t>(std::max<int16_t>(c.FirstMapRegion, 0));
  s.MenLostTotal[0] = s.MenLostTotal[1] = 0;
  std::memset(s.LossesByKind, 0, sizeof s.LossesByKind);
  // The air values are kept aside because they are zeroed for the purchase. They are put back
  // before the result is tested, so they survive the player leaving the screen too.
  const uint8_t air[2] = {gAirControl[0], gAirControl[1]};
  if (c.CoreType == 1) {
    *takeCore = true;
  } else {
    gAirControl[0] = gAirControl[1] = 0;
    UserCampaignCalls.BuyHeadquarters(0);
    const bool bought = UserCampaignCalls.PurchaseScreen(0) != 0;
    gAirControl[0] = air[0];
    gAirControl[1] = air[1];
    if (!bought) return false;
  }
  s.LastResult[0] = 0;
  // Set only once the starting force is settled. If the player leaves the text or the purchase,
  // this line is not reached, and RunUserCampaign does not skip the start on its next entry on
  // account of it.
  s.CampaignStarted = 1;
  s.MapRegionCode = 0;
  s.IsScenario = 1;
  s.Phase = kPhaseNewBattle;
  return true;
}

// Step 5: the set-up of node n's battle; false when the run returns to the
// start menu.
bool SetUpNodeBattle(int number, int n, bool* takeCore) {
  if (!CampaignNodeUsable(n)) {
    BattleFileError(number, n);
    return false;
  }
  TakeNodeBattleValues(number, n);
  BusyCursor(true);
  ClearMineBuys();
  // The order matters: CampaignNodeLinesUsable measures the deployment lines against gMaxX, so the
  // node's map has to be read first. The short circuit skips that check when the read fails.
  if (!UserCampaignCalls.ReadCampaignMap(number, n) || !CampaignNodeLinesUsable(n)) {
    BusyCursor(false);
    BattleFileError(number, n);
    return false;
  }
  // Node 0 has no earlier battle behind it, and StartUserCampaign has already shown its
  // introduction. Later nodes show their own text and put the carried force through these passes
  // before the battle file is merged in.
  if (n > 0) {
    if (!UserCampaignCalls.ShowCampaignText(number, n, kCampaignTextIntroduction, "Start", true)) return false;
    UserCampaignCalls.RefitCoreUnits();
    UserCampaignCalls.SettleUnitsAfterBattle();
    UserCampaignCalls.CampaignBattleCleanup();
    UserCampaignCalls.RebuildMenu(0);
  }
  if (!UserCampaignCalls.LoadCampaignBattle(number, n, *takeCore)) {
    BusyCursor(false);
    // gCampNum is set again after each load, on failure as well, so the rest of the program still
    // sees a user campaign whatever the load left there.
    gCampNum = kUserCampaignGame;
    BattleFileError(number, n);
    return false;
  }
  gCampNum = kUserCampaignGame;
  *takeCore = false;
  gScenario.IsScenario = 1;
  SetNodeAirSupport(n);
  UserCampaignCalls.PlaceUnitsAtPresetHexes(1);
  if (!UserCampaignCalls.SetCampaignBattlePoints(true)) return false;
  UserCampaignCalls.PlaceUnitsAtPresetHexes(0);
  CampaignSecondPass = true;
  // The same battle is loaded a second time, after the points are set. CampaignSecondPass is
  // raised only around this call, and the core is not requested from the file again.
  const bool ok = UserCampaignCalls.LoadCampaignBattle(number, n, false);
  CampaignSecondPass = false;
  gCampNum = kUserCampaignGame;
  gScenario.IsScenario = 1;
  if (ok) {
    UserCampaignCalls.PlaceSideAtMapEdge(0);
  } else {
    // A failed second load does not end the run: units go to the map edge and side 1 is deployed
    // automatically instead.
    UserCampaignCalls.PlaceUnitsAtMapEdge(-1);
    UserCampaignCalls.AutoDeploySide(1);
  }
  UserCampaignCalls.RemoveCrewsAndLosses(0);
  TakeNodeDate(n);
  gScenario.CampaignStarted = 1;
  gCamp = 1;
  gScenario.TurnCount = static_cast<uint8_t>(Campaign().NodeTurnCount[n]);
  BusyCursor(false);
  // Phase moves on only here, at the end. A set-up that stops earlier has not advanced it from
  // kPhaseNewBattle, so the next entry sets the node up from the start.
  gScenario.Phase = kPhasePlayer2Deploys;
  UserCampaignCalls.HoldBackReinforcements();
  return true;
}

// Called before deployment and in every turn, because a game resumed in a later Phase skips
// TakeNodeBattleValues, which otherwise sets these two.
void PutBackNodeWater(int n) {
  gWideRiver = Campaign().NodeWideRiver[n];
  gBeach = Campaign().NodeBeach[n];
}

// Steps 6 to 8: player 1's deployment (player 2 stands where the file put
// it), the trenches of the human side and every unit's pictures. False
// when the player left the deployment.
bool DeployNodeBattle(int n) {
  ScenarioRec& s = gScenario;
  // The Phase tests are separate ifs, so one call runs from kPhasePlayer2Deploys through
  // kPhasePlayer1Deploys to kPhaseSide0Turn. A game resumed in either side's turn passes both and
  // gets only the trenches and pictures below.
  if (s.Phase == kPhasePlayer2Deploys) {
    PutBackNodeWater(n);
    s.CurrentTurn = 0;
    UserCampaignCalls.PlaceUnitsAtMapEdge(-1);
    UserCampaignCalls.HoldBackReinforcements();
    UserCampaignCalls.DeployMenu(0);
    // Leaving returns with Phase unchanged, so the deployment is offered again when the game is
    // resumed.
    if (BattleLeft()) return false;
    s.Phase = kPhasePlayer1Deploys;
  }
  if (s.Phase == kPhasePlayer1Deploys) {
    s.CurrentTurn = 0;
    s.Phase = kPhaseSide0Turn;
  }
  for (int side = 0; side < 2; ++side)
    if (SideIsComputer[side] == 0) UserCampaignCalls.EntrenchSide(side);
  RefreshIdTags();
  for (int row = 0; row < UnitRowLimit(); ++row) {
    if (!gUnit[row].inPlay) continue;
    SetUnitIcon(gUnit[row].side, row);
    SetStrengthIcon(row);
  }
  return true;
}

// Closes turn 0 for both sides and opens turn 1. PlayNodeTurns calls it only while CurrentTurn is
// 0, so a game resumed later does not repeat it.
void FirstTurnPasses() {
  UserCampaignCalls.StageAirTransports();
  UserCampaignCalls.PlanArtillery(0);
  UserCampaignCalls.PlanArtillery(1);
  SetCurrentPane(kPaneWholeScreen);
  UpdateScreen();
  UserCampaignCalls.EndSideTurn(0);
  UserCampaignCalls.EndSideTurn(1);
  gScenario.CurrentTurn = 1;
}

// Step 9: the turns, to the node's turn limit or the end test.
void PlayNodeTurns(int n) {
  ScenarioRec& s = gScenario;
  for (;;) {
    PutBackNodeWater(n);
    // Phase picks the side to move, so a game resumed in side 1's turn skips this block once. With
    // a TurnCount of 10, turns 1 to 10 are played; the count then reaches 11 and the loop returns.
    if (s.Phase == kPhaseSide0Turn && s.CurrentTurn <= s.TurnCount) {
      if (s.CurrentTurn == 0) FirstTurnPasses();
      NoteGameEvent(GameEvent::Turn, nullptr, s.CurrentTurn, 0);
      if (PlayerControl != kControlBothComputer || AutoPlayInterrupt) UserCampaignCalls.TurnMenu(0);
      if (BattleLeft()) return;
      UserCampaignCalls.ComputerSideTurn(0);
      UserCampaignCalls.EndSideTurn(0);
      s.Phase = kPhaseSide1Turn;
    }
    if (s.Phase == kPhaseSide1Turn && s.CurrentTurn <= s.TurnCount) {
      NoteGameEvent(GameEvent::Turn, nullptr, s.CurrentTurn, 1);
      // AutoPlayInterrupt decides whether side 0 gets its menu when the computer plays both sides.
      // It is put back after side 1's turn so that nothing done there changes that choice.
      const uint8_t takeBack = AutoPlayInterrupt;
      UserCampaignCalls.ComputerSideTurn(1);
      UserCampaignCalls.EndSideTurn(1);
      AutoPlayInterrupt = takeBack;
      s.Phase = kPhaseSide0Turn;
    }
    ++s.CurrentTurn;
    // A result of 1 from BattleEndTest means the battle goes on. The test stands first, so it also
    // runs after the last turn.
    if (UserCampaignCalls.BattleEndTest() != 1 || s.CurrentTurn > s.TurnCount) return;
  }
}

// Left returns to the caller without the closing screen, CampaignOver goes straight to that
// screen, and Tallied lets MoveToNextNode carry on.
enum class NodeOutcome { Left, CampaignOver, Tallied };

// Step 11: the tally, the result's text, the next node by the result and
// the chance to save.
NodeOutcome TallyNodeBattle(int number, int n) {
  UserCampaignCalls.TallyBattleEnd();
  if (UserCampaignCalls.ForceCommanderLost(0)) {
    UserCampaignCalls.SpecialBattleScreen(kSpecialCommanderLost);
    return NodeOutcome::CampaignOver;
  }
  gScenario.Phase = kPhaseTallied;
  const int r = gScenario.LastResult[0];
  if (r >= kDecisiveDefeat && r <= kDecisiveVictory)
    UserCampaignCalls.ShowCampaignText(number, n, r + 2, "Go On", false);
  // Phase and the next node are both stored before the save list opens. A game saved there resumes
  // in MoveToNextNode and does not fight or tally the battle again.
  gScenario.UserCampaignNode = static_cast<uint16_t>(NextCampaignNode(n, r));
  UserCampaignCalls.SaveGameList(0);
  return NodeOutcome::Tallied;
}

// Steps 5 to 11 for node n, from the Phase the game is in.
NodeOutcome PlayNodeBattle(int number, int n, bool* takeCore) {
  if (gScenario.Phase == kPhaseNewBattle && !SetUpNodeBattle(number, n, takeCore)) return NodeOutcome::Left;
  if (!DeployNodeBattle(n)) return NodeOutcome::Left;
  PlayNodeTurns(n);
  if (BattleLeft() || LeaveRequested == 1) return NodeOutcome::Left;
  return TallyNodeBattle(number, n);
}

// Steps 12 and 13: after a tallied battle, the force made ready for the
// next node; false when the campaign has ended.
bool MoveToNextNode() {
  ScenarioRec& s = gScenario;
  // TallyNodeBattle has already stored the next node here, while gBeach and Mission still describe
  // the battle just fought. BattlesFought is not yet raised, so after the third battle the line
  // below stores 2.
  const int m = s.UserCampaignNode;
  if (gBeach == 1 && s.Mission[0] == kMissionAssault) s.ReservedWord473 = s.BattlesFought;
  if (!CampaignGoesOn(m)) {
    UserCampaignCalls.UpdateUnitsAfterBattle();
    ++s.BattlesFought;
    return false;
  }
  s.Phase = kPhaseNewBattle;
  // An unusable node leaves the date alone; SetUpNodeBattle then reports the error when it checks
  // the same node.
  if (CampaignNodeUsable(m)) TakeNodeDate(m);
  UpdateScreen();
  UserCampaignCalls.SettleUnitsAfterBattle();
  UserCampaignCalls.CampaignBattleCleanup();
  UserCampaignCalls.UpdateUnitsAfterBattle();
  UserCampaignCalls.RefitCoreUnits();
  ++s.BattlesFought;
  UserCampaignCalls.CampaignFinishedScreen(false);
  return true;
}

}  // namespace

bool CampaignNodeUsable(int node) {
  // This test comes first because it bounds the node number before it indexes the record's arrays.
  if (!CampaignGoesOn(node)) return false;
  const UserCampaignFileRec& c = Campaign();
  auto within = [](int v, int least, int most) { return v >= least && v <= most; };
  return c.CampaignNation <= kMostNation && within(c.NodeEnemyNation[node], 0, kMostNation) &&
         within(c.NodeMission[node][0], 0, kMissionCount - 1) && within(c.NodeMission[node][1], 0, kMissionCount - 1) &&
         within(c.NodeMonth[node], 1, 12) && within(c.NodeYear[node], kLeastYear, kMostYear) &&
         within(c.NodeTurnCount[node], 1, kMostTurns);
}

bool CampaignNodeLinesUsable(int node) {
  if (!CampaignGoesOn(node)) return false;
  for (int side = 0; side < 2; ++side) {
    const int line = Campaign().NodeDeploymentLine[node][side];
    if (line != 0 && (line < 1 || line > gMaxX - 2)) return false;
  }
  return true;
}

int32_t UserCampaignStartingPoints() {
  // A file may hold any 32-bit value: its size is taken in 64 bits.
  const int64_t v = Campaign().NodeBuyPoints[0];
  // -500 gives 500. The lowest 32-bit value, -2147483648, has no positive 32-bit counterpart, so
  // it is negated in 64 bits and capped at 2147483647.
  int64_t points = std::min<int64_t>(v < 0 ? -v : v, INT32_MAX);
  // RunUserCampaign zeroes this preference at the top of its loop, so the starting points must be
  // worked out before that, as StartUserCampaign does.
  if (points == 0 && gPref[kPrefPoint0] > 0) points = gPref[kPrefPoint0];
  return static_cast<int32_t>(points);
}

// The designated initialisers must follow the member order of UserCampaignCallsRec. A member left
// out here would be a null pointer.
const UserCampaignCallsRec kDefaultUserCampaignCalls = {
    .ShowCampaignText = ShowCampaignText,
    .ErrorBox = ShowErrorBox,
    .BuyHeadquarters = BuyHeadquarters,
    .PurchaseScreen = PurchaseScreen,
    .ReadCampaignMap = ReadCampaignMap,
    .LoadCampaignBattle = LoadCampaignBattle,
    .RefitCoreUnits = RefitCoreUnits,
    .SettleUnitsAfterBattle = SettleUnitsAfterBattle,
    .CampaignBattleCleanup = CampaignBattleCleanup,
    .RebuildMenu = RebuildMenu,
    .RollAirSorties = RollAirSorties,
    .PlaceUnitsAtPresetHexes = PlaceUnitsAtPresetHexes,
    .SetCampaignBattlePoints = SetCampaignBattlePoints,
    .PlaceSideAtMapEdge = PlaceSideAtMapEdge,
    .PlaceUnitsAtMapEdge = PlaceUnitsAtMapEdge,
    .AutoDeploySide = AutoDeploySide,
    .RemoveCrewsAndLosses = RemoveCrewsAndLosses,
    .HoldBackReinforcements = HoldBackReinforcements,
    .DeployMenu = DeployMenu,
    .EntrenchSide = EntrenchSide,
    .StageAirTransports = StageAirTransports,
    .PlanArtillery = PlanArtillery,
    .EndSideTurn = EndSideTurn,
    .TurnMenu = TurnMenu,
    .ComputerSideTurn = ComputerSideTurn,
    .BattleEndTest = BattleEndTest,
    .TallyBattleEnd = TallyBattleEnd,
    .ForceCommanderLost = ForceCommanderLost,
    .SpecialBattleScreen = SpecialBattleScreen,
    .SaveGameList = SaveGameList,
    .UpdateUnitsAfterBattle = ShowUnitsUpdatedAfterBattle,
    .CampaignFinishedScreen = CampaignFinishedScreen,
};

void RunUserCampaign(int number) {
  number = ClampCampaignNumber(number);
  if (!ReadUserCampaign(number)) {
    UserCampaignCalls.ErrorBox(UserCampaignFileName(number).c_str());
    return;
  }
  gCampNum = kUserCampaignGame;
  // Every entry: the core type is the record's, and a leave noted by an
  // earlier campaign of this session does not end this one's battle.
  FixedCoreCampaign = UserCampaignRec.CoreType == 1 ? 1 : 0;
  LeaveRequested = 0;
  bool takeCore = false;
  if (gScenario.CampaignStarted == 0 && !StartUserCampaign(number, &takeCore)) return;
  for (;;) {
    gPref[kPrefPoint0] = gPref[kPrefPoint1] = 0;
    // A game saved after its tally skips the battle and goes directly to MoveToNextNode.
    if (gScenario.Phase != kPhaseTallied) {
      const int n = gScenario.UserCampaignNode;
      if (!CampaignGoesOn(n)) break;
      const NodeOutcome outcome = PlayNodeBattle(number, n, &takeCore);
      if (outcome == NodeOutcome::Left) return;
      if (outcome == NodeOutcome::CampaignOver) break;
    }
    if (!MoveToNextNode()) break;
  }
  // Reached only by a break, when the campaign has ended. A player who leaves returns earlier and
  // does not see this screen.
  UserCampaignCalls.CampaignFinishedScreen(true);
}
