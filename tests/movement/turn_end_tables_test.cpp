// The end-of-turn rules that work from tables and draws, each case on a
// scripted sequence of draws: counter-battery fire, timed objectives, the
// reinforcement prompts and arrivals, suppression recovery and command
// contact.
#include <gtest/gtest.h>

#include "../support/turn_end_fixture.h"
#include "flow/tables.h"
#include "core/unit_classes.h"
#include "movement/command_contact.h"
#include "movement/counter_battery.h"
#include "movement/reinforcements.h"
#include "movement/suppression_recovery.h"
#include "movement/tables.h"
#include "movement/turn_scoring.h"
#include "saves/tables.h"
#include "core/hex_map.h"

namespace {

constexpr int kRifles = 1, kOffMapArtillery = 10, kTank = 12;

class Tables : public TurnEndFixture {};

// --- Counter-battery fire ---

TEST_F(Tables, CounterBatteryRatingsByNationAndEra) {
  struct Case {
    int nation, year, rating;
  } cases[] = {
      {0, 75, 5},    // Germany in the 1970s
      {4, 42, 5},    // Israel's row as the game gives it, band 1942-43
      {4, 60, 3},    // and 1944-69
      {12, 95, 6},   // the U.S. Army from 1990
      {20, 60, 3},   // South Korea
      {1, 85, 3},    // Egypt in the 1980s
      {93, 85, 2},   // an unused code: the common row
      {250, 85, 2},  // a damaged nation byte: the common row, no read past the table
  };
  for (const Case& c : cases) EXPECT_EQ(CounterBatteryRating(c.nation, c.year), c.rating) << c.nation << " " << c.year;
}

class CounterBattery : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    gScenario.Nation[0] = 0;
    gScenario.Year = 75;
    gScenario.CurrentTurn = 10;  // skill halved before turn 15: (80 - 60) x 5 / 2 = 50
    SetWeapon(1, "155mm", 9, 40, 10, 0, 2);
    SetWeapon(2, "152mm", 9, 30, 10, 0, 2);
    battery = AddUnit(0, kOffMapArtillery, -1, -1);
    gUnit[battery].offMap = 1;
    gUnit[battery].experience = 80;
    Arm(battery, 0, 1, 20);
    enemy = AddUnit(1, kOffMapArtillery, -1, -1);
    gUnit[enemy].offMap = 1;
    gUnit[enemy].offMapType = 1;
    Arm(enemy, 0, 2, 20);
    gUnit[enemy].shotsThisTurn[0] = 5;
    gUnit[enemy].orderWord = 1001;
  }
  int battery = -1, enemy = -1;
};

// The hunt roll must beat 50 + 10 x the 5 shots the enemy fired; the volume
// is the HE kill value 2 of the AP salvo, so four draws count the hits.
TEST_F(CounterBattery, ALocatedBatteryIsHitAndSilenced) {
  Queue({99, 1, 0, 5, 199});
  CounterBatteryFire(0);
  EXPECT_TRUE(WasPrinted("Germany Counter Battery Fire"));
  EXPECT_TRUE(WasPrinted("takes 2 hits"));
  EXPECT_EQ(+gUnit[enemy].orderWord, -1);
  EXPECT_EQ(gUnit[enemy].shotsThisTurn[0], 0);
  EXPECT_EQ(gUnit[battery].shotsThisTurn[0], 1);
}

TEST_F(CounterBattery, WhoTakesNoPart) {
  struct Case {
    const char* why;
    void (*change)(int battery, int enemy);
  } cases[] = {
      {"the battery has an order of its own", [](int b, int) { gUnit[b].orderWord = 1001; }},
      {"the enemy's gun outranges the battery", [](int, int e) { WeaponTable[gUnit[e].weapons[0]].range = 41; }},
      {"the enemy did not fire", [](int, int e) { gUnit[e].shotsThisTurn[0] = 0; }},
      {"a green battery", [](int b, int) { gUnit[b].experience = 64; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(battery, enemy);
    Queue({0, 1, 1, 1, 1});
    CounterBatteryFire(0);
    EXPECT_FALSE(WasPrinted("Counter Battery Fire")) << c.why;
    EXPECT_EQ(+gUnit[enemy].orderWord, 1001) << c.why << ": the enemy battery is left alone";
  }
}

// --- Timed objectives ---

class Timed : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    gScenario.TimedObjectiveValue = 5;
    gScenario.TurnCount = 30;
    gScenario.Mission[0] = 3;  // Defend
    gScenario.Mission[1] = 0;  // Assault
    for (uint8_t& owner : gScenario.VictoryHexOwner) owner = 2;
    gScenario.VictoryHexOwner[0] = 0;
    gScenario.VictoryHexOwner[5] = 0;
  }
};

