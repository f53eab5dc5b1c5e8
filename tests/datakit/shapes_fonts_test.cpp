// The fonts, interface shapes and name files of the starter folder, read back
// through the graphics library the way the game loads them, and the writers
// that make them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "datakit/canvas.h"
#include "datakit/font_writer.h"
#include "datakit/leader_names.h"
#include "datakit/shape_writer.h"
#include "platform/gfx.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }
int Width(const void* shapes, int frame) { return static_cast<int>(ShapeFrameSize(shapes, frame) >> 16); }
int Height(const void* shapes, int frame) { return static_cast<int>(ShapeFrameSize(shapes, frame) & 0xFFFF); }

// The starter folder the build wrote with the data kit (writing one
// rasterises seven fonts and draws every picture, twenty seconds in the
// sanitiser build: each test here would pay it again in a process of its
// own). The checks of the writer itself write their own folder.
class StarterArt : public ::testing::Test {
 protected:
  static std::vector<uint8_t> File(const std::string& relative) { return ReadAll(fs::path(kStarter) / relative); }
  static bool Exists(const std::string& relative) { return fs::is_regular_file(fs::path(kStarter) / relative); }

  static constexpr const char* kStarter = VARN_STARTER_TEMPLATE;
};

// --- Interface shapes ----------------------------------------------------------

struct Button {
  int first;
  int states = 5;  // frames from first on that share its size
};

struct ShapeNeeds {
  const char* file;
  int minFrames;
  std::vector<Button> buttons;  // five-frame buttons (or fewer states)
  std::vector<int> singles;     // frames drawn on their own
};

const std::vector<ShapeNeeds>& InterfaceNeeds() {
  static const std::vector<ShapeNeeds> kNeeds = {
      {"mouse.shp", 1, {}, {0}},
      {"zumuz.shp", 1, {}, {}},
      {"menubut2.shp", 1, {}, {}},
      // The build icons are four frames apart; the fifth state of one is the
      // first of the next, so each of them must be a whole button too.
      {"pzbut.shp", 177, {{144}, {148}, {152}, {156}, {160}, {164}, {168}, {172}}, {}},
      // The preferences screen's EXIT starts at 6; its inert state would be
      // frame 10, the list row, but that button is never made inert.
      {"menubut1.shp",
       840,
       {{0}, {5}, {6, 4}, {10}, {20}, {25}, {30}, {40}, {455}, {460}, {465}, {470}, {770}, {810}, {815}, {835}},
       {45, 46}},
      // The map screens: the orders map, target and rally point screens, the
      // map generator and the air lists of the mission screen, their text
      // button and the backgrounds drawn alone.
      {"newbut.shp",
       925,
       {{20},  {200}, {210}, {235}, {240}, {275}, {280}, {290}, {300}, {305}, {440}, {445}, {455},
        {485}, {700}, {750}, {755}, {765}, {770}, {775}, {780}, {785}, {790}, {795}, {800}, {805},
        {810}, {815}, {825}, {830}, {835}, {840}, {845}, {850}, {860}, {875}, {900}, {905}, {910},
        {505}, {535}, {916}, {921}},
       {3, 5, 12}},
      {"menubut3.shp", 50, {{0}, {5}, {10}, {15}, {20}, {25}, {30}, {35}, {40}, {45}}, {}},
      {"actmenu.shp", 11, {}, {4, 5, 6, 7, 8, 9, 10}},
      {"Background.shp", 1, {}, {0}},
      // The start menu's title at 0; the standard buttons copied for the text
      // screens that make this set current.
      {"zuvopen.shp", 47, {{5}, {6, 4}, {10}, {20}, {25}, {30}, {40}}, {0, 45, 46}},
      // The set-up, battle and nation screens: battle types, toggles, the
      // captioned and small text buttons, the arrows and the player marks.
      {"battle.shp", 702, {{8}, {258}, {275}, {280}}, {0, 1, 2, 3, 4, 5, 6, 7, 289, 290}},
  };
  return kNeeds;
}

