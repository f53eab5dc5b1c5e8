// Whether a unit answers an enemy it has just seen. A reaction that gets as
// far as firing shoots through the fire command, which counts the shots of
// the slot; one that holds fire counts none.
#include <gtest/gtest.h>

#include "../support/turn_end_fixture.h"
#include "combat/reaction_fire.h"
#include "combat/tables.h"
#include "screens/tables.h"

namespace {

constexpr int kAntiTankGun = 6, kTank = 12, kFighterBomber = 44;

class Reaction : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    gPref[kPrefHit0] = gPref[kPrefHit1] = 100;
    SetWeapon(1, "76mm", 6, 20, 8, 30, 10);
    gun = AddUnit(1, kAntiTankGun, 10, 10);
    Arm(gun, 0, 1, 20);
    gUnit[gun].rateOfFire = 5;
    tank = AddUnit(0, kTank, 14, 10);  // four hexes east
    gUnit[tank].vehicle = 1;
    gUnit[tank].crewed = 1;
    FrontArmour(20);
  }
  void FrontArmour(int value) {
    for (auto& row : gUnit[tank].armour) row[1] = 10;
    gUnit[tank].armour[0][1] = static_cast<uint8_t>(value);
  }
  // The filter's saved bytes: on, the armour window, the AFV and infantry
  // ranges, no overwatch hex.
  void Filter(int low, int high, int afvRange, int infantryRange) {
    uint8_t* b = reinterpret_cast<uint8_t*>(&OpFireFilters[gun]);
    std::memset(b, 0, sizeof(OpFireFilterRec));
    b[0] = 1;
    b[1] = static_cast<uint8_t>(low);
    b[2] = static_cast<uint8_t>(high);
    b[3] = static_cast<uint8_t>(afvRange);
    b[4] = static_cast<uint8_t>(infantryRange);
    b[7] = b[8] = b[9] = b[10] = 0xff;
  }
  bool TookAim() const { return gUnit[gun].shotsThisTurn[0] > 0; }
  int gun = -1, tank = -1;
};

TEST_F(Reaction, TheEngagementRangeBounds) {
  gUnit[gun].fireRange = 3;
  EXPECT_EQ(ReactionFire(gun, tank), 0);
  EXPECT_FALSE(TookAim()) << "fire range 3 never answers at 4 hexes";
  gUnit[gun].fireRange = 4;
  ReactionFire(gun, tank);
  EXPECT_TRUE(TookAim());
}

TEST_F(Reaction, AircraftNeverReact) {
  gUnit[gun].unitClass = kFighterBomber;
  EXPECT_EQ(ReactionFire(gun, tank), 0);
  EXPECT_FALSE(TookAim());
}

TEST_F(Reaction, WhoNeverReacts) {
  struct Case {
    const char* what;
    void (*change)(int gun, int tank);
  } cases[] = {
      {"a waiting reinforcement", [](int g, int) { gUnit[g].reinforcementTurn = 3; }},
      {"a carried unit", [](int g, int t) { gUnit[g].carrier = static_cast<int16_t>(t); }},
      {"a unit off the map", [](int g, int) { gUnit[g].offMap = 1; }},
      {"a unit of the target's side", [](int g, int) { gUnit[g].side = 0; }},
      {"a mortar", [](int g, int) { gUnit[g].unitClass = 5; }},
      {"a battery on a plotted mission", [](int g, int) { gUnit[g].orderWord = 1001; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(gun, tank);
    EXPECT_EQ(ReactionFire(gun, tank), 0) << c.what;
    EXPECT_FALSE(TookAim()) << c.what;
  }
  EXPECT_EQ(ReactionFire(-1, tank), 0);
  EXPECT_EQ(ReactionFire(gun, 1000), 0);
}

// A filtered unit engages a tank only when its front armour lies inside the
// window, whatever its range setting for infantry.
TEST_F(Reaction, AFiltersArmourWindow) {
  struct Case {
    int front, infantryRange;
    bool engages;
  } cases[] = {{20, 0, true}, {40, 0, false}, {40, 30, false}, {5, 30, false}, {30, 0, true}};
  for (const Case& c : cases) {
    SetUp();
    FrontArmour(c.front);
    Filter(10, 30, 20, c.infantryRange);
    ReactionFire(gun, tank);
    EXPECT_EQ(TookAim(), c.engages) << "front " << c.front << ", infantry range " << c.infantryRange;
  }
}

// The answer tells whether the fire command made an attack: 1 after a shot
// (whatever code the command gave), 0 when the command found a hill in the
// way and shot nothing.
TEST_F(Reaction, TheAnswerFollowsTheShot) {
  EXPECT_EQ(ReactionFire(gun, tank), 1);
  EXPECT_TRUE(TookAim());
  SetUp();
  gBlock[12][10].height = 200;
  EXPECT_EQ(ReactionFire(gun, tank), 0);
  EXPECT_FALSE(TookAim());
}

// The shots already aimed at a target raise the hit chance; a new target
// starts its count afresh, the old one keeps it.
TEST_F(Reaction, ANewTargetStartsItsShotCountAfresh) {
  for (bool sameTarget : {false, true}) {
    SetUp();
    if (sameTarget) gUnit[gun].orderWord = static_cast<int16_t>(tank);
    gUnit[gun].rangingCount = 4;
    ReactionFire(gun, tank);
    ASSERT_TRUE(TookAim());
    if (sameTarget)
      EXPECT_GE(gUnit[gun].rangingCount, 4);
    else
      EXPECT_LE(gUnit[gun].rangingCount, 1);
  }
}

}  // namespace