// A defender of a 30-turn battle scores from turn 10, double once the turn
// is past 0.6666 of the battle (turn 20).
TEST_F(Timed, ADefenderScoresFromATurnOnAndDoubleLate) {
  struct Case {
    int turn;
    int32_t gain;
  } cases[] = {{9, 0}, {10, 10}, {19, 10}, {20, 20}, {30, 20}};
  for (const Case& c : cases) {
    gScenario.CurrentTurn = static_cast<uint8_t>(c.turn);
    gScenario.SideScore[0] = 0;
    TurnScoring(0);
    EXPECT_EQ(+gScenario.SideScore[0], c.gain) << "turn " << c.turn;
    EXPECT_EQ(LastTimedGain, c.gain);
  }
  EXPECT_TRUE(WasPrinted("Timed Objective Value: 5 (x2 = 10) "));
}

TEST_F(Timed, WhoScoresFromWhen) {
  struct Case {
    const char* what;
    int mission0, mission1, turn, value;
    bool scores;
  } cases[] = {
      {"a meeting engagement from turn 3", 1, 1, 3, 5, true},
      {"not before", 1, 1, 2, 5, false},
      {"a delaying side from a quarter of the battle", 2, 0, 7, 5, true},
      {"not before", 2, 0, 6, 5, false},
      {"an assaulting side never", 0, 3, 25, 5, false},
      {"nobody with timed objectives off", 1, 1, 10, 0, false},
      {"nobody before the first turn", 1, 1, 0, 5, false},
  };
  for (const Case& c : cases) {
    gScenario.Mission[0] = static_cast<uint8_t>(c.mission0);
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission1);
    gScenario.CurrentTurn = static_cast<uint8_t>(c.turn);
    gScenario.TimedObjectiveValue = static_cast<uint8_t>(c.value);
    TimedMultiplier = 1;
    EXPECT_EQ(TimedObjectivePoints(0), c.scores) << c.what;
    if (c.scores) {
      EXPECT_EQ(LastTimedGain, 2 * c.value) << c.what;
    }
  }
}

TEST_F(Timed, TheFirstTurnShowsTheOverloadPoints) {
  gScenario.CurrentTurn = 1;
  gScenario.ArtilleryOverload[0] = 12;
  gScenario.ArtilleryOverload[1] = 0;
  TurnScoring(0);
  EXPECT_TRUE(WasPrinted("Points granted to opponent for Artillery Overload:"));
  EXPECT_TRUE(WasPrinted("Player 1: 12 Player 2: 0"));
}

// --- Reinforcements ---

TEST_F(Tables, TheReinforcementPrompts) {
  struct Case {
    const char* typed;
    int turn, chance;
    uint8_t storedTurn, storedChance, entryColumn;
  } cases[] = {
      {"75 is held to 50", 75, 60, 50, 60, 7},
      {"0 clears", 0, 0, 0, 0, 0},
      {"an abandoned prompt clears", -9999, 0, 0, 0, 0},
      {"a chance of 5 keeps 100", 4, 5, 4, 100, 7},
      {"a chance of 300 is held to 100, not wrapped", 4, 300, 4, 100, 7},
      {"256 would have wrapped to 0", 4, 256, 4, 100, 7},
  };
  for (const Case& c : cases) {
    const int truck = AddUnit(0, 27, 7, 9);
    const int squad = AddUnit(0, kRifles, -1, -1);
    gUnit[truck].nextPassenger = static_cast<int16_t>(squad);
    gUnit[squad].carrier = static_cast<int16_t>(truck);
    ApplyReinforcementEntry(truck, c.turn, c.chance);
    EXPECT_EQ(gUnit[truck].reinforcementTurn, c.storedTurn) << c.typed;
    EXPECT_EQ(gUnit[truck].reinforcementChance, c.storedChance) << c.typed;
    EXPECT_EQ(gUnit[truck].entryColumn, c.entryColumn) << c.typed;
    EXPECT_EQ(gUnit[squad].reinforcementTurn, c.storedTurn) << c.typed << ": the passenger shares it";
    gUnit[truck].inPlay = gUnit[squad].inPlay = 0;
  }
}

