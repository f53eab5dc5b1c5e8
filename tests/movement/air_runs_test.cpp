// The air runs in their flight frame: every kind of run ends with the
// aircraft off the map (or destroyed when it went down) and the message
// delay and acting side as they were; the entry from the border; the
// sortie account of an attack run; landing risks and results; the staging
// of transports; the observation orbits, the bomb scatter and the pages of
// the air pickers.
#include <functional>
#include <string>

#include "../combat/fire_fixture.h"
#include "../support/shape_tables.h"
#include "movement/air_frame.h"
#include "movement/air_strikes.h"
#include "movement/air_transports.h"
#include "movement/bomb_runs.h"
#include "movement/observation_flights.h"
#include "screens/air_pickers.h"
#include "screens/tables.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"

namespace {

struct AirRuns : FireFixture {
  int bomb = 0, gun = 0;
  void SetUp() override {
    FireFixture::SetUp();
    Arsenal();
  }
  // The weapons, the message delay and the acting side every run starts
  // from.
  void Arsenal() {
    bomb = AddWeapon({.name = "Bomb", .weaponClass = 6, .warhead = 5, .heKill = 12, .range = 1});
    gun = AddWeapon({.name = "Cannon", .weaponClass = 2, .warhead = 1, .heKill = 4, .range = 3});
    gPref[kPrefDelay] = 7;
    ActiveSide = 1;
  }
  // An aircraft of side 0 waiting off the map with a mission on the hex,
  // approaching from the east (compass 2) and leaving to the west (6).
  int Aircraft(int unitClass, int16_t column = 15, int16_t row = 15, int speed = 10) {
    const int a = AddUnit(-1, -1, {.unitClass = unitClass, .men = 2, .experience = 70, .rof = 4, .speed = speed,
                                   .weapon = bomb, .rounds = {200, 0, 0, 0}});
    UnitRec& u = gUnit[a];
    u.offMap = 1;
    u.offMapType = 1;
    u.armour[0][0] = 3;  // durability
    u.orderWord = 1001;
    u.missionColumn = static_cast<uint8_t>(column);
    u.missionRow = static_cast<uint8_t>(row);
    u.approachDirection = 2;
    u.exitDirection = 6;
    u.airborne = 1;
    return a;
  }
  void ExpectEndedWell(int a, const std::string& name) {
    EXPECT_EQ(gPref[kPrefDelay], 7) << name;
    EXPECT_EQ(ActiveSide, 1) << name;
    EXPECT_EQ(int(gUnit[a].orderWord), -1) << name;
  }
};

using Run = std::function<void(int)>;
struct RunKind {
  const char* name;
  int unitClass;
  Run run;
};
const RunKind kRuns[] = {
    {"attack run", 44, AircraftAttackRun},
    {"gunship run", 215, GunshipStrikeRun},
    {"bomb run", 62, BombRun},
    {"spotting run", 50, SpottingRun},
    {"drop run", 60, ParachuteDrop},
};

TEST_F(AirRuns, EveryRunEndsOffTheMapWithItsSettingsBack) {
  for (const RunKind& k : kRuns) {
    const int a = Aircraft(k.unitClass);
    k.run(a);
    ExpectEndedWell(a, k.name);
    EXPECT_EQ(int(gLoc[a].column), -1) << k.name;
    EXPECT_EQ(gUnit[a].offMap, 1) << k.name;
    EXPECT_LT(gUnit[a].status, kStatusDestroyed) << k.name;
    EXPECT_EQ(gUnit[a].missionColumn, 0) << k.name;
    gUnit[a].inPlay = 0;
  }
}

// An aircraft already at its durability goes down (or, for the gunship, only
// loses height) and ends destroyed: off this small map before its height
// runs out, or in a crash.
TEST_F(AirRuns, AnAircraftThatGoesDownEndsDestroyed) {
  for (const RunKind& k : kRuns) {
    const int a = Aircraft(k.unitClass);
    gUnit[a].damage = 3;
    k.run(a);
    ExpectEndedWell(a, k.name);
    EXPECT_GE(gUnit[a].status, kStatusDestroyed) << k.name;
    EXPECT_EQ(int(gLoc[a].column), -1) << k.name;
    gUnit[a].inPlay = 0;
  }
}

TEST_F(AirRuns, AnAircraftGoingDownOverALargeMapCrashes) {
  ResetBattlefield(160, 200);
  Arsenal();
  for (const RunKind& k : kRuns) {
    const int a = Aircraft(k.unitClass, 20, 100);
    gUnit[a].damage = 3;
    gUnit[a].cost = 77;
    k.run(a);
    ExpectEndedWell(a, k.name);
    EXPECT_GE(gUnit[a].status, kStatusDestroyed) << k.name;
    EXPECT_EQ(int(gUnit[a].damage), 77) << k.name << ": a crash books its cost as damage";
    gUnit[a].inPlay = 0;
  }
}

TEST_F(AirRuns, GlidersLandAndStayOnTheMap) {
  const int g = Aircraft(47);
  const int squad = AddUnit(-1, -1, {.unitClass = 96, .men = 8});
  CarryTestUnit(g, squad);
  gUnit[g].experience = 0;  // the zone is not scattered
  AirLanding(g);
  ExpectEndedWell(g, "glider");
  EXPECT_EQ(gUnit[g].missionColumn, 0);
  if (gUnit[g].status == kStatusAbandoned) {
    EXPECT_EQ(int(gLoc[g].column), 15);
    EXPECT_EQ(gUnit[g].men, 0);
  }
  EXPECT_EQ(int(gUnit[squad].carrier), -1) << "the passengers are out, landed or lost";
}

TEST_F(AirRuns, EntryFromTheMapEdge) {
  struct Case {
    const char* name;
    uint8_t approach, exit;
    int16_t aimColumn, aimRow;
    int16_t column, row;  // the entry hex
    uint8_t approachAfter, exitAfter;
  } cases[] = {
      {"from the west next to the border", 6, 2, 2, 15, 1, 15, 6, 2},
      {"from the east", 2, 6, 15, 15, 28, 15, 2, 6},
      {"directions above 7 become 1 and 4: from the north-east", 9, 3, 15, 10, 19, 2, 1, 4},
  };
  for (const Case& c : cases) {
    const int a = Aircraft(44);
    gUnit[a].approachDirection = c.approach;
    gUnit[a].exitDirection = c.exit;
    AirRun run;
    StartAirRun(run, a, 1);
    EnterFromMapEdge(run, c.aimColumn, c.aimRow, 0, MessageSpot::kMsgEvent, "in", false);
    EXPECT_EQ(AirColumn(run), c.column) << c.name;
    EXPECT_EQ(AirRow(run), c.row) << c.name;
    EXPECT_EQ(gUnit[a].approachDirection, c.approachAfter) << c.name;
    EXPECT_EQ(gUnit[a].exitDirection, c.exitAfter) << c.name;
    EXPECT_TRUE(AirRunFlying(run)) << c.name;
    EndAirRun(run);
    gUnit[a].inPlay = 0;
  }
  EXPECT_EQ(gPref[kPrefDelay], 7);
}

TEST_F(AirRuns, SortieAccountOfAnAttackRun) {
  struct Case {
    const char* name;
    bool bombs;
    int strafe;
    int damageAfter, strafeAfter;
  } cases[] = {
      {"bombs left: still available", true, 0, 0, 0},
      {"guns alone, no strafing sorties: used", false, 0, 1, 0},
      {"guns alone with strafing sorties: one fewer", false, 2, 0, 1},
  };
  for (const Case& c : cases) {
    const int a = Aircraft(44);
    UnitRec& u = gUnit[a];
    u.missionColumn = 2;  // never reached from the east: nothing is fired
    if (!c.bombs) Arm(a, 0, gun, {200, 0, 0, 0});
    u.armour[kStrafeSortiesLocation][kStrafeSortiesValue] = static_cast<uint8_t>(c.strafe);
    AircraftAttackRun(a);
    EXPECT_EQ(int(u.damage), c.damageAfter) << c.name;
    EXPECT_EQ(u.armour[kStrafeSortiesLocation][kStrafeSortiesValue], c.strafeAfter) << c.name;
    u.inPlay = 0;
  }
}

TEST_F(AirRuns, PgmLoads) {
  const int pgm = AddWeapon({.name = "Guided bomb", .weaponClass = 17, .warhead = 8, .range = 6});
  const int a = Aircraft(44);
  EXPECT_FALSE(HasLoadedPgm(a));
  Arm(a, 2, pgm, {0, 3, 0, 0});
  EXPECT_FALSE(HasLoadedPgm(a)) << "only the main rounds count";
  Arm(a, 2, pgm, {1, 0, 0, 0});
  EXPECT_TRUE(HasLoadedPgm(a));
  EXPECT_FALSE(HasLoadedPgm(1000));
}

TEST_F(AirRuns, LandingRisks) {
  const int g = AddUnit(10, 10, {.unitClass = 47});
  HexAt(10, 10)->flags = kHexStoneBuilding;
  gScenario.Visibility = 30;
  EXPECT_EQ(GliderLandingRisk(g), 75) << "a stone building in visibility 30";
  HexAt(10, 10)->flags = kHexTrees | kHexSlope;
  EXPECT_EQ(GliderLandingRisk(g), 112) << "trees on a slope";
  gScenario.Visibility = 5;
  HexAt(10, 10)->flags = 0;
  EXPECT_EQ(GliderLandingRisk(g), 30) << "open ground in visibility 5";
  gWire[10][10] = 1;
  EXPECT_EQ(GliderLandingRisk(g), 90) << "wire";

  gScenario.Visibility = 20;
  const int para = AddUnit(12, 12, {.unitClass = 96});
  const int rifles = AddUnit(13, 13, {.unitClass = 68});
  EXPECT_EQ(ParachuteLandingRisk(para), 5) << "paratroops on open ground";
  EXPECT_EQ(ParachuteLandingRisk(rifles), 20) << "other infantry";
  HexAt(12, 12)->flags = kHexStream;
  EXPECT_EQ(ParachuteLandingRisk(para), 55) << "a stream";
}

TEST_F(AirRuns, LandingResults) {
  // A paratrooper coming down in water loses every man; a one-man ammunition
  // carrier always lands unharmed.
  HexAt(8, 8)->flags = kHexWater;
  HexAt(9, 9)->flags = kHexTrees | kHexStoneBuilding;
  const int wet = AddUnit(8, 8, {.unitClass = 96, .men = 9});
  const int carrier = AddUnit(9, 9, {.unitClass = 56, .men = 1});
  const int outside = AddUnit(0, 5, {.unitClass = 96, .men = 9});
  for (int u : {wet, carrier, outside}) {
    gUnit[u].landingState = 1;
    gUnit[u].landingColumn = 1234;
    gLoc[u].picture1 = 2129;
  }
  for (int seed = 1; seed <= 3; ++seed) {
    SeedRandom(seed);
    LandingResults(0);
  }
  EXPECT_EQ(gUnit[wet].men, 0);
  EXPECT_GE(gUnit[wet].status, kStatusDestroyed);
  EXPECT_EQ(gUnit[carrier].men, 1);
  EXPECT_EQ(gUnit[carrier].landingState, 0);
  EXPECT_EQ(int(gLoc[carrier].picture1), 1234) << "its own picture back";
  EXPECT_EQ(int(gLoc[outside].column), -1) << "outside the playable band it is only taken off the map";
}

TEST_F(AirRuns, StagingHoldsTransportsAndThirteenPassengersOffTheMap) {
  const int transport = AddUnit(5, 5, {.unitClass = 60});
  gUnit[transport].airborne = 1;
  int chain[15];
  for (int i = 0; i < 15; ++i) chain[i] = AddUnit(5, 5, {.unitClass = 96});
  for (int i = 14; i >= 0; --i) CarryTestUnit(transport, chain[i]);
  const int ground = AddUnit(7, 7, {});
  StageAirTransports();
  EXPECT_EQ(gUnit[transport].offMap, 1);
  EXPECT_EQ(gUnit[transport].supportFire, 1) << "listed by the mission screens";
  EXPECT_EQ(int(gLoc[transport].column), -1);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(gUnit[chain[i]].offMap, 1) << i;
  EXPECT_EQ(gUnit[chain[13]].offMap, 0) << "the walk stops after 13";
  EXPECT_EQ(gUnit[ground].offMap, 0);
  EXPECT_EQ(gLoc[ground].hidden, 1) << "every unit starts unseen";
  // A broken link ends the walk.
  gUnit[chain[0]].nextPassenger = 5000;
  gUnit[chain[1]].offMap = 0;
  StagePassengers(transport);
  EXPECT_EQ(gUnit[chain[1]].offMap, 0);
}

TEST_F(AirRuns, ObservationOrbitsAndBombScatter) {
  struct Case {
    int speed, interval, side;
  } cases[] = {{10, 1, 4}, {20, 1, 4}, {21, 2, 8}, {89, 2, 8}, {95, 3, 12}};
  for (const Case& c : cases) {
    int interval = 0, side = 0;
    ObservationOrbit(c.speed, &interval, &side);
    EXPECT_EQ(interval, c.interval) << c.speed;
    EXPECT_EQ(side, c.side) << c.speed;
  }
  // Visibility 5 in 1970 with experience 80: the roll (at most 30) always
  // falls below it, and the aim strays up to 19 hexes each way.
  const int bomber = Aircraft(62);
  gScenario.Visibility = 5;
  gScenario.Year = 70;
  gUnit[bomber].experience = 80;
  for (int seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    EXPECT_EQ(BombScatterRange(bomber), 20) << seed;
  }
  gScenario.Visibility = 30;
  gScenario.Year = 90;
  Queue({79});  // a roll of 80 against experience 80
  EXPECT_EQ(BombScatterRange(bomber), 4);
  Queue({10});
  EXPECT_EQ(BombScatterRange(bomber), 8);
}

// The lists draw their page buttons from the button set: a small one of
// 50 plain frames stands in for it.
struct AirPickers : AirRuns {
  std::vector<uint8_t> buttons = MakeShapeTable(std::vector<TestFrame>(50, SolidFrame(20, 10, 7, 0, 0)));
  void* savedButtons = MenuButtonShapes;
  void* savedButtons3 = MenuButton3Shapes;
  void SetUp() override {
    AirRuns::SetUp();
    MenuButtonShapes = MenuButton3Shapes = buttons.data();
    SetCurrentPane(kPaneWholeScreen);
    OpenMenu(&ScreenMenu, 0, 0, -1, "");
  }
  void TearDown() override {
    ClearActiveMenus();
    MenuButtonShapes = savedButtons;
    MenuButton3Shapes = savedButtons3;
    AirRuns::TearDown();
  }
};

TEST_F(AirPickers, PagesOfTwentyOneUnits) {
  int first = -1;
  for (int i = 0; i < 30; ++i) {
    const int a = Aircraft(50);
    gUnit[a].commandLink = 1;
    if (first < 0) first = a;
  }
  EXPECT_EQ(ObservationAreaPicker(first, 0, -1, 0), 21);
  EXPECT_NE(FindItem(&ScreenMenu, kMissionNextPage), nullptr);
  EXPECT_EQ(FindItem(&ScreenMenu, kMissionFirstPage), nullptr);
  ClearActiveMenus();
  OpenMenu(&ScreenMenu, 0, 0, -1, "");
  EXPECT_EQ(ObservationAreaPicker(first, 0, -1, 21), 9);
  EXPECT_EQ(FindItem(&ScreenMenu, kMissionNextPage), nullptr);
  EXPECT_NE(FindItem(&ScreenMenu, kMissionFirstPage), nullptr);
  EXPECT_EQ(LandingZonePicker(first, 0, -1, 0), 0) << "no glider or transport";
}

TEST_F(AirPickers, WhoIsListed) {
  const int transport = Aircraft(60);
  gUnit[transport].commandLink = 1;
  const int used = Aircraft(61);
  gUnit[used].commandLink = 1;
  gUnit[used].damage = 1;  // flew its drop
  const int cut = Aircraft(47);
  gUnit[cut].commandLink = 0;  // out of contact
  EXPECT_EQ(LandingZonePicker(transport, 0, -1, 0), 1);
  EXPECT_EQ(BombardCapable[used], 0);
  // A defending side cannot plot an airborne landing on turns 0 and 1.
  gScenario.Mission[0] = kMissionDefend;
  gScenario.CurrentTurn = 1;
  EXPECT_EQ(LandingZonePicker(transport, 0, -1, 0), 0);
  gScenario.CurrentTurn = 2;
  EXPECT_EQ(LandingZonePicker(transport, 0, -1, 0), 1);
}

}  // namespace
