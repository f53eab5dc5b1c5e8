/*
 * Exercises the 8-bit drawing code: panes, lines and pixels, run-coded shapes, fonts, IFF pictures
 * and the palette. The tests build small tables and files byte by byte with the helpers here, pass
 * them through the matching validator, draw them into a canvas and compare the result with rows of
 * characters or raw pixels. Validators are also fed cut and altered copies in blocks of exactly
 * the stated size. The drawing calls take no data size, so a table is validated before it is
 * drawn. The colour translation and the palette are shared between calls, so tests put them into a
 * known state themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gfx.h"
#include "tests/support/ilbm_rows.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Picture = std::vector<std::string>;

// A surface owned by the test, shown as rows of characters: '.' is colour 0,
// 1-9 and a-z are 1..35, '#' anything else.
struct Canvas {
  // The surface points into px without owning it. Tests may assign px a list of the same size,
  // which reuses the storage, but growing it or copying the canvas would leave s.pixels on the
  // wrong buffer.
  Surface s;
  std::vector<uint8_t> px;
  Canvas(int w, int h, uint8_t fill = 0) : px(size_t(w) * h, fill) {
    s.width = w;
    s.height = h;
    s.pixels = px.data();
  }
  // Bounds are inclusive on both ends, so a whole 8 x 5 surface is (0, 0)-(7, 4). The pane points
  // at this canvas, which must outlive it, and may reach past the surface on purpose.
  PaneRec Pane(int x0, int y0, int x1, int y1) { return PaneRec{&s, x0, y0, x1, y1}; }
  PaneRec Whole() { return Pane(0, 0, s.width - 1, s.height - 1); }
  Picture Show() const {
    Picture rows;
    for (int y = 0; y < s.height; ++y) {
      std::string r;
      for (int x = 0; x < s.width; ++x) {
        int v = px[size_t(y) * s.width + x];
        // 10 gives 'a' and 35 gives 'z'. From 36 up the values look alike, so a test that cares
        // about the exact colour there must compare px itself.
        r += v == 0 ? '.' : v < 10 ? char('0' + v) : v < 36 ? char('a' + v - 10) : '#';
      }
      rows.push_back(r);
    }
    return rows;
  }
};

// Shape and font data are little-endian: 300 is stored as 0x2C, 0x01. Pictures use PutBe32
// instead.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

struct FrameDef {
  uint16_t width, height;
  int16_t ox = 0, oy = 0;
  // Kept as signed 32-bit values so that cases can store negative and oversized rows and columns.
  int32_t left = 0, first = 0, last = -1;  // last -1: height - 1
  Bytes runs;
};

// A shape table in the "1.10" layout (or "01.1", whose index pairs are
// swapped), frames stored one after the other.
Bytes ShapeTable(const std::vector<FrameDef>& frames, bool oldTag = false) {
  Bytes b = oldTag ? Bytes{'0', '1', '.', '1'} : Bytes{'1', '.', '1', '0'};
  Put32(b, uint32_t(frames.size()));
  // Frames start after the 8 bytes of tag and count and one 8-byte index pair per frame, so with
  // two frames the first lies at 24.
  uint32_t offset = uint32_t(8 + 8 * frames.size());
  for (const FrameDef& f : frames) {
    // The unused half of the pair is zero, so reading the wrong half for the tag yields offset 0
    // and not a frame.
    Put32(b, oldTag ? 0 : offset);
    Put32(b, oldTag ? offset : 0);
    // 24 is the frame header written below: four 16-bit fields and four 32-bit ones. If a field is
    // added there, this must change too, or later offsets point into the wrong frame.
    offset += uint32_t(24 + f.runs.size());
  }
  for (const FrameDef& f : frames) {
    // Height comes before width here, the reverse of the order in FrameDef and in the packed
    // result of ShapeFrameSize.
    Put16(b, f.height);
    Put16(b, f.width);
    Put16(b, uint16_t(f.ox));
    Put16(b, uint16_t(f.oy));
    Put32(b, uint32_t(f.left));
    Put32(b, uint32_t(f.first));
    Put32(b, 0);
    // Since -1 is taken as the default, a frame whose stored last row really is -1 can't be built
    // with this helper.
    Put32(b, uint32_t(f.last == -1 ? f.height - 1 : f.last));
    b.insert(b.end(), f.runs.begin(), f.runs.end());
  }
  return b;
}

// 5 x 3: a literal, a skip then a literal cut at the right edge (both of its
// bytes are consumed, so the next row still reads right), a skip and a repeat.
//   123..
//   ....5
//   .444.
const Bytes kRuns = {7, 1, 2, 3, 0, 1, 4, 5, 5, 6, 0, 1, 1, 6, 4, 0, 0};
// The frame takes 24 + 17 = 41 bytes in a table; the offsets used in the validator test depend on
// that length.
FrameDef TestFrame() { return FrameDef{5, 3, 0, 0, 0, 0, -1, kRuns}; }

// --- Plain drawing ------------------------------------------------------------

TEST(GfxDraw, EverythingIsClippedToThePane) {
  // Surface 8 x 5; the pane covers columns 2..5 and rows 1..3.
  struct Case {
    const char* name;
    std::function<void(const PaneRec*)> draw;
    Picture expected;
  };
  // Coordinates are relative to the pane, so (0, 0) shows up at column 2, row 1. The line from
  // (-2, -1) to (5, 3) must keep its own slope when it is cut: at x = 1 it is at about 0.7 and
  // lands on row 1. The INT_MIN to INT_MAX line has a length that doesn't fit in an int, and the
  // ellipse with huge radii has no point near the pane, yet both calls have to come back with the
  // right picture.
  const Case cases[] = {
      {"fill", [](const PaneRec* p) { FillPane(p, 1); },
       {"........", "..1111..", "..1111..", "..1111..", "........"}},
      {"pixels on and past each edge",
       [](const PaneRec* p) {
         // Walks the ring just outside the 4 x 3 pane with colour 1, which must not appear. The
         // two corner pixels drawn afterwards prove that the edges themselves still count as
         // inside.
         for (int x = -1; x <= 4; ++x) WritePixel(p, x, -1, 1), WritePixel(p, x, 3, 1);
         for (int y = -1; y <= 3; ++y) WritePixel(p, -1, y, 1), WritePixel(p, 4, y, 1);
         WritePixel(p, 0, 0, 2), WritePixel(p, 3, 2, 3);
       },
       {"........", "..2.....", "........", ".....3..", "........"}},
      {"line entering at the top-left", [](const PaneRec* p) { DrawLine(p, -2, -1, 5, 3, 0, 1); },
       {"........", "..1.....", "...11...", ".....1..", "........"}},
      {"line with both ends inside", [](const PaneRec* p) { DrawLine(p, 0, 0, 3, 2, 0, 1); },
       {"........", "..1.....", "...11...", ".....1..", "........"}},
      {"line drawn backwards", [](const PaneRec* p) { DrawLine(p, 3, 2, 0, 0, 0, 1); },
       {"........", "..1.....", "...11...", ".....1..", "........"}},
      {"one-point line", [](const PaneRec* p) { DrawLine(p, 1, 1, 1, 1, 0, 1); },
       {"........", "........", "...1....", "........", "........"}},
      {"line between extreme coordinates", [](const PaneRec* p) { DrawLine(p, INT_MIN, 1, INT_MAX, 1, 0, 1); },
       {"........", "........", "..1111..", "........", "........"}},
      {"steep line leaving at the bottom", [](const PaneRec* p) { DrawLine(p, 2, -5, 2, 50, 0, 1); },
       {"........", "....1...", "....1...", "....1...", "........"}},
      {"ellipse cut by the right edge", [](const PaneRec* p) { DrawEllipse(p, 2, 1, 2, 1, 1); },
       {"........", "...111..", "..1.....", "...111..", "........"}},
      {"ellipse with huge radii", [](const PaneRec* p) { DrawEllipse(p, 1, 1, INT_MAX, INT_MAX, 1); },
       {"........", "........", "........", "........", "........"}},
  };
  for (const Case& c : cases) {
    // The canvas leaves a border around the pane on all four sides, so a write that escapes the
    // pane but stays on the surface shows up in the picture.
    Canvas canvas(8, 5);
    PaneRec pane = canvas.Pane(2, 1, 5, 3);
    c.draw(&pane);
    EXPECT_EQ(canvas.Show(), c.expected) << c.name;
  }
}

TEST(GfxDraw, PanePastTheSurfaceKeepsItsOrigin) {
  Canvas canvas(4, 3);
  // The pane's own (0, 0) is surface (-2, -1). Clipping must not move that origin: pane (3, 2) is
  // surface (1, 1), not (3, 2).
  PaneRec pane = canvas.Pane(-2, -1, 10, 10);
  FillPane(&pane, 1);
  WritePixel(&pane, 3, 2, 2);  // surface (1, 1)
  EXPECT_EQ(ReadPixel(&pane, 3, 2), 2);
  EXPECT_EQ(ReadPixel(&pane, 1, 1), -1);  // off the surface
  // Pane (6, 4) is surface (4, 3), one step past the right and bottom edges of a 4 x 3 surface.
  EXPECT_EQ(ReadPixel(&pane, 6, 4), -1);
  EXPECT_EQ(canvas.Show(), (Picture{"1111", "1211", "1111"}));
  // A right edge left of the left edge makes the pane empty. Surface (2, 2) exists, but reading it
  // through this pane still gives -1.
  PaneRec empty = canvas.Pane(2, 2, 1, 2);
  FillPane(&empty, 3);
  EXPECT_EQ(ReadPixel(&empty, 0, 0), -1);
}

TEST(GfxDraw, CreatePaneTakesExclusiveBoundsAndClipsThem) {
  Canvas canvas(10, 8);
  // The end bounds 20 and 5 are exclusive while the record holds inclusive ones: 5 becomes 4, and
  // 20 is cut to the surface and becomes 9. Here the left edge does move from -3 to 0, unlike a
  // pane record filled in by hand.
  PaneRec* p = CreatePane(&canvas.s, -3, 2, 20, 5);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x0, 0);
  EXPECT_EQ(p->y0, 2);
  EXPECT_EQ(p->x1, 9);
  EXPECT_EQ(p->y1, 4);
  DestroyPane(p);
}

TEST(GfxDraw, CopyPaneWithAndWithoutTransparency) {
  Canvas src(3, 2);
  src.px = {1, 0, 2, 3, 4, 0};
  Canvas dst(5, 3, 9);
  PaneRec from = src.Whole(), to = dst.Pane(1, 0, 4, 2);
  // Key 0 leaves the target alone where the source is 0. The copy starts at surface (3, 1), so
  // source column 2 would land on column 5 and is lost: row 1 gets just its 1, row 2 gets 3 and 4.
  CopyPane(&from, 0, 0, &to, 2, 1, 0);  // cut at the target's right edge
  EXPECT_EQ(dst.Show(), (Picture{"99999", "99919", "99934"}));
  // A key of -1 matches no pixel, so the zeros are copied too and show as '.' over the 9s.
  CopyPane(&from, 1, 0, &to, 0, 0, -1);  // from source column 1 on
  EXPECT_EQ(dst.Show(), (Picture{"9.299", "94.19", "99934"}));

  // Overlapping copies within one surface read every pixel before writing it.
  Canvas one(5, 1);
  one.px = {1, 2, 3, 0, 0};
  PaneRec all = one.Whole();
  // Moving right by 2 with a plain left-to-right loop would read column 2 after overwriting it and
  // give 12121.
  CopyPane(&all, 0, 0, &all, 2, 0, -1);
  EXPECT_EQ(one.Show(), (Picture{"12123"}));
  // The opposite direction catches a right-to-left loop, which would give 32323. Key 9 occurs
  // nowhere in the row, so this takes the keyed path without leaving a pixel out.
  CopyPane(&all, 2, 0, &all, 0, 0, 9);
  EXPECT_EQ(one.Show(), (Picture{"12323"}));
}

// The first n bytes of b in a block of exactly that size, so that a read past
// the end is caught by the address sanitizer.
Bytes Cut(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + long(n)); }

// --- Shapes ---------------------------------------------------------------------

TEST(GfxShapes, RunsAreDrawnAtTheOriginAndClipped) {
  struct Case {
    const char* name;
    int16_t ox, oy;
    int x, y, frame;
    Picture expected;
  };
  // The position is where the frame's origin goes, so the top-left corner is the position less the
  // origin: (3, 2) with origin (2, 1) starts at (1, 1). Rows and columns cut at the left or top
  // must still have their runs read, or the visible remainder would be shifted. Frame numbers
  // outside the table draw nothing.
  const Case cases[] = {
      {"top-left", 0, 0, 0, 0, 0, {"123....", "....5..", ".444...", "......."}},
      {"origin lands on the position", 2, 1, 3, 2, 0, {".......", ".123...", ".....5.", "..444.."}},
      {"cut at the left and top", 0, 0, -2, -1, 0, {"..5....", "44.....", ".......", "......."}},
      {"cut at the right and bottom", 0, 0, 4, 2, 0, {".......", ".......", "....123", "......."}},
      {"frame past the count", 0, 0, 0, 0, 1, {".......", ".......", ".......", "......."}},
      {"negative frame", 0, 0, 0, 0, -1, {".......", ".......", ".......", "......."}},
  };
  for (const Case& c : cases) {
    FrameDef f = TestFrame();
    f.ox = c.ox, f.oy = c.oy;
    Bytes table = ShapeTable({f});
    ASSERT_TRUE(ShapeTableValid(table.data(), table.size()));
    Canvas canvas(8, 5);
    // The pane is 7 x 4 on an 8 x 5 canvas. The spare column and row are checked to be untouched
    // and then removed, so the expected pictures show the pane alone.
    PaneRec pane = canvas.Pane(0, 0, 6, 3);
    DrawShape(&pane, table.data(), c.frame, c.x, c.y);
    Picture shown = canvas.Show();
    EXPECT_EQ(shown[4], "........") << c.name;  // below the pane
    shown.pop_back();
    for (std::string& r : shown) {
      EXPECT_EQ(r.back(), '.') << c.name;  // right of the pane
      r.pop_back();
    }
    EXPECT_EQ(shown, c.expected) << c.name;
  }
}

TEST(GfxShapes, HeaderRowAndColumnFields) {
  struct Case {
    const char* name;
    int32_t left, first, last;
    Picture expected;
  };
  // The stored rows say where drawing starts and how many rows follow, not which runs to skip:
  // with first row 1 the first run row, 123, appears on row 1, and two rows are drawn. From -1 to
  // 1 is still three rows, placed from row 0. A left column of 1 moves each row right, which
  // pushes the 5 over the edge, while 9 lies past the width of 5 and counts as 0.
  const Case cases[] = {
      {"as written", 0, 0, 2, {"123..", "....5", ".444."}},
      {"rows start at the left column", 1, 0, 2, {".123.", ".....", "..444"}},
      {"left column past the width", 9, 0, 2, {"123..", "....5", ".444."}},
      {"first row", 0, 1, 2, {".....", "123..", "....5"}},
      {"stops after the last row", 0, 0, 0, {"123..", ".....", "....."}},
      {"negative first row keeps the count", 0, -1, 1, {"123..", "....5", ".444."}},
      {"last row past the height", 0, 0, 99, {"123..", "....5", ".444."}},
  };
  for (const Case& c : cases) {
    FrameDef f = TestFrame();
    f.left = c.left, f.first = c.first, f.last = c.last;
    Bytes table = ShapeTable({f});
    ASSERT_TRUE(ShapeTableValid(table.data(), table.size())) << c.name;
    Canvas canvas(5, 3);
    PaneRec pane = canvas.Whole();
    DrawShape(&pane, table.data(), 0, 0, 0);
    EXPECT_EQ(canvas.Show(), c.expected) << c.name;
  }
}

TEST(GfxShapes, SizeOriginAndCount) {
  // The second frame has 300 empty rows, one end byte each, so its height needs both bytes of the
  // field. Its origin of -4 tests the sign.
  FrameDef a = TestFrame(), b{7, 300, -4, 150, 0, 0, -1, Bytes(300, 0)};
  a.ox = 2, a.oy = 1;
  for (bool oldTag : {false, true}) {
    Bytes table = ShapeTable({a, b}, oldTag);
    ASSERT_TRUE(ShapeTableValid(table.data(), table.size()));
    EXPECT_EQ(ShapeFrameCount(table.data()), 2);
    // Width, or the x origin, is in the upper 16 bits and height, or y, in the lower. A negative x
    // stays within its half: -4 becomes 0xFFFC.
    EXPECT_EQ(ShapeFrameSize(table.data(), 0), (5u << 16) | 3u);
    EXPECT_EQ(ShapeFrameSize(table.data(), 1), (7u << 16) | 300u);
    EXPECT_EQ(ShapeFrameOrigin(table.data(), 0), (2u << 16) | 1u);
    EXPECT_EQ(ShapeFrameOrigin(table.data(), 1), (0xFFFCu << 16) | 150u);
    // Frame 2 is one past the last, and the answer is a size of 0.
    EXPECT_EQ(ShapeFrameSize(table.data(), 2), 0u);
    EXPECT_EQ(ShapeTableSize(table.data()), table.size());
  }
}

TEST(GfxShapes, TranslatedDrawingUsesTheTableInForce) {
  Bytes table = ShapeTable({TestFrame()});
  uint8_t shift[256];
  // Colour 1 becomes 11, shown as 'b'. Holes must stay '.', since a translated 0 would show as
  // 'a'.
  for (int i = 0; i < 256; ++i) shift[i] = uint8_t(i + 10);
  struct Case {
    const uint8_t* translation;
    Picture expected;
  };
  const Case cases[] = {
      {shift, {"bcd..", "....f", ".eee."}},
      {nullptr, {"123..", "....5", ".444."}},
  };
  for (const Case& c : cases) {
    SetColourTranslation(c.translation);
    Canvas canvas(5, 3);
    PaneRec pane = canvas.Whole();
    DrawShapeTranslated(&pane, table.data(), 0, 0, 0);
    EXPECT_EQ(canvas.Show(), c.expected);
  }
  // The setting outlives the test while the table is a local array, so it is cleared before the
  // array goes away.
  SetColourTranslation(nullptr);
}

// Unpacked frames are drawn over and over instead of their runs, so they
// must put down exactly what the runs do: frames of every width around the
// block sizes, with transparent holes, header quirks and runs cut at the
// right edge, drawn at places inside, across every edge of and outside a pane
// that lies off the surface's corner, over pixels that are not the same
// everywhere, plain and through a translation table that changes its
// colours in place between drawings.
TEST(GfxShapes, DecodedFramesDrawWhatTheirRunsDraw) {
  // The fixed seed gives the same frames and positions on each run, so a failure can be repeated
  // from the table number and position in the message.
  std::mt19937 rng(7);
  std::vector<Bytes> tables;
  for (int w : {1, 3, 7, 8, 12, 15, 16, 17, 31, 33, 53, 81, 130}) {
    for (int h : {1, 5, 13, 40}) {
      // Captured from pixels with runs of both kinds and holes.
      Canvas src(w, h);
      for (uint8_t& p : src.px) {
        const int pick = int(rng() % 10);
        // About three pixels in ten are holes, four in ten come from the few colours 43 to 46, so
        // that equal neighbours turn up, and the rest are random, which may again hit 255.
        p = pick < 3 ? 255 : pick < 7 ? uint8_t(40 + pick) : uint8_t(rng());
      }
      // Frames one row high are left out of this, as they have no second row to blank.
      if (h > 2)
        for (int x = 0; x < w; ++x) src.px[size_t(w) + x] = 255;  // a row with nothing drawn
      PaneRec from = src.Whole();
      void* shape = CaptureShape(&from, 255, int(rng() % 9) - 4, int(rng() % 9) - 4, nullptr);
      ASSERT_NE(shape, nullptr);
      const auto* bytes = static_cast<const uint8_t*>(shape);
      // The bytes are copied out before the shape is freed, and the vector is exactly as long as
      // the table, so reading past the end can be noticed.
      tables.emplace_back(bytes, bytes + ShapeTableSize(shape));
      FreeShape(shape);
    }
  }
  // The same odd header values as in the test of the row and column fields. Captured shapes don't
  // cover them.
  for (const auto& [left, first, last] : std::vector<std::tuple<int, int, int>>{{1, 0, 2}, {0, 1, 2}, {0, -1, 1}, {9, 0, 99}}) {
    FrameDef f = TestFrame();
    f.left = left, f.first = first, f.last = last;
    tables.push_back(ShapeTable({f}));
  }
  uint8_t translation[256];
  // 7 is odd, so the table maps the 256 colours to 256 different ones and a mixed-up colour can't
  // hide behind an equal result.
  for (int i = 0; i < 256; ++i) translation[i] = uint8_t(i * 7 + 3);
  SetColourTranslation(translation);
  for (size_t t = 0; t < tables.size(); ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    const Bytes& table = tables[t];
    ASSERT_TRUE(ShapeTableValid(table.data(), table.size()));
    DecodedFrame decoded;
    ASSERT_TRUE(DecodeShapeFrame(table.data(), 0, &decoded));
    // There is no frame 1. The refused call gets the frame decoded just above, which is drawn
    // below, so it must leave that frame usable.
    EXPECT_FALSE(DecodeShapeFrame(table.data(), 1, &decoded));
    const uint32_t size = ShapeFrameSize(table.data(), 0);
    const int w = int(size >> 16), h = int(size & 0xFFFF);
    for (int at = 0; at < 40; ++at) {
      // The pane (10, 5)-(149, 89) of a 150 x 90 surface: it ends at the
      // surface's right and bottom edges, so blocks past them would leave
      // the surface.
      const int x = 10 + int(rng() % uint32_t(140 + 2 * w)) - w, y = 5 + int(rng() % uint32_t(85 + 2 * h)) - h;
      const bool translate = at % 3 == 0;
      // Rounds 3, 9, 15 and so on are translated ones, so the change comes right before a
      // translated drawing. An implementation that kept translated pixels for the same table
      // address would now show old colours.
      if (at % 6 == 3) translation[rng() % 256] = uint8_t(rng());  // in place, same table
      Canvas runs(150, 90), unpacked(150, 90);
      // Both canvases start from the same noise. A hole that is painted, or a write outside the
      // pane, then differs from the run-drawn canvas, and the comparison covers the whole surface.
      for (size_t i = 0; i < runs.px.size(); ++i) runs.px[i] = unpacked.px[i] = uint8_t(rng());
      PaneRec a = runs.Pane(10, 5, 149, 89), b = unpacked.Pane(10, 5, 149, 89);
      if (translate)
        DrawShapeTranslated(&a, table.data(), 0, x, y);
      else
        DrawShape(&a, table.data(), 0, x, y);
      DrawDecodedFrame(&b, decoded, x, y, translate);
      ASSERT_EQ(unpacked.px, runs.px) << "at " << x << "," << y << (translate ? ", translated" : "");
    }
  }
  SetColourTranslation(nullptr);
}

TEST(GfxShapes, ScaledMirroredAndRotated) {
  // 3 x 2, origin at its top-left corner:  12.
  //                                        3..
  Bytes table = ShapeTable({FrameDef{3, 2, 0, 0, 0, 0, -1, {5, 1, 2, 0, 3, 3, 0}}});
  ASSERT_TRUE(ShapeTableValid(table.data(), table.size()));
  uint8_t plus4[256];
  for (int i = 0; i < 256; ++i) plus4[i] = uint8_t(i + 4);
  struct Case {
    const char* name;
    int x, y, rotation;
    // Scales are 16.16 fixed point, so 65536 is full size and a negative value mirrors. Rotation
    // is in tenths of a degree, positive clockwise.
    int32_t xs, ys;
    const uint8_t* colours;
    Picture expected;
  };
  const int32_t one = 65536;
  // Mirroring turns on the origin, which lies at the frame's corner: drawn at x = 3, columns 0 and
  // 1 land on 2 and 1. The same holds for turns, which is why the positions differ from case to
  // case to keep the result on the canvas. The 3600 case must match the unrotated one exactly, and
  // a scale of zero must draw nothing.
  const Case cases[] = {
      {"full size", 1, 1, 0, one, one, nullptr, {".....", ".12..", ".3...", ".....", "....."}},
      {"full turn", 1, 1, 3600, one, one, nullptr, {".....", ".12..", ".3...", ".....", "....."}},
      {"colour table", 1, 1, 0, one, one, plus4, {".....", ".56..", ".7...", ".....", "....."}},
      {"twice the size", 0, 0, 0, 2 * one, 2 * one, nullptr, {"1122.", "1122.", "33...", "33...", "....."}},
      {"twice as wide, cut", -1, 0, 0, 2 * one, one, nullptr, {"122..", "3....", ".....", ".....", "....."}},
      {"mirrored about the origin", 3, 1, 0, -one, one, nullptr, {".....", ".21..", "..3..", ".....", "....."}},
      {"upside down", 1, 3, 0, one, -one, nullptr, {".....", ".3...", ".12..", ".....", "....."}},
      {"quarter turn clockwise", 3, 1, 900, one, one, nullptr, {".....", ".31..", "..2..", ".....", "....."}},
      {"quarter turn back", 1, 3, -900, one, one, nullptr, {".....", ".2...", ".13..", ".....", "....."}},
      {"half turn", 3, 3, 1800, one, one, nullptr, {".....", "..3..", ".21..", ".....", "....."}},
      {"zero scale", 1, 1, 0, 0, one, nullptr, {".....", ".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    Canvas canvas(5, 5);
    PaneRec pane = canvas.Whole();
    DrawShapeScaled(&pane, table.data(), 0, c.x, c.y, c.colours, c.rotation, c.xs, c.ys, 0);
    EXPECT_EQ(canvas.Show(), c.expected) << c.name;
  }
}

TEST(GfxShapes, RotationLeavesNoHoles) {
  // A solid 6 x 6 square centred on its origin, turned 45 degrees.
  Bytes runs;
  for (int r = 0; r < 6; ++r) runs.insert(runs.end(), {12, 5, 0});
  Bytes table = ShapeTable({FrameDef{6, 6, 3, 3, 0, 0, -1, runs}});
  Canvas canvas(16, 16);
  PaneRec pane = canvas.Whole();
  // The origin (3, 3) is the middle of the square, so it turns in place around (8, 8).
  DrawShapeScaled(&pane, table.data(), 0, 8, 8, nullptr, 450, 65536, 65536, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Distance of the pixel centre from the turned square's centre, along
      // the square's own axes.
      double u = std::abs((x + 0.5 - 8) + (y + 0.5 - 8)) / std::sqrt(2.0);
      // These are the distances along the two diagonals, which are the square's axes after the
      // turn. Pixel (11, 7) is 3.5 and -0.5 from the centre, giving u = 2.12 and v = 2.83, inside.
      // Pixel (12, 8) gives u = 3.54, outside.
      double v = std::abs((x + 0.5 - 8) - (y + 0.5 - 8)) / std::sqrt(2.0);
      int shown = canvas.px[size_t(y) * 16 + x];
      // Half a side is 3. Pixels whose centres lie within 0.1 of the edge are not checked, since
      // rounding may put them on either side.
      if (u < 2.9 && v < 2.9) {
        EXPECT_EQ(shown, 5) << x << "," << y;
      } else if (u > 3.1 || v > 3.1) {
        EXPECT_EQ(shown, 0) << x << "," << y;
      }
    }
}

TEST(GfxShapes, CaptureThenDrawReproducesThePane) {
  // Long runs of each kind, past what one code can hold, and key pixels.
  Canvas src(300, 4);
  for (int x = 0; x < 300; ++x) {
    // Row 0 mixes short stretches with a key pixel in each group of seven.
    src.px[x] = uint8_t(x % 7 == 3 ? 255 : x % 3);  // mixed
    src.px[300 + x] = 7;                           // one long repeat
    // 290 key pixels, one drawn pixel, then 9 more keys up to the row's end.
    src.px[600 + x] = x == 290 ? 4 : 255;          // long skip, trailing key
    // Stops at 249 before starting over, so the key 255 never breaks the literal.
    src.px[900 + x] = uint8_t(x % 250);            // one long literal
  }
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
  };
  const Case cases[] = {{"whole surface", 0, 0, 299, 3}, {"pane hanging off the surface", -3, -1, 310, 2}};
  for (const Case& c : cases) {
    PaneRec from = src.Pane(c.x0, c.y0, c.x1, c.y1);
    void* shape = CaptureShape(&from, 255, 5, 2, nullptr);
    ASSERT_NE(shape, nullptr);
    const size_t size = ShapeTableSize(shape);
    EXPECT_TRUE(ShapeTableValid(shape, size)) << c.name;
    // One byte less must fail, which shows that ShapeTableSize reports the exact length and no
    // slack.
    EXPECT_FALSE(ShapeTableValid(shape, size - 1)) << c.name;
    EXPECT_EQ(ShapeFrameCount(shape), 1);
    // The frame has the size of the pane, including what hangs off the surface: the second case is
    // 314 x 4.
    EXPECT_EQ(ShapeFrameSize(shape, 0), uint32_t(c.x1 - c.x0 + 1) << 16 | uint32_t(c.y1 - c.y0 + 1)) << c.name;
    EXPECT_EQ(ShapeFrameOrigin(shape, 0), (5u << 16) | 2u);

    Canvas dst(320, 6, 42);
    PaneRec to = dst.Pane(c.x0 + 10, c.y0 + 1, c.x1 + 10, c.y1 + 1);
    // The captured origin is (5, 2), so drawing at (5, 2) puts the frame's corner on the pane's
    // corner.
    DrawShape(&to, shape, 0, 5, 2);  // back on the same pixels, moved by 10, 1
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 300; ++x) {
        // The second pane ends at row 2, so source row 3 must be missing from the copy and keep
        // the target's 42.
        bool captured = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
        uint8_t was = src.px[size_t(y) * 300 + x];
        int expected = captured && was != 255 ? was : 42;
        ASSERT_EQ(dst.px[size_t(y + 1) * 320 + x + 10], expected) << c.name << " at " << x << "," << y;
      }
    FreeShape(shape);
  }
}

TEST(GfxShapes, ValidatorRejectsTruncatedAndInconsistentTables) {
  const FrameDef second{2, 2, 0, 0, 0, 0, -1, {2, 9, 0, 3, 8, 0}};
  // The first frame ends at 24 + 41 = 65. The second has a 24-byte header and 6 bytes of runs, so
  // the whole table is 95 bytes.
  const Bytes good = ShapeTable({TestFrame(), second});  // index 8..23, frames at 24 and 65
  ASSERT_TRUE(ShapeTableValid(good.data(), good.size()));
  const size_t lastRunsEnd = good.size();
  // Every cut below the end of the last frame's runs fails.
  for (size_t cut : {size_t(0), size_t(4), size_t(7), size_t(8), size_t(20), size_t(30), size_t(64), size_t(80),
                     lastRunsEnd - 3, lastRunsEnd - 1}) {
    EXPECT_FALSE(ShapeTableValid(Cut(good, cut).data(), cut)) << "cut at " << cut;
  }
  struct Case {
    const char* name;
    size_t at;
    std::vector<uint8_t> bytes;
  };
  // Numbers in the table are little-endian, so 0x10 in the last of four bytes is a count of 268
  // million. Offset 0x1A is 26, two bytes into the frame at 24. The last two cases change the
  // second frame's runs: position 92 is the start of its second row, and 94 is the closing zero,
  // without which the row has no end inside the data.
  const Case cases[] = {
      {"unknown tag", 0, {'1', '.', '2', '0'}},
      {"negative count", 4, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"count past the data", 4, {0x00, 0x00, 0x00, 0x10}},
      {"offset past the end", 8, {0x00, 0x10, 0x00, 0x00}},
      {"offset inside the index", 8, {0x08, 0x00, 0x00, 0x00}},
      {"frames overlapping", 16, {0x1A, 0x00, 0x00, 0x00}},
      {"literal running off the end", 65 + 24 + 3, {0x09}},
      {"row that never ends", 65 + 24 + 5, {0x02}},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + long(c.at));
    EXPECT_FALSE(ShapeTableValid(bad.data(), bad.size())) << c.name;
  }
  // A far offset must not extend the room of the frame stored before it.
  Bytes far = good;
  // Offset 65 becomes 4161. If the next frame's offset were used as the limit of frame 0 without
  // regard to the data size, frame 0, whose header is already cut at 40 bytes, would be read past
  // the end.
  far[17] = 0x10;  // frame 1 far past the end
  EXPECT_FALSE(ShapeTableValid(Cut(far, 40).data(), 40));
  // A table without frames is just its 8-byte header and counts as valid.
  const Bytes empty = ShapeTable({});
  EXPECT_TRUE(ShapeTableValid(empty.data(), empty.size()));
}

// --- Fonts ------------------------------------------------------------------------

// "A" (2 wide) and "B" (3 wide), 2 rows high.
Bytes TestFont() {
  Bytes f = {'F', 'N', 'T', '1'};
  Put16(f, 'A');
  Put16(f, 2);
  Put32(f, 2);
  Put32(f, 255);
  // Each character has a width byte and a 32-bit offset from the start of the font. The header
  // takes 16 bytes and the two entries 10, so the pixels of 'A' begin at 26 and, after 2 x 2
  // bytes, those of 'B' at 30.
  f.push_back(2);
  Put32(f, 26);
  f.push_back(3);
  Put32(f, 30);
  f.insert(f.end(), {9, 0, 0, 9});
  f.insert(f.end(), {1, 2, 0, 0, 0, 9});
  return f;
}

TEST(GfxFonts, GlyphsGoThroughTheTableAndAreClipped) {
  const Bytes font = TestFont();
  ASSERT_TRUE(FontValid(font.data(), font.size()));
  EXPECT_EQ(FontHeight(font.data()), 2);
  EXPECT_EQ(GlyphWidth(font.data(), 'A'), 2);
  EXPECT_EQ(GlyphWidth(font.data(), 'B'), 3);
  // '@' and 'C' are the neighbours just outside the range. 0x10041 has the code of 'A' in its low
  // 16 bits and would be found if the value were cut to that size.
  for (int missing : {int('@'), int('C'), -1, 0x10041}) EXPECT_EQ(GlyphWidth(font.data(), missing), 0) << missing;

  uint8_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = uint8_t(i + 1);  // 0 would become 1 if it were drawn
  Canvas canvas(6, 3);
  PaneRec pane = canvas.Pane(0, 0, 5, 1);
  DrawGlyph(&pane, 0, 0, font.data(), 'A', table);
  // Starts on the pane's last row with two columns left: 1 and 2 come out as 2 and 3, the third
  // column and the second row are dropped.
  DrawGlyph(&pane, 4, 1, font.data(), 'B', table);   // cut right and below
  DrawGlyph(&pane, 2, 0, font.data(), 'C', table);   // absent: nothing
  EXPECT_EQ(canvas.Show(), (Picture{"a.....", ".a..23", "......"}));
}

TEST(GfxFonts, ValidatorRejectsTruncatedAndInconsistentFonts) {
  const Bytes good = TestFont();
  // The cuts fall inside the header, right after it, inside the character table, inside the first
  // glyph and one byte before the end.
  for (size_t cut : {size_t(0), size_t(15), size_t(16), size_t(25), size_t(29), good.size() - 1})
    EXPECT_FALSE(FontValid(Cut(good, cut).data(), cut)) << "cut at " << cut;
  struct Case {
    const char* name;
    size_t at;
    std::vector<uint8_t> bytes;
  };
  // Position 22 is the low byte of the offset of 'B': 33 plus its 6 bytes passes the font's 36.
  // Position 17 is that of 'A', moved to 16 where the character table begins. Position 11 is the
  // top byte of the height. A first character of 65535 with a count of 2 would make the last one
  // 65536.
  const Case cases[] = {
      {"wrong tag", 3, {'2'}},
      {"glyph past the end", 22, {33}},
      {"glyph over the character table", 17, {16}},
      {"zero height", 8, {0}},
      {"absurd height", 11, {0x40}},
      {"characters past 65535", 4, {0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + long(c.at));
    EXPECT_FALSE(FontValid(bad.data(), bad.size())) << c.name;
  }
}

// --- Pictures ---------------------------------------------------------------------

void PutBe32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}
void Chunk(Bytes& b, const char* id, const Bytes& data) {
  b.insert(b.end(), id, id + 4);
  // The stored length leaves out the padding byte, so a reader has to round odd lengths up to find
  // the next chunk.
  PutBe32(b, uint32_t(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  if (data.size() & 1) b.push_back(0);
}

struct LbmDef {
  const char* type = "PBM ";
  uint16_t width = 4, height = 2;
  uint8_t compression = 0;
  Bytes colours = {10, 20, 30, 40, 50, 60};
  Bytes before;  // chunks between the colour map and the body
  bool hasBody = true;
  Bytes body;

  // These return changed copies, so calls can be chained from the defaults and a definition can be
  // reused without one case affecting another.
  LbmDef Type(const char* t) const { LbmDef s = *this; s.type = t; return s; }
  LbmDef Width(uint16_t w) const { LbmDef s = *this; s.width = w; return s; }
  LbmDef Height(uint16_t h) const { LbmDef s = *this; s.height = h; return s; }
  LbmDef Packed() const { LbmDef s = *this; s.compression = 1; return s; }
  LbmDef Colours(Bytes c) const { LbmDef s = *this; s.colours = std::move(c); return s; }
  LbmDef Before(Bytes b) const { LbmDef s = *this; s.before = std::move(b); return s; }
  LbmDef NoBody() const { LbmDef s = *this; s.hasBody = false; return s; }
  LbmDef Body(Bytes b) const { LbmDef s = *this; s.body = std::move(b); return s; }
};

Bytes Lbm(const LbmDef& s) {
  Bytes b = {'F', 'O', 'R', 'M', 0, 0, 0, 0};
  b.insert(b.end(), s.type, s.type + 4);
  Bytes bmhd = {uint8_t(s.width >> 8), uint8_t(s.width), uint8_t(s.height >> 8), uint8_t(s.height), 0, 0, 0, 0,
                8, 0, s.compression, 0, 0, 0, 1, 1, 0, 0, 0, 0};
  Chunk(b, "BMHD", bmhd);
  Chunk(b, "CMAP", s.colours);
  b.insert(b.end(), s.before.begin(), s.before.end());
  if (s.hasBody) Chunk(b, "BODY", s.body);
  // The form's length leaves out its own id and length field, 8 bytes, and is known only once the
  // chunks are in place.
  const uint32_t form = uint32_t(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(form >> (24 - 8 * i));
  return b;
}

Picture DrawLbm(const Bytes& lbm, int w, int h) {
  // 42 shows as '#', so areas the picture doesn't reach can be told from pixels drawn as 0.
  Canvas canvas(w, h, 42);
  PaneRec pane = canvas.Whole();
  DrawPicture(&pane, lbm.data());
  return canvas.Show();
}

TEST(GfxPictures, ChunkyAndPlanarBodies) {
  Bytes odd;
  Chunk(odd, "ANNO", {'x', 'y', 'z'});  // odd size, padded
  struct Case {
    const char* name;
    LbmDef def;
    Picture expected;
  };
  // In the planar case the first plane's 0xA0 sets bit 0 of pixels 0 and 2, and the second plane's
  // 0x60 sets bit 1 of pixels 1 and 2, which gives 1, 2, 3. The eighth plane's 0x01 sets bit 7 of
  // the last pixel, 128. Without a body the picture's area is cleared to 0, not left as it was.
  const Case cases[] = {
      {"chunky", LbmDef().Body({1, 2, 3, 4, 5, 6, 7, 8}), {"1234##", "5678##", "######"}},
      {"chunky after an odd chunk", LbmDef().Before(odd).Body({1, 2, 3, 4, 5, 6, 7, 8}),
       {"1234##", "5678##", "######"}},
      {"no body", LbmDef().NoBody(), {"....##", "....##", "######"}},
      // Width 8: each plane row is one byte and its padding to 16 bits.
      // Pixels 1 2 3 0 0 0 0 128, then all 255.
      {"planar",
       LbmDef().Type("ILBM").Width(8).Body({0xA0, 0, 0x60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0,
                                            255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0}),
       {"123....#", "########", "########"}},
      // Width 4: pixels 1 2 4 8 in planes 0 to 3 of the first row.
      {"planar, 4 wide",
       LbmDef().Type("ILBM").Body({0x80, 0, 0x40, 0, 0x20, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
       {"1248##", "....##", "######"}},
  };
  for (const Case& c : cases) {
    Bytes lbm = Lbm(c.def);
    ASSERT_TRUE(PictureValid(lbm.data(), lbm.size())) << c.name;
    EXPECT_EQ(PictureWidth(lbm.data()), c.def.width);
    EXPECT_EQ(PictureHeight(lbm.data()), 2);
    // The canvas is as wide as the expected rows and 3 high, one row more than the picture, so the
    // row below must stay untouched.
    EXPECT_EQ(DrawLbm(lbm, int(c.expected[0].size()), 3), c.expected) << c.name;
  }
}

TEST(GfxPictures, ByteRun1Bodies) {
  struct Case {
    const char* name;
    Bytes body;
    Picture expected;  // 4 x 2; '#' is 255 here
  };
  // A code from 0 to 127 copies the next code + 1 bytes, a negative one repeats the next byte 1 -
  // code times: 0xFD is -3, four copies. A body that simply stops leaves the remaining pixels 0.
  // One that breaks off inside a literal, or whose repeats overrun, as 7 + 3 do for 8 pixels,
  // gives a picture filled with 255. Extra data after the last pixel does no harm.
  const Case cases[] = {
      {"literal and repeat", {3, 1, 2, 3, 4, 0xFD, 9}, {"1234", "9999"}},
      {"-128 does nothing", {0x80, 3, 1, 2, 3, 4, 0x80, 0xFD, 9}, {"1234", "9999"}},
      {"body ends early", {0xFD, 7}, {"7777", "...."}},
      {"last byte is not acted on", {0xFD, 7, 0xFD}, {"7777", "...."}},
      {"data past a full picture is ignored", {0xF9, 5, 3, 1}, {"5555", "5555"}},
      {"literal cut by the end of the body", {3, 1, 2}, {"####", "####"}},
      {"repeat past the end of the picture", {0xFA, 5, 0xFE, 6}, {"####", "####"}},
  };
  for (const Case& c : cases) {
    Bytes lbm = Lbm(LbmDef().Packed().Body(c.body));
    ASSERT_TRUE(PictureValid(lbm.data(), lbm.size())) << c.name;
    Canvas canvas(4, 2);
    PaneRec pane = canvas.Whole();
    DrawPicture(&pane, lbm.data());
    EXPECT_EQ(canvas.Show(), c.expected) << c.name;
    // '#' stands for many colours, so the bytes are compared as well to make sure they are 255.
    if (c.expected[0] == "####") {
      EXPECT_EQ(canvas.px, Bytes(8, 255)) << c.name;
    }
  }
}

// Plane rows of an interleaved picture are padded to a whole 16-bit word;
// chunky rows are exactly the width.
TEST(GfxPictures, RowsOfEveryWidth) {
  for (const char* type : {"ILBM", "PBM "})
    for (int width : kPictureTestWidths)
      for (bool packed : {false, true}) {
        SCOPED_TRACE(testing::Message() << type << " " << width << " wide" << (packed ? ", packed" : ""));
        const int height = 3;
        const Bytes pixels = PatternPixels(width, height);
        // The first letter is enough to tell the two types apart. The planar body is built from
        // the same pixels, so both types must draw the same picture.
        Bytes body = type[0] == 'I' ? PlanarBody(pixels, width, height) : pixels;
        LbmDef def = LbmDef().Type(type).Width(uint16_t(width)).Height(height);
        // Packing works on the finished body, after the plane rows have been padded.
        if (packed) def = def.Packed(), body = PackByteRun1(body);
        const Bytes lbm = Lbm(def.Body(body));
        ASSERT_TRUE(PictureValid(lbm.data(), lbm.size()));
        Canvas canvas(width, height);
        PaneRec pane = canvas.Whole();
        DrawPicture(&pane, lbm.data());
        EXPECT_EQ(canvas.px, pixels);
      }
}

// A few hundred bytes may declare 4096 x 4096 pixels: a body that cannot
// fill its picture (raw bytes one for one, ByteRun1 at most 128 for every
// two) is refused.
TEST(GfxPictures, BodiesThatCannotFillThePictureAreRefused) {
  struct Case {
    const char* name;
    LbmDef def;
    bool valid;
  };
  // Two packed bytes yield at most 128 pixels: 0x81 is -127, which repeats 128 times, so width 128
  // passes and 129 fails. A planar row 8 wide needs 8 planes of 2 bytes, 16 in all, though half of
  // them are padding. A missing body is not a short one and stays valid at any size tried here.
  const Case cases[] = {
      {"4096 x 4096 from four bytes", LbmDef().Type("ILBM").Width(4096).Height(4096).Packed().Body({0x81, 0, 0x81, 0}),
       false},
      {"packed, short of the bound", LbmDef().Width(129).Height(1).Packed().Body({0x81, 7}), false},
      {"packed, at the bound", LbmDef().Width(128).Height(1).Packed().Body({0x81, 7}), true},
      {"raw, one byte short", LbmDef().Body({1, 2, 3, 4, 5, 6, 7}), false},
      {"raw planar, padding missing", LbmDef().Type("ILBM").Width(8).Height(1).Body(Bytes(8, 0)), false},
      {"raw planar, whole", LbmDef().Type("ILBM").Width(8).Height(1).Body(Bytes(16, 0)), true},
      {"no body at all", LbmDef().Width(4096).Height(4096).NoBody(), true},
  };
  for (const Case& c : cases) {
    const Bytes lbm = Lbm(c.def);
    EXPECT_EQ(PictureValid(lbm.data(), lbm.size()), c.valid) << c.name;
  }
}

TEST(GfxPictures, DrawnAtThePaneCornerAndClipped) {
  Bytes lbm = Lbm(LbmDef().Body({1, 2, 3, 4, 5, 6, 7, 8}));
  Canvas canvas(5, 3);
  // The pane is 3 x 1 and DrawPicture takes no position, so the first three pixels of the top row
  // remain.
  PaneRec pane = canvas.Pane(2, 1, 4, 1);
  DrawPicture(&pane, lbm.data());
  EXPECT_EQ(canvas.Show(), (Picture{".....", "..123", "....."}));
}

TEST(GfxPictures, ColourMap) {
  struct Case {
    Bytes colours;
    size_t copied;
  };
  // Only whole colours of three bytes are taken: four bytes yield one colour and the fourth is
  // dropped.
  const Case cases[] = {{{10, 20, 30, 40, 50, 60}, 6}, {{10, 20, 30, 40}, 3}, {Bytes(768, 7), 768}, {{}, 0}};
  for (const Case& c : cases) {
    Bytes lbm = Lbm(LbmDef().Colours(c.colours).Body(Bytes(8, 0)));
    ASSERT_TRUE(PictureValid(lbm.data(), lbm.size()));
    uint8_t palette[768];
    // Filled with 99 beforehand to show that entries the colour map doesn't supply are set to 0
    // and not left alone.
    std::memset(palette, 99, sizeof palette);
    PaletteFromPicture(lbm.data(), palette);
    Bytes expected(768, 0);
    std::copy(c.colours.begin(), c.colours.begin() + long(c.copied), expected.begin());
    EXPECT_EQ(Bytes(palette, palette + 768), expected) << c.colours.size();
  }
}

TEST(GfxPictures, ValidatorRejectsTruncatedAndInconsistentFiles) {
  Bytes odd;
  Chunk(odd, "ANNO", {'x'});
  const Bytes good = Lbm(LbmDef().Before(odd).Body(Bytes(8, 1)));  // CMAP data 48..53, ANNO 54..63, BODY 64..79
  ASSERT_TRUE(PictureValid(good.data(), good.size()));
  // The cuts fall in the header, the colour map, the odd chunk and the body, so each stage of the
  // walk through the chunks meets an early end.
  for (size_t cut : {size_t(0), size_t(12), size_t(47), size_t(50), size_t(60), size_t(70), good.size() - 1})
    EXPECT_FALSE(PictureValid(Cut(good, cut).data(), cut)) << "cut at " << cut;
  struct Case {
    const char* name;
    size_t at;
    std::vector<uint8_t> bytes;
  };
  // Position 28 is the plane count and 30 the compression. The colour map length 0x0303 is 771
  // bytes, 257 colours. Positions 58 and 68 are the lengths of the odd chunk and the body; the
  // body holds 8 bytes and ends the form, so a length of 9 is already too much.
  const Case cases[] = {
      {"not a FORM", 0, {'F', 'O', 'R', 'N'}},
      {"form larger than the file", 4, {0, 0, 1, 0}},
      {"no BMHD", 12, {'B', 'M', 'H', 'X'}},
      {"seven planes", 28, {7}},
      {"unknown compression", 30, {2}},
      {"no CMAP", 40, {'C', 'M', 'A', 'Q'}},
      {"colour map over 256 colours", 44, {0, 0, 3, 3}},
      {"colour map past the form", 44, {0, 0, 0, 200}},
      {"chunk past the form", 58, {0, 0, 0, 99}},
      {"body past the form", 68, {0, 0, 0, 9}},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + long(c.at));
    EXPECT_FALSE(PictureValid(bad.data(), bad.size())) << c.name;
  }
}

// --- Palette ----------------------------------------------------------------------

TEST(GfxPalette, EntriesAndTheChangedFlag) {
  const uint8_t red[3] = {200, 0, 0}, blue[3] = {0, 0, 200};
  // The palette may hold anything from earlier calls, so entry 17 is given a known colour and the
  // flag is cleared before the steps begin.
  SetPaletteEntry(17, red, 0);
  MarkPalettePresented();
  struct Step {
    const char* name;
    int index;
    const uint8_t* rgb;
    bool changed;
  };
  // The order matters: the first step repeats the colour set above, and the second replaces it.
  // Setting an equal colour or an index outside 0 to 255 must not raise the flag.
  const Step steps[] = {
      {"same value again", 17, red, false},
      {"new value", 17, blue, true},
      {"index past the palette", 256, red, false},
      {"negative index", -1, red, false},
      {"last entry", 255, red, true},
  };
  for (const Step& s : steps) {
    SetPaletteEntry(s.index, s.rgb, 0);
    EXPECT_EQ(PaletteChangedSincePresent(), s.changed) << s.name;
    // Clears the flag so that the next step sees its own effect alone.
    MarkPalettePresented();
  }
  // Entries are three bytes apart. Entry 17 must still be blue after the two refused indices,
  // which carried red.
  EXPECT_EQ(0, std::memcmp(CurrentPalette() + 17 * 3, blue, 3));
  EXPECT_EQ(0, std::memcmp(CurrentPalette() + 255 * 3, red, 3));
}

}  // namespace
