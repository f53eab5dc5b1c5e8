/*
 * Checks how LayoutScreen turns the requested, desktop and client sizes held in the global gScreen
 * into a final size, offsets and the rectangles of ScreenLayout and PaneTable. A test fills
 * gScreen first and then runs the layout, which writes its results back into the same record.
 * Surfaces are created only after a layout, since the back buffer takes its size from it; the
 * panes are then moved to a centred page and the free slots used up.
 */
#include <gtest/gtest.h>

#include "shell/screen.h"
#include "core/settings.h"

namespace {

void Expect(const RectRec& r, int x0, int y0, int x1, int y1, const char* what) {
  EXPECT_EQ(r.x0, x0) << what;
  EXPECT_EQ(r.y0, y0) << what;
  EXPECT_EQ(r.x1, x1) << what;
  EXPECT_EQ(r.y1, y1) << what;
}

struct LayoutFixture : ::testing::Test {
  void SetUp() override {
    gSettings = GameSettingsRec{};
    gScreen = ScreenSizeRec{};
    gScreen.fullScreenClientWidth = 1920;
    gScreen.fullScreenClientHeight = 1080;
  }
  void TearDown() override { FreeScreenSurfaces(); }
};

TEST_F(LayoutFixture, At640By480) {
  LayoutScreen();
  // Both start at -1, so a zero can only have been written by ScreenOffsets.
  int dx = -1, dy = -1;
  ScreenOffsets(&dx, &dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  Expect(ScreenLayout[kLayoutMapView], 0, 18, 534, 438, "map view");
  Expect(ScreenLayout[kLayoutRightPanel], 534, 0, 640, 480, "right panel");
  Expect(ScreenLayout[kLayoutDataOverlay], 300, 18, 532, 438, "data overlay");
  Expect(ScreenLayout[kLayoutMessagePane], 0, 438, 534, 480, "message pane");
  Expect(ScreenLayout[kLayoutInfoLine], 1, 2, 534, 16, "info line");
  Expect(ScreenLayout[kLayoutWholeScreen], 0, 0, 640, 480, "whole screen");
  Expect(ScreenLayout[kLayoutMinimap], 538, 399, 638, 479, "minimap");
  EXPECT_EQ(PaneTable[kPaneMinimap].x0, 538);
  EXPECT_EQ(PaneTable[kPaneMinimap].rec.x1, 637);  // the drawing copy is inclusive
}

TEST_F(LayoutFixture, ListedWidthsTakeTheirHeight) {
  struct {
    int width, height;
  } cases[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};
  gScreen.fullScreen = 1;
  for (auto c : cases) {
    gScreen.requestedWidth = c.width;
    // The requested height stays at 480, so the expected height must follow from the width: 1024
    // gives 768, with an offset of 1024 - 640 = 384.
    gScreen.requestedHeight = 480;
    LayoutScreen();
    EXPECT_EQ(gScreen.height, c.height) << c.width;
    EXPECT_EQ(gScreen.offsetX, c.width - 640);
    Expect(ScreenLayout[kLayoutWholeScreen], 0, 0, c.width, c.height, "whole screen");
  }
}

TEST_F(LayoutFixture, DesktopInAWindowOnA1366Desktop) {
  gSettings.DesktopMode = 2;
  gScreen.desktopWidth = 1366;
  gScreen.desktopHeight = 768;
  gScreen.fullScreenClientWidth = 1366;
  gScreen.fullScreenClientHeight = 728;
  gScreen.requestedWidth = 9001;
  LayoutScreen();
  // 1366 is taken down to 1360, and the offset follows the reduced width: 1360 - 640 = 720.
  EXPECT_EQ(gScreen.width, 1360);
  EXPECT_EQ(gScreen.offsetX, 720);
  EXPECT_EQ(gScreen.requestedWidth, 1366);
  // The window's height is cut to the desktop's client height.
  EXPECT_EQ(gScreen.height, 728);
  // 768 - 480 = 288, less the 768 - 728 = 40 cut from the height.
  EXPECT_EQ(gScreen.offsetY, 288 - 40);
}

TEST_F(LayoutFixture, WindowWiderThanTheDesktopIsNarrowed) {
  gScreen.fullScreenClientWidth = 1024;
  gScreen.fullScreenClientHeight = 740;
  gScreen.frameWidth = 4;
  gScreen.requestedWidth = 1024;
  LayoutScreen();
  // The frame counts on both sides: 1024 - 2 * 4 = 1016.
  EXPECT_EQ(gScreen.width, 1016);
  EXPECT_EQ(gScreen.offsetX, 384 - 8);
  EXPECT_EQ(gScreen.height, 740);
}

TEST_F(LayoutFixture, SurfacesAndPanes) {
  gScreen.requestedWidth = 800;
  gScreen.fullScreen = 1;
  LayoutScreen();
  CreateScreenSurfaces();
  ASSERT_NE(BackBuffer, nullptr);
  EXPECT_EQ(BackBuffer->width, 800);
  EXPECT_EQ(BackBuffer->height, 600);
  for (int n = 0; n <= kPaneMinimap; ++n) EXPECT_NE(PaneTable[n].pane, nullptr) << n;
  EXPECT_EQ(PaneTable[kPanePictureBox].x1, 64);
  EXPECT_EQ(MinimapPane->x1, 159);
  EXPECT_EQ(MinimapPane->y1, 199);

  int dx, dy;
  // Centring halves the spare room: (800 - 640) / 2 = 80 and (600 - 480) / 2 = 60.
  DefineCentredPanes(&dx, &dy);
  EXPECT_EQ(dx, 80);
  EXPECT_EQ(dy, 60);
  // The 640 by 480 page in the middle: nothing of it reaches past the
  // screen's edges.
  EXPECT_EQ(PaneTable[kPaneInfoLine].x0, 1 + 80);
  EXPECT_EQ(PaneTable[kPaneInfoLine].x1, 534 + 80);
  EXPECT_EQ(PaneTable[kPaneWholeScreen].x1, 640 + 80);
  EXPECT_EQ(PaneTable[kPaneWholeScreen].y1, 480 + 60);
  EXPECT_EQ(PaneTable[kPaneRightPanel].x1, 640 + 80);

  // Twenty free slots, then none; fixed panes cannot be freed.
  int taken[20];
  for (int& t : taken) t = AllocPane(0, 0, 10, 10);
  EXPECT_EQ(taken[0], kFirstFreePane);
  EXPECT_EQ(taken[19], 29);
  EXPECT_EQ(AllocPane(0, 0, 10, 10), -1);
  FreePane(kPaneWholeScreen);
  EXPECT_NE(PaneTable[kPaneWholeScreen].pane, nullptr);
  FreePane(taken[3]);
  // The slot just freed is the only free one, so the same number must come back, and taken[] stays
  // right for the loop below.
  EXPECT_EQ(AllocPane(1, 1, 5, 5), taken[3]);
  for (int t : taken) FreePane(t);
}

}  // namespace
