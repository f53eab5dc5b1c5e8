// Close assault, the panic of a failed assault, big explosions, the engineer
// classes and surrender, each on a scripted sequence of draws.
#include <gtest/gtest.h>

#include "../support/turn_end_fixture.h"
#include "combat/assault.h"
#include "combat/destruction.h"
#include "combat/surrender.h"
#include "flow/tables.h"

namespace {

constexpr int kRifles = 1, kTank = 12, kFortification = 0;

class Assault : public TurnEndFixture {
 protected:
  // An armoured target all round (no roll for a weak rear), next to a rifle
  // squad without close-combat weapons.
  void SetUp() override {
    TurnEndFixture::SetUp();
    squad = AddUnit(0, kRifles, 10, 10);
    target = AddUnit(1, kTank, 11, 10);
    Armour(target);
  }
  static void Armour(int unit) {
    UnitRec& t = gUnit[unit];
    for (auto& row : t.armour) {
      row[1] = 20;
      row[3] = 20;
    }
    t.vehicle = 1;
    t.crewed = 1;
  }
  static void QueueZeros() {
    std::vector<int32_t> zeros(64, 0);
    QueueRandomValues(zeros.data(), static_cast<int>(zeros.size()));
  }
  int squad = -1, target = -1;
};

// With one movement point left a unit never assaults: from reaction fire it
// fires its rifles instead; from the fire command it leaves the firing to
// the command.
TEST_F(Assault, OneMovementPointLeftFiresInstead) {
  for (int fromFire : {0, 1}) {
    SetUp();
    gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
    SetWeapon(2, "Rifle", 1, 8, 2, 0, 6);
    Arm(squad, 0, 2, 50);
    gUnit[squad].movementUsed = 9;
    gUnit[squad].orderWord = static_cast<int16_t>(target);
    InfantryAssault(squad, target, fromFire);
    EXPECT_TRUE(Printed("has insufficient MP to assault!")) << fromFire;
    EXPECT_EQ(gUnit[squad].shotsThisTurn[0] > 0, fromFire == 0) << fromFire;
    EXPECT_EQ(gUnit[squad].movementUsed, 9) << fromFire;
    EXPECT_FALSE(Printed("ASSAULTING")) << fromFire;
  }
}

// An unarmed squad loses heart against a tank on a poor draw; against a
// fortification its boldness is 999 and no draw can stop it.
TEST_F(Assault, AFortificationNeverMakesTheAssaultPanic) {
  struct Case {
    int targetClass;
    bool assaults;
  } cases[] = {{kTank, false}, {kFortification, true}};
  for (const Case& c : cases) {
    SetUp();
    gUnit[target].unitClass = static_cast<uint8_t>(c.targetClass);
    std::vector<int32_t> draws(64, 0);
    draws[0] = 99;  // the boldness test
    QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
    InfantryAssault(squad, target, 0);
    EXPECT_EQ(Printed("ASSAULTING"), c.assaults) << c.targetClass;
  }
}

// Troops riding in the target jump out and stop the assault before it
// starts. The first draws let the squad go in; the riders are shot at as
// they get out, but a truckload of 250 men is still far more than the
// squad's draw can beat, whatever the later draws.
TEST_F(Assault, CarriedTroopsAbortTheAssault) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SetUp();
    SeedRandom(seed);
    Queue({0, 0, 0, 0});
    const int riders = AddUnit(1, kRifles, -1, -1);
    gUnit[riders].men = 250;
    CarryTestUnit(target, riders);
    InfantryAssault(squad, target, 0);
    EXPECT_TRUE(Printed("INFANTRY ASSAULT ABORTED")) << seed;
    EXPECT_FALSE(Printed("ASSAULTING\n")) << seed;
    EXPECT_EQ(InterruptFlag, 1) << seed;
    EXPECT_EQ(+gUnit[riders].carrier, -1) << seed;
  }
}

TEST_F(Assault, NothingHappensForBadRows) {
  for (auto [a, t] : {std::pair{-1, target}, {squad, -1}, {1000, target}, {squad, 1000}}) InfantryAssault(a, t, 0);
  PanicAfterFailedAssault(-1, 1, target);
  PanicAfterFailedAssault(1000, 1, target);
  EXPECT_TRUE(NothingPrinted());
  EXPECT_EQ(gUnit[squad].movementUsed, 0);
}

// Men with explosives walk onto the target and set them off there: the
// charge takes the men with it, and no assault is fought.
TEST_F(Assault, DemolitionMenWalkOntoTheTarget) {
  SetWeapon(3, "Satchel", 25, 1, 10, 0, 10);
  Arm(squad, 2, 3, 2);
  InfantryAssault(squad, target, 0);
  EXPECT_GE(gUnit[squad].status, kStatusDestroyed);
  EXPECT_EQ(+gLoc[squad].column, -1) << "gone from the map";
  EXPECT_FALSE(Printed("ASSAULTING"));
}

TEST_F(Assault, TheEngineerClasses) {
  for (int c = 0; c < 256; ++c) {
    gUnit[squad].unitClass = static_cast<uint8_t>(c);
    const bool engineer = c == 20 || c == 36 || c == 37 || c == 140 || c == 141 || c == 145 || c == 166 ||
                          c == 170 || c == 171 || c == 174 || c == 195 || c == 250;
    EXPECT_EQ(IsEngineer(squad), engineer) << c;
  }
  EXPECT_FALSE(IsEngineer(-1));
  EXPECT_FALSE(IsEngineer(1000));
}

