// The phase controller walked with recording screens and passes in its call
// table: which operations run in which order, where the controller returns
// to the start menu, and what it leaves in the scenario record.
#include "flow/battle_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "flow/tables.h"
#include "core/scenario_record.h"
#include "flow_fixture.h"
#include "saves/campaign_state.h"
#include "core/game_records.h"
#include "core/random.h"
#include "core/settings.h"

namespace {

// What the recording operations answer and do.
struct WorldRec {
  // Each recording operation appends its name here, with arguments in brackets where it logs them,
  // such as "PurchaseScreen(0)". The tests compare these strings exactly, so a change of the
  // format must be made in the expected lists too.
  std::vector<std::string> log;
  // The set-up screen's choices.
  int16_t playerControl = kControlSide1Computer;
  // These two arrays reach gCompBuy and gCompDeploy only through the recorded set-up screen. A
  // test that enters at a later phase has to set those globals itself.
  uint8_t compBuy[2] = {0, 1}, compDeploy[2] = {0, 1};
  bool setupCancelled = false;
  // 0 stands for leaving the purchase, which makes the controller give up the battle; 1 lets it go
  // on.
  int purchaseResult[2] = {1, 1};
  uint8_t deployResult = 1, turnResult = 1;
  // The answers are used up from the front, one per call: 1 lets the battle go on and 0 ends it.
  // Since an empty queue answers 0, a run whose list is used up comes to its end instead of
  // playing further turns.
  std::deque<uint8_t> endTests;  // empty: 0
  std::deque<bool> writes;       // empty: true
  std::deque<bool> handOvers;    // empty: true
  std::deque<bool> retries;      // empty: false
  // For this and the next field, -1 leaves the turn alone; a value from 0 up is written to the
  // scenario's current turn.
  int endSideTurnSetsTurn = -1;  // a side's turn end that ends the battle
  int turnMenuSetsTurn = -1;     // a quit in the turn menu
  int32_t spentByHand = 0;
};
// The recording lambdas capture nothing, so they find their answers and the log through this one
// global.
WorldRec gWorld;

void Log(const std::string& s) { gWorld.log.push_back(s); }
void Log(const char* name, int arg) { Log(std::string(name) + "(" + std::to_string(arg) + ")"); }

// T is deduced from both arguments, so the fallback must have exactly the queue's element type.
// That is why the end test passes uint8_t{0}: a plain 0 would be an int and would not compile.
template <typename T>
T Take(std::deque<T>& q, T none) {
  if (q.empty()) return none;
  // The value is copied before the pop, because pop_front destroys the element that the reference
  // from front() names.
  const T v = q.front();
  q.pop_front();
  return v;
}

// The table starts as a copy of the default one, so an operation that is not replaced below keeps
// its default. LoadMapList and PlaceVictoryHexes are recorded although no expected list names
// them: a call to either would show up as a difference in the full comparisons.
BattleCallsRec RecordingCalls() {
  BattleCallsRec c = kDefaultBattleCalls;
  c.BattleSetupScreen = [] {
    Log("BattleSetupScreen");
    PlayerControl = gWorld.playerControl;
    for (int s = 0; s < 2; ++s) {
      gCompBuy[s] = gWorld.compBuy[s];
      gCompDeploy[s] = gWorld.compDeploy[s];
    }
    // The cancel is passed on through InterruptFlag, as the screen returns nothing. The choices
    // above are stored even then.
    if (gWorld.setupCancelled) InterruptFlag = 1;
  };
  c.UpdateMapEdges = [] { Log("UpdateMapEdges"); };
  c.ChooseBattleLocation = [] {
    Log("ChooseBattleLocation");
    gScenario.Visibility = 3;  // the controller keeps the set-up screen's value
  };
  c.RollAirSorties = [] { Log("RollAirSorties"); };
  // The fixed 10 is one part of the turn count that the new-battle test adds up.
  c.ComputeBattleTurns = [](int16_t) -> int16_t {
    Log("ComputeBattleTurns");
    return 10;
  };
  c.GenerateBattleMap = [] { Log("GenerateBattleMap"); };
  c.LoadMapList = [] {
    Log("LoadMapList");
    return true;
  };
  c.PlaceVictoryHexes = [] { Log("PlaceVictoryHexes"); };
  c.BuyHeadquarters = [](int s) { Log("BuyHeadquarters", s); };
  c.PurchaseScreen = [](int s) {
    Log("PurchaseScreen", s);
    gSpent = gWorld.spentByHand;
    return gWorld.purchaseResult[s];
  };
  c.BuyComputerForce = [](int s) { Log("BuyComputerForce", s); };
  c.ShowBoughtUnits = [](int s) { Log("ShowBoughtUnits", s); };
  c.SecurityMenu = [](int s) { Log("SecurityMenu", s); };
  c.SaveGameList = [](int k) { Log("SaveGameList", k); };
  // Both arguments go into the log, the second as 0 or 1, so "SaveHandoverGame(0,1)" is a forced
  // save for side 0. A false answer makes the controller ask whether to try again.
  c.SaveHandoverGame = [](int s, bool force) {
    Log(std::string("SaveHandoverGame(") + std::to_string(s) + "," + (force ? "1" : "0") + ")");
    return Take(gWorld.handOvers, true);
  };
  c.AskRetryFailedSave = [](const char*) {
    Log("AskRetryFailedSave");
    return Take(gWorld.retries, false);
  };
  c.PlaceUnitsAtMapEdge = [](int s) { Log("PlaceUnitsAtMapEdge", s); };
  c.DeployMenu = [](int s) -> uint8_t {
    Log("DeployMenu", s);
    return gWorld.deployResult;
  };
  c.AutoDeploySide = [](int s) { Log("AutoDeploySide", s); };
  c.EntrenchSide = [](int s) { Log("EntrenchSide", s); };
  c.StageAirTransports = [] { Log("StageAirTransports"); };
  c.PlanArtillery = [](int s) { Log("PlanArtillery", s); };
  c.RunObservationFlights = [](int s) { Log("RunObservationFlights", s); };
  c.EndSideTurn = [](int s) {
    Log("EndSideTurn", s);
    // The turn is changed only once it is above 0, so the two EndSideTurn calls among the first
    // turn's passes, run while the turn is still 0, cannot end the battle by themselves.
    if (gWorld.endSideTurnSetsTurn >= 0 && gScenario.CurrentTurn > 0)
      gScenario.CurrentTurn = static_cast<uint8_t>(gWorld.endSideTurnSetsTurn);
  };
  c.TurnMenu = [](int s) -> uint8_t {
    Log("TurnMenu", s);
    if (gWorld.turnMenuSetsTurn >= 0) gScenario.CurrentTurn = static_cast<uint8_t>(gWorld.turnMenuSetsTurn);
    return gWorld.turnResult;
  };
  c.ComputerSideTurn = [](int s) { Log("ComputerSideTurn", s); };
  c.BattleEndTest = []() -> uint8_t {
    Log("BattleEndTest");
    return Take(gWorld.endTests, uint8_t{0});
  };
  c.TallyBattleEnd = [] { Log("TallyBattleEnd"); };
  c.BattleReport = [] { Log("BattleReport"); };
  c.CountPbemEvent = [](int slot, int player, int loads, int quits) {
    Log("CountPbemEvent(" + std::to_string(slot) + "," + std::to_string(player) + "," + std::to_string(loads) + "," +
        std::to_string(quits) + ")");
  };
  c.WriteSaveFile = [](int kind, int slot, int, const SaveBlockList* list) {
    Log("WriteSaveFile(" + std::to_string(kind) + "," + std::to_string(slot) + ")");
    // The block list is seen only inside this call, so it is checked here, and a missing block is
    // reported by its id. EXPECT is needed because the ASSERT macros return without a value, which
    // a lambda returning bool does not allow.
    for (int id : {48, 49, 50, 55, 58}) EXPECT_TRUE(BlockListHas(id, *list)) << id;
    return Take(gWorld.writes, true);
  };
  return c;
}

struct BattleFlow : FlowFixture {
  // Several tests call this again for each case in a loop. It puts back the answers, the call
  // table, the missions and the preferences, so a case must make its own settings after the call
  // or they are lost.
  void SetUp() override {
    FlowFixture::SetUp();
    gWorld = WorldRec{};
    BattleCalls = RecordingCalls();
    gScenario.Year = 85;
    gScenario.Mission[0] = gScenario.Mission[1] = kMissionAdvance;
    // Words 80 and 81 replace the computed points of player 1 and player 2 when they are not zero.
    // Zero leaves the normal calculation in force.
    gPref[80] = gPref[81] = 0;
  }
  void TearDown() override {
    // The call table is a global that outlives the fixture, so the defaults are put back for the
    // tests that follow.
    BattleCalls = kDefaultBattleCalls;
    FlowFixture::TearDown();
  }
  // At most kPasswordField - 1 characters are written, and strncpy fills the rest of that span
  // with zeros. The field's last byte is not touched. Being static, the function can also be
  // called from a lambda that captures nothing.
  static void SetPassword(int side, const char* text) { std::strncpy(PasswordField(side), text, kPasswordField - 1); }
  // Only the log is cleared. The scenario record, the passwords and what is left in the answer
  // queues stay, so a second Run goes on from the phase where the last one returned, as a resumed
  // game does.
  std::vector<std::string> Run() {
    gWorld.log.clear();
    RunBattle();
    return gWorld.log;
  }
};

using Calls = std::vector<std::string>;

// These passes run once, between entrenching and side 0's first turn menu, and both sides are
// staged, planned and ended before either one gives orders.
const Calls kFirstTurn = {"StageAirTransports",       "PlanArtillery(0)", "RunObservationFlights(0)",
                          "PlanArtillery(1)",         "RunObservationFlights(1)", "EndSideTurn(0)",
                          "EndSideTurn(1)"};

Calls Join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Player 1 by hand against the computer, from the set-up screen to the end:
// one call runs every phase, the first turn's seven passes come before side
// 0's turn menu, and each part of a turn ends with the end test.
TEST_F(BattleFlow, NewBattleAgainstTheComputerRunsEveryPhaseInOrder) {
  const int32_t draws[] = {1, 2, 4, 1234};  // the turn count twice, the wind, player 1's points
  QueueRandomValues(draws, 4);
  gScenario.Visibility = 40;
  // The three answers belong to side 0's part, side 1's part and the test after EndSideTurn(1).
  // The last one, 0, leads to the tally.
  gWorld.endTests = {1, 1, 0};
  const Calls calls = Run();
  const Calls expected = Join({
      {"BattleSetupScreen", "UpdateMapEdges", "ChooseBattleLocation", "RollAirSorties", "ComputeBattleTurns",
       "GenerateBattleMap", "BuyHeadquarters(0)", "PurchaseScreen(0)", "SecurityMenu(0)", "BuyComputerForce(1)",
       "ShowBoughtUnits(1)", "SecurityMenu(1)", "PlaceUnitsAtMapEdge(-1)", "AutoDeploySide(1)", "DeployMenu(0)",
       "EntrenchSide(0)", "EntrenchSide(1)"},
      kFirstTurn,
      {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "EndSideTurn(0)", "ComputerSideTurn(1)",
       "BattleEndTest", "EndSideTurn(1)", "BattleEndTest", "TallyBattleEnd"},
  });
  EXPECT_EQ(calls, expected);
  // An empty queue shows that all four values were drawn, so a roll dropped from the controller is
  // noticed here.
  EXPECT_EQ(QueuedRandomValues(), 0);
  // The draws 1 and 2 and the 10 from ComputeBattleTurns are added to a base of 15, which gives
  // 28. The unary plus turns a byte into an int, so that a failure prints a number and not a
  // character.
  EXPECT_EQ(+gScenario.TurnCount, 15 + 1 + 2 + 10);
  EXPECT_EQ(+gScenario.WindDirection, 4);
  EXPECT_EQ(+gScenario.Visibility, 40) << "the location's own visibility is not kept";
  EXPECT_EQ(+gScenario.Phase, kPhaseTallied);
  EXPECT_EQ(+gScenario.CurrentTurn, 2);
}

TEST_F(BattleFlow, PlayerOnesPointsAreRolledFromTheYear) {
  const int32_t draws[] = {0, 0, 0, 1234};
  QueueRandomValues(draws, 4);
  gWorld.purchaseResult[0] = 0;  // leave at once: only the points matter here
  Run();
  // The year is 85, so the sum is 1234 + 39 * 100 + 500 = 5634. With the mission Advance and
  // preference word 80 at zero, the roll is neither capped nor replaced.
  EXPECT_EQ(gAllowed, 1234 + (85 - 46) * 100 + 500);
}

// A hot-seat game returns after player 1's purchase, after player 2's
// purchase and deployment, and then plays from player 1's deployment on.
TEST_F(BattleFlow, HotSeatGameReturnsAtEachHandOver) {
  gWorld.playerControl = kControlBothHuman;
  // Player 2 is the computer by default, so both flags have to be cleared before the set-up screen
  // copies them.
  gWorld.compBuy[1] = gWorld.compDeploy[1] = 0;
  EXPECT_EQ(Run(), Calls({"BattleSetupScreen", "UpdateMapEdges", "ChooseBattleLocation", "RollAirSorties",
                          "ComputeBattleTurns", "GenerateBattleMap", "BuyHeadquarters(0)", "PurchaseScreen(0)",
                          "SecurityMenu(0)", "SaveGameList(0)"}));
  EXPECT_EQ(+gScenario.Phase, kPhasePlayer2Buys);

  // Player 2's purchase is not followed by SecurityMenu(1) here, where player 1 has no password.
  // In the password game below it is.
  EXPECT_EQ(Run(), Calls({"BuyHeadquarters(1)", "PurchaseScreen(1)", "PlaceUnitsAtMapEdge(-1)", "DeployMenu(1)",
                          "SaveGameList(0)"}));
  EXPECT_EQ(+gScenario.Phase, kPhaseStaging);

  // One whole turn is played within a single Run: without passwords the controller goes from side
  // 0 to side 1 without returning.
  gWorld.endTests = {1, 1, 0};
  const Calls expected = Join({{"PlaceUnitsAtMapEdge(-1)", "PlaceUnitsAtMapEdge(-1)", "DeployMenu(0)"},
                               kFirstTurn,
                               {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "EndSideTurn(0)",
                                "TurnMenu(1)", "ComputerSideTurn(1)", "BattleEndTest", "EndSideTurn(1)",
                                "BattleEndTest", "TallyBattleEnd"}});
  EXPECT_EQ(Run(), expected);
}

// Two players by e-mail: every hand-over is a return, and after each side's
// turn the game is written to the PBEM slot with one save counted.
TEST_F(BattleFlow, PasswordGameHandsOverAfterEveryStep) {
  gWorld.playerControl = kControlBothHuman;
  gWorld.compBuy[1] = gWorld.compDeploy[1] = 0;
  CurrentPbemSlot = 7;
  Run();
  // The recorded security menu sets no password, so both are put in by hand between the runs. The
  // first Run therefore goes like a game without passwords.
  SetPassword(0, "alpha");
  SetPassword(1, "beta");
  EXPECT_EQ(Run(), Calls({"BuyHeadquarters(1)", "PurchaseScreen(1)", "SecurityMenu(1)", "PlaceUnitsAtMapEdge(-1)",
                          "SaveHandoverGame(1,0)", "DeployMenu(1)", "SaveHandoverGame(0,0)"}));
  EXPECT_EQ(+gScenario.Phase, kPhasePlayer1Deploys);

  // One answer is enough, because the run returns after side 0's part. If it went on to side 1,
  // the empty queue would answer 0 and the log would show the battle's end.
  gWorld.endTests = {1};
  TurnHandedOver = 1;
  const Calls expected = Join({{"DeployMenu(0)", "EntrenchSide(0)", "EntrenchSide(1)", "SaveHandoverGame(1,0)"},
                               kFirstTurn,
                               {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "EndSideTurn(0)",
                                "CountPbemEvent(7,0,0,1)", "WriteSaveFile(6,7)"}});
  EXPECT_EQ(Run(), expected);
  EXPECT_EQ(+gScenario.Phase, kPhaseSide1Turn);

  // The queue was used up by the run before, so it needs a new answer. Side 1's part closes the
  // turn, and the phase goes back to side 0 with the turn count at 2.
  gWorld.endTests = {1};
  EXPECT_EQ(Run(), Calls({"TurnMenu(1)", "ComputerSideTurn(1)", "BattleEndTest", "EndSideTurn(1)",
                          "CountPbemEvent(7,1,0,1)", "WriteSaveFile(6,7)"}));
  EXPECT_EQ(+gScenario.Phase, kPhaseSide0Turn);
  EXPECT_EQ(+gScenario.CurrentTurn, 2);
}

// Player 1 saves the game after buying: with a password into the PBEM list.
TEST_F(BattleFlow, PlayerOneWithPasswordSavesIntoThePbemList) {
  gWorld.playerControl = kControlBothHuman;
  // This replaces the operation after SetUp has installed the table, so that the password appears
  // in the middle of the run, as if typed in the menu. The controller must look at it after the
  // menu and not before.
  BattleCalls.SecurityMenu = [](int s) {
    Log("SecurityMenu", s);
    SetPassword(0, "alpha");
  };
  const Calls calls = Run();
  // The argument tells the two lists apart: the hot-seat game without a password ends its first
  // run with SaveGameList(0).
  EXPECT_EQ(calls.back(), "SaveGameList(1)");
}

// With player 2's password and none for player 1, a battle that ends in side
// 0's part is tallied there once; side 1's end test then only shows the
// report, so the running totals are not added twice.
TEST_F(BattleFlow, BattleEndingInSideZerosPartIsTalliedOnce) {
  gScenario.Phase = kPhaseSide0Turn;
  gScenario.CurrentTurn = 5;
  PlayerControl = kControlBothHuman;
  SetPassword(1, "beta");
  CurrentPbemSlot = 3;
  gWorld.endTests = {0, 0};
  // The recorded EndSideTurn(0) sets the turn to 99, and the tally follows it. Both end tests
  // answer 0, yet TallyBattleEnd appears once, before side 0's save, and BattleReport takes its
  // place in side 1's part.
  gWorld.endSideTurnSetsTurn = 99;
  EXPECT_EQ(Run(), Calls({"TurnMenu(0)", "BattleEndTest", "EndSideTurn(0)", "TallyBattleEnd",
                          "CountPbemEvent(3,0,0,1)", "WriteSaveFile(6,3)", "BattleEndTest", "BattleReport",
                          "CountPbemEvent(3,1,0,1)", "WriteSaveFile(6,3)"}));
  EXPECT_EQ(+gScenario.Phase, kPhaseOverPlayer1Text);
  EXPECT_EQ(+gScenario.CurrentTurn, 99);
}

// A PBEM or hand-over write that fails is told and offered again; the save
// is counted once however often the write is tried.
TEST_F(BattleFlow, FailedPbemSavesAreOfferedAgain) {
  struct Case {
    const char* name;
    std::deque<bool> writes, retries;
    // The number of writes is the first one plus one for each retry that was accepted: {false,
    // false, true} with two retries gives 3.
    int tries;
  } cases[] = {
      {"a retry that works", {false, true}, {true}, 2},
      {"given up at once", {false}, {false}, 1},
      {"two retries", {false, false, true}, {true, true}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    gScenario.Phase = kPhaseSide1Turn;
    gScenario.CurrentTurn = 5;
    PlayerControl = kControlBothHuman;
    SetPassword(1, "beta");
    TurnHandedOver = 1;
    gWorld.endTests = {1};
    gWorld.writes = c.writes;
    gWorld.retries = c.retries;
    const Calls calls = Run();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "WriteSaveFile(6,0)"), c.tries);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CountPbemEvent(0,1,0,1)"), 1);
    // The question follows each failed write. If the last write works there is one question fewer
    // than writes, so 3 writes give 2; if the player gives up, the numbers are equal, so 1 write
    // gives 1.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "AskRetryFailedSave"), c.tries - (c.writes.back() ? 1 : 0));
  }
  SetUp();
  gScenario.Phase = kPhaseScenarioHandover;
  // The forced hand-over save goes through the same question, and the phase moves on to player 2's
  // purchase once the second try has worked.
  gWorld.handOvers = {false, true};
  gWorld.retries = {true};
  EXPECT_EQ(Run(), Calls({"SaveHandoverGame(0,1)", "AskRetryFailedSave", "SaveHandoverGame(0,1)"}));
  EXPECT_EQ(+gScenario.Phase, kPhasePlayer2Buys);
}

