#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "datakit/splash_picture.h"
#include "platform/gamepath.h"
#include "platform/jpeg_image.h"

namespace {

int R(uint32_t p) { return (p >> 16) & 0xFF; }
int G(uint32_t p) { return (p >> 8) & 0xFF; }
int B(uint32_t p) { return p & 0xFF; }
int Brightness(uint32_t p) { return R(p) + G(p) + B(p); }

double RowBrightness(const std::vector<uint32_t>& px, int y) {
  double sum = 0;
  for (int x = 0; x < kSplashWidth; ++x) sum += Brightness(px[static_cast<size_t>(y) * kSplashWidth + x]);
  return sum / kSplashWidth;
}

// In the starter folder the build wrote with the data kit.
TEST(SplashPicture, TheStarterFolderHoldsItAsA640By480Jpeg) {
  SetGameFolderRoot(VARN_STARTER_TEMPLATE);
  std::string error;
  RgbImage image;
  ASSERT_TRUE(LoadJpegFile("\\game data\\pictures\\interface\\splash.jpg", &image));  // the game's spelling
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);

  // What was drawn is what the file shows, up to JPEG's small losses.
  std::vector<uint32_t> drawn;
  ASSERT_TRUE(DrawSplashPicture(&drawn, &error)) << error;
  ASSERT_EQ(drawn.size(), image.pixels.size());
  double diff = 0;
  for (size_t i = 0; i < drawn.size(); ++i)
    diff += std::abs(R(drawn[i]) - R(image.pixels[i])) + std::abs(G(drawn[i]) - G(image.pixels[i])) +
            std::abs(B(drawn[i]) - B(image.pixels[i]));
  EXPECT_LT(diff / (drawn.size() * 3.0), 3.0);
}

TEST(SplashPicture, DuskSkyTitleAndTank) {
  std::vector<uint32_t> px, again;
  std::string error;
  ASSERT_TRUE(DrawSplashPicture(&px, &error)) << error;
  ASSERT_EQ(px.size(), static_cast<size_t>(kSplashWidth) * kSplashHeight);
  ASSERT_TRUE(DrawSplashPicture(&again, &error));
  EXPECT_EQ(px, again) << "the same file each time the folder is written";
  for (uint32_t p : px) ASSERT_EQ(p >> 24, 0xFFu);

  // Dark at the top, glowing towards the horizon, dark hills in the foreground.
  EXPECT_LT(RowBrightness(px, 5) * 3, RowBrightness(px, 270));
  EXPECT_LT(RowBrightness(px, 470) * 3, RowBrightness(px, 270));

  // The title: golden ink across the middle of the top band, wider than half
  // the picture, and none of it in the sky's corners.
  int left = kSplashWidth, right = -1, gold = 0;
  for (int y = 50; y < 130; ++y)
    for (int x = 0; x < kSplashWidth; ++x) {
      uint32_t p = px[static_cast<size_t>(y) * kSplashWidth + x];
      if (R(p) > 200 && G(p) > 120 && B(p) < 160 && R(p) > B(p) + 80) {
        ++gold;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  EXPECT_GT(gold, 3000);
  EXPECT_GT(right - left, kSplashWidth / 2);
  EXPECT_LT(std::abs((left + right) / 2 - kSplashWidth / 2), 20) << "the title is centred";
  EXPECT_GT(left, 10);
  EXPECT_LT(right, kSplashWidth - 10);

  // The tank: a near-black mass on the near ridge, gun included.
  int dark = 0;
  for (int y = 370; y < 440; ++y)
    for (int x = 110; x < 340; ++x) dark += Brightness(px[static_cast<size_t>(y) * kSplashWidth + x]) < 60;
  EXPECT_GT(dark, 4000);
}

}  // namespace
