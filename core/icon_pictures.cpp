/*
 * Builds the icon picture table at compile time and answers lookups that are checked for range.
 */
#include "core/icon_pictures.h"

#include "oobfiles/icon_pairs.h"

namespace {

// MakeTable walks codes, sized by kIconNumbers, with indexes up to kIconCount, so the two must
// agree.
static_assert(kIconNumbers == kIconCount);

// The game's view of the one icon list the data editor shares
// (oobfiles/icon_pairs.h).
constexpr std::array<IconPicturesRec, kIconCount> MakeTable() {
  const std::array<IconCodes, kIconNumbers> codes = MakeIconTable(true);
  std::array<IconPicturesRec, kIconCount> t{};
  for (int i = 0; i < kIconCount; ++i) t[i] = {codes[i].hull, codes[i].turret};
  return t;
}

// The table keeps codes as listed: -5 read directly stays -5, and becomes -1 only here.
int16_t CodeOrNone(int16_t code) { return code < -1 ? int16_t{-1} : code; }

}  // namespace

constinit const std::array<IconPicturesRec, kIconCount> IconPictureTable = MakeTable();

IconPicturesRec IconPictures(int icon) {
  if (icon < 0 || icon >= kIconCount) return {-1, -1};
  const IconPicturesRec& p = IconPictureTable[icon];
  return {CodeOrNone(p.hull), CodeOrNone(p.turret)};
}
