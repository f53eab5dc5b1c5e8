// The sorted node list of the path search.
#include <gtest/gtest.h>

#include <vector>

#include "ai/path_search.h"

namespace {

// Values ascend, and an equal value goes in front: the second 5 lands before the first, giving
// payloads 2, 3, 1 after three inserts. The caller keeps the count, passing it in and storing the
// one returned.
TEST(SortedNodes, ANewNodeGoesInFrontOfEqualValues) {
  SearchNode list[8] = {};
  int count = 0;
  // (value, payload) in the order inserted.
  const int inserts[][2] = {{5, 1}, {3, 2}, {5, 3}, {9, 4}, {3, 5}, {0, 6}};
  for (const auto& in : inserts) count = InsertSortedNode(in[1], 0, in[1], count, in[0], list);
  ASSERT_EQ(count, 6);
  const std::vector<int> payloads = {6, 5, 2, 3, 1, 4};
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(list[i].payload, payloads[static_cast<size_t>(i)]) << "position " << i;
    EXPECT_EQ(list[i].column, list[i].payload);
  }
  // An array of one, filled from a count of 0.
  SearchNode one[1] = {};
  EXPECT_EQ(InsertSortedNode(1, 2, 3, 0, 4, one), 1);
  EXPECT_EQ(one[0].value, 4);
  EXPECT_EQ(one[0].row, 2);
}

}  // namespace
