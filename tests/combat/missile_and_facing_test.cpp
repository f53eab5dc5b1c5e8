// Missiles against defended targets and aircraft, the lock-on attacks of
// aircraft, carried charges, and the facing reactions of units fired on.
#include "combat/carried_charges.h"
#include "combat/missile_attack.h"
#include "fire_fixture.h"
#include "movement/facing_reactions.h"

namespace {

// Missile engagements are run shot by shot against units placed by hand, together with the rules
// around them: where an off-map shot starts, when a lock-on is possible, and what carried charges
// do. ResolveMissileAttack takes the firer, its weapon slot and the target, and works on the
// shared unit table. Globals such as RoundFired outlive a shot, so the loops clear them before
// each call. Every loop reseeds the generator, which makes each run repeatable.
struct MissileTest : FireFixture {
  int atgm = 0, sam = 0, team = 0;
  void SetUp() override {
    FireFixture::SetUp();
    atgm = AddWeapon({.name = "TOW", .weaponClass = 13, .warhead = 5, .pen = {0, 0, 0, 90}, .accuracy = 40,
                      .range = 30, .sabotRange = 2});
    sam = AddWeapon({.name = "SA-7", .weaponClass = 12, .warhead = 3, .pen = {10, 0, 0, 20}, .heKill = 10,
                     .accuracy = 40, .range = 40});
    team = AddUnit(5, 5, {.unitClass = 8, .men = 3, .weapon = atgm, .rounds = {0, 0, 0, 40}});
  }
  // Places a tank ten hexes from the team. Its armour of 250 is far above the 90 of the TOW, so it
  // can be fired at again and again while its defence system runs down.
  int Tank(int ew) {
    const int t = AddUnit(5, 15, {.side = 1, .unitClass = 12, .men = 4, .vehicle = true, .size = 4,
                                  .frontArmour = 250, .heatArmour = 250});
    gUnit[t].electronicWarfare = static_cast<uint8_t>(ew);
    return t;
  }
};

TEST_F(MissileTest, DefenceSystemsUseTheirCharges) {
  struct Case {
    int ew;
    std::vector<int> after;  // Ew after each engagement
  };
  // A system at 2 goes to 1 and then 0, while one at 4 goes to 3 and then straight to 0. The last
  // 0 checks that an empty system stays empty.
  const Case cases[] = {{2, {1, 0, 0}}, {4, {3, 0, 0}}};
  for (const Case& c : cases) {
    const int tank = Tank(c.ew);
    gUnit[team].orderWord = static_cast<int16_t>(tank);
    size_t seen = 0;
    // Not every shot sets the system off, so firing goes on until three engagements are recorded,
    // with 400 shots as the limit.
    for (int shot = 0; shot < 400 && seen < c.after.size(); ++shot) {
      SeedRandom(static_cast<uint64_t>(shot));
      const int before = gUnit[tank].electronicWarfare;
      // Refilled before every shot, because the 40 rounds the team starts with would not last for
      // 400.
      gUnit[team].rounds[0][kAmmoHeat] = 40;
      RoundFired = 0;
      ResolveMissileAttack(team, 0, tank);
      // A changed value marks an engagement. Once the value is 0 it can no longer change, so every
      // further shot counts as one.
      if (gUnit[tank].electronicWarfare != before || before == 0) {
        EXPECT_EQ(+gUnit[tank].electronicWarfare, c.after[seen]) << "Ew " << c.ew << ", engagement " << seen;
        ++seen;
      }
    }
    EXPECT_EQ(seen, c.after.size()) << "Ew " << c.ew;
    // The next case puts its tank on the same hex, so this one is taken out of play and off the
    // map first.
    gUnit[tank].inPlay = 0;
    ClearObjectHex(tank);
  }
}

TEST_F(MissileTest, ASamDamagesAHelicopter) {
  const int site = AddUnit(5, 6, {.unitClass = 22, .men = 3, .weapon = sam, .rounds = {100, 0, 0, 0}});
  const int helicopter = AddUnit(5, 16, {.side = 1, .unitClass = 53, .men = 2, .speed = 10, .vehicle = true});
  gUnit[helicopter].airborne = 1;
  gUnit[helicopter].flightLevel = 1;
  gUnit[helicopter].armour[0][0] = 200;  // durability: it stays up
  gUnit[site].orderWord = static_cast<int16_t>(helicopter);
  int hits = 0;
  for (int shot = 0; shot < 100; ++shot) {
    SeedRandom(static_cast<uint64_t>(shot));
    const int before = gUnit[helicopter].damage;
    RoundFired = 0;
    AmmoSpentForShot = 0;  // as the fire command clears it before each slot
    ResolveMissileAttack(site, 0, helicopter);
    // Damage is never reset between shots, so a hit is recognised by a rise over the value noted
    // just before it.
    hits += gUnit[helicopter].damage > before ? 1 : 0;
    // A hit may change the helicopter's status, and the next shot needs a target that is ready
    // again.
    gUnit[helicopter].status = kStatusReady;
  }
  EXPECT_GT(hits, 3) << "a SAM hits a low helicopter now and then";
  EXPECT_LT(hits, 60);
  // 100 shots empty a stock of 100 exactly, so misses cost a missile too.
  EXPECT_EQ(gUnit[site].rounds[0][kAmmoHe], 0) << "every shot used a missile";
}

TEST_F(MissileTest, OffMapFirersShootFromTheirEdge) {
  gMaxX = 30;
  gMaxY = 20;
  const int battery = AddUnit(-1, -1, {.side = 1});
  int16_t column = -1, row = -1;
  ShotOrigin(battery, &column, &row);
  // With a map 30 wide and 20 high, the edge column is 30 - 1 = 29 and the row is the middle one,
  // 10.
  EXPECT_EQ(column, 29) << "the right-hand edge of side 1";
  EXPECT_EQ(row, 10);
  gScenario.HomeEdge[1] = 0;
  // 40 lies outside the map, so finding 1 afterwards proves that the column was written anew.
  column = 40;
  ShotOrigin(battery, &column, &row);
  EXPECT_EQ(column, 1);
  column = 7;
  row = 3;
  // The team stands at 5, 5, yet the 7 passed in must survive: for a firer on the map the caller's
  // values are left alone.
  ShotOrigin(team, &column, &row);
  EXPECT_EQ(column, 7) << "a firer on the map shoots from its hex";
}

TEST_F(MissileTest, LockOnNeedsARadarTarget) {
  const int arm = AddWeapon({.name = "HARM", .weaponClass = 16, .warhead = 4, .pen = {10, 0, 0, 0}, .range = 60});
  const int jet = AddUnit(-1, -1, {.unitClass = 214, .men = 1, .weapon = arm, .rounds = {2, 0, 0, 0}});
  // Both flags start at 9 so that the zeros below show the call cleared them even though nothing
  // was fired.
  uint8_t armFired = 9, pgmFired = 9;
  EXPECT_EQ(TryMissileLockOns(jet, &armFired, &pgmFired), 0) << "no radar on the map";
  EXPECT_EQ(armFired, 0);
  EXPECT_EQ(pgmFired, 0);
  EXPECT_TRUE(printed.empty()) << "and nothing shown";
}

TEST_F(MissileTest, ChargesGoOffOneAfterAnother) {
  const int satchel = AddWeapon({.name = "Satchel", .weaponClass = 25, .warhead = 8, .heKill = 20});
  const int sapper = AddUnit(10, 10, {.unitClass = 20, .men = 4, .weapon = satchel, .rounds = {3, 0, 0, 0}});
  // One call sets off all three charges and returns 1; the return value says that something went
  // off, not how many.
  EXPECT_EQ(DetonateCarriedCharges(sapper), 1);
  EXPECT_EQ(+gUnit[sapper].rounds[0][kAmmoHe], 0) << "three charges spent";
  EXPECT_GE(+gUnit[sapper].status, kStatusDestroyed);
  EXPECT_EQ(+gLoc[sapper].column, -1) << "the unit leaves the map";
  // The team does have rounds, but they are missiles and not charges, so nothing goes off.
  EXPECT_EQ(DetonateCarriedCharges(team), 0) << "no charges";
  gUnit[sapper] = UnitRec{};
  const int held = AddUnit(-1, -1, {.unitClass = 20, .weapon = satchel, .rounds = {3, 0, 0, 0}});
  gUnit[held].offMap = 1;
  EXPECT_EQ(DetonateCarriedCharges(held), 0) << "a unit held off the map";
}

// A demolition charge stops a moving vehicle on its hex the more likely the
// larger the charge and the more it moved, as every other immobilisation.
TEST_F(MissileTest, AChargeUnderAMovingVehicleStopsIt) {
  const int charge = AddWeapon({.name = "Charge", .weaponClass = 25, .warhead = 10, .heKill = 20});
  const int demolition = AddUnit(10, 10, {.unitClass = 134, .men = 1, .weapon = charge, .rounds = {1, 0, 0, 0}});
  const int vehicle = AddUnit(10, 10, {.side = 1, .unitClass = 12, .men = 3, .vehicle = true, .frontArmour = 250,
                                       .heatArmour = 250});
  // Each blast uses up the charge and may harm the vehicle, so both records are saved here and
  // restored for every seed.
  const UnitRec chargeBefore = gUnit[demolition], vehicleBefore = gUnit[vehicle];
  int stopped[2] = {0, 0};
  for (int moved : {0, 1}) {
    for (int seed = 0; seed < 100; ++seed) {
      gUnit[demolition] = chargeBefore;
      gUnit[vehicle] = vehicleBefore;
      // The hex is kept outside UnitRec, so restoring the record does not bring a spent charge
      // back onto the map.
      SetObjectHex(demolition, 10, 10);
      // The two runs share their seeds and differ only in movement used, 1 against 12.
      gUnit[vehicle].movementUsed = static_cast<uint8_t>(moved ? 12 : 1);
      SeedRandom(static_cast<uint64_t>(seed));
      DetonateCarriedCharges(demolition);
      stopped[moved] += gUnit[vehicle].speed == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(stopped[1], stopped[0] + 20) << "a vehicle that moved farther is stopped more often";
  // 10 + 2 + 60 gives 72 chances in 100, so about 72 stops are expected and 50 leaves a wide
  // margin.
  EXPECT_GT(stopped[1], 50) << "charge 10 + 2 + 60 points: about 7 times in 10";
}

struct FacingTest : FireFixture {};

TEST_F(FacingTest, VehiclesTurnAndMaySmokeTeamsTurnOnlyToUnseenFirers) {
  const int rifle = AddWeapon({});
  const int tank = AddUnit(5, 5, {.side = 1, .unitClass = 12, .men = 4, .experience = 120, .vehicle = true,
                                  .frontArmour = 4});
  const int squad = AddUnit(7, 5, {.side = 1, .experience = 120});
  const int firer = AddUnit(5, 12, {.weapon = rifle});
  gLoc[tank].picture2 = 1001;
  const UnitRec tankBefore = gUnit[tank];
  // Turned hulls and turrets, smoke fired, by the case: free to smoke, the
  // dischargers switched off, an attacker that sees through smoke.
  int turned[3] = {0, 0, 0}, smoked[3] = {0, 0, 0};
  // Case 0 leaves the crew free to smoke, case 1 switches the dischargers off and case 2 gives the
  // firer a vision of 40.
  for (int c = 0; c < 3; ++c) {
    for (int seed = 0; seed < 300; ++seed) {
      gUnit[tank] = tankBefore;
      gUnit[tank].dischargers = 3;
      gUnit[tank].dischargerMode = c == 1 ? 1 : 0;
      gUnit[firer].vision = static_cast<uint8_t>(c == 2 ? 40 : 20);
      // Facing belongs to gLoc and is not covered by the saved UnitRec, so it is reset by hand;
      // any value other than 0 afterwards counts as a turn.
      gLoc[tank].direction2 = 0;
      SeedRandom(static_cast<uint64_t>(seed));
      TurnVehicleToAttacker(tank, firer);
      turned[c] += gLoc[tank].direction2 != 0 ? 1 : 0;
      smoked[c] += gUnit[tank].dischargers < 3 ? 1 : 0;
    }
  }
  EXPECT_GT(turned[0], 10) << "an experienced crew that has not moved turns now and then";
  EXPECT_GT(smoked[0], 0);
  EXPECT_GT(turned[1], 10);
  EXPECT_EQ(smoked[1], 0) << "dischargers switched off: it turns but never smokes";
  EXPECT_EQ(smoked[2], 0) << "an attacker that sees through smoke draws none";

  int teamTurns = 0;
  for (int seed = 0; seed < 300; ++seed) {
    gLoc[squad].direction2 = 0;
    SeedRandom(static_cast<uint64_t>(seed));
    TurnTeamToFirer(squad, firer);
    teamTurns += gLoc[squad].direction2 != 0 ? 1 : 0;
  }
  EXPECT_EQ(teamTurns, 0) << "no team turns towards a firer it can see";
  // Hiding the firer is the only change between the two loops. The count stood at 0 after the
  // first, so whatever it holds now comes from the second.
  gLoc[firer].hidden = 1;
  for (int seed = 0; seed < 300; ++seed) {
    gLoc[squad].direction2 = 0;
    SeedRandom(static_cast<uint64_t>(seed));
    TurnTeamToFirer(squad, firer);
    teamTurns += gLoc[squad].direction2 != 0 ? 1 : 0;
  }
  EXPECT_GT(teamTurns, 0) << "but it may turn to one hidden from it";
}

}  // namespace
