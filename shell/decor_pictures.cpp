#include "shell/decor_pictures.h"

#include "core/random.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"

namespace {

// Rows 0, 1 and 92 are the classic ones; the rows between go round the same
// nine photos, each row three different ones in a changing order.
constexpr int16_t kPhotos[9] = {1, 11286, 11361, 11362, 11211, 11287, 11483, 11484, 11485};

constexpr std::array<std::array<int16_t, 3>, kSortScreenPictureRows> BuildRows() {
  std::array<std::array<int16_t, 3>, kSortScreenPictureRows> rows{};
  for (int r = 0; r < kSortScreenPictureRows; ++r) {
    const int step = 1 + r % 4;
    for (int j = 0; j < 3; ++j) rows[r][j] = kPhotos[(r + j * step) % 9];
  }
  rows[0] = {1, 11286, 11361};
  rows[1] = {11362, 11211, 11287};
  rows[92] = {11483, 11484, 11485};
  return rows;
}

}  // namespace

const std::array<std::array<int16_t, 3>, kSortScreenPictureRows> SortScreenPictures = BuildRows();

int PickPictureRow() { return RandomBelow(kSortScreenPictureRows); }

int PickOtherPictureRow(int first) {
  int row = PickPictureRow();
  while (row == first) row = PickPictureRow();
  return row;
}

void ShowPictureColumn(int row, int x, int y) {
  if (row < 0 || row >= kSortScreenPictureRows) return;
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  for (int i = 0; i < 3; ++i) ShowPicture(SortScreenPictures[row][i], dx + x, dy + y + 100 * i);
}
