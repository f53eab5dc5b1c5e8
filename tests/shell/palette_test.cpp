#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "../support/temp_folder.h"
#include "platform/gfx.h"
#include "shell/palette.h"

namespace {

// Each entry e of the game palette gets a colour unique to it.
struct PaletteFixture : ::testing::Test {
  void SetUp() override {
    for (int i = 0; i < 256; ++i) {
      GamePalette[i * 3] = static_cast<uint8_t>(i);
      GamePalette[i * 3 + 1] = static_cast<uint8_t>(255 - i);
      GamePalette[i * 3 + 2] = 7;
    }
    ResetCycleRanges();
    PaletteCycling = PaletteCyclingState{};
    ApplyPalette();
  }
  // Which game palette entry's colour is shown at index i.
  static int ShownFrom(int i) { return CurrentPalette()[i * 3]; }
};

TEST_F(PaletteFixture, FirstStepComesAfterTheDelayAndStopRestores) {
  StartPaletteCycling();
  StartPaletteCycling();  // a second start does not reset the delay
  EXPECT_EQ(PaletteCycling.delay, 1);
  CyclePalette();  // uses up the delay; phase 0 changes nothing
  EXPECT_EQ(ShownFrom(120), 120);
  CyclePalette();
  CyclePalette();
  CyclePalette();  // range 7 now at phase 3
  EXPECT_EQ(ShownFrom(123), 120);
  EXPECT_EQ(ShownFrom(120), 125);
  StopPaletteCycling();
  for (int i = 0; i < 256; ++i) ASSERT_EQ(ShownFrom(i), i);
}

TEST_F(PaletteFixture, RangeOfLengthOneNeverChanges) {
  CycleRanges[0] = {240, 240, 1, 0};
  StartPaletteCycling();
  for (int i = 0; i < 5; ++i) CyclePalette();
  EXPECT_EQ(ShownFrom(240), 240);
}

TEST_F(PaletteFixture, NothingMovesWhileCyclingIsOff) {
  for (int i = 0; i < 4; ++i) CyclePalette();
  for (int i = 0; i < 256; ++i) ASSERT_EQ(ShownFrom(i), i);
}

TEST_F(PaletteFixture, CycleFileReplacesRangesInOrder) {
  TempGameFolder folder;
  folder.Write("game data/cycle.dat", "10 12 3 0\n20 23 4 1\n30 31 2 0\n40 44 5 9\n50 50 1 0\n");
  ReadCycleRanges();
  EXPECT_EQ(CycleRanges[0].first, 10);
  EXPECT_EQ(CycleRanges[1].phase, 1);
  EXPECT_EQ(CycleRanges[3].phase, 4);  // 9 taken round a range of 5
  EXPECT_EQ(CycleRanges[4].last, 50);
  EXPECT_EQ(CycleRanges[5].first, 117);  // built-in from here on
  EXPECT_EQ(CycleRanges[8].length, 8);
}

TEST_F(PaletteFixture, CycleFileNumbersBeyondTheRangesAreHeldToThem) {
  TempGameFolder folder;
  folder.Write("game data/cycle.dat", "0 10 2000000000 1999999999\n-2000000000 5 -7 2000000000\n");
  ReadCycleRanges();
  EXPECT_EQ(CycleRanges[0].length, INT16_MAX);
  EXPECT_EQ(CycleRanges[0].phase, 0);  // INT16_MAX taken round a range of INT16_MAX
  EXPECT_EQ(CycleRanges[1].first, INT16_MIN);
  EXPECT_EQ(CycleRanges[1].phase, INT16_MAX);  // no length to take it round
  StartPaletteCycling();
  for (int i = 0; i < 3; ++i) CyclePalette();  // the sanitisers watch
}

TEST_F(PaletteFixture, MissingCycleFileKeepsBuiltIns) {
  TempGameFolder folder;
  ReadCycleRanges();
  EXPECT_EQ(CycleRanges[7].first, 120);
  EXPECT_EQ(CycleRanges[7].length, 8);
}

TEST_F(PaletteFixture, TextColoursResetToTheirInks) {
  std::memset(TextColours, 0, sizeof TextColours);
  ResetTextColours();
  const int inks[6] = {10, 11, 14, 15, 13, 118};
  for (int t = 0; t < 6; ++t) EXPECT_EQ(TextColours[t][9], inks[t]);
}

}  // namespace
