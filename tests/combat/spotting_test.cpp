// The spotting value and the concealment it must reach, and the spotting
// pass that writes the seen flags and hides and reveals units.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "combat/spotting.h"

namespace {

// Places an observer and a hidden enemy on a reset map, changes one condition, and checks either
// the two spotting numbers or what a whole pass writes. A pass turns those numbers and the line of
// sight into gLosList[a][b], meaning that a sees b, and into the hidden flags of the units. The
// tests often set these flags to the opposite of the expected result beforehand, so that a pass
// which writes nothing is noticed. The mode given to the pass decides whether it also updates who
// sees the unit itself.
struct SpottingTest : BattleFixture {
  // An observer at 5,10 looking east and a hidden target of the other side d
  // hexes east of it, both rifle squads of experience 60.
  int observer = -1, target = -1;
  void Place(int d) {
    observer = AddTestUnit(5, 10);
    target = AddTestUnit(static_cast<int16_t>(5 + d), 10, {.side = 1});
    gLoc[target].hidden = 1;
    // A unit has a second location row for its tag, and its hidden flag must agree with the unit's
    // own. Both are set here because a pass is expected to clear or set them together.
    gLoc[IdTagRow(target)].hidden = 1;
    gLoc[observer].hidden = 1;
  }
};

// A target is spotted when the first number reaches the second. The baseline works out as 30 x 60
// x 5 / 2 = 4500, x 10 / 20 = 2250, x 2 = 4500, x 1.25 = 5625, which 9000 reaches. Smoke or a
// turned back halves 9000 to 4500, and the same target stays unseen.
TEST_F(SpottingTest, SpotValueAndConcealmentFactors) {
  struct Case {
    const char* why;
    int d;
    void (*setup)(int observer, int target);
    int spot, conceal;
  } cases[] = {
      // 60 x 150 searching; 30 x 60 x 5 / 2 x 10 / 20, (5 + 15) / 10, x 1.25 for infantry that stayed put.
      {"baseline at 5 hexes", 5, [](int, int) {}, 9000, 5625},
      {"the observer moved 4 hexes", 5, [](int o, int) { gUnit[o].hexesMoved = 4; }, 6428, 5625},
      {"smoke on the observer's hex", 5, [](int o, int) { gBlock[gLoc[o].column][gLoc[o].row].smokeLevel = 50; },
       4500, 5625},
      {"the observer looks away", 5, [](int o, int) { gUnit[o].hullFacing = 180; }, 4500, 5625},
      {"a dug-in target has one cover", 5, [](int, int t) { gUnit[t].dugIn = 1; }, 9000, 12187},
      {"a target that fired twice", 5, [](int, int t) { gUnit[t].fireCount = 2; }, 9000, 750},
      {"it fired and hidden fire is off", 5,
       [](int, int t) {
         gUnit[t].fireCount = 2;
         gPref[kPrefHiddenFire] = 0;
       },
       9000, 0},
      {"searching 150 sees the adjacent target", 1, [](int, int) { gPref[kPrefSpot0] = 150; }, 13500, 0},
      {"a target that is not hidden", 5, [](int, int t) { gLoc[t].hidden = 0; }, 9000, 0},
      {"a retreating observer sees nothing", 5, [](int o, int) { gUnit[o].status = kStatusRetreating; }, 0, 5625},
      {"a demolition charge", 5, [](int, int t) { gUnit[t].unitClass = 134; }, 0, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Some cases change preferences as well as units, so the reset must restore those too. Without
    // it the searching value of 150 would still give 13500 in the case after it, which expects
    // 9000.
    ResetBattlefield();
    Place(c.d);
    // The change comes after Place because it needs the rows of both units, and it overrides what
    // Place has set, such as the hidden flag.
    c.setup(observer, target);
    EXPECT_EQ(SpotValue(observer, target), c.spot);
    EXPECT_EQ(Concealment(observer, target), c.conceal);
  }
  EXPECT_EQ(SpotValue(observer, 1000), 0);
  EXPECT_EQ(Concealment(-1, target), 0);
}

// At turn end only what the observer sees is decided anew. The flag towards the far unit starts at
// 1 and must be taken back, while the enemy's flag towards the observer starts at 1 and must
// survive.
TEST_F(SpottingTest, TurnEndPassWritesOnlyWhatTheUnitSees) {
  Place(5);
  const int far = AddTestUnit(25, 10, {.side = 1});
  gLoc[far].hidden = 1;
  gLosList[target][observer] = 1;
  gLosList[observer][far] = 1;
  UndoMoveRecord.UndoUnit = 7;
  SpottingPass(observer, kSpotTurnEnd, 0);
  EXPECT_EQ(gLosList[observer][target], 1);
  EXPECT_EQ(+gLoc[target].hidden, 0);
  EXPECT_EQ(+gLoc[IdTagRow(target)].hidden, 0);
  EXPECT_EQ(UndoMoveRecord.UndoUnit, -1) << "a unit revealed cancels the undo of the last move";
  EXPECT_EQ(gLosList[observer][far], 0) << "too far to be spotted";
  EXPECT_EQ(+gLoc[far].hidden, 1);
  EXPECT_EQ(gLosList[target][observer], 1) << "mode 3 leaves who sees the unit alone";
  EXPECT_EQ(+gLoc[observer].hidden, 1);
}

TEST_F(SpottingTest, MovePassRevealsTheMoverAndHidesItWhenUnseen) {
  Place(5);
  // The target has to face the mover, since looking away halves the spotting value, and 4500 would
  // fall short of 5625.
  gUnit[target].hullFacing = 180;  // looking west at the mover
  SpottingPass(observer, kSpotAfterMove, 0);
  EXPECT_EQ(gLosList[target][observer], 1);
  EXPECT_EQ(+gLoc[observer].hidden, 0);
  EXPECT_EQ(CursorHex.col, 5);
  EXPECT_EQ(CursorHex.row, 10);

  ResetBattlefield();
  Place(5);
  // A ridge between them: the shown unit is hidden again.
  for (int16_t r = 0; r < 30; ++r) gBlock[7][r].height = 80;
  // The unit starts out shown and seen, so the pass has to take back both the enemy's flag and the
  // shown state.
  gLoc[observer].hidden = 0;
  gLosList[target][observer] = 1;
  SpottingPass(observer, kSpotAfterFire, 0);
  EXPECT_EQ(gLosList[target][observer], 0);
  EXPECT_EQ(+gLoc[observer].hidden, 1) << "nobody sees it any more";
  EXPECT_EQ(+gLoc[IdTagRow(observer)].hidden, 1);
}

TEST_F(SpottingTest, WhatAPassLeavesAlone) {
  Place(5);
  DeploymentActive = 1;
  SpottingPass(observer, kSpotAfterMove, 0);
  EXPECT_EQ(gLosList[observer][target], 0) << "nothing is spotted during deployment";
  EXPECT_EQ(+gLoc[target].hidden, 1);
  DeploymentActive = 0;

  // A routed enemy is left out unless asked for; units off the map are never
  // looked at (their hex is not read).
  gUnit[target].status = kStatusRouted;
  // For a routed enemy even the turn-end pass clears its view of the observer, a flag this mode
  // otherwise leaves alone. With a last argument of 1 the routed unit is looked at like any other.
  gLosList[target][observer] = 1;
  SpottingPass(observer, kSpotTurnEnd, 0);
  EXPECT_EQ(gLosList[target][observer], 0);
  EXPECT_EQ(gLosList[observer][target], 0);
  SpottingPass(observer, kSpotTurnEnd, 1);
  EXPECT_EQ(gLosList[observer][target], 1);

  const int away = AddTestUnit(-1, -1, {.side = 1});
  gLoc[away].hidden = 1;
  gLosList[away][observer] = 1;
  SpottingPass(observer, kSpotAfterMove, 0);
  EXPECT_EQ(gLosList[away][observer], 0);
  EXPECT_EQ(gLosList[observer][away], 0);
}

// A pass can change units other than the one it is called for: here the observer's pass finds the
// enemy without men, marks it destroyed and leaves it unseen.
TEST_F(SpottingTest, AUnitWithoutMenIsDestroyedByThePass) {
  Place(5);
  gUnit[target].men = 0;
  SpottingPass(observer, kSpotTurnEnd, 0);
  EXPECT_EQ(+gUnit[target].status, kStatusDestroyed);
  EXPECT_EQ(+gUnit[target].fireCount, 20);
  EXPECT_EQ(gLosList[observer][target], 0);
}

TEST_F(SpottingTest, AStrikeAircraftIsRevealedToRadarOnlyInItsAttackRun) {
  for (int16_t r = 0; r < 30; ++r) gBlock[8][r].height = 80;  // a ridge between them
  const int radar = AddTestUnit(5, 10, {.side = 1, .unitClass = 16});
  gUnit[radar].fireControl = 100;
  const int plane = AddTestUnit(12, 10, {.unitClass = 44});
  gUnit[plane].airborne = 1;
  gUnit[plane].hullFacing = 180;
  gLoc[plane].altitude = 4;  // low behind the ridge
  SpottingPass(plane, kSpotAfterFire, 0);
  EXPECT_EQ(gLosList[radar][plane], 0);
  // Nothing but this flag changes between the two passes, so it alone lets the radar see the plane
  // across the ridge.
  AirAttackFlag = 1;
  SpottingPass(plane, kSpotAfterFire, 0);
  EXPECT_EQ(gLosList[radar][plane], 1);
  EXPECT_EQ(+gLoc[plane].hidden, 0);
}

}  // namespace
