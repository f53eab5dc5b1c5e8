// What a unit may shoot at: its pruned seen enemies, nearest first, and the
// shots a side keeps for the enemy's turn.
#include <gtest/gtest.h>

#include "../support/small_battlefield.h"
#include "combat/tables.h"
#include "combat/target_upkeep.h"
#include "screens/target_screen.h"

namespace {

// Places one rifle firer of side 0 and a set of side 1 units around it, then checks which of them
// become targets. Enemy() adds a unit and marks it seen in the firer's gLosList row;
// BuildTargetList reads that row, zeroes the marks it drops and fills the global TargetList, which
// Listed() copies out. The last test leaves the list alone and uses the same units to check
// CapShotsForEnemyTurn.
struct TargetList : SmallBattlefield {
  int firer = -1;
  void SetUp() override {
    SmallBattlefield::SetUp();
    gScenario.Visibility = 0;  // the firer sees as far as its vision
    // A rifle reaching 6 hexes, loaded and ready.
    firer = Add({0, 0, 0, 2, 5});
    gUnit[firer].weapons[0] = static_cast<int16_t>(AddTestWeapon(1, 1, 1, 6));
    gUnit[firer].slotActive[0] = 1;
    gUnit[firer].rounds[0][kAmmoHe] = 20;
    gUnit[firer].vision = 10;
  }
  int Enemy(int16_t column, int16_t row, int unitClass = 68) {
    const int e = Add({1, 1, 0, column, row, unitClass});
    gLosList[firer][e] = 1;
    return e;
  }
  // Reads up to the first negative entry, which ends the list. The :: is needed because inside
  // this struct the plain name means the fixture, not the global array.
  std::vector<int> Listed() const {
    std::vector<int> out;
    for (int i = 0; i < 1000 && ::TargetList[i] >= 0; ++i) out.push_back(::TargetList[i]);
    return out;
  }
};

TEST_F(TargetList, SeenEnemiesItCanHitNearestFirstThenByRow) {
  const int far = Enemy(5, 5);      // 3 hexes
  const int near = Enemy(3, 5);     // 1
  const int farTwin = Enemy(5, 5);  // 3, a higher row
  const int middle = Enemy(4, 5);   // 2
  EXPECT_EQ(Listed(), std::vector<int>{});
  BuildTargetList(firer);
  // far and farTwin tie at 3 hexes, so the row number decides: far was added first. The order of
  // adding differs from the expected order, so a list left unsorted fails.
  EXPECT_EQ(Listed(), (std::vector<int>{near, middle, far, farTwin}));
}

TEST_F(TargetList, GoneHiddenUnseenAndUnreachableEnemiesAreForgotten) {
  const int kept = Enemy(4, 5);
  const int hidden = Enemy(4, 6);
  gLoc[hidden].hidden = 1;
  const int destroyed = Enemy(4, 4);
  gUnit[destroyed].status = kStatusDestroyed;
  const int gone = Enemy(3, 4);
  gUnit[gone].inPlay = 0;
  const int beyondSight = Enemy(11, 5);
  // The firer stands at column 2, so column 11 is 9 hexes away, past a vision of 8.
  gUnit[firer].vision = 8;
  const int beyondReach = Enemy(9, 5);  // 7 hexes: seen, but the weapon reaches 6
  // Added without Enemy(), so it has no seen mark. It stands close by, and the build must not add
  // the mark itself.
  const int notSeen = Add({1, 1, 0, 3, 6});
  BuildTargetList(firer);
  EXPECT_EQ(Listed(), std::vector<int>{kept});
  for (int e : {hidden, destroyed, gone, beyondSight, beyondReach})
    EXPECT_EQ(gLosList[firer][e], 0) << "row " << e;
  EXPECT_EQ(gLosList[firer][kept], 1);
  EXPECT_EQ(gLosList[firer][notSeen], 0);
}

TEST_F(TargetList, DemolitionClassesListChargesTheyDoNotSee) {
  const int charge = Add({1, 1, 0, 4, 5, 134});
  BuildTargetList(firer);
  EXPECT_EQ(Listed(), std::vector<int>{}) << "a rifle squad needs to see it";
  // Nothing but the class changes between the two builds, so the class alone lets the unseen
  // charge in.
  gUnit[firer].unitClass = 45;
  BuildTargetList(firer);
  EXPECT_EQ(Listed(), std::vector<int>{charge});
}

TEST_F(TargetList, TheShotCapSparesPlottedBombardments) {
  const int plotted = Add({0, 0, 1, 6, 6});
  for (int u : {firer, plotted}) {
    gUnit[u].rateOfFire = 10;
    gUnit[u].rounds[0][kAmmoHe] = 20;
    gUnit[u].shotsThisTurn[0] = 4;
    gUnit[u].fireCount = 2;
    gUnit[u].hasFired = 1;
  }
  // Both units carry the same shot figures; the order word marks this one as plotted, and its
  // counters must survive the cap.
  gUnit[plotted].orderWord = 1001;
  const int enemy = Enemy(8, 8);
  gUnit[enemy].fireCount = 2;
  CapShotsForEnemyTurn(0);
  EXPECT_LT(gUnit[firer].shotsThisTurn[0], 4);
  EXPECT_EQ(gUnit[firer].fireCount, 0);
  EXPECT_EQ(gUnit[firer].hasFired, 0);
  EXPECT_EQ(gUnit[plotted].shotsThisTurn[0], 4);
  EXPECT_EQ(gUnit[plotted].fireCount, 2);
  EXPECT_EQ(gUnit[plotted].hasFired, 1);
  EXPECT_EQ(gUnit[enemy].fireCount, 2) << "only the side whose turn ends";
}

}  // namespace
