// The window layer across a change of display mode: the screens are laid out
// again at another size (the purchase screens' layout walk does so), and a
// frame of the old size must never be shown through the new mode's texture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "../support/temp_folder.h"
#include "platform/gfx.h"
#include "platform/image_file.h"
#include "platform/window.h"

namespace {

void OpenHeadlessWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(StartWindowLayer(nullptr, "display mode test", 0, nullptr), 1);
  WindowClassRec record;
  record.className = "display mode test";
  ASSERT_NE(CreateMainWindow(&record), nullptr);
}

TEST(DisplayMode, AFrameOfTheOldSizeIsNotShownAfterTheModeChanges) {
  TempGameFolder folder;
  ASSERT_NO_FATAL_FAILURE(OpenHeadlessWindow());
  SetDisplayMode(1280, 1024, 8, 1, 1);
  Surface* big = CreateSurface(1280, 1024);
  EndSurfaceAccess(big, 1);
  SetDisplayMode(640, 480, 8, 1, 1);
  // A palette change presents the shown frame again while messages are
  // serviced: that frame's rows are wider than the new texture.
  const uint8_t rgb[3] = {1, 2, 3};
  SetPaletteEntry(7, rgb, 0);
  ServiceMessages();
  const std::string path = (folder.path() / "shown.png").string();
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(SaveDisplayedFrame(path) && ReadPngRgba(path, &w, &h, &pixels));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  StopWindowLayer();
  FreeSurface(big);
}

// A frame flipped under a mode of another size (a screen drawn into the
// buffer of another layout) does not fit the mode's texture: it is not
// converted into it, however its rows and height compare with the texture's.
TEST(DisplayMode, AFrameOfAnotherSizeThanTheModeIsNotConvertedIntoItsTexture) {
  ASSERT_NO_FATAL_FAILURE(OpenHeadlessWindow());
  SetDisplayMode(640, 480, 8, 1, 1);
  for (const auto& [w, h] : {std::pair{1280, 1024}, std::pair{641, 480}, std::pair{320, 960}}) {
    Surface* frame = CreateSurface(w, h);
    EndSurfaceAccess(frame, 1);
    FreeSurface(frame);
  }
  // A frame of the mode's size is shown again.
  Surface* fits = CreateSurface(640, 480);
  EndSurfaceAccess(fits, 1);
  FreeSurface(fits);
  StopWindowLayer();
}

}  // namespace