// Entered cold from a loaded game at each phase: where the controller starts
// and where it returns.
TEST_F(BattleFlow, EveryPhaseEntersColdFromALoadedGame) {
  // No end answers are queued, so each end test answers 0. A side's part then stops without
  // EndSideTurn, and a second end test leads to the tally. Cases that start before the battle have
  // turn 0 and pass through the first turn's passes; those that start in a side's turn have turn 5
  // and do not.
  struct Case {
    uint8_t phase;
    int16_t control;
    uint8_t turn;
    Calls calls;
    uint8_t phaseAfter;
  } cases[] = {
      {kPhaseOverPlayer1Text, kControlBothHuman, 99, {"BattleReport"}, kPhaseOverPlayer1Text},
      {kPhaseOverPlayer2Text, kControlBothHuman, 99, {"BattleReport"}, kPhaseOverPlayer2Text},
      {kPhaseScenarioHandover, kControlBothHuman, 0, {"SaveHandoverGame(0,1)"}, kPhasePlayer2Buys},
      {kPhaseSide0Turn, kControlBothHuman, 5,
       {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "BattleEndTest", "TallyBattleEnd"}, kPhaseTallied},
      {kPhaseSide1Turn, kControlBothHuman, 5,
       {"TurnMenu(1)", "ComputerSideTurn(1)", "BattleEndTest", "BattleEndTest", "TallyBattleEnd"}, kPhaseTallied},
      {kPhaseSide1Turn, kControlSide1Computer, 5,
       {"ComputerSideTurn(1)", "BattleEndTest", "BattleEndTest", "TallyBattleEnd"}, kPhaseTallied},
      {kPhasePlayer1Deploys, kControlSide1Computer, 0,
       Join({{"DeployMenu(0)", "EntrenchSide(0)", "EntrenchSide(1)"}, kFirstTurn,
             {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "BattleEndTest", "TallyBattleEnd"}}),
       kPhaseTallied},
      {kPhasePlayer2Deploys, kControlSide1Computer, 0,
       Join({{"AutoDeploySide(1)", "DeployMenu(0)", "EntrenchSide(0)", "EntrenchSide(1)"}, kFirstTurn,
             {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "BattleEndTest", "TallyBattleEnd"}}),
       kPhaseTallied},
      {kPhaseHotSeatSecondDeploy, kControlBothHuman, 0,
       Join({{"DeployMenu(1)", "EntrenchSide(0)", "EntrenchSide(1)", "PlaceUnitsAtMapEdge(-1)", "DeployMenu(0)"},
             kFirstTurn,
             {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "BattleEndTest", "TallyBattleEnd"}}),
       kPhaseTallied},
      {kPhasePlayer2Buys, kControlSide1Computer, 0,
       Join({{"BuyComputerForce(1)", "ShowBoughtUnits(1)", "SecurityMenu(1)", "PlaceUnitsAtMapEdge(-1)",
              "AutoDeploySide(1)", "DeployMenu(0)", "EntrenchSide(0)", "EntrenchSide(1)"},
             kFirstTurn,
             {"TurnMenu(0)", "ComputerSideTurn(0)", "BattleEndTest", "BattleEndTest", "TallyBattleEnd"}}),
       kPhaseTallied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    SetUp();
    gScenario.Phase = c.phase;
    gScenario.CurrentTurn = c.turn;
    PlayerControl = c.control;
    // The set-up screen does not run in these cases, so the flags it would have copied are set
    // here to agree with the control mode.
    gCompBuy[1] = gCompDeploy[1] = c.control == kControlSide1Computer ? 1 : 0;
    EXPECT_EQ(Run(), c.calls);
    EXPECT_EQ(+gScenario.Phase, c.phaseAfter);
  }
}

// The ways a battle stops early: a cancelled set-up, an abandoned purchase,
// a quit in the turn menu (the tally still runs and does nothing after a
// quit), and three wrong passwords in a turn or deployment menu.
TEST_F(BattleFlow, EarlyStopsReturnAtOnce) {
  gWorld.setupCancelled = true;
  EXPECT_EQ(Run(), Calls({"BattleSetupScreen"}));

  SetUp();
  gWorld.purchaseResult[0] = 0;
  EXPECT_EQ(Run().back(), "PurchaseScreen(0)");
  EXPECT_EQ(+gScenario.CurrentTurn, kBattleAbandonedTurn);

  SetUp();
  gScenario.Phase = kPhaseSide0Turn;
  gScenario.CurrentTurn = 4;
  // A turn of 99 set inside the menu skips the computer's part, the end test and the turn end, and
  // only the tally is left. The menu result 0 in the next case returns without even that.
  gWorld.turnMenuSetsTurn = 99;
  EXPECT_EQ(Run(), Calls({"TurnMenu(0)", "TallyBattleEnd"}));

  SetUp();
  gScenario.Phase = kPhaseSide0Turn;
  gScenario.CurrentTurn = 4;
  gWorld.turnResult = 0;
  EXPECT_EQ(Run(), Calls({"TurnMenu(0)"}));

  SetUp();
  gScenario.Phase = kPhasePlayer1Deploys;
  gWorld.deployResult = 0;
  EXPECT_EQ(Run(), Calls({"DeployMenu(0)"}));
}

// A computer-only game shows the turn menu only after a key was pressed.
TEST_F(BattleFlow, ComputerOnlyGameShowsTheTurnMenuOnAKey) {
  gScenario.Phase = kPhaseSide0Turn;
  gScenario.CurrentTurn = 4;
  PlayerControl = kControlBothComputer;
  BattleCalls.ComputerSideTurn = [](int s) {
    Log("ComputerSideTurn", s);
    // The key press is imitated while side 0 is being played, so the first menu to appear is the
    // one at the start of side 1's part.
    if (s == 0) AutoPlayInterrupt = 1;
  };
  gWorld.endTests = {1, 1, 1, 1, 0};
  const Calls calls = Run();
  // Only the first five calls are compared. The queued answers keep the battle going beyond them,
  // so what comes later does not matter here.
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 5),
            Calls({"ComputerSideTurn(0)", "BattleEndTest", "EndSideTurn(0)", "TurnMenu(1)", "ComputerSideTurn(1)"}));
}

}  // namespace

