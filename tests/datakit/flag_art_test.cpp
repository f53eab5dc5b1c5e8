// The nations' flags of the starter folder: the datakit's copy of the
// nation-picture rule agrees with the game's, the flag buttons show the
// colours of the real flags, and a sheet of every flag button, emblem and
// tag is kept in the build folder ("flag-check/flag-grid.png") for a person
// to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "datakit/flag_art.h"
#include "datakit/palette_design.h"
#include "core/scenario_record.h"
#include "forces/nation_tables.h"
#include "platform/gfx.h"
#include "platform/image_file.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FlagArt, FollowsTheGamesNationPictureRule) {
  for (int year = 30; year <= 120; ++year)
    for (int month = 1; month <= 12; ++month) {
      gScenario.Year = static_cast<uint8_t>(year);
      gScenario.Month = static_cast<uint8_t>(month);
      for (int nation = -3; nation <= 101; ++nation) {
        const NationPictureRec mine = NationPicturesAt(nation, month, year);
        ASSERT_EQ(mine.flagFrame, NationPictureIndex(static_cast<int16_t>(nation), 1))
            << nation << " " << month << "/" << year;
        ASSERT_EQ(mine.emblem, NationPictureIndex(static_cast<int16_t>(nation), 3))
            << nation << " " << month << "/" << year;
        // The flag a number shows is the one the nation flies at that date;
        // side 1's code 100 takes the default button and an emblem of its own.
        ASSERT_EQ(FlagOfButton(mine.flagFrame), nation == 100 ? Flag::Red : mine.flag)
            << nation << " " << month << "/" << year;
        ASSERT_EQ(FlagOfEmblem(mine.emblem), mine.flag) << nation << " " << month << "/" << year;
      }
    }
  EXPECT_EQ(FlagOfEmblem(26), Flag::Neutral);
  EXPECT_EQ(FlagOfButton(999), Flag::Plain);
}

// The flag buttons of battle.shp drawn the way the screens draw them.
struct FlagButtons : ::testing::Test {
  std::string shapes = ReadAll(fs::path(VARN_STARTER_TEMPLATE) / "game data/graphics/battle.shp");
  std::string emblems = ReadAll(fs::path(VARN_STARTER_TEMPLATE) / "game data/graphics/icon0095.shp");
  std::string tags = ReadAll(fs::path(VARN_STARTER_TEMPLATE) / "game data/graphics/icon0097.shp");
  std::string tags2 = ReadAll(fs::path(VARN_STARTER_TEMPLATE) / "game data/graphics/icon0098.shp");
  uint8_t palette[768];
  Surface* surface = nullptr;
  PaneRec* pane = nullptr;

  void SetUp() override {
    BuildGamePalette(palette);
    ASSERT_TRUE(ShapeTableValid(shapes.data(), shapes.size()));
    ASSERT_TRUE(ShapeTableValid(emblems.data(), emblems.size()));
  }
  void TearDown() override {
    if (pane) DestroyPane(pane);
    if (surface) FreeSurface(surface);
  }
  void Blank(int w, int h) {
    surface = CreateSurface(w, h);
    pane = CreatePane(surface, 0, 0, w, h);
    FillPane(pane, 1);
  }
  struct Rgb {
    int r, g, b;
  };
  Rgb At(int x, int y) const {
    const int c = ReadPixel(pane, x, y);
    return {palette[c * 3], palette[c * 3 + 1], palette[c * 3 + 2]};
  }
  // The colour family a flag pixel reads as.
  char Looks(int x, int y) const {
    const Rgb c = At(x, y);
    if (c.r > 200 && c.g > 200 && c.b > 200) return 'w';
    if (c.r < 60 && c.g < 60 && c.b < 60) return 'k';
    if (c.r > 150 && c.g < 90 && c.b < 90) return 'r';
    if (c.r > 190 && c.g > 140 && c.b < 90) return 'y';
    if (c.b > c.r + 30 && c.b >= c.g) return 'b';
    if (c.g > c.r + 20 && c.g > c.b) return 'g';
    return '?';
  }
};