TEST_F(StarterArt, EveryInterfaceShapeFileValidatesAndHasTheFramesTheScreensDraw) {
  for (const ShapeNeeds& need : InterfaceNeeds()) {
    SCOPED_TRACE(need.file);
    const std::vector<uint8_t> t = File(std::string("game data/graphics/") + need.file);
    ASSERT_TRUE(ShapeTableValid(t.data(), t.size()));
    EXPECT_GE(ShapeFrameCount(t.data()), need.minFrames);
    for (const Button& b : need.buttons) {
      const int first = b.first;
      SCOPED_TRACE("button " + std::to_string(first));
      ASSERT_LT(first + 4, ShapeFrameCount(t.data()));
      EXPECT_GT(Width(t.data(), first), 0);
      EXPECT_GT(Height(t.data(), first), 0);
      // The button is sized by its first frame, so every state must match it.
      for (int s = 1; s < b.states; ++s)
        EXPECT_EQ(ShapeFrameSize(t.data(), first + s), ShapeFrameSize(t.data(), first)) << s;
      EXPECT_EQ(ShapeFrameOrigin(t.data(), first), 0u);
    }
    for (int frame : need.singles) {
      EXPECT_GT(Width(t.data(), frame), 0) << frame;
      EXPECT_GT(Height(t.data(), frame), 0) << frame;
    }
  }
}

// The data editor's reader stops short of a frame's last byte, so each frame
// carries one 0 after the 0 that ends its last row. A frame copied into a
// one-frame table by itself must therefore read exactly one byte short.
TEST_F(StarterArt, EveryFrameEndsWithTheExtraZero) {
  for (const ShapeNeeds& need : InterfaceNeeds()) {
    SCOPED_TRACE(need.file);
    const std::vector<uint8_t> t = File(std::string("game data/graphics/") + need.file);
    ASSERT_GE(t.size(), 8u);
    EXPECT_EQ(0, std::memcmp(t.data(), "1.10", 4));
    const int n = ShapeFrameCount(t.data());
    std::vector<uint32_t> offsets;
    for (int i = 0; i < n; ++i) {
      offsets.push_back(Le32(t.data() + 8 + 8 * i));
      EXPECT_EQ(Le32(t.data() + 12 + 8 * i), 0u) << i;
    }
    std::vector<uint32_t> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i) {
      const uint32_t begin = sorted[i], end = i + 1 < sorted.size() ? sorted[i + 1] : uint32_t(t.size());
      std::vector<uint8_t> one = {'1', '.', '1', '0', 1, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0};
      one.insert(one.end(), t.begin() + begin, t.begin() + end);
      ASSERT_TRUE(ShapeTableValid(one.data(), one.size())) << "frame at " << begin;
      EXPECT_EQ(ShapeTableSize(one.data()), one.size() - 1) << "frame at " << begin;
      EXPECT_EQ(one.back(), 0) << "frame at " << begin;
    }
  }
}

// A frame drawn through the library over a ground of one colour: the
// pixels of its rectangle.
std::vector<int> Drawn(const std::vector<uint8_t>& t, int frame, int ground) {
  const int w = Width(t.data(), frame), h = Height(t.data(), frame);
  std::vector<int> out;
  if (w == 0 || h == 0) return out;
  Surface* s = CreateSurface(w, h);
  PaneRec* p = CreatePane(s, 0, 0, w, h);
  FillPane(p, ground);
  DrawShape(p, t.data(), frame, int16_t(ShapeFrameOrigin(t.data(), frame) >> 16),
            int16_t(ShapeFrameOrigin(t.data(), frame) & 0xFFFF));
  out.assign(s->pixels, s->pixels + size_t(w) * h);
  DestroyPane(p);
  FreeSurface(s);
  return out;
}