namespace {

// The empty type gives the points tests their own suite name while they keep the set-up of
// BattleFlow.
struct BattlePoints : BattleFlow {};

// The preference takes the place of the roll first and the mission's cap comes after it: a
// preference of 40000 is cut to 26000 for Defend but stays whole for Advance. Delay is capped at
// 32500, while Assault and Advance keep a roll of 33000.
TEST_F(BattlePoints, PlayerOnesRollIsCappedByMissionAndReplacedByThePreference) {
  struct Case {
    int32_t rolled;
    uint8_t mission;
    uint16_t preference;
    int32_t allowed;
  } cases[] = {
      {30000, kMissionDefend, 0, 26000},  {33000, kMissionDelay, 0, 32500},   {33000, kMissionAssault, 0, 33000},
      {33000, kMissionAdvance, 0, 33000}, {5000, kMissionAssault, 100, 100},
      // The preference word is read unsigned: 40000 is not a negative number.
      {5000, kMissionDefend, 40000, 26000}, {5000, kMissionAdvance, 40000, 40000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rolled);
    gScenario.Mission[0] = c.mission;
    // The word is stored signed, so 40000 becomes -25536 here and has to be read back as unsigned
    // to count as 40000.
    gPref[80] = static_cast<int16_t>(c.preference);
    EXPECT_EQ(PlayerOnePoints(c.rolled), c.allowed);
  }
}

// The share depends on both missions and is taken from the points spent, not from those allowed.
// With 10000 spent of 20000, Defend against Assault gives 27800 and Assault against Defend 3600. A
// preference replaces the result, even one above the allowance.
TEST_F(BattlePoints, PlayerTwoGetsAShareOfWhatPlayerOneSpent) {
  struct Case {
    uint8_t mission1, mission2;
    int32_t spent, allowed;
    uint16_t preference;
    int32_t result;
  } cases[] = {
      {kMissionDefend, kMissionAssault, 10000, 20000, 0, 27800},
      {kMissionDelay, kMissionAdvance, 10000, 20000, 0, 20000},
      {kMissionAdvance, kMissionDelay, 10000, 20000, 0, 5000},
      {kMissionAssault, kMissionDefend, 10000, 20000, 0, 3600},
      {kMissionAdvance, kMissionAdvance, 10000, 20000, 0, 10000},
      // Spending above the allowance counts as the allowance.
      {kMissionAdvance, kMissionAdvance, 12000, 10000, 0, 10000},
      {kMissionAdvance, kMissionAdvance, 12000, 10000, 50000, 50000},
      // A loaded game's mission outside 0..3 reads as Advance.
      {kMissionDelay, 9, 10000, 20000, 0, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << +c.mission1 << "/" << +c.mission2);
    gScenario.Mission[0] = c.mission1;
    gScenario.Mission[1] = c.mission2;
    gPref[81] = static_cast<int16_t>(c.preference);
    EXPECT_EQ(PlayerTwoPoints(c.spent, c.allowed), c.result);
  }
}

// With preference word 80 at 100, a computer-bought player 1 buys with at
// least the computer's minimum of its mission; a player who buys by hand
// keeps the 100.
TEST_F(BattlePoints, TheComputerBuysWithAtLeastItsMinimum) {
  // The last case has mission 11, which is outside the range and gets the same minimum of 300 as
  // Advance.
  struct Case {
    uint8_t mission;
    uint8_t compBuy;
    int32_t allowed;
  } cases[] = {{kMissionAssault, 1, 300}, {kMissionAdvance, 1, 300}, {kMissionDelay, 1, 150},
               {kMissionDefend, 1, 150},  {kMissionAssault, 0, 100}, {11, 1, 300}};
  // A static local can be used in a lambda without a capture, which lets the replaced operations
  // below hand their value back to the test.
  static int32_t seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.mission);
    SetUp();
    gPref[80] = 100;
    gWorld.compBuy[0] = c.compBuy;
    gScenario.Mission[0] = c.mission;
    // The -1 is no possible allowance, so a case in which neither purchase runs fails instead of
    // passing on the value of the case before.
    seen = -1;
    // Which of the two purchase operations runs depends on compBuy, so both note the allowance.
    // The test on side 0 keeps player 2's purchase from overwriting it.
    BattleCalls.BuyComputerForce = [](int s) {
      if (s == 0) seen = gAllowed;
    };
    BattleCalls.PurchaseScreen = [](int s) {
      if (s == 0) seen = gAllowed;
      return 0;
    };
    BattleCalls.SecurityMenu = [](int) { gScenario.CurrentTurn = 100; };
    Run();
    EXPECT_EQ(seen, c.allowed);
  }
}

