// The fire command: its refusals and the codes it returns, the slot it may
// use, the announcement of the range, close assault and the first faults
// mended in it.
#include "combat/fire_command.h"

#include "combat/gun_attack.h"
#include "fire_fixture.h"
#include "core/settings.h"

namespace {

// Builds on the two rifle squads four hexes apart, with the first already aimed at the second, so
// a test changes only what its case is about.
struct FireCommandTest : SquadsFixture {
  // FireAtTarget's answer minus the 1 it adds.
  int Fire(int unit) { return FireAtTarget(unit, -1) - 1; }
};

// Every case spoils one condition of a shot that would otherwise be fired, then checks the code,
// whether the order survives, and that no round was fired.
TEST_F(FireCommandTest, RefusalsAndWhoLosesItsTarget) {
  struct Case {
    const char* why;
    // A plain function pointer can hold only a lambda without captures, so the fixture is handed
    // in as an argument.
    void (*prepare)(FireCommandTest&);
    int code;
    bool keepsTarget;
  };
  const Case cases[] = {
      // No slot can fire that far, so the command finds no weapon for the
      // target before it measures the range.
      {"out of every weapon's range", [](FireCommandTest& t) { SetObjectHex(t.enemy, 5, 20); }, kFireNoWeapon, false},
      {"in range but behind a hill", [](FireCommandTest&) { gBlock[5][7].height = 200; }, kFireOutOfReach, false},
      {"a strike aircraft that cannot see its target",
       [](FireCommandTest& t) {
         // Column 5, row 7 lies halfway between the squad in row 5 and the enemy in row 9, so the
         // height blocks the line between them.
         gBlock[5][7].height = 200;
         gUnit[t.squad].unitClass = 44;
       },
       kFireStrikeTooFar, false},
      {"a retreating firer", [](FireCommandTest& t) { gUnit[t.squad].status = kStatusRetreating; }, kFireFirerBroken, true},
      {"a reinforcement not yet arrived", [](FireCommandTest& t) { gUnit[t.squad].reinforcementTurn = 3; },
       kFireNotArrived, true},
      {"the first unit row at a friendly unit", [](FireCommandTest& t) { gUnit[t.enemy].side = 0; }, kFireFriendly,
       true},
      {"a mission hex on the outer ring of the map",
       [](FireCommandTest& t) {
         // An order above 1000 names a mission at a hex instead of a unit row. Column 0 is on the
         // edge of the map, so the hex is refused although the row is valid.
         gUnit[t.squad].orderWord = 1001;
         gUnit[t.squad].missionColumn = 0;
         gUnit[t.squad].missionRow = 9;
       },
       kFireMissionOffMap, true},
      {"no target and no mission hex", [](FireCommandTest& t) { gUnit[t.squad].orderWord = -1; }, kFireMissionOffMap,
       true},
      {"no target, with a mission hex",
       [](FireCommandTest& t) {
         // AddUnit leaves the mission hex at 255, 255, which is why the case before this one ends
         // as off the map. A valid hex gets past that check and shows the missing target instead.
         gUnit[t.squad].orderWord = -1;
         gUnit[t.squad].missionColumn = 5;
         gUnit[t.squad].missionRow = 9;
       },
       kFireNoTarget, false},
      {"order 1000 is no unit row and no mission",
       [](FireCommandTest& t) {
         // The exact border: rows lie below 1000 and the missions used here above it. The valid
         // mission hex rules out a refusal for the place.
         gUnit[t.squad].orderWord = 1000;
         gUnit[t.squad].missionColumn = 5;
         gUnit[t.squad].missionRow = 9;
       },
       kFireMissionNotReady, true},
      {"a smoke screen thrown by hand two hexes away",
       [](FireCommandTest& t) {
         // The squad has smoke rounds and a valid hex, so the distance of two is what stops it.
         // The same order at one hex succeeds in the test of the hand-thrown screen.
         gUnit[t.squad].orderWord = 1003;
         gUnit[t.squad].smokeRounds = 3;
         gUnit[t.squad].missionColumn = 5;
         gUnit[t.squad].missionRow = 7;
       },
       kFireMissionNotReady, true},
      {"a bomber with no shots left",
       [](FireCommandTest& t) {
         // With the same fireCount as the plain squad in the next case, the bomber's class alone
         // leads to a different code.
         gUnit[t.squad].unitClass = 62;
         gUnit[t.squad].fireCount = 20;
       },
       kFireNoShots, false},
      {"a squad with no shots left", [](FireCommandTest& t) { gUnit[t.squad].fireCount = 20; }, kFireNoWeapon, false},
      {"a fortification whose embrasure faces away",
       [](FireCommandTest& t) {
         gUnit[t.squad].unitClass = 0;
         gUnit[t.squad].hullFacing = 180;
       },
       kFireFortification, true},
      // A unit of the other side than the one at the screen, that has fired at
      // its target before, keeps its hull where it was.
      {"a vehicle without turret facing away",
       [](FireCommandTest& t) {
         gUnit[t.squad].unitClass = 19;
         gUnit[t.squad].vehicle = 1;
         gUnit[t.squad].rangingCount = 1;
         ActiveSide = 1;
       },
       kFireFacingAway, true},
      {"a demolition charge without radio", [](FireCommandTest& t) { gUnit[t.squad].unitClass = 134; },
       kFireChargeNoRadio, true},
      {"a demolition charge out of contact",
       [](FireCommandTest& t) {
         // The radio gets the charge past the refusal of the case above, so the next condition,
         // contact, is the one that fails.
         gUnit[t.squad].unitClass = 134;
         gUnit[t.squad].radio = 1;
       },
       kFireChargeNoContact, true},
      {"explosives under area fire",
       [](FireCommandTest& t) {
         t.Arm(t.squad, 1, AddWeapon({.name = "Satchel", .weaponClass = 25, .warhead = 6}), {2});
         AreaFireMode = 1;
       },
       kFireExplosivesOrder, true},
  };
  for (const Case& c : cases) {
    // Called by hand to rebuild the field and the squads for each case. It must come before
    // prepare, or it would wipe out what the case has set.
    SetUp();
    c.prepare(*this);
    // Read after prepare, because several cases replace the order; the comparison is with the
    // order as the command found it.
    const int16_t order = gUnit[squad].orderWord;
    EXPECT_EQ(Fire(squad), c.code) << c.why;
    EXPECT_EQ(+gUnit[squad].orderWord, c.keepsTarget ? order : -1) << c.why;
    EXPECT_EQ(RoundFired, 0) << c.why;
  }
  // These two calls use the raw answer, so the 1 that the command adds has to appear in the
  // expected value.
  EXPECT_EQ(FireAtTarget(1000, -1), kFireBadFirer + 1);
  EXPECT_EQ(FireAtTarget(-1, -1), kFireBadFirer + 1);
}

TEST_F(FireCommandTest, AGunAttackAtAnEnemySquad) {
  // This squad is added after the fixture's two, so it is not in the first row. The enemy is moved
  // to its side to make the target a friendly one.
  const int other = AddUnit(5, 4, {.weapon = rifle});
  gUnit[enemy].side = 0;
  gUnit[other].orderWord = static_cast<int16_t>(enemy);
  EXPECT_NE(Fire(other), kFireFriendly) << "only the first unit row is held back from friendly targets";

  // Brings the enemy back to side 1 and drops the extra squad before the real attack is checked.
  SetUp();
  EXPECT_EQ(Fire(squad), kFireGunAttack);
  EXPECT_EQ(RoundFired, 1) << "an attack was made";
  EXPECT_EQ(LastFirer, squad);
  EXPECT_EQ(+gUnit[squad].rounds[0][kAmmoHe], 49) << "one round spent";
  EXPECT_EQ(+gUnit[squad].hasFired, 1);
  EXPECT_EQ(+gUnit[squad].rangingCount, 1) << "one more shot at the same target";
  EXPECT_GT(+gUnit[enemy].suppression, 0);
  EXPECT_EQ(InterruptFlag, 1) << "an attack that is shown stops the mover";
  EXPECT_TRUE(Printed("firing"));
}

TEST_F(FireCommandTest, OnlyTheSelectedSlotFires) {
  const int mg = AddWeapon({.name = "MG", .weaponClass = 3, .warhead = 1, .heKill = 6, .range = 8});
  Arm(squad, 1, mg, {50});
  // The selection counts slots from 1, so 2 means the machine gun in slot 1.
  SelectedSlot = 2;
  EXPECT_EQ(Fire(squad), kFireGunAttack);
  EXPECT_EQ(+gUnit[squad].rounds[0][kAmmoHe], 50) << "slot 0 held its fire";
  EXPECT_EQ(+gUnit[squad].rounds[1][kAmmoHe], 49);
}

TEST_F(FireCommandTest, TheRangeIsAnnouncedInTheChosenUnits) {
  // At three hexes and 50 to a hex, both yards and metres read 150; only the third code shows the
  // hexes themselves.
  SetObjectHex(enemy, 5, 8);
  struct Case {
    int code;
    const char* line;
  };
  const Case cases[] = {{0, "range 150 yards"}, {1, "range 150 metres"}, {2, "range 3 hexes"}};
  for (const Case& c : cases) {
    printed.clear();
    gSettings.QXVRangeCode = static_cast<int16_t>(c.code);
    // The shot of the previous case is taken off the count and the order is written again, so that
    // each pass can fire.
    gUnit[squad].fireCount = 0;
    gUnit[squad].orderWord = static_cast<int16_t>(enemy);
    Fire(squad);
    EXPECT_TRUE(Printed(c.line)) << c.line;
  }
  gSettings.QXVRangeCode = 0;
}

// Each case on a fresh field: the assault itself leaves the squad shaken,
// which would hold back the next command.
TEST_F(FireCommandTest, InfantryNextToArmourAssaultsWhenItCanMove) {
  // PlayerControl is global and the third case sets it to 0, so the old value is kept and put back
  // at the end for the tests that follow.
  const int control = PlayerControl;
  struct Case {
    int movementUsed, playerControl;
    bool assaults, told;
  } cases[] = {{0, control, true, false}, {5, control, false, true}, {5, 0, false, false}};
  for (const Case& c : cases) {
    SetUp();
    PlayerControl = static_cast<int16_t>(c.playerControl);
    // Row 6 is next to the squad in row 5, close enough for an assault.
    const int tank = AddUnit(5, 6, {.side = 1, .unitClass = 12, .men = 4, .vehicle = true, .frontArmour = 20});
    gUnit[squad].orderWord = static_cast<int16_t>(tank);
    // The squad has a speed of 6, so 5 already used is expected to leave too little for an
    // assault, while 0 leaves it all.
    gUnit[squad].movementUsed = static_cast<uint8_t>(c.movementUsed);
    printed.clear();
    const int code = Fire(squad);
    EXPECT_EQ(code == kFireAssault, c.assaults) << c.movementUsed << " " << c.playerControl;
    if (c.assaults) {
      EXPECT_EQ(+gUnit[squad].rounds[0][kAmmoHe], 50) << "an assault instead of fire";
    }
    EXPECT_EQ(Printed("has insufficient MP to assault!"), c.told) << "the computer's side is told nothing";
  }
  PlayerControl = static_cast<int16_t>(control);
}

TEST_F(FireCommandTest, AHandThrownSmokeScreenAtOneHex) {
  // Unlike the refused case in the table, the screen is aimed at row 6, one hex from the squad.
  gUnit[squad].orderWord = 1003;
  gUnit[squad].smokeRounds = 3;
  gUnit[squad].missionColumn = 5;
  gUnit[squad].missionRow = 6;
  EXPECT_EQ(Fire(squad), kFireHexDone) << "a command at a hex ends with its own code";
  EXPECT_EQ(+gUnit[squad].smokeRounds, 2) << "one smoke round thrown";
  EXPECT_EQ(+gUnit[squad].spotter, squad) << "its own spotter";
  EXPECT_EQ(RoundFired, 1);
}

// The gun attack works its chance out for the round it chose, not for the
// kind an earlier shot left behind.
TEST_F(FireCommandTest, AGunAttackUsesItsOwnKindOfRound) {
  // The squad carries only HE rounds. If HEAT were still set after the attack, it could only be
  // this leftover value.
  ShotAmmoKind = kAmmoHeat;
  gUnit[squad].orderWord = static_cast<int16_t>(enemy);
  ResolveGunAttack(squad, 0, enemy);
  EXPECT_EQ(ShotAmmoKind, kAmmoHe);
}

}  // namespace