// No art pixel may be the key colour 255, a button covers its whole
// rectangle, the backdrop tile leaves no hole, and every frame drawn on its
// own shows something. Over a ground of 0 no 255 may show; over a ground of
// 255, every 255 is a hole.
TEST_F(StarterArt, ArtAvoidsTheKeyColourAndButtonsAreSolid) {
  for (const ShapeNeeds& need : InterfaceNeeds()) {
    SCOPED_TRACE(need.file);
    const std::vector<uint8_t> t = File(std::string("game data/graphics/") + need.file);
    ASSERT_TRUE(ShapeTableValid(t.data(), t.size()));
    std::set<int> solid;
    for (const Button& b : need.buttons)
      for (int s = 0; s < b.states; ++s) solid.insert(b.first + s);
    if (need.file == std::string("Background.shp")) solid.insert(0);
    for (int f = 0; f < ShapeFrameCount(t.data()); ++f) {
      const std::vector<int> dark = Drawn(t, f, 0), keyed = Drawn(t, f, 255);
      ASSERT_EQ(std::count(dark.begin(), dark.end(), 255), 0) << "frame " << f << " uses colour 255";
      const auto holes = std::count(keyed.begin(), keyed.end(), 255);
      if (solid.count(f)) {
        EXPECT_EQ(holes, 0) << "frame " << f << " has holes";
      }
      if (std::count(need.singles.begin(), need.singles.end(), f)) {
        EXPECT_LT(holes, std::ssize(keyed)) << "frame " << f << " draws nothing";
      }
    }
  }
}

// Sizes the screens' layouts depend on.
TEST_F(StarterArt, SizesTheLayoutsRelyOn) {
  const std::vector<uint8_t> bg = File("game data/graphics/Background.shp");
  EXPECT_EQ(ShapeFrameSize(bg.data(), 0), (64u << 16) | 64u);

  const std::vector<uint8_t> m3 = File("game data/graphics/menubut3.shp");
  // The widths of frames 0 and 5 place the other air-zone arrows.
  for (int first : {20, 25, 30, 35, 40, 45}) {
    EXPECT_EQ(Width(m3.data(), first), Width(m3.data(), 0)) << first;
    EXPECT_EQ(Width(m3.data(), first), Width(m3.data(), 5)) << first;
  }
  // The zone buttons sit in three rows over the 80-pixel-high minimap.
  EXPECT_LE(Height(m3.data(), 0), 16);

  const std::vector<uint8_t> m1 = File("game data/graphics/menubut1.shp");
  const std::vector<uint8_t> font1 = File("game data/fonts/font1.dat");
  const std::vector<uint8_t> large = File("game data/fonts/qxfont1.dat");
  const std::vector<uint8_t> small = File("game data/fonts/qxfont4.dat");
  // Captioned faces hold the fonts written on them.
  for (int first : {0, 5}) EXPECT_GE(Height(m1.data(), first), FontHeight(large.data()) + 4) << first;
  for (int first : {10, 40}) EXPECT_GE(Height(m1.data(), first), FontHeight(font1.data()) + 4) << first;
  EXPECT_GE(Height(m1.data(), 20), FontHeight(small.data()) + 4);  // the roster's ID buttons
  int exitWidth = 0;
  for (const char* c = "PREVIOUS"; *c; ++c) exitWidth += GlyphWidth(font1.data(), *c);
  EXPECT_GE(Width(m1.data(), 5), exitWidth + 8);
  // List rows: the company screens' rows from x 35 end before their details
  // at 270.
  EXPECT_LE(35 + Width(m1.data(), 10), 270);

  // The title's copies of the standard buttons are the same buttons.
  const std::vector<uint8_t> title = File("game data/graphics/zuvopen.shp");
  for (int f = 5; f <= 46; ++f) EXPECT_EQ(ShapeFrameSize(title.data(), f), ShapeFrameSize(m1.data(), f)) << f;
  EXPECT_EQ(ShapeFrameSize(title.data(), 0), (640u << 16) | 480u);
  const std::vector<uint8_t> battle = File("game data/graphics/battle.shp");
  // The five click areas of the battle-type picture span 233..403 and
  // 268..298; the toggles' areas are 70 by 28.
  for (int type = 1; type <= 5; ++type) EXPECT_EQ(ShapeFrameSize(battle.data(), type), (171u << 16) | 31u) << type;
  for (int toggle : {6, 7}) EXPECT_EQ(ShapeFrameSize(battle.data(), toggle), (70u << 16) | 28u) << toggle;
  for (int mark : {289, 290}) EXPECT_EQ(Width(battle.data(), mark), 40) << mark;
  // The date and value arrows stand 12 apart side by side and 11 apart one
  // over the other.
  for (int arrow : {275, 280}) EXPECT_EQ(ShapeFrameSize(battle.data(), arrow), (12u << 16) | 11u) << arrow;
  int longest = 0;
  for (const char* caption : {"HUMAN DEPLOY", "ENCYCLOPAEDIA", "PBEM CAMPAIGN", "PREFERENCES"}) {
    int w = 0;
    for (const char* c = caption; *c; ++c) w += GlyphWidth(large.data(), *c);
    longest = std::max(longest, w);
  }
  EXPECT_GE(Width(battle.data(), 8), longest + 4);
}