TEST_F(Tables, AReinforcementArrivesOnItsTurnOrLater) {
  const int truck = AddUnit(0, 27, 7, 9);
  const int squad = AddUnit(0, kRifles, -1, -1);
  gUnit[truck].nextPassenger = static_cast<int16_t>(squad);
  gUnit[squad].carrier = static_cast<int16_t>(truck);
  ApplyReinforcementEntry(truck, 4, 50);
  HoldBackReinforcements();
  EXPECT_EQ(gUnit[truck].offMap, 1);
  EXPECT_EQ(+gLoc[truck].column, -1);
  gScenario.CurrentTurn = 3;
  Queue({0});
  ArriveReinforcements(0);
  EXPECT_EQ(gUnit[truck].reinforcementTurn, 4) << "never before its turn";
  gScenario.CurrentTurn = 4;
  Queue({50});  // 50 is not below the chance of 50
  ArriveReinforcements(0);
  EXPECT_EQ(gUnit[truck].reinforcementTurn, 4);
  gScenario.CurrentTurn = 5;
  Queue({49});
  ArriveReinforcements(0);
  EXPECT_EQ(gUnit[truck].reinforcementTurn, 0);
  EXPECT_EQ(gUnit[truck].offMap, 0);
  EXPECT_EQ(+gLoc[truck].column, 7);
  EXPECT_EQ(+gLoc[truck].row, 9);
  EXPECT_EQ(gUnit[squad].reinforcementTurn, 0);
  EXPECT_EQ(gUnit[squad].offMap, 0);
  EXPECT_EQ(gLoc[squad].hidden, 1) << "passengers arrive hidden";
  EXPECT_TRUE(WasPrinted("arrives at 7,9"));
}

// An entry hex read from a damaged file is kept on the map.
TEST_F(Tables, AStoredEntryHexIsKeptOnTheMap) {
  const int squad = AddUnit(0, kRifles, -1, -1);
  gUnit[squad].reinforcementTurn = 1;
  gUnit[squad].reinforcementChance = 100;
  gUnit[squad].offMap = 1;
  gUnit[squad].entryColumn = 250;
  gUnit[squad].entryRow = 240;
  gScenario.CurrentTurn = 1;
  Queue({0});
  ArriveReinforcements(0);
  EXPECT_EQ(+gLoc[squad].column, 29);
  EXPECT_EQ(+gLoc[squad].row, 29);
}

// --- Suppression recovery ---

TEST_F(Tables, SuppressionRecovery) {
  struct Case {
    const char* what;
    int turn;
    uint8_t suppression;
    void (*setUp)(int unit);
    std::vector<int32_t> draws;
    int expected;
  } cases[] = {
      {"time wears it off, being alone adds one", 5, 20, [](int) {}, {99}, 20},
      {"every third turn a tenth goes first", 6, 20, [](int) {}, {99}, 18},
      {"a fortification keeps 36 hundredths", 5, 20, [](int u) { gUnit[u].unitClass = 0; }, {99}, 7},
      {"a broken side adds 9 and a draw", 5, 20, [](int) { ForceBroken[0] = 1; }, {5, 99}, 35},
      {"dug in", 5, 20, [](int u) { gUnit[u].dugIn = 1; }, {99}, 11},
      {"out of contact", 5, 20, [](int u) { gUnit[u].commandLink = 0; }, {99}, 25},
      {"a ready friend near steadies it", 5, 20, [](int) { AddUnit(0, kRifles, 6, 5); }, {99, 0}, 17},
      {"steadied at 1 it stays at 1", 5, 1, [](int) { AddUnit(0, kRifles, 6, 5); }, {99, 0}, 1},
      {"a leader's rally rating", 5, 20,
       [](int u) {
         gUnit[u].leader = static_cast<int16_t>(u);
         gLeader[u].rally = 50;
       },
       {49}, 19},
      {"a wrecked infantry unit keeps at least 10", 20, 3,
       [](int u) {
         gUnit[u].men = 2;
         gUnit[u].damage = 5;
       },
       {99}, 10},
  };
  for (const Case& c : cases) {
    ResetBattlefield();
    gScenario.CurrentTurn = static_cast<uint8_t>(c.turn);
    const int u = AddUnit(0, kRifles, 5, 5);
    gUnit[u].commandLink = 2;
    gUnit[u].suppression = c.suppression;
    c.setUp(u);
    std::vector<int32_t> draws = c.draws;
    draws.insert(draws.end(), 20, 299);
    QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
    RecoverSuppression(0);
    EXPECT_EQ(gUnit[u].suppression, c.expected) << c.what;
  }
}

