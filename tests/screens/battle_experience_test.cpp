/*
 * Restores saved experience points into the global tables from blocks of the full size or half of
 * it. A half block fills the lower 500 rows and clears the rest; another size is refused and
 * leaves the table alone.
 */
#include "screens/battle_experience.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BattleExperience, BlocksOfEitherSizeRestore) {
  std::vector<uint16_t> whole(1000), half(500);
  for (int i = 0; i < 1000; ++i) whole[i] = static_cast<uint16_t>(i + 1);
  for (int i = 0; i < 500; ++i) half[i] = static_cast<uint16_t>(7000 + i);
  ASSERT_TRUE(RestoreExperienceBlock(gUnitExp, sizeof gUnitExp, whole.data(), 2000));
  EXPECT_EQ(gUnitExp[999], 1000) << "the rows above 499 are kept";
  ASSERT_TRUE(RestoreExperienceBlock(gUnitExp, sizeof gUnitExp, half.data(), kHalfUnitExpBytes));
  EXPECT_EQ(gUnitExp[499], 7499);
  EXPECT_EQ(gUnitExp[500], 0) << "an older save knows no points for the upper rows";
  std::vector<uint16_t> leaders(2000, 9);
  // Four values a leader make 2000 values 500 rows, so [499][3] is the last one restored and
  // [500][0] the first one cleared.
  ASSERT_TRUE(RestoreExperienceBlock(gLeadExp, sizeof gLeadExp, leaders.data(), kHalfLeadExpBytes));
  EXPECT_EQ(gLeadExp[499][3], 9);
  EXPECT_EQ(gLeadExp[500][0], 0);
  EXPECT_FALSE(RestoreExperienceBlock(gUnitExp, sizeof gUnitExp, whole.data(), 1234));
  EXPECT_EQ(gUnitExp[499], 7499) << "a block of another size changes nothing";
}

}  // namespace
