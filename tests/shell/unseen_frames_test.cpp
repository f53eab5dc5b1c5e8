// Screen updates off (the fast barrage, the computer's battles against
// itself): nothing reaches the window and nothing is drawn that only a
// screen would show, and the moment they come back on the screen is brought
// up to date, as it would have been.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "ai/computer_side.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "platform/image_file.h"
#include "saves/tables.h"
#include "shell/minimap.h"
#include "shell/unit_panels.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRifleSquad = 5, kPatton = 35;  // starter U.S. Army slots
constexpr int kClearGround = 24;              // its minimap colour

int MinimapPixel(int x, int y) { return ReadPixel(PaneTable[kPaneMinimap].pane, x, y); }

// The colour of the displayed frame at a screen pixel, through the palette,
// as a snapshot writes it.
uint32_t ShownAt(const fs::path& folder, int x, int y) {
  const std::string path = (folder / "shown.png").string();
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  EXPECT_TRUE(SaveDisplayedFrame(path) && ReadPngRgba(path, &w, &h, &pixels));
  return x < w && y < h ? pixels[static_cast<size_t>(y) * w + x] : 0;
}

uint32_t PaletteColour(int index) {
  const uint8_t* p = CurrentPalette() + 3 * index;
  return 0xFF000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

struct UnseenFrames : ::testing::Test {
  HeadlessGame game;
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(game.Start("unseen frames"));
    gMaxX = 30;
    gMaxY = 20;
    ClearMap();
    BuildTerrainTransitions();
    SummerBattleScenario(80);
    gScenario.Phase = 3;
    gScenario.TurnCount = 10;
    PlayerControl = 1;  // side 1 is the computer's
    gPref[kPrefAnimation] = 0;
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(12), nullptr);
    for (int k = 0; k < 12; ++k) {
      NewStarterUnit(k % 2 ? kRifleSquad : kPatton, 0, static_cast<int16_t>(3 + k % 3), static_cast<int16_t>(3 + k));
      NewStarterUnit(k % 2 ? kRifleSquad : kPatton, 1, static_cast<int16_t>(24 + k % 3), static_cast<int16_t>(3 + k));
    }
    RecountUnits(-1);
  }
  void TearDown() override { UsePresenter(ScreenPresenter()); }
};

TEST_F(UnseenFrames, AComputerTurnWithUpdatesOffShowsNothingUntilTheyComeBack) {
  UsePresenter(ScreenPresenter());
  DrawMissionPanel(1, 1);  // something on the screen, shown
  FlipScreen();
  PresentKeptFrame();
  UsePresenter(QuietPresenter());
  const uint64_t shown = FramesPresented();
  const auto before = ShownAt(game.folder(), 0, 0);
  ComputerSideTurn(1);
  EXPECT_EQ(FramesPresented(), shown) << "the turn's panel redraws and flips reach no window";
  ServiceMessages();
  EXPECT_EQ(FramesPresented(), shown);
  EXPECT_EQ(ShownAt(game.folder(), 0, 0), before);
  EXPECT_NE(MinimapPixel(10, 10), kClearGround) << "the minimap is not painted for nobody";

  // Back on: the minimap the turn asked for is painted at once, and the
  // frame flipped; the window shows it as soon as its refresh comes.
  UsePresenter(ScreenPresenter());
  EXPECT_EQ(MinimapPixel(10, 10), kClearGround);
  while (FramesPresented() == shown) WaitForWindowEvents(1);
  EXPECT_EQ(FramesPresented(), shown + 1) << "one frame, the one owed";
  const PaneSlotRec& minimap = PaneTable[kPaneMinimap];
  EXPECT_EQ(ShownAt(game.folder(), minimap.x0 + 10, minimap.y0 + 10), PaletteColour(kClearGround));
}

}  // namespace