TEST_F(Tables, WaitingReinforcementsComeWithoutSuppression) {
  const int u = AddUnit(0, kRifles, -1, -1);
  gUnit[u].reinforcementTurn = 3;
  gUnit[u].offMap = 1;
  gUnit[u].suppression = 30;
  RecoverSuppression(0);
  EXPECT_EQ(gUnit[u].suppression, 0);
}

// --- Command contact ---

TEST_F(Tables, RadioThresholdsByYearAndNation) {
  struct Case {
    int year, nation, threshold;
  } cases[] = {{69, 7, 10}, {70, 7, 5}, {99, 7, 5}, {100, 7, 3}, {69, 8, 15}, {100, 90, 8}};
  for (const Case& c : cases) {
    gScenario.Year = static_cast<uint8_t>(c.year);
    gScenario.Nation[0] = static_cast<uint8_t>(c.nation);
    EXPECT_EQ(RadioThreshold(0), c.threshold) << c.year << " " << c.nation;
  }
}

class Contact : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    gPref[kPrefCommand] = 1;
    gScenario.Nation[0] = 7;
    commander = AddUnit(0, kRifles, 2, 2);
    unit = AddUnit(0, kRifles, 17, 17);  // 15 hexes off, out of its sight
    gUnit[unit].vision = 5;
    gUnit[commander].leader = static_cast<int16_t>(commander);
    gLeader[commander].command[0] = 10;
    gUnit[unit].radio = 1;
    gUnit[commander].radio = 1;
    AddFormation(0, 0, commander);
  }
  int commander = -1, unit = -1;
};

// The radio roll against the rating 10 must beat the threshold of the year.
TEST_F(Contact, ARadioLinkByTheYear) {
  struct Case {
    int year;
    int32_t roll;
    uint8_t contact;
  } cases[] = {{100, 4, 1}, {100, 3, 0}, {69, 9, 0}, {70, 6, 1}};
  for (const Case& c : cases) {
    gScenario.Year = static_cast<uint8_t>(c.year);
    // The regain tests that follow an out-of-contact rating all fail: the
    // experience roll (the near one is not made 15 hexes off).
    Queue({c.roll, 299, 0});
    UpdateCommandContact(0);
    EXPECT_EQ(gUnit[unit].commandLink, c.contact) << c.year << " roll " << c.roll;
  }
}

TEST_F(Contact, WithoutCommandDistancesEveryoneIsInContact) {
  gPref[kPrefCommand] = 0;
  UpdateCommandContact(0);
  EXPECT_EQ(gUnit[unit].commandLink, kInContact);
  EXPECT_EQ(gForm[0].commandState, kInContact);
}

// Off the map a unit talks by radio or not at all: never contact 1.
TEST_F(Contact, OffTheMapNeverByRadioAlone) {
  gUnit[unit].offMap = 1;
  for (int32_t roll : {0, 11, 199}) {
    Queue({roll, 299, 0, 0, 0});
    UpdateCommandContact(0);
    EXPECT_NE(gUnit[unit].commandLink, kRadioContact);
  }
}

// A unit whose formation has no commanding unit has no one to reach: it is
// out of contact unless a regain test passes.
TEST_F(Contact, NoCommanderNoContact) {
  gForm[0].commander = -1;
  Queue({299, 0, 299, 0});  // the regain tests of both units fail
  UpdateCommandContact(0);
  EXPECT_EQ(gUnit[unit].commandLink, kOutOfContact);
}

// A damaged file may chain carriers in a ring that does not pass through the
// commander: the walk to the outermost carrier still ends, and the rating
// is made.
TEST_F(Contact, ARingOfCarriersEnds) {
  const int a = AddUnit(0, kRifles, 3, 3), b = AddUnit(0, kRifles, 3, 3);
  gUnit[commander].carrier = static_cast<int16_t>(a);
  gUnit[a].carrier = static_cast<int16_t>(b);
  gUnit[b].carrier = static_cast<int16_t>(a);
  gPref[kPrefCommand] = 0;
  UpdateCommandContact(0);
  EXPECT_EQ(gUnit[unit].commandLink, kInContact);
}

}  // namespace