// The closing screen picks one of a hundred quotes.
TEST_F(StarterArt, ClosingQuotes) {
  std::set<std::string> seen;
  for (int q = 1; q <= 100; ++q) {
    const std::vector<uint8_t> text = File("game data/text/endquote" + std::to_string(q) + ".txt");
    ASSERT_FALSE(text.empty()) << q;
    for (uint8_t c : text) EXPECT_TRUE(c >= 32 && c < 127) << q;
    seen.insert(std::string(text.begin(), text.end()));
  }
  EXPECT_EQ(seen.size(), 100u) << "a quote is repeated";
}

// --- Fonts ---------------------------------------------------------------------

struct FontNeeds {
  const char* file;
  int height;
};
constexpr FontNeeds kFontNeeds[] = {{"font1.dat", 8}, {"font2.dat", 7},   {"qxfont4.dat", 9}, {"qxfont6.dat", 9},
                                    {"qxfont1.dat", 13}, {"qxfont7.dat", 16}, {"qxfont8.dat", 12}};

// The rows of a glyph's cell that hold ink, drawn through the library.
struct Ink {
  int top = 1000, bottom = -1, count = 0;
  std::vector<int> pixels;
};
Ink InkOf(const std::vector<uint8_t>& font, int ch) {
  const int w = GlyphWidth(font.data(), ch), h = FontHeight(font.data());
  Ink ink;
  Surface* s = CreateSurface(std::max(w, 1), h);
  PaneRec* p = CreatePane(s, 0, 0, std::max(w, 1), h);
  FillPane(p, 0);
  DrawGlyph(p, 0, 0, font.data(), ch, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = ReadPixel(p, x, y);
      ink.pixels.push_back(v);
      if (v == 0) continue;
      ++ink.count;
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  DestroyPane(p);
  FreeSurface(s);
  return ink;
}

TEST_F(StarterArt, EveryFontValidatesWithTheHeightAndCharactersTheGameReads) {
  for (const FontNeeds& need : kFontNeeds) {
    SCOPED_TRACE(need.file);
    const std::vector<uint8_t> f = File(std::string("game data/fonts/") + need.file);
    ASSERT_TRUE(FontValid(f.data(), f.size()));
    EXPECT_EQ(Le32(f.data() + 8), uint32_t(need.height));  // read directly by the game
    EXPECT_EQ(Le32(f.data() + 12), 255u);
    const int w = GlyphWidth(f.data(), 'W');
    std::set<std::vector<int>> letters;
    for (int ch = 32; ch <= 127; ++ch) {
      ASSERT_GE(GlyphWidth(f.data(), ch), 1) << ch;
      const Ink ink = InkOf(f, ch);
      for (int v : ink.pixels) ASSERT_TRUE(v == 0 || v == 9) << ch << ": pixel " << v;
      if (ch == ' ') {
        EXPECT_EQ(ink.count, 0);
      } else {
        EXPECT_GT(ink.count, 0) << char(ch) << " has no ink";
      }
      if (std::isalnum(ch)) {
        EXPECT_LE(GlyphWidth(f.data(), ch), w) << char(ch) << " is wider than the W cell";
        letters.insert(ink.pixels);
      }
    }
    // Letters and digits are told apart (l and I, 0 and O may share a
    // picture at the smallest sizes, nothing more).
    EXPECT_GE(letters.size(), 58u);
    const Ink H = InkOf(f, 'H'), g = InkOf(f, 'g'), x = InkOf(f, 'x');
    EXPECT_GE(H.bottom - H.top + 1, need.height / 2) << "capitals too small to read";
    EXPECT_GT(g.bottom, H.bottom) << "descender lost";
    EXPECT_EQ(x.bottom, H.bottom) << "letters off the baseline";
    EXPECT_LT(x.bottom - x.top, H.bottom - H.top) << "no x-height";
  }
  EXPECT_EQ(File("game data/fonts/font1.dat")[12], 255);
}

// --- Leader names and ranks ----------------------------------------------------

std::vector<std::string> Lines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t b : bytes) {
    if (b == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(char(b));
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST_F(StarterArt, LeaderNamesAndRanksOfTheStarterNations) {
  for (int nation : {7, 11, 12, 30, 44}) {
    char names[64], ranks[64];
    std::snprintf(names, sizeof names, "game data/names/ldr%02d.dat", nation);
    std::snprintf(ranks, sizeof ranks, "game data/ranks/rnk%02d.dat", nation);
    SCOPED_TRACE(names);
    ASSERT_TRUE(Exists(names));
    ASSERT_TRUE(Exists(ranks));
    const std::vector<uint8_t> nameBytes = File(names), rankBytes = File(ranks);
    EXPECT_EQ(std::count(nameBytes.begin(), nameBytes.end(), '\r'), 0);
    EXPECT_EQ(std::count(rankBytes.begin(), rankBytes.end(), '\r'), 0);
    const std::vector<std::string> n = Lines(nameBytes);
    // The game draws from all hundred: a missing line leaves a leader nameless.
    EXPECT_EQ(n.size(), 100u);
    std::set<std::string> distinct;
    for (const std::string& s : n) {
      EXPECT_GE(s.size(), 2u) << s;
      EXPECT_LE(s.size(), 15u) << s;
      for (char c : s) EXPECT_TRUE(c >= 32 && c < 127) << s;
      distinct.insert(s);
    }
    EXPECT_EQ(distinct.size(), n.size()) << "a surname twice";
    const std::vector<std::string> r = Lines(rankBytes);
    ASSERT_EQ(r.size(), 11u);
    for (const std::string& s : r) {
      EXPECT_GE(s.size(), 1u);
      EXPECT_LE(s.size(), 8u) << s;
      // The game turns bytes outside 32..122 into 0 and so would cut the title.
      for (char c : s) EXPECT_TRUE(c >= 32 && c <= 122) << s;
    }
  }
}

// --- The writers on their own ------------------------------------------------

// Frames round-trip through the library: clear pixels stay as they were,
// every other pixel takes the canvas colour.
TEST(ShapeWriter, EncodesEveryKindOfRunTheLibraryDecodes) {
  struct Case {
    const char* what;
    Canvas pixels;
  };
  std::vector<Case> cases;
  {
    Canvas c(1, 1, 7);
    cases.push_back({"one pixel", c});
  }
  cases.push_back({"all clear", Canvas(5, 3)});
  {
    Canvas c(300, 2, 9);  // repeats longer than one control byte holds
    c.Plot(299, 1, Canvas::kClear);
    cases.push_back({"long repeat", c});
  }
  {
    Canvas c(290, 3);  // literals and skips past their limits
    for (int x = 0; x < 290; ++x) c.Plot(x, 0, 16 + x % 100);
    c.Plot(280, 1, 5);  // after a skip longer than 255
    c.Plot(0, 2, 4);
    c.Plot(1, 2, 4);
    c.Plot(3, 2, 6);
    cases.push_back({"literals and skips", c});
  }
  {
    Canvas c(6, 4, 3);
    c.FillRect(2, 1, 2, 2, Canvas::kClear);  // holes inside
    c.FillRect(4, 3, 2, 1, Canvas::kClear);  // trailing clear pixels
    c.Plot(5, 0, 0);                         // colour 0 is a colour, not a hole
    cases.push_back({"holes", c});
  }
  std::vector<ShapeFrame> frames;
  for (const Case& c : cases) frames.push_back({c.pixels, 0, 0});
  frames.push_back({Canvas(3, 2, 8), -2, 5});
  const std::vector<uint8_t> t = EncodeShapeTable(frames);
  ASSERT_TRUE(ShapeTableValid(t.data(), t.size()));
  ASSERT_EQ(ShapeFrameCount(t.data()), int(frames.size()));
  EXPECT_EQ(ShapeTableSize(t.data()), t.size() - 1);  // the extra 0 of the last frame
  EXPECT_EQ(ShapeFrameOrigin(t.data(), int(cases.size())), (uint32_t(uint16_t(-2)) << 16) | 5u);

  Surface* s = CreateSurface(320, 8);
  PaneRec* p = CreatePane(s, 0, 0, 320, 8);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const Canvas& c = cases[i].pixels;
    EXPECT_EQ(ShapeFrameSize(t.data(), int(i)), (uint32_t(c.width()) << 16) | uint32_t(c.height()));
    FillPane(p, 255);
    DrawShape(p, t.data(), int(i), 0, 0);
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        const int want = c.At(x, y) == Canvas::kClear ? 255 : c.At(x, y);
        ASSERT_EQ(ReadPixel(p, x, y), want) << x << "," << y;
      }
  }
  DestroyPane(p);
  FreeSurface(s);
}

