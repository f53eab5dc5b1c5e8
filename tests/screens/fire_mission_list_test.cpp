// The BOMBARD list of the mission screen: who may take which mission,
// paging and the range marks.
#include <gtest/gtest.h>

#include <string>

#include "../support/small_battlefield.h"
#include "movement/support_fire.h"
#include "screens/fire_mission_list.h"
#include "shell/menus.h"

namespace {

// Each test stands howitzer batteries around one calling unit, runs FireMissionList and reads the
// outcome from the returned line count, the capability tables indexed by unit, the captured print
// and the unit records. SetUp fills the weapon rows that Battery's slots point at and gives the
// caller a target hex, so it has to run before any list is built. Listing can also change a unit
// record, as it clears a finished mission, so batteries are wiped between cases.
struct FireMissionListTest : SmallBattlefield {
  static constexpr int kHowitzerWeapon = 10, kMinelets = 11, kRifleWeapon = 12;
  int caller = -1;
  void SetUp() override {
    SmallBattlefield::SetUp();
    Weapon(kHowitzerWeapon, 9, 30, 3);
    Weapon(kMinelets, 15, 30, 0);
    Weapon(kRifleWeapon, 1, 6, 0);
    caller = Add({0, 0, 0, 1, 1, 63});
    gUnit[caller].missionColumn = 8;
    gUnit[caller].missionRow = 1;
    gLoc[caller].ownerSide = 0;
    gScenario.CurrentTurn = 3;
    OpenMenu(&ScreenMenu, 0, 0, -1, "");
  }
  void TearDown() override {
    CloseMenu(&ScreenMenu);
    SmallBattlefield::TearDown();
  }
  static void Weapon(int row, int weaponClass, int range, int second) {
    WeaponTable[row] = WeaponRec{};
    WeaponTable[row].weaponClass = static_cast<uint8_t>(weaponClass);
    WeaponTable[row].range = static_cast<uint8_t>(range);
    WeaponTable[row].sabotRange = static_cast<uint8_t>(second);
    WeaponTable[row].inUse = 1;
  }
  // A towed howitzer battery in contact with HE and AP rounds.
  static int Battery(int16_t column, int16_t row, int unitClass = 152) {
    const int u = Add({0, 0, 0, column, row, unitClass});
    UnitRec& r = gUnit[u];
    r.supportFire = 1;
    r.commandLink = 2;
    r.rateOfFire = 3;
    r.weapons[0] = kHowitzerWeapon;
    r.rounds[0][kAmmoHe] = 20;
    r.rounds[0][kAmmoAp] = 5;
    r.smokeRounds = 4;
    gLoc[u].ownerSide = 0;
    return u;
  }
};

TEST_F(FireMissionListTest, WhoMayTakeWhichMission) {
  // The change function alters a fresh battery, so a flag that differs from the first row's 1, 1,
  // 1 comes from that alteration or from the turn. The lambdas capture nothing, which is what lets
  // them convert to a plain function pointer.
  struct Case {
    const char* what;
    void (*change)(int unit);
    int turn;
    uint8_t bombard, smoke, cluster;
  };
  const Case cases[] = {
      {"ready battery in contact", [](int) {}, 3, 1, 1, 1},
      {"moved this turn", [](int u) { gUnit[u].hexesMoved = 1; }, 3, 0, 0, 0},
      {"carried", [](int u) { gUnit[u].carrier = 0; }, 3, 0, 0, 0},
      {"retreating", [](int u) { gUnit[u].status = kStatusRetreating; }, 3, 0, 0, 0},
      {"pinned", [](int u) { gUnit[u].status = kStatusPinned; }, 3, 1, 1, 1},
      {"a reinforcement still to come", [](int u) { gUnit[u].reinforcementTurn = 4; }, 3, 0, 0, 0},
      {"out of contact after turn 0", [](int u) { gUnit[u].commandLink = 0; }, 3, 0, 0, 0},
      {"out of contact at turn 0", [](int u) { gUnit[u].commandLink = 0; }, 0, 1, 1, 1},
      {"off the map and not off-board", [](int u) { SetObjectHex(u, -1, -1); }, 3, 0, 0, 0},
      {"no smoke rounds", [](int u) { gUnit[u].smokeRounds = 0; }, 3, 1, 0, 1},
      {"small arms only", [](int u) { gUnit[u].weapons[0] = kRifleWeapon; }, 3, 0, 1, 0},
      {"an empty first slot and a howitzer in the second",
       [](int u) {
         gUnit[u].weapons[0] = -1;
         gUnit[u].weapons[1] = kHowitzerWeapon;
         gUnit[u].rounds[1][kAmmoHe] = 3;
       },
       3, 1, 1, 0},
      {"minelets before turn 3", [](int u) { gUnit[u].weapons[1] = kMinelets, gUnit[u].rounds[1][kAmmoAp] = 2; }, 2, 1,
       1, 0},
      {"minelets from turn 3 on, a class 210 unit",
       [](int u) {
         // The howitzer with its 5 AP rounds stays in slot 0 in the minelet rows, so a cluster
         // flag of 0 there shows that carrying minelets adds conditions of its own: turn 3 or
         // later, and class 210 rather than the default 152.
         gUnit[u].weapons[1] = kMinelets;
         gUnit[u].rounds[1][kAmmoAp] = 2;
         gUnit[u].unitClass = 210;
       },
       3, 1, 1, 1},
      {"minelets from turn 3 on, another class",
       [](int u) { gUnit[u].weapons[1] = kMinelets, gUnit[u].rounds[1][kAmmoAp] = 2; }, 3, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gScenario.CurrentTurn = static_cast<uint8_t>(c.turn);
    // Unequal missions, with side 0 not on 3, keep the side-wide bar out of the way, so the turn 0
    // row can still expect 1, 1, 1.
    gScenario.Mission[0] = 0;
    gScenario.Mission[1] = 3;
    const int b = Battery(3, 3);
    c.change(b);
    FireMissionList(caller, 0, -1, 0);
    EXPECT_EQ(BombardCapable[b], c.bombard);
    EXPECT_EQ(SmokeCapable[b], c.smoke);
    EXPECT_EQ(ClusterBombardCapable[b], c.cluster);
    gUnit[b] = UnitRec{};
    gLoc[b].column = gLoc[b].row = -1;
  }
  // A defending side gets nothing on turns 0 and 1, nor do equal missions.
  const int b = Battery(3, 3);
  gScenario.CurrentTurn = 1;
  gScenario.Mission[0] = 3;
  EXPECT_EQ(FireMissionList(caller, 0, -1, 0), 0);
  gScenario.Mission[0] = gScenario.Mission[1] = 1;
  EXPECT_EQ(FireMissionList(caller, 0, -1, 0), 0);
  // The missions stay equal at 1 and only the turn moves on, from 1 to 2, so the one listed line
  // shows that the bar ends with turn 1.
  gScenario.CurrentTurn = 2;
  EXPECT_EQ(FireMissionList(caller, 0, -1, 0), 1);
  EXPECT_EQ(BombardCapable[b], 1);
}

TEST_F(FireMissionListTest, PagesOfTwentyOneLines) {
  int first = -1;
  for (int i = 0; i < 22; ++i) {
    const int b = Battery(static_cast<int16_t>(1 + i % 10), static_cast<int16_t>(3 + i / 10));
    if (first < 0) first = b;
  }
  // Every battery is alike, so each line shows the same arrival delay.
  const int delay = MissionArrivalDelay(first, caller, 0);
  // The screen shows a delay as whole sixes and the remainder, so a delay of 9 reads 1.3.
  const std::string shown = std::to_string(delay / 6) + "." + std::to_string(delay % 6);
  printed.clear();
  EXPECT_EQ(FireMissionList(caller, 0, -1, 0), 21);
  EXPECT_EQ(PrintedCount(shown), 21);  // one delay a line
  printed.clear();
  // The last argument is the number of lines to skip: 22 batteries less 21 leave one.
  EXPECT_EQ(FireMissionList(caller, 0, -1, 21), 1);
  EXPECT_EQ(PrintedCount(shown), 1);
}

TEST_F(FireMissionListTest, RangeMarksAndMissionsTakeNoNewOrder) {
  struct Case {
    const char* what;
    int unitClass;
    int range, second;
    // Battery and target share row 1, so the distance is the difference in columns: column 3 is 5
    // away and column 1 is 7 away. For class 21 at column 5 the distance is 3, which is under a
    // fifth of the range, 30 / 5 = 6.
    int16_t column;  // the target is at column 8 of row 1
    bool heldOffMap;
    bool reaches;
  };
  const Case cases[] = {
      {"in range", 152, 30, 3, 3, false, true},
      {"beyond the range", 152, 4, 0, 1, false, false},
      {"a range of 200 counts as 1000", 152, 200, 0, 1, false, true},
      {"a howitzer inside its minimum", 152, 30, 9, 3, false, false},
      {"a howitzer at least 2 away", 152, 30, 0, 8, false, false},
      {"another class: a fifth of the range, at least 5", 21, 30, 0, 5, false, false},
      {"another class held off the map is never too close", 21, 30, 0, 8, true, true},
      {"held off the map has no maximum", 152, 2, 0, 1, true, true},
      {"held off the map, a howitzer still needs 2", 152, 30, 9, 7, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Weapon(kHowitzerWeapon, 9, c.range, c.second);
    const int b = Battery(c.column, 1, c.unitClass);
    if (c.heldOffMap) gUnit[b].offMapType = gUnit[b].offMap = 1;
    // A battery out of reach still gets its line; range changes the flag, not the count.
    ASSERT_EQ(FireMissionList(caller, 0, -1, 0), 1);
    EXPECT_EQ(BombardCapable[b], c.reaches ? 1 : 0);
    gUnit[b] = UnitRec{};
  }
  // A unit with a mission shows it, and takes no new one.
  const int b = Battery(3, 1);
  gUnit[b].orderWord = 1002;
  gUnit[b].missionDelay = 9;
  gUnit[b].rangingCount = 0;
  printed.clear();
  FireMissionList(caller, 0, -1, 0);
  // The battery still has its 4 smoke rounds, so the 0 comes from the mission it already holds.
  EXPECT_EQ(SmokeCapable[b], 0);
  EXPECT_TRUE(Printed("1.3"));
  // Its ranging count has reached its rate of fire: the target goes.
  gUnit[b].rangingCount = 3;
  FireMissionList(caller, 0, -1, 0);
  // Listing alone drops the mission, as no turn is played between the two calls. The ranging count
  // of 3 equals the rateOfFire set in Battery.
  EXPECT_EQ(+gUnit[b].orderWord, -1);
  EXPECT_EQ(gUnit[b].rangingCount, 0);
  EXPECT_EQ(FireMissionList(-1, 0, -1, 0), 0);
}

}  // namespace
