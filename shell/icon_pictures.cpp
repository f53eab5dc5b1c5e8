#include "shell/icon_pictures.h"

namespace {

// Icons from 8285 on are blank entries (both codes 0). Below that, the icons
// whose shape-file frames are paired so far carry their pictures; the rest
// have none until their art is paired.
constexpr int kFirstBlankIcon = 8285;

struct KnownIcon {
  int icon;
  IconPicturesRec pictures;
};
constexpr KnownIcon kKnownIcons[] = {
    {0, {0, 1}},
    {4, {8, 6976}},
    {10, {19, -1}},
    {23, {700, -1}},
};

constexpr std::array<IconPicturesRec, kIconCount> MakeTable() {
  std::array<IconPicturesRec, kIconCount> t{};
  for (int i = 0; i < kFirstBlankIcon; ++i) t[i] = {-1, -1};
  for (const KnownIcon& k : kKnownIcons) t[k.icon] = k.pictures;
  return t;
}

int16_t CodeOrNone(int16_t code) { return code < -1 ? int16_t{-1} : code; }

}  // namespace

constinit const std::array<IconPicturesRec, kIconCount> IconPictureTable = MakeTable();

IconPicturesRec IconPictures(int icon) {
  if (icon < 0 || icon >= kIconCount) return {-1, -1};
  const IconPicturesRec& p = IconPictureTable[icon];
  return {CodeOrNone(p.hull), CodeOrNone(p.turret)};
}