// A big explosion unsettles the soft units around it and hits those on the
// next hex; the source, units more than 3 hexes off and units in the air are
// left alone.
TEST_F(Assault, ABigExplosion) {
  const int source = AddUnit(0, 56, 5, 5);
  const int twoOff = AddUnit(0, kRifles, 7, 5);
  const int beside = AddUnit(0, kRifles, 6, 5);
  const int far = AddUnit(0, kRifles, 9, 5);
  const int flying = AddUnit(0, 53, 5, 5);
  gUnit[flying].airborne = 1;
  Queue({50, 299, 50, 299});  // each soft unit's roll above 33, then its nerve
  ExplosionEffects(5, 5, source);
  EXPECT_EQ(gUnit[twoOff].suppression, 1) << "3 - 2 two hexes off";
  EXPECT_GE(gUnit[beside].suppression, 4) << "5 - 1 on the next hex, and the hit on top";
  EXPECT_TRUE(gUnit[beside].suppression > 4 || gUnit[beside].men < 10) << "the hit";
  EXPECT_EQ(gUnit[far].suppression, 0);
  EXPECT_EQ(gUnit[flying].suppression, 0);
  EXPECT_EQ(gUnit[source].suppression, 0);
}

// Ammunition carriers side by side: the first one's blast destroys the
// second, whose blast must not set off the first again, and so on without
// end. Each goes off once and the chain ends.
TEST_F(Assault, AmmunitionCarriersSetEachOtherOffOnce) {
  constexpr int kAmmoCarrier = 56;
  std::vector<int> carriers;
  for (int k = 0; k < 40; ++k) {
    const int c = AddUnit(0, kAmmoCarrier, 5, 5);
    gUnit[c].men = 1;
    carriers.push_back(c);
  }
  for (int k = 0; k < 40; ++k) {
    SeedRandom(static_cast<uint64_t>(k + 1));
    DestroyUnit(carriers[static_cast<size_t>(k)], 1, -1);
  }
  for (int c : carriers) EXPECT_GE(gUnit[c].status, kStatusDestroyed) << c;
}

class Surrender : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    routed = AddUnit(0, kRifles, 10, 10);
    gUnit[routed].status = kStatusRouted;
    captor = AddUnit(1, kRifles, 11, 10);
  }
  int routed = -1, captor = -1;
};

// The chance of a plain routed unit is 3: the first draw must be below 51,
// the second 3 or less.
TEST_F(Surrender, OneAttempt) {
  struct Case {
    const char* what;
    std::vector<int32_t> draws;
    bool dugIn;
    bool surrenders;
  } cases[] = {
      {"both draws pass", {0, 50, 3}, false, true},
      {"the first draw fails whatever the chance", {0, 51, 0}, false, false},
      {"above the chance", {0, 50, 4}, false, false},
      {"dug in the chance is halved", {0, 50, 2}, true, false},
      {"dug in, within the halved chance", {0, 50, 1}, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    gUnit[routed].dugIn = c.dugIn ? 1 : 0;
    std::vector<int32_t> draws = c.draws;
    draws.insert(draws.end(), 40, 299);
    QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
    SurrenderRoutedUnits(0);
    EXPECT_EQ(gUnit[routed].status >= kStatusDestroyed, c.surrenders) << c.what;
    if (c.surrenders) {
      EXPECT_EQ(gUnit[routed].men, 0) << c.what;
      EXPECT_EQ(+gLoc[routed].picture2, -1) << c.what;
    }
  }
}

// Each adjacent enemy that fails to take the surrender raises the chance by
// 5 for the next.
TEST_F(Surrender, AFailedCaptorRaisesTheChance) {
  AddUnit(1, kRifles, 9, 10);
  Queue({0, 50, 4, 50, 8});
  SurrenderRoutedUnits(0);
  EXPECT_GE(gUnit[routed].status, kStatusDestroyed);
}

TEST_F(Surrender, OnlyAReadyAdjacentCaptorTakesIt) {
  gUnit[captor].status = kStatusPinned;
  Queue({50, 0});
  EXPECT_FALSE(TrySurrender(routed, captor, 100));
  gUnit[captor].status = kStatusReady;
  SetObjectHex(captor, 12, 10);
  Queue({50, 0});
  EXPECT_FALSE(TrySurrender(routed, captor, 100)) << "two hexes away";
  SetObjectHex(captor, 11, 10);
  gUnit[captor].side = 0;
  Queue({50, 0});
  EXPECT_FALSE(TrySurrender(routed, captor, 100)) << "of its own side";
  EXPECT_FALSE(TrySurrender(routed, -1, 100));
  EXPECT_LT(gUnit[routed].status, kStatusDestroyed);
}

TEST_F(Surrender, NoEnemyBesideItNoSurrender) {
  SetObjectHex(captor, 13, 10);
  Queue({0, 0, 0, 0});
  SurrenderRoutedUnits(0);
  EXPECT_EQ(gUnit[routed].status, kStatusRouted);
}

}  // namespace