struct EndTest : FlowFixture {
  // The unit is added as a new row at the end of the table, and the row number is returned so that
  // a case can change further fields, such as offMap or reinforcementTurn. The damage of 1 matters
  // for the glider case, which sets it to 0.
  int AddUnit(int side, uint8_t status, uint8_t unitClass = 1) {
    const int row = gUnitRowCount++;
    UnitRec& u = gUnit[row];
    u.inPlay = 1;
    u.side = static_cast<uint8_t>(side);
    u.status = status;
    u.unitClass = unitClass;
    u.damage = 1;
    return row;
  }
  // Owner 2 means that nobody holds the hex. The first such entry of the 21 goes to the side, so a
  // second call takes another hex; when none is free, nothing changes.
  void HoldHex(int side) {
    for (int i = 0; i < 21; ++i)
      if (gScenario.VictoryHexOwner[i] == 2) {
        gScenario.VictoryHexOwner[i] = static_cast<uint8_t>(side);
        return;
      }
  }
  void SetUp() override {
    FlowFixture::SetUp();
    std::memset(gScenario.VictoryHexOwner, 2, sizeof gScenario.VictoryHexOwner);
    // Turn 5 of 10 is well before the limit, so unless a case changes the turn, the state of the
    // units decides the result.
    gScenario.CurrentTurn = 5;
    gScenario.TurnCount = 10;
    gSettings.FLAGCheatOn = 0;
  }
};

