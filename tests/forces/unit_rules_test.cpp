/*
 * Checks single rules of play: who may call artillery, how high aircraft fly and units see, which
 * weapons reach aircraft, whom suppression touches, and when a beaten unit disperses or
 * surrenders. Most units are set up by Place(), which writes just the fields a rule needs, while
 * the rifleman comes from NewUnit() because his weapons matter. Tests then change one field at a
 * time on the same units, so the order of the steps within a test counts.
 */
#include "forces/unit_rules.h"
#include "core/map_objects.h"

#include "combat/suppression.h"

#include "combat/survivors.h"
#include "forces_fixture.h"
#include "screens/tables.h"

namespace {

using UnitRules = ForcesFixture;

// Puts a bare unit on the map without CreateUnit(): it gets no type, weapons or leader, and fields
// not written here, such as status and morale, keep what the row held. A carrier of -1 means that
// it is not a passenger, since 0 would name unit 0. The recount is needed because inPlay is
// written directly.
int Place(int row, int side, int unitClass, int column, int hexRow) {
  UnitRec& u = gUnit[row];
  u.inPlay = 1;
  u.side = static_cast<uint8_t>(side);
  u.unitClass = static_cast<uint8_t>(unitClass);
  u.carrier = -1;
  u.men = 5;
  RecountUnits(-1);
  gLoc[row].column = static_cast<int16_t>(column);
  gLoc[row].row = static_cast<int16_t>(hexRow);
  gLoc[row].hidden = 0;
  return row;
}

TEST_F(UnitRules, CallingArtillery) {
  Place(0, 0, 13, 5, 5);
  gUnit[0].radio = 1;
  gUnit[0].formation = 2;
  gForm[2].commander = 0;
  struct Case {
    int unitClass, status, spotterRule;
    bool may;
  };
  // A pinned unit (status 1) may still call, a retreating one (2) may not. With the spotter rule
  // on, class 5 is refused although the unit commands its formation; with the rule off it is
  // allowed.
  const Case cases[] = {
      {13, 1, 1, true}, {13, 2, 1, false}, {5, 0, 1, false}, {5, 0, 0, true}, {63, 0, 1, true},
  };
  for (const Case& c : cases) {
    gUnit[0].unitClass = static_cast<uint8_t>(c.unitClass);
    gUnit[0].status = static_cast<uint8_t>(c.status);
    gPref[kPrefSpotter] = static_cast<int16_t>(c.spotterRule);
    EXPECT_EQ(CanCallArtillery(0), c.may) << c.unitClass << " " << c.status;
  }
  // The last case left a unit that may call, so the radio alone decides here.
  gUnit[0].radio = 0;
  EXPECT_FALSE(CanCallArtillery(0));
}

TEST_F(UnitRules, HelicopterHeightsAndSight) {
  Place(0, 0, 203, 4, 4);
  gUnit[0].speed = 20;
  gUnit[0].airborne = 1;
  gBlock[4][4].height = 20;
  gBlock[4][4].obstacleHeight = 35;
  UndoMoveRecord.UndoUnit = 0;
  UpdateAircraftHeight(0, false);
  // Low flight is measured from the obstacles, not the ground: 35 + 3 = 38. The climb below brings
  // it to 44, uses 10 of the speed of 20 and clears the undo record, so the move cannot be taken
  // back.
  EXPECT_EQ(+gLoc[0].altitude, 38);
  UpdateAircraftHeight(0, true);
  EXPECT_EQ(+gLoc[0].altitude, 44);
  EXPECT_EQ(+gUnit[0].flightLevel, 1);
  EXPECT_EQ(+gUnit[0].movementUsed, 10);
  EXPECT_EQ(UndoMoveRecord.UndoUnit, -1);
  EXPECT_EQ(UnitSightHeight(0), 44);
  gUnit[0].flightLevel = 2;
  UpdateAircraftHeight(0, false);
  EXPECT_EQ(+gLoc[0].altitude, 250);
  Place(1, 0, 1, 4, 4);
  // Height 20 plus 3; a unit that is off the map sees from 0.
  EXPECT_EQ(UnitSightHeight(1), 23) << "the ground's height, not the trees'";
  gLoc[1].column = gLoc[1].row = -1;
  EXPECT_EQ(UnitSightHeight(1), 0);
}

TEST_F(UnitRules, WeaponsAgainstAircraft) {
  const int rifleman = NewUnit(kSquadSlot);
  gLoc[rifleman].column = 5;
  gLoc[rifleman].row = 5;
  const int heli = Place(5, 1, 203, 7, 5);  // two hexes away, hovering
  gUnit[heli].airborne = 1;
  gUnit[heli].flightLevel = 1;
  gLoc[heli].altitude = 40;
  EXPECT_TRUE(WeaponCanReachTarget(rifleman, heli, 0));
  const int bomber = Place(6, 1, 62, 6, 5);
  gUnit[bomber].airborne = 1;
  EXPECT_FALSE(WeaponCanReachTarget(rifleman, bomber, 0));
  // A flak gun of range 150 reaches bombers in 1955, not in 1975.
  const int flakRow = CacheWeapon(12, kHmg);
  // Changing the cached row works because CacheWeapon() does not read a cached weapon again; every
  // unit that uses this row sees the change.
  WeaponTable[flakRow].weaponClass = 4;
  WeaponTable[flakRow].range = 150;
  gUnit[rifleman].weapons[1] = static_cast<int16_t>(flakRow);
  gScenario.Year = 55;
  EXPECT_TRUE(WeaponCanReachTarget(rifleman, bomber, 1));
  gScenario.Year = 75;
  EXPECT_FALSE(WeaponCanReachTarget(rifleman, bomber, 1));
  gUnit[rifleman].carrier = 5;
  EXPECT_FALSE(WeaponCanReachTarget(rifleman, heli, 0)) << "a passenger does not fire";
}

TEST_F(UnitRules, SuppressionTouchesOnlyReadyUnits) {
  Place(0, 0, 1, 3, 3);
  gUnit[0].morale = 0;
  // One fixed draw serves the first call. The second, on a pinned unit, must leave the suppression
  // at 10.
  Queue({299});
  SuppressReadyUnit(0, 10);
  EXPECT_EQ(+gUnit[0].suppression, 10);
  gUnit[0].status = kStatusPinned;
  SuppressReadyUnit(0, 10);
  EXPECT_EQ(+gUnit[0].suppression, 10);
}

TEST_F(UnitRules, SurvivorsDisperseOrSurrender) {
  const auto reset = [&] {
    SetUp();
    Place(0, 0, 1, 10, 10);  // the unit hit
    gUnit[0].morale = 50;
    std::strcpy(gUnit[0].name, "Rifle Squad");
    Place(1, 1, 13, 20, 20);  // the attacker, far away
  };
  struct Case {
    const char* what;
    int men, damage, attackerClass, enemyColumn, enemyStatus, hidden;
    bool surrender;
    std::initializer_list<int32_t> draws;
    bool gone;
    const char* message;
  };
  // With 2 men and 6 damage the unit breaks on a draw of 10 against morale 50 and holds on 51.
  // With 3 men, 5 damage is less than three times 3, so only surrender remains; it needs
  // permission and an adjacent enemy who is not retreating. Being hidden silences the dispersal
  // message but not the surrender.
  const Case cases[] = {
      {"damage three times the men", 2, 6, 13, -1, 0, 0, true, {10}, true, "Rifle Squad Survivors disperse !!!"},
      {"a hidden unit disperses silently", 2, 6, 13, -1, 0, 1, true, {10}, true, nullptr},
      {"morale holds them together", 2, 6, 13, -1, 0, 0, true, {51}, false, nullptr},
      {"a fixed-wing attacker breaks nobody", 2, 6, 44, -1, 0, 0, true, {}, false, nullptr},
      {"an enemy in good order next to them", 3, 5, 13, 11, 1, 1, true, {10}, true, "Rifle Squad SURRENDERS !!!"},
      {"surrender not allowed", 3, 5, 13, 11, 1, 0, false, {10}, false, nullptr},
      {"the enemy next to them is retreating", 3, 5, 13, 11, 2, 0, true, {10}, false, nullptr},
  };
  for (const Case& c : cases) {
    reset();
    gUnit[0].men = static_cast<uint8_t>(c.men);
    gUnit[0].damage = static_cast<uint16_t>(c.damage);
    gLoc[0].hidden = static_cast<uint8_t>(c.hidden);
    gUnit[1].unitClass = static_cast<uint8_t>(c.attackerClass);
    gUnit[1].airborne = c.attackerClass == 44;
    if (c.enemyColumn >= 0) {
      Place(2, 1, 13, c.enemyColumn, 10);
      gUnit[2].status = static_cast<uint8_t>(c.enemyStatus);
    }
    // The lists also fix when a draw is taken: a fixed-wing attacker takes none, while a refused
    // surrender still uses one.
    QueueRandomValues(c.draws.begin(), static_cast<int>(c.draws.size()));
    EXPECT_EQ(DisperseSurvivors(0, 1, c.surrender), c.gone) << c.what;
    EXPECT_EQ(QueuedRandomValues(), 0) << c.what;
    if (c.gone) {
      EXPECT_EQ(+gUnit[0].men, 0) << c.what;
      EXPECT_EQ(+gUnit[0].status, kStatusDestroyed) << c.what;
    }
    if (c.message) {
      ASSERT_FALSE(printed.empty()) << c.what;
      EXPECT_EQ(printed.back(), c.message) << c.what;
    } else {
      EXPECT_TRUE(printed.empty()) << c.what;
    }
  }
}

}  // namespace
