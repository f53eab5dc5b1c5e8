// Minefields, demolition charges, clearing wire by engineers, and crews that
// bail out of their vehicles and re-mount them.
#include <gtest/gtest.h>

#include "../forces/forces_fixture.h"
#include "../support/battle_fixture.h"
#include "forces/oob_loading.h"
#include "movement/crews.h"
#include "movement/obstacles.h"
#include "core/hex_geometry.h"
#include "core/random.h"

namespace {

using ObstaclesTest = BattleFixture;

// A minefield marker of the density on the hex.
int LayMines(int16_t column, int16_t row, int density, int markerRow = kFirstObstacleRow) {
  gMine[column][row] = 1;
  gLoc[markerRow].picture1 = 1426;
  gLoc[markerRow].picture2 = -1;
  gLoc[markerRow].direction1 = 5;
  gLoc[markerRow].direction2 = static_cast<int16_t>(density);
  gLoc[markerRow].hidden = 1;
  SetObjectHex(markerRow, column, row);
  return markerRow;
}

TEST_F(ObstaclesTest, AMineHitMayClearTheField) {
  struct Case {
    const char* why;
    int density;
    int32_t clearRoll;  // random(5) >= density left clears the field
    bool cleared;
  } cases[] = {
      {"density 1 is left 0: always cleared", 1, 0, true},
      {"density 3 left 2: cleared by 2", 3, 2, true},
      {"but not by 1", 3, 1, false},
      {"from 5 left on, never", 6, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetBattlefield();
    printed.clear();
    const int marker = LayMines(10, 10, c.density);
    const int squad = AddTestUnit(10, 10, {.men = 9});
    // The hit (random(50) 0), the clearing roll, one casualty, no halving.
    Queue({0, c.clearRoll, 0, 299});
    EnterMinefield(10, 10, squad);
    EXPECT_EQ(gMineDetect[10][10], c.cleared ? 0 : 1);
    EXPECT_EQ(gMine[10][10], c.cleared ? 0 : 1);
    EXPECT_EQ(+gLoc[marker].column, c.cleared ? -1 : 10);
    EXPECT_EQ(+gLoc[marker].direction2, c.density - 1);
    EXPECT_EQ(+gUnit[squad].men, 8);
    EXPECT_EQ(+gUnit[squad].movementUsed, 99);
    EXPECT_TRUE(Printed(" 1 CASUALTY in MINEFIELD"));
  }
}

TEST_F(ObstaclesTest, WhoTheMinesSpare) {
  LayMines(10, 10, 20);
  const int hover = AddTestUnit(10, 10, {.unitClass = 239, .moveClass = 6, .vehicle = true});
  Queue({});
  EnterMinefield(10, 10, hover);
  EXPECT_EQ(+gUnit[hover].men, 9);
  EXPECT_EQ(gMineDetect[10][10], 0) << "a hovercraft never sets off detection";

  // An engineer that misses the mines finds them and stops.
  const int engineers = AddTestUnit(10, 10, {.unitClass = 20, .speed = 6});
  Queue({49});
  EnterMinefield(10, 10, engineers);
  EXPECT_EQ(gMineDetect[10][10], 1);
  EXPECT_EQ(+gUnit[engineers].movementUsed, 6);
  EXPECT_TRUE(Printed("detects MINEFIELD"));

  // Wire and mines do not share a hex: entering clears the mine bytes.
  LayMines(12, 10, 20, kFirstObstacleRow + 1);
  gWire[12][10] = 1;
  const int squad = AddTestUnit(12, 10);
  EnterMinefield(12, 10, squad);
  EXPECT_EQ(gMine[12][10], 0);
  EXPECT_EQ(+gUnit[squad].men, 9);

  gPref[kPrefMines] = 0;
  LayMines(14, 10, 20, kFirstObstacleRow + 2);
  const int other = AddTestUnit(14, 10);
  Queue({0, 0, 0, 0});
  EnterMinefield(14, 10, other);
  EXPECT_EQ(+gUnit[other].men, 9) << "mines switched off";
}

TEST_F(ObstaclesTest, AVehicleImmobilisedByAMine) {
  LayMines(10, 10, 40);
  const int tank = AddTestUnit(10, 10, {.unitClass = 59, .men = 4, .moveClass = 3, .speed = 10, .vehicle = true, .size = 3});
  gUnit[tank].armour[1][0] = 5;
  // The hit, no clearing, protection 5 holds (random(9) 2), no halving.
  Queue({0, 4, 2, 299});
  EnterMinefield(10, 10, tank);
  EXPECT_EQ(+gUnit[tank].speed, 0);
  EXPECT_EQ(+gUnit[tank].suppression, 10);
  EXPECT_EQ(+gUnit[tank].status, kStatusPinned);
  EXPECT_EQ(+gLoc[WreckRow(tank)].picture1, 1483);
  EXPECT_EQ(+gLoc[WreckRow(tank)].column, 10);
  EXPECT_TRUE(Printed("IMMOBILISED by MINE"));
}

// A truck on a mine throws its passengers out and may kill them; one that
// the unloading killed is not counted among the pinned survivors: it stays
// out of the fight and off the map.
TEST_F(ObstaclesTest, APassengerKilledAsTheMineThrowsItOutStaysDead) {
  int killed = 0;
  for (int i = 0; i < 60; ++i) {
    const int16_t column = static_cast<int16_t>(4 + i % 30), row = static_cast<int16_t>(4 + 2 * (i / 30));
    LayMines(column, row, 40, kFirstObstacleRow + i);
    const int truck = AddTestUnit(column, row, {.unitClass = 24, .men = 2, .moveClass = 2, .speed = 10, .vehicle = true, .size = 2});
    const int team = AddTestUnit(column, row, {.unitClass = 68, .men = 1, .morale = 60});
    CarryTestUnit(truck, team);
    SeedRandom(static_cast<uint64_t>(i));
    EnterMinefield(column, row, truck);
    const UnitRec& t = gUnit[team];
    if (t.status >= kStatusDestroyed) {
      ++killed;
      continue;
    }
    EXPECT_TRUE(t.carrier >= 0 || !HexOffMap(gLoc[team].column, gLoc[team].row))
        << "seed " << i << ": status " << int{t.status} << " off the map";
  }
  EXPECT_GT(killed, 0) << "some passenger was killed on the way out";
}

TEST_F(ObstaclesTest, EngineersCutWireInFrontOfThem) {
  const int wire = kFirstObstacleRow + 5;
  gWire[11][10] = 1;
  gLoc[wire].picture1 = 1491;
  gLoc[wire].direction2 = kWireStrandBase + 3;
  SetObjectHex(wire, 11, 10);
  const int engineers = AddTestUnit(10, 10, {.unitClass = 20, .men = 9, .experience = 60});
  gLoc[engineers].direction1 = 3;  // facing away: nothing to do
  Queue({});
  ClearWire(0);
  EXPECT_EQ(+gLoc[wire].direction2, kWireStrandBase + 3);

  gLoc[engineers].direction1 = 0;
  // Work 54 + 40, + 20 (random(80) 0); random(115) 114 beats random(50) 0; a
  // second strand (random(99) 0 below half the experience).
  Queue({0, 114, 0, 0});
  ClearWire(0);
  EXPECT_EQ(+gLoc[wire].direction2, kWireStrandBase + 1);
  EXPECT_TRUE(Printed("CLEARS 2 STRANDS OF WIRE"));
  Queue({0, 114, 0, 0});
  ClearWire(0);
  EXPECT_EQ(gWire[11][10], 0);
  EXPECT_EQ(+gLoc[wire].column, -1);
  EXPECT_TRUE(Printed("CLEARS A PATH THROUGH THE WIRE"));
}

TEST_F(ObstaclesTest, ChargesGoOffOnlyUnderEnemies) {
  const int charge = AddTestUnit(10, 10, {.side = 1, .unitClass = 134});
  const int squad = AddTestUnit(10, 10);
  // The charge rules are not there yet: nothing goes off, but the chance is
  // drawn for an enemy charge on the unit's hex only.
  Queue({0});
  EXPECT_FALSE(TriggerDemolitions(0, 0, squad));
  EXPECT_EQ(QueuedRandomValues(), 0);
  gUnit[charge].side = 0;
  Queue({0});
  TriggerDemolitions(0, 0, squad);
  EXPECT_EQ(QueuedRandomValues(), 1) << "a charge of its own side is left alone";
}

// Crews need the crew unit type of the nation's order of battle.
struct CrewTest : BattleFixture {
  TempGameFolder folder;
  void SetUp() override {
    BattleFixture::SetUp();
    ForgetLoadedOob();
    UsArmyOob().WriteTo(folder, 12);
    std::memset(UnitTypeTable, 0, sizeof UnitTypeTable);
  }
  int Tank(int16_t column, int16_t row) {
    const int tank = AddTestUnit(column, row, {.unitClass = 59, .men = 4, .morale = 70, .moveClass = 3, .speed = 0,
                                               .vehicle = true, .size = 3});
    gUnit[tank].nation = 12;
    gUnit[tank].oobSlot = kMbtSlot;
    gUnit[tank].suppression = 30;
    gUnit[tank].status = kStatusRouted;
    gUnit[tank].casualties = 1;
    gLeader[tank] = LeaderRec{};
    std::strcpy(gLeader[tank].name, "Sgt Tank");
    gLeader[tank].unit = static_cast<int16_t>(tank);
    gLeader[tank].rank = 3;
    gLeader[tank].inUse = 1;
    gUnit[tank].leader = static_cast<int16_t>(tank);
    gForm[0].inUse = 1;
    gForm[0].side = 0;
    gForm[0].commander = static_cast<int16_t>(tank);
    gForm[0].head = static_cast<int16_t>(tank);
    return tank;
  }
};

TEST_F(CrewTest, BailOutAndRemountRoundTrip) {
  const int tank = Tank(10, 10);
  ASSERT_GE(CacheUnitType(tank, -1, -1), 0);
  gLoc[tank].hidden = 1;
  const int crew = BailOutCrew(tank, 0, 0);
  ASSERT_GE(crew, 0);
  const UnitRec& c = gUnit[crew];
  const UnitRec& v = gUnit[tank];
  EXPECT_EQ(+c.oobSlot, kCrewOobSlot);
  EXPECT_EQ(+c.men, 4);
  EXPECT_EQ(+v.men, 0);
  EXPECT_EQ(+v.status, kStatusAbandoned);
  EXPECT_EQ(+c.status, kStatusRouted);
  EXPECT_EQ(+c.damage, 1) << "the vehicle's losses so far";
  EXPECT_EQ(+c.suppression, 30);
  EXPECT_EQ(+c.crewLink, tank);
  EXPECT_EQ(+v.crewLink, crew);
  EXPECT_EQ(+c.fireRange, 2);
  EXPECT_EQ(+gLoc[crew].column, 10);
  EXPECT_EQ(+gLoc[crew].hidden, 1);
  EXPECT_STREQ(gLeader[crew].name, "Sgt Tank");
  EXPECT_EQ(+gLeader[crew].unit, crew);
  EXPECT_EQ(+gLeader[tank].inUse, 0);
  EXPECT_EQ(+v.leader, -1);
  EXPECT_EQ(+gForm[0].commander, crew) << "the crew commands the formation";
  EXPECT_EQ(+gForm[0].head, crew);

  EXPECT_EQ(RemountCrew(tank, crew, 1), -1) << "a routed crew does not re-mount during the battle";
  gUnit[crew].status = kStatusPinned;
  EXPECT_EQ(RemountCrew(-1, crew, 1), tank) << "the abandoned vehicle is found";
  EXPECT_EQ(+v.men, 4);
  EXPECT_EQ(+v.status, kStatusPinned);
  EXPECT_EQ(+v.crewLink, -1);
  EXPECT_EQ(+c.inPlay, 0);
  EXPECT_STREQ(gLeader[tank].name, "Sgt Tank");
  EXPECT_EQ(+gLeader[tank].inUse, 1);
  EXPECT_EQ(+gForm[0].commander, tank);
}

TEST_F(CrewTest, WhoBailsOutAndHow) {
  const int tank = Tank(10, 10);
  gUnit[tank].speed = 4;
  EXPECT_EQ(BailOutCrew(tank, 0, 0), -1) << "a vehicle that can still move stays manned";

  // A towed gun loses its crew picture; a crew leaving a vehicle already
  // abandoned starts routed.
  const int gun = AddTestUnit(12, 10, {.unitClass = 9, .men = 5, .vehicle = false});
  gUnit[gun].crewed = 1;
  gUnit[gun].nation = 12;
  gUnit[gun].oobSlot = kGunSlot;
  gUnit[gun].status = kStatusAbandoned;
  gUnit[gun].suppression = 40;
  gLoc[gun].picture2 = 2803;
  const int crew = BailOutCrew(gun, 1, 0);
  ASSERT_GE(crew, 0);
  EXPECT_EQ(+gLoc[gun].picture2, -1);
  EXPECT_EQ(+gUnit[crew].status, kStatusRouted);

  // No crew type for the nation: nothing of the vehicle changes.
  const int other = AddTestUnit(14, 10, {.side = 1, .unitClass = 59, .men = 4, .moveClass = 3, .speed = 0,
                                         .vehicle = true});
  const int squad = AddTestUnit(-1, -1, {.side = 1});
  CarryTestUnit(other, squad);
  gLoc[other].picture2 = 5012;
  gUnit[other].status = kStatusRetreating;
  EXPECT_EQ(BailOutCrew(other, 0, 0), -1);
  EXPECT_EQ(+gUnit[other].men, 4);
  EXPECT_EQ(+gUnit[other].status, kStatusRetreating);
  EXPECT_EQ(+gUnit[other].nextPassenger, squad);
  EXPECT_EQ(+gLoc[other].picture2, 5012);
}

TEST_F(CrewTest, TheEndOfTheBattleSettlesEveryone) {
  const int tank = Tank(10, 10);
  ASSERT_GE(CacheUnitType(tank, -1, -1), 0);
  const int crew = BailOutCrew(tank, 1, 40);
  ASSERT_GE(crew, 0);
  SetObjectHex(crew, 25, 25);  // it ran far away
  gUnit[crew].status = kStatusRouted;
  const int boat = AddTestUnit(5, 5);
  gUnit[boat].core = 0;  // made during the battle
  const int burnt = AddTestUnit(6, 5);
  gUnit[burnt].status = kStatusBurning;
  SettleUnitsAfterBattle();
  EXPECT_EQ(gScenario.CurrentTurn, 99);
  EXPECT_EQ(+gUnit[tank].men, 4) << "the crew re-mounts from any distance";
  EXPECT_EQ(+gUnit[tank].crewLink, -1);
  EXPECT_EQ(+gUnit[crew].inPlay, 0);
  EXPECT_EQ(+gUnit[boat].inPlay, 0);
  EXPECT_EQ(+gUnit[burnt].status, kStatusDestroyed);
}

}  // namespace
