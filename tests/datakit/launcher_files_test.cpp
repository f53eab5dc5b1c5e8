/*
 * Checks the launcher's files in memory: tab pictures are decoded from JPEG and compared by
 * pixels, brightness is measured on the drawn pixels directly, and pages are searched for their
 * closing tag.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "datakit/launcher_art.h"
#include "datakit/launcher_pages.h"
#include "platform/jpeg_image.h"

namespace {

TEST(LauncherFiles, FourTabPicturesOfTheFormsSizeAndWholePages) {
  const std::vector<DataFile> pictures = TabPictureFiles();
  // Stops the test here on a wrong count, since pictures[0] is read below.
  ASSERT_EQ(pictures.size(), 4u);
  std::set<std::vector<uint32_t>> looks;
  for (const DataFile& f : pictures) {
    RgbImage image;
    ASSERT_TRUE(DecodeJpeg(f.bytes.data(), f.bytes.size(), &image)) << f.path;
    EXPECT_EQ(image.width, 607) << f.path;
    EXPECT_EQ(image.height, 423) << f.path;
    looks.insert(image.pixels);
  }
  EXPECT_EQ(looks.size(), 4u);  // each tab has a picture of its own
  EXPECT_EQ(pictures[0].path, "game data/pictures/interface/ZCPPic.jpg");

  // Light enough everywhere for the launcher's dark labels.
  for (int picture = 0; picture < 4; ++picture)
    for (uint32_t p : DrawTabPicture(picture)) {
      const int light = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
      // The channel average must exceed 120: a grey of 120 sums to 360 and fails, 121 gives 363
      // and passes.
      ASSERT_GT(light, 3 * 120) << picture;
    }

  for (const DataFile& f : LauncherPageFiles())
    EXPECT_NE(std::string(f.bytes.begin(), f.bytes.end()).find("</html>"), std::string::npos) << f.path;
}

}  // namespace
