// The pictures of each unit icon number: a hull picture and a turret picture
// (picture codes: shape file x 100 + frame, -1 none).
#pragma once

#include <array>
#include <cstdint>

struct IconPicturesRec {
  int16_t hull;
  int16_t turret;
};

constexpr int kIconCount = 8384;  // icons 0..8383
extern const std::array<IconPicturesRec, kIconCount> IconPictureTable;

// The pictures of an icon, read safely: an icon outside 0..8383 has no
// pictures, and a code below -1 reads as none (-1).
IconPicturesRec IconPictures(int icon);
