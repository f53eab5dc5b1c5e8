// What the end of a turn needs of the starter folder: a fortification (class
// 0) and a demolition charge (class 134) type in every nation's file, each
// with a picture of its own and the charge with its explosives, and the
// rally marker the rally hex shows.
#include <gtest/gtest.h>

#include <vector>

#include "datakit/starter_oobs.h"
#include "datakit/unit_art.h"
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"

namespace {

TEST(TurnEndArt, EveryNationHasAFortificationAndADemolitionCharge) {
  SetGameFolderRoot(VARN_STARTER_TEMPLATE);
  OobFolder = "game data/oobs";
  for (int nation : kStarterNations) {
    CurrentOob = static_cast<uint16_t>(nation);
    ObatMessage m;
    ASSERT_EQ(LoadObat(nation, &m), 0) << m.text;
    bool fortification = false, charge = false;
    for (int slot = 1; slot < kObatUnitSlots; ++slot) {
      const OobUnitRec& u = OobUnits[slot];
      if (u.name.empty()) continue;
      if (u.unitClass == 0) fortification = u.speed == 0 && u.weapons[0] > 0 && u.steel[0] > 0;
      if (u.unitClass == 134)
        charge = u.weapons[0] > 0 && OobWeapons[u.weapons[0]].weaponClass == 25 && u.rounds[0] > 0;
    }
    EXPECT_TRUE(fortification) << "nation " << nation;
    EXPECT_TRUE(charge) << "nation " << nation;
  }
}

TEST(TurnEndArt, TheRallyMarkerIsPainted) {
  const std::vector<ShapeFrame> file = BuildIconFile(18);
  ASSERT_GT(file.size(), 18u);
  const Canvas& c = file[18].pixels;
  int painted = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) painted += c.At(x, y) != Canvas::kClear;
  EXPECT_GT(painted, 20);
}

}  // namespace
