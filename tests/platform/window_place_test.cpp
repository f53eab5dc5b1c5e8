// Where the form tools open their main windows: centred on the desktop's
// available area, frame included, and shrunk to it when larger.
#include <gtest/gtest.h>

#include "platform/screensize.h"

namespace {

TEST(CentreWindowInArea, CentresTheFramedWindowAndShrinksItToTheArea) {
  const WindowPlace area{0, 24, 1280, 1024};  // a 1280 by 1024 desktop with a task bar at the top
  const WindowFrame frame{4, 30, 4, 4};
  struct Case {
    const char* why;
    int width, height;
    WindowPlace want;  // the client area
  };
  const Case cases[] = {
      {"a small window is centred with its frame", 600, 400, {340, 337, 940, 737}},
      {"the scenario utility, 720 high, lies wholly inside a 1024 high screen", 1180, 720, {50, 177, 1230, 897}},
      {"taller than the area it takes the area's height", 600, 1200, {340, 54, 940, 1020}},
      {"wider and taller than the area it takes the whole area", 2000, 1500, {4, 54, 1276, 1020}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const WindowPlace got = CentreWindowInArea(c.width, c.height, frame, area);
    EXPECT_EQ(got.x0, c.want.x0);
    EXPECT_EQ(got.y0, c.want.y0);
    EXPECT_EQ(got.x1, c.want.x1);
    EXPECT_EQ(got.y1, c.want.y1);
  }
}

}  // namespace