// A flag button face is 40 by 26 within a bevel; points given as fractions
// of the face are read on the button drawn at 0,0 in its normal state.
TEST_F(FlagButtons, ShowTheColoursOfTheRealFlags) {
  struct Case {
    const char* flag;
    int frame;
    double x, y;
    char looks;
  };
  const Case cases[] = {
      {"France: blue at the hoist", 43, 0.15, 0.5, 'b'},  {"France: white middle", 43, 0.5, 0.5, 'w'},
      {"France: red at the fly", 43, 0.85, 0.5, 'r'},     {"Germany: black top", 13, 0.5, 0.15, 'k'},
      {"Germany: red middle", 13, 0.5, 0.5, 'r'},         {"Germany: gold bottom", 13, 0.5, 0.85, 'y'},
      {"Japan: red disc", 38, 0.5, 0.5, 'r'},             {"Japan: white field", 38, 0.1, 0.15, 'w'},
      {"Israel: white field", 33, 0.1, 0.5, 'w'},         {"Israel: blue stripe", 33, 0.5, 0.17, 'b'},
      {"U.S.: blue canton", 73, 0.1, 0.12, 'b'},          {"U.S.: red stripe at the foot", 73, 0.8, 0.96, 'r'},
      {"Egypt: red top", 18, 0.2, 0.15, 'r'},             {"Egypt: black foot", 18, 0.2, 0.85, 'k'},
      {"Syria: green star", 28, 0.33, 0.5, 'g'},          {"Soviet Union: red field", 68, 0.7, 0.6, 'r'},
      {"Russia from 1991: white top", 320, 0.5, 0.15, 'w'}, {"Russia from 1991: blue middle", 320, 0.5, 0.5, 'b'},
      {"Canada from 1965: red bar", 163, 0.1, 0.5, 'r'},  {"Canada from 1965: white middle", 163, 0.3, 0.2, 'w'},
      {"Libya 1977-2011: all green", 420, 0.5, 0.5, 'g'}, {"Italy: green at the hoist", 183, 0.15, 0.5, 'g'},
      {"Britain: red cross", 48, 0.5, 0.5, 'r'},          {"Britain: blue field", 48, 0.38, 0.08, 'b'},
  };
  Blank(64, 40);
  for (const Case& c : cases) {
    FillPane(pane, 1);
    DrawShape(pane, shapes.data(), c.frame, 0, 0);
    // The face inside the bevel and outline (see datakit/button_art.h).
    const int x = 3 + static_cast<int>(c.x * 33), y = 3 + static_cast<int>(c.y * 19);
    EXPECT_EQ(Looks(x, y), c.looks) << c.flag << " at " << x << "," << y;
  }
}

// Every flag button, emblem and tag on one sheet: a row of cells per
// nation and date range, each the button in its normal and inert states,
// the emblem on its pole and the tag.
TEST_F(FlagButtons, SheetOfEveryFlagIsKeptForAPersonToLook) {
  struct Entry {
    int flag, emblem;
  };
  std::vector<Entry> entries;
  std::set<std::pair<int, int>> seen;
  for (int nation = 0; nation <= 100; ++nation)
    for (int year = 46; year <= 120; ++year)
      for (int month = 1; month <= 12; ++month) {
        const NationPictureRec p = NationPicturesAt(nation, month, year);
        if (seen.insert({p.flagFrame, p.emblem}).second) entries.push_back({p.flagFrame, p.emblem});
      }
  constexpr int kCellW = 118, kCellH = 30, kColumns = 10;
  const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
  Blank(kCellW * kColumns, kCellH * rows);
  FillPane(pane, 3);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int x = static_cast<int>(i % kColumns) * kCellW + 2, y = static_cast<int>(i / kColumns) * kCellH + 2;
    DrawShape(pane, shapes.data(), entries[i].flag, x, y);
    DrawShape(pane, shapes.data(), entries[i].flag + 4, x + 42, y);
    DrawShape(pane, emblems.data(), entries[i].emblem, x + 94, y + 12);
    const int tag = entries[i].emblem;
    DrawShape(pane, tag < 100 ? tags.data() : tags2.data(), tag % 100, x + 108, y + 20);
  }
  std::vector<uint32_t> rgba(static_cast<size_t>(surface->width) * surface->height);
  for (size_t i = 0; i < rgba.size(); ++i) {
    const int c = surface->pixels[i];
    rgba[i] = 0xFF000000u | palette[c * 3] << 16 | palette[c * 3 + 1] << 8 | palette[c * 3 + 2];
  }
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "flag-check";
  fs::create_directories(keep);
  ASSERT_TRUE(WritePngRgba((keep / "flag-grid.png").string(), surface->width, surface->height, rgba));
  // Every nation of the game's 92 has its flag (codes 0 and 43 share one).
  EXPECT_GE(entries.size(), 110u);
}

}  // namespace