TEST(FontWriter, EncodesTheLayoutTheLibraryReads) {
  std::vector<FontGlyph> glyphs(3);
  glyphs[0] = {2, {9, 0, 0, 9, 9, 9}};
  glyphs[1] = {1, {9, 0, 9}};
  glyphs[2] = {3, {0, 9, 0, 9, 0, 9, 0, 9, 0}};
  const std::vector<uint8_t> f = EncodeFont('A', 3, 255, glyphs);
  ASSERT_TRUE(FontValid(f.data(), f.size()));
  EXPECT_EQ(f.size(), 16u + 3 * 5 + 6 + 3 + 9);
  EXPECT_EQ(FontHeight(f.data()), 3);
  EXPECT_EQ(Le32(f.data() + 12), 255u);
  EXPECT_EQ(GlyphWidth(f.data(), 'A'), 2);
  EXPECT_EQ(GlyphWidth(f.data(), 'C'), 3);
  EXPECT_EQ(GlyphWidth(f.data(), 'D'), 0);
  Surface* s = CreateSurface(4, 3);
  PaneRec* p = CreatePane(s, 0, 0, 4, 3);
  FillPane(p, 1);
  DrawGlyph(p, 1, 0, f.data(), 'C', nullptr);
  const int want[3][4] = {{1, 1, 9, 1}, {1, 9, 1, 9}, {1, 1, 9, 1}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ReadPixel(p, x, y), want[y][x]) << x << "," << y;
  DestroyPane(p);
  FreeSurface(s);
}

TEST(FontWriter, AMissingTypefaceIsReportedNotRasterised) {
  EXPECT_EQ(FindSystemFont("NoSuchTypeface-Varn.ttf"), "");
  std::vector<FontGlyph> glyphs;
  std::string error;
  EXPECT_FALSE(RasteriseFont("/nonexistent/NoSuchTypeface.ttf", 10, &glyphs, &error));
  EXPECT_NE(error.find("NoSuchTypeface"), std::string::npos) << error;
}

TEST(LeaderNameTables, FitTheFieldsTheGameKeeps) {
  for (const NationNames& n : StarterNationNames()) {
    EXPECT_LE(n.surnames.size(), size_t(kMaxLeaderNames)) << n.nation;
    for (const char* s : n.surnames) EXPECT_LE(std::strlen(s), size_t(kLeaderNameLength)) << s;
    for (const char* r : n.ranks) {
      ASSERT_NE(r, nullptr) << n.nation;
      EXPECT_LE(std::strlen(r), size_t(kRankLength)) << r;
    }
  }
  EXPECT_EQ(EncodeLines({"Ab", "C"}), (std::vector<uint8_t>{'A', 'b', '\n', 'C', '\n'}));
}

}  // namespace
