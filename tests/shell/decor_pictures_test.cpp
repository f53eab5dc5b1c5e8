// The shared table of decorative photos.
#include "shell/decor_pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"

namespace {

TEST(DecorPictures, RowsNameOnlyTheShippedPhotos) {
  const std::set<int> shipped = {1, 11211, 11286, 11287, 11361, 11362, 11483, 11484, 11485};
  // These three rows are pinned value by value and between them use all nine shipped numbers; the
  // loop below holds the other rows only to membership and distinctness.
  EXPECT_EQ(SortScreenPictures[0], (std::array<int16_t, 3>{1, 11286, 11361}));
  EXPECT_EQ(SortScreenPictures[1], (std::array<int16_t, 3>{11362, 11211, 11287}));
  EXPECT_EQ(SortScreenPictures[92], (std::array<int16_t, 3>{11483, 11484, 11485}));
  for (int r = 0; r < kSortScreenPictureRows; ++r) {
    const auto& row = SortScreenPictures[r];
    for (int16_t p : row) EXPECT_TRUE(shipped.count(p)) << r << ": " << p;
    // The third comparison is needed because a row such as 1, 11286, 1 would pass the first two.
    EXPECT_TRUE(row[0] != row[1] && row[1] != row[2] && row[0] != row[2]) << r;
  }
}

// The second row is drawn again until it differs from the first.
TEST(DecorPictures, TwoDifferentRows) {
  // The first 40 goes to the first pick, the next two repeat it and are rejected, and 7 ends the
  // redraw.
  const int32_t draws[] = {40, 40, 40, 7};
  QueueRandomValues(draws, 4);
  const int first = PickPictureRow();
  EXPECT_EQ(first, 40);
  EXPECT_EQ(PickOtherPictureRow(first), 7);
  EXPECT_EQ(QueuedRandomValues(), 0);
}

}  // namespace
