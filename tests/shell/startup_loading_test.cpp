#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datakit/lbm_writer.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "core/scenario_record.h"
#include "shell/screen_resources.h"
#include "core/name_tables.h"
#include "forces/figure_sets.h"

namespace {

TEST(NameTables, LeaderNamesLoseTheirLineEndsAndAreCut) {
  TempGameFolder folder;
  folder.Write("game data/names/ldr07.dat", "Halloran\r\n\nAbernathy-Kowalczyk\nVoss");
  folder.Write("game data/names/ldr99.dat", "Last\n");
  std::strcpy(LeaderNameTable[7][1], "Kept");
  ReadLeaderNames();
  EXPECT_STREQ(LeaderNameTable[7][0], "Halloran");
  EXPECT_STREQ(LeaderNameTable[7][1], "Kept");  // an empty line leaves the name
  EXPECT_STREQ(LeaderNameTable[7][2], "Abernathy-Kowal");
  EXPECT_STREQ(LeaderNameTable[7][3], "Voss");
  EXPECT_STREQ(LeaderNameTable[99][0], "Last");  // every nation up to 99 has a row
}

TEST(NameTables, RanksStartAsDefaultsAndAreReplacedLineByLine) {
  TempGameFolder folder;
  folder.Write("game data/ranks/rnk12.dat", "Rekrut\r\nSoldaten\nOberstleutnant\n\n");
  folder.Write("game data/ranks/rnk99.dat", "Nobody\n");
  ReadRankNames();
  EXPECT_STREQ(RankNameTable[12][0], "Rekrut");
  EXPECT_STREQ(RankNameTable[12][1], "Soldaten");
  EXPECT_STREQ(RankNameTable[12][2], "Oberstle");
  EXPECT_STREQ(RankNameTable[12][3], "Sgt");
  EXPECT_STREQ(RankNameTable[12][10], "Gen");
  EXPECT_STREQ(RankNameTable[98][0], "Rec");  // rank files cover nations 0..98 only
}

TEST(NameTables, RankCharactersOutsideTheFontEndTheRank) {
  TempGameFolder folder;
  folder.Write("game data/ranks/rnk03.dat", "Maj{or}\n");
  ReadRankNames();
  EXPECT_STREQ(RankNameTable[3][0], "Maj");
}

TEST(FigureSets, SidesTakeTheirNationsSetsWithTheDesertAndSameSetRules) {
  struct Case {
    int nation0, nation1, season;
    int set0, set1;
  } cases[] = {
      {1, 2, 1, 2, 1},   // each side its nation's set
      {1, 3, 1, 2, 3},   // the same set: side 1 takes 3
      {2, 1, 0, 3, 2},   // desert: side 0's set 1 becomes 3
      {2, 4, 0, 1, 3},   // desert, the same set: side 1 already has 3, side 0 keeps 1
      {1, 2, 0, 2, 3},   // desert: side 1's set 1 becomes 3
      {99, 7, 1, 1, 3},  // past the table: the common set, then the same-set rule
  };
  for (const Case& c : cases) {
    gScenario.Nation[0] = static_cast<uint8_t>(c.nation0);
    gScenario.Nation[1] = static_cast<uint8_t>(c.nation1);
    gScenario.Season = static_cast<uint8_t>(c.season);
    SetSideFigureSets();
    EXPECT_EQ(SideFigureSet[0], c.set0) << c.nation0 << " " << c.nation1;
    EXPECT_EQ(SideFigureSet[1], c.set1) << c.nation0 << " " << c.nation1;
  }
}


// The photo's frame is a rectangle of colour 14: its top edge is drawn, and
// nothing crosses the picture from corner to corner.
TEST(UnitPhoto, FramesThePictureWithFourSides) {
  TempGameFolder folder;
  ASSERT_TRUE(PoolInit(2u << 20));
  const ScreenSizeRec savedScreen = gScreen;
  gScreen.width = 640;
  gScreen.height = 480;
  CreateScreenSurfaces();
  DefinePane(kPaneWholeScreen, 0, 0, 640, 480);
  std::vector<uint8_t> pixels(161 * 81, 3);
  uint8_t palette[768] = {};
  const std::vector<uint8_t> file = EncodePbm(161, 81, pixels.data(), palette);
  folder.Write("game data/pictures/pm00007.lbm", std::string(file.begin(), file.end()));

  ShowUnitPhoto(7, -1, 0, 0, 0);  // the standard box (300, 160)-(460, 240)
  const Surface* s = BackBuffer;
  auto at = [s](int x, int y) { return s->pixels[y * s->width + x]; };
  EXPECT_EQ(at(380, 160), 14) << "top edge";
  EXPECT_EQ(at(300, 200), 14) << "left edge";
  EXPECT_EQ(at(460, 200), 14) << "right edge";
  EXPECT_EQ(at(380, 240), 14) << "bottom edge";
  EXPECT_NE(at(380, 200), 14) << "no diagonal through the middle";
  FreeScreenSurfaces();
  PoolRelease();
  gScreen = savedScreen;
}

}  // namespace
