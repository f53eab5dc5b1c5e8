// The pauses after combat messages, by the battle-speed preference and the
// settings file's DelayAdjust.
#include "combat/combat_pacing.h"

#include <gtest/gtest.h>

#include "core/game_records.h"
#include "core/settings.h"

namespace {

struct CombatPacing : ::testing::Test {
  void TearDown() override {
    gPref[19] = 0;
    gSettings.DelayAdjust = 0;
  }
};

TEST_F(CombatPacing, PauseLengths) {
  struct Case {
    int16_t speed;
    int32_t adjust;
    uint32_t battle, shot;
    int32_t scaled5;  // SpeedScaledWait(5)
  } cases[] = {
      {0, 0, 250, 166, 1},     {1, 0, 500, 333, 6},        {2, 0, 750, 500, 11},
      {3, 0, 1000, 666, 16},   {4, 0, 1250, 833, 21},
      // Out of range: the battle pause takes 500 ms, the shot pause its rule.
      {7, 0, 500, 1333, 36},   {-2, 0, 500, 166, -9},
      // DelayAdjust moves the battle pause only, never below 20 ms.
      {0, -300, 20, 166, 1},   {2, 100, 850, 500, 11},    {1, 2147483647, 2147483647, 333, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.adjust);
    gPref[19] = c.speed;
    gSettings.DelayAdjust = c.adjust;
    EXPECT_EQ(BattleSpeedPauseMs(), c.battle);
    EXPECT_EQ(ShotAnnouncePauseMs(), c.shot);
    EXPECT_EQ(SpeedScaledWaitMs(5), c.scaled5);
  }
  // n = 0 waits 1 ms whatever the speed; the product is taken as 16 bits.
  gPref[19] = 4;
  EXPECT_EQ(SpeedScaledWaitMs(0), 1);
  EXPECT_EQ(SpeedScaledWaitMs(10000), static_cast<int16_t>(40000) + 1);
}

}  // namespace
