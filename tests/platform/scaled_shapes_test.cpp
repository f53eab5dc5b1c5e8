// The zoom levels' terrain art builder: every frame of the table it makes
// draws exactly what the full-size frame draws scaled, within the box it was
// captured from, at every zoom level.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../support/shape_tables.h"
#include "platform/gfx.h"
#include "platform/scaled_shapes.h"

namespace {

constexpr uint8_t kBackground = 42;

struct Board {
  std::vector<uint8_t> px;
  Surface s;
  PaneRec pane;
  explicit Board(int side) : px(size_t(side) * side, kBackground) {
    s.width = s.height = side;
    s.pixels = px.data();
    pane = PaneRec{&s, 0, 0, side - 1, side - 1};
  }
  uint8_t At(int x, int y) const { return px[size_t(y) * size_t(s.width) + size_t(x)]; }
};

TestFrame Striped(int w, int h, int ox, int oy) {
  TestFrame f = SolidFrame(w, h, 0, ox, oy);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.pixels[size_t(y) * w + x] = (x + 2 * y) % 9 == 0 ? kTestClear : uint8_t(16 + (x * 7 + y) % 90);
  return f;
}

struct FrameCase {
  const char* name;
  TestFrame frame;
  bool fits;  // the scaled picture lies wholly in the work pane at every level
};

TEST(ScaledShapes, EveryFrameDrawsTheScaledFullSizeFrameInsideItsBox) {
  TestFrame ring = SolidFrame(9, 9, 41, 4, 4);
  for (int i = 2; i < 7; ++i)
    for (int j = 2; j < 7; ++j) ring.pixels[size_t(i) * 9 + j] = kTestClear;
  const std::vector<FrameCase> cases = {
      {"a whole tile", Striped(53, 57, 0, 0), true},
      {"a picture centred on its origin, as the cursor is", ring, true},
      {"an empty frame", SolidFrame(1, 1, kTestClear), true},
      // The origin above and left of the picture: it is still placed at the
      // pane's corner, and the origin kept as the frame's.
      {"origin outside, above and left", Striped(20, 12, -6, -3), true},
      {"origin right of and below the picture", Striped(10, 10, 30, 25), true},
      {"wider than any work pane: cut", Striped(400, 8, 0, 0), false},
      {"taller than any work pane: cut", Striped(6, 400, 3, 3), false},
  };
  std::vector<TestFrame> frames;
  for (const FrameCase& c : cases) frames.push_back(c.frame);
  const std::vector<uint8_t> source = MakeShapeTable(frames);

  for (int zoom : {0, 1, 2, 3, 5}) {
    std::vector<uint8_t> built;
    std::vector<int> told;
    static std::vector<int>* tell;
    tell = &told;
    ASSERT_TRUE(BuildZoomTileSet(source.data(), zoom, &built, [](int f) { tell->push_back(f); }));
    EXPECT_EQ(told, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "zoom " << zoom;
    ASSERT_TRUE(ShapeTableValid(built.data(), built.size())) << "zoom " << zoom;
    EXPECT_EQ(ShapeTableSize(built.data()), built.size()) << "zoom " << zoom;
    ASSERT_EQ(ShapeFrameCount(built.data()), int(cases.size()));

    const int side = kTileArtWorkSide[zoom];
    for (size_t i = 0; i < cases.size(); ++i) {
      const int f = int(i);
      const uint32_t size = ShapeFrameSize(built.data(), f), origin = ShapeFrameOrigin(built.data(), f);
      const int bw = int(size >> 16), bh = int(size & 0xFFFF);
      const int ox = int16_t(origin >> 16), oy = int16_t(origin & 0xFFFF);
      EXPECT_TRUE(bw >= 1 && bw <= side && bh >= 1 && bh <= side) << cases[i].name << ", zoom " << zoom;
      // Both drawn with their origins on one point, far enough from the
      // board's edges for any frame here.
      const int x = 2 * side, y = 2 * side;
      Board made(4 * side), scaled(4 * side);
      DrawShape(&made.pane, built.data(), f, x, y);
      DrawShapeScaled(&scaled.pane, source.data(), f, x, y, nullptr, 0, kTileArtScale[zoom], kTileArtScale[zoom], 0);
      int differ = 0, outside = 0;
      for (int py = 0; py < 4 * side; ++py)
        for (int px = 0; px < 4 * side; ++px) {
          const bool inBox = px >= x - ox && px < x - ox + bw && py >= y - oy && py < y - oy + bh;
          if (inBox)
            differ += made.At(px, py) != scaled.At(px, py);
          else
            outside += made.At(px, py) != kBackground || (cases[i].fits && scaled.At(px, py) != kBackground);
        }
      EXPECT_EQ(differ, 0) << cases[i].name << ", zoom " << zoom;
      EXPECT_EQ(outside, 0) << cases[i].name << ", zoom " << zoom;
    }
  }
}

TEST(ScaledShapes, RefusedWithoutAWorkPaneOrForTheFullSize) {
  const std::vector<uint8_t> source = MakeShapeTable({SolidFrame(5, 5, 20)});
  std::vector<uint8_t> out = {1, 2, 3};
  EXPECT_FALSE(BuildScaledShapeTable(source.data(), 65536, 0, &out));
  EXPECT_FALSE(BuildZoomTileSet(source.data(), kTileArtFullSizeZoom, &out));
  EXPECT_FALSE(BuildZoomTileSet(source.data(), 6, &out));
  EXPECT_FALSE(BuildZoomTileSet(source.data(), -1, &out));
  EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));
  // A table without frames makes a table without frames.
  const std::vector<uint8_t> none = MakeShapeTable({});
  ASSERT_TRUE(BuildZoomTileSet(none.data(), 2, &out));
  EXPECT_EQ(out, (std::vector<uint8_t>{'1', '.', '1', '0', 0, 0, 0, 0}));
}

}  // namespace