// Each step of the end test, in its order; side 0 and side 1 are counted
// alike but judged differently when neither has a fit unit.
TEST_F(EndTest, StepsInOrder) {
  struct Case {
    const char* name;
    void (*arrange)(EndTest*);
    uint8_t result;
    uint8_t broken0, broken1;
  } cases[] = {
      {"both sides fit: the battle goes on",
       [](EndTest* t) {
         t->AddUnit(0, kStatusReady);
         t->AddUnit(1, kStatusReady);
       },
       1, 0, 0},
      {"side 0 all lost and no hex: ends",
       [](EndTest* t) {
         t->AddUnit(0, kStatusDestroyed);
         t->AddUnit(1, kStatusReady);
       },
       0, 1, 0},
      {"side 0 all lost but holding a hex: goes on, broken",
       [](EndTest* t) {
         t->AddUnit(0, kStatusDestroyed);
         t->HoldHex(0);
         t->AddUnit(1, kStatusReady);
       },
       1, 1, 0},
      {"side 0 without fit units goes on until the last turn",
       [](EndTest* t) {
         // A retreating unit is not fit but not lost either, so side 0 is not marked as broken.
         // The same units at turn 11 of 10 end the battle in the next case.
         t->AddUnit(0, kStatusRetreating);
         t->AddUnit(1, kStatusReady);
       },
       1, 0, 0},
      {"side 0 without fit units after the last turn: ends",
       [](EndTest* t) {
         gScenario.CurrentTurn = 11;
         t->AddUnit(0, kStatusRetreating);
         t->AddUnit(1, kStatusReady);
       },
       0, 0, 0},
      {"side 1 without fit units ends at once",
       [](EndTest* t) {
         // This is the mirror image of side 0's case at the same turn 5, but here the battle ends
         // without waiting for the last turn.
         t->AddUnit(0, kStatusReady);
         t->AddUnit(1, kStatusRetreating);
       },
       0, 0, 0},
      {"a third fit and no hex: side 0 broken, ends",
       [](EndTest* t) {
         // One ready unit beside three routed ones leaves a quarter of the side fit. With no
         // victory hex held, that breaks it.
         t->AddUnit(0, kStatusReady);
         for (int i = 0; i < 3; ++i) t->AddUnit(0, kStatusRouted);
         t->AddUnit(1, kStatusReady);
       },
       0, 1, 0},
      {"units held off the map are not counted",
       [](EndTest* t) {
         t->AddUnit(0, kStatusReady);
         // If the two routed units were counted, only one in three would be fit. Left out, the one
         // ready unit is the whole force and the side is not broken.
         gUnit[t->AddUnit(0, kStatusRouted)].offMap = 1;
         gUnit[t->AddUnit(0, kStatusRouted)].offMap = 1;
         t->AddUnit(1, kStatusReady);
       },
       1, 0, 0},
      {"a glider still to fly keeps the battle going",
       [](EndTest* t) {
         // Side 0 has lost everything and holds no hex, which ended the battle in the second case.
         // The waiting glider is found before that judgement, so the broken flag stays 0 as well.
         t->AddUnit(0, kStatusDestroyed);
         gUnit[t->AddUnit(1, kStatusReady, 47)].damage = 0;
       },
       1, 0, 0},
      {"a reinforcement still to come keeps the battle going",
       [](EndTest* t) {
         t->AddUnit(0, kStatusDestroyed);
         // Turn 7 is later than the current turn 5. The unit belongs to side 1, so a reinforcement
         // of either side's opponent is enough to put off the end.
         gUnit[t->AddUnit(1, kStatusReady)].reinforcementTurn = 7;
       },
       1, 0, 0},
      {"the battle's last turn is over",
       [](EndTest* t) {
         gScenario.CurrentTurn = 99;
         t->AddUnit(0, kStatusReady);
         t->AddUnit(1, kStatusReady);
       },
       0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange(this);
    EXPECT_EQ(BattleEndTest(), c.result);
    EXPECT_EQ(+ForceBroken[0], c.broken0);
    EXPECT_EQ(+ForceBroken[1], c.broken1);
    EXPECT_EQ(QueuedRandomValues(), 0);
  }
}

// The end of the battle by its turns: a password game and a scenario end at
// their turn count; a generated battle may run on by a turn (25 in 99) each
// time it reaches it; an open-ended one ends by chance after turn 21.
TEST_F(EndTest, TurnLimits) {
  // At turn 10 of 10 a draw of 24 adds a turn and 25 does not, but the generated battle goes on in
  // both cases and ends only at turn 11. A password game or a scenario ends at turn 10 itself. A
  // turn count of 0 means open-ended, where at turn 25 a draw of 6 ends the battle and 5 does not.
  struct Case {
    const char* name;
    uint8_t turn, turns;
    bool password, scenario;
    std::vector<int32_t> draws;
    uint8_t result, turnsAfter;
  } cases[] = {
      {"password game at its last turn", 10, 10, true, false, {}, 0, 10},
      {"password game before it", 9, 10, true, false, {}, 1, 10},
      {"scenario at its last turn never runs on", 10, 10, false, true, {}, 0, 10},
      {"generated battle runs on by a turn", 10, 10, false, false, {24}, 1, 11},
      {"generated battle reaches its last turn", 10, 10, false, false, {25}, 1, 10},
      {"generated battle past its last turn", 11, 10, false, false, {}, 0, 10},
      {"open-ended battle ends by chance", 25, 0, false, false, {6}, 0, 0},
      {"open-ended battle goes on", 25, 0, false, false, {5}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // One ready unit on each side keeps the checks on the forces out of the way, so the turns
    // alone decide.
    AddUnit(0, kStatusReady);
    AddUnit(1, kStatusReady);
    gScenario.CurrentTurn = c.turn;
    gScenario.TurnCount = c.turns;
    gScenario.IsScenario = c.scenario ? 1 : 0;
    if (c.password) std::strcpy(PasswordField(0), "pw");
    QueueRandomValues(c.draws.data(), static_cast<int>(c.draws.size()));
    EXPECT_EQ(BattleEndTest(), c.result);
    EXPECT_EQ(+gScenario.TurnCount, c.turnsAfter);
    // A value still in the queue would mean that the expected draw was not made, even if the
    // result happened to be right.
    EXPECT_EQ(QueuedRandomValues(), 0);
  }
}

// The debug end request acts only with this machine's own FLAGCheatOn.
TEST_F(EndTest, DebugEndRequestNeedsTheCheatSetting) {
  AddUnit(0, kStatusReady);
  AddUnit(1, kStatusReady);
  DebugEndRequest = 3;
  EXPECT_EQ(BattleEndTest(), 1);
  EXPECT_EQ(+gScenario.CurrentTurn, 5);
  // The request is not set again: the first call ignored it without clearing it, so it acts as
  // soon as the setting is on. The turn then jumps from 5 to the turn count, 10.
  gSettings.FLAGCheatOn = 1;
  EXPECT_EQ(BattleEndTest(), 0);
  EXPECT_EQ(+gScenario.CurrentTurn, 10);
  // The settings are global and other fixtures may not reset this one, so it is switched off again
  // here.
  gSettings.FLAGCheatOn = 0;
}

}  // namespace
