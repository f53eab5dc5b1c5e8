/*
 * Runs ShowTextFile on a text file written to a temporary game folder and checks the lines it
 * prints, the position it returns for the next page and the pixels it leaves. The tests share
 * ViewerFixture, whose text hook appends printed lines to gPrinted. Show empties that list, makes
 * a caller's pane current, calls the viewer and checks that the pane is current again and the pool
 * is empty. In the layout table one row's returned position is the next row's start, as when pages
 * are turned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "../support/tiny_font.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

namespace {

constexpr int kInk = 77;
constexpr int kX0 = 10, kY0 = 10;
constexpr int kLinePitch = kTinyFontHeight + 1;
constexpr int kCallerPane = kPaneMessage;
// The tests write the file under lower-case names with forward slashes, so this spelling is found
// only if the viewer's file lookup bridges case, backslashes and the leading separator.
const char* const kPagePath = "\\Game Data\\Text\\PAGE.TXT";  // written as game data/text/page.txt

struct Printed {
  int x, y;
  std::string text;
};
// At namespace scope because the hook is a lambda without captures and cannot reach fixture
// members.
std::vector<Printed> gPrinted;

// A small screen, the tiny font, an empty pool and a fresh game folder; every
// line the viewer prints is recorded through the text hook.
struct ViewerFixture : ::testing::Test {
  TempGameFolder folder;
  std::vector<uint8_t> font = MakeTinyFont();
  // Copied when the fixture is constructed, before SetUp overwrites gScreen, so TearDown can put
  // the earlier size back.
  ScreenSizeRec savedScreen = gScreen;

  void SetUp() override {
    ASSERT_TRUE(PoolInit(2u << 20));
    gScreen.width = 160;
    gScreen.height = 90;
    CreateScreenSurfaces();
    TextState = TextStateRec{};
    TextState.font = font.data();
    TextColours[0][9] = kInk;
    TextState.hook = [](const PaneRec*, int x, int y, const uint8_t*, const char* text) {
      // Building a std::string from a null pointer is undefined, so a null text is recorded as a
      // visible word instead.
      gPrinted.push_back({x, y, text ? text : "(null)"});
    };
  }
  void TearDown() override {
    // TextState.font points into the font vector, which is destroyed after TearDown, so the
    // pointer is dropped first.
    TextState = TextStateRec{};
    FreeScreenSurfaces();
    PoolRelease();
    gScreen = savedScreen;
  }
  // Shows the page in a box boxWidth wide with room for `lines` lines.
  int32_t Show(int boxWidth, int lines, int32_t start, bool update = false) {
    gPrinted.clear();
    SetCurrentPane(kCallerPane);
    // The right edge is inclusive: a box 21 wide from x 10 ends at x 30. The 5 extra rows keep the
    // last line from depending on an exact fit.
    int32_t next = ShowTextFile(kPagePath, kX0, kY0, kX0 + boxWidth - 1, kY0 + kLinePitch * lines + 5, update, start);
    EXPECT_EQ(TextState.pane, kCallerPane);
    EXPECT_EQ(PoolUsedTotal(), 0) << "the file's memory is given back";
    return next;
  }
};

TEST_F(ViewerFixture, LaysOutPages) {
  struct Case {
    const char* name;
    std::string text;
    int boxWidth, lines;
    int32_t start;
    // For "a..b...c" the first dot is shown, the second follows a shown dot and becomes a space;
    // after b the same happens again, and the third dot follows that space, so it is shown: "a. b.
    // .c".
    std::vector<std::string> shown;
    // A byte offset into the file. In "aaa bbb\r\nccc ddd" the two words end at offset 6, the line
    // end takes 7 and 8, and the next page starts at 9.
    int32_t next;
  } cases[] = {
      {"\"*\" ends a line", "a*b", 50, 3, 0, {"a", "b"}, kTextFileEnd},
      {"\"**\" gives an empty line", "a**b", 50, 3, 0, {"a", "", "b"}, kTextFileEnd},
      {"\"*\" ends a line in a box wider than 999", "a*b", 1200, 3, 0, {"a", "b"}, kTextFileEnd},
      {"\"_\" is a space that does not separate words", "xx one_two", 25, 3, 0, {"xx ", "one two"}, kTextFileEnd},
      {"leading spaces and file line ends neither indent nor open lines", "\r\n   \n  ab  \r\n cd\r\n", 100, 3, 0,
       {"ab cd "}, kTextFileEnd},
      {"a \".\" after a shown \".\" is a space", "a..b...c", 100, 1, 0, {"a. b. .c"}, kTextFileEnd},
      {"a word that does not fit opens the next line; a full box gives its position", "aaa bbb\r\nccc ddd", 15, 2,
       0, {"aaa ", "bbb "}, 9},
      {"the next page goes on from there", "aaa bbb\r\nccc ddd", 15, 2, 9, {"ccc ", "ddd"}, kTextFileEnd},
      {"the position skips the separators before the next word", "aaa \r\n bbb", 10, 1, 0, {"aaa "}, 7},
      {"only separators left: the end", "aaa \r\n ", 10, 1, 0, {"aaa "}, kTextFileEnd},
      {"the last word of the file stays on its line", "aaa bbb", 21, 1, 0, {"aaa bbb"}, kTextFileEnd},
      {"a first word too wide for the box keeps its line", "abcdefgh", 10, 3, 0, {"abcd", "efgh"}, kTextFileEnd},
      {"the file's text is never a format", "100%s%n%d", 200, 1, 0, {"100%s%n%d"}, kTextFileEnd},
      {"a start at the end prints nothing", "abc", 50, 3, 3, {}, kTextFileEnd},
      {"a start beyond the end prints nothing", "abc", 50, 3, 100, {}, kTextFileEnd},
      {"a negative start is the beginning", "abc", 50, 3, -5, {"abc"}, kTextFileEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("game data/text/page.txt", c.text);
    EXPECT_EQ(Show(c.boxWidth, c.lines, c.start), c.next);
    // A wrong count stops the test here, because the loop below indexes gPrinted by the expected
    // lines.
    ASSERT_EQ(gPrinted.size(), c.shown.size());
    for (size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(gPrinted[i].text, c.shown[i]) << "line " << i;
      // Centred in the pane, one line pitch apart from its top.
      EXPECT_EQ(gPrinted[i].x, (1 + c.boxWidth - 1 - TextWidth(c.shown[i].c_str())) / 2) << "line " << i;
      // The hook gets pane coordinates, so the first line is at 0 and not at kY0.
      EXPECT_EQ(gPrinted[i].y, static_cast<int>(i) * kLinePitch) << "line " << i;
    }
  }
}

TEST_F(ViewerFixture, DrawsInTheBoxAndUpdatesTheScreen) {
  folder.Write("game data/text/page.txt", "ab");
  EXPECT_EQ(Show(21, 1, 0, true), kTextFileEnd);
  const PaneRec* box = PaneTable[kPanePictureBox].pane;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x0, kX0);
  EXPECT_EQ(box->y0, kY0);
  EXPECT_EQ(box->x1, kX0 + 20);
  // "ab" is 6 wide, centred at x 7 of the box; row 1 of the font is empty.
  for (const Surface* s : {BackBuffer, DisplaySurface}) {
    auto at = [s](int x, int y) { return s->pixels[y * s->width + x]; };
    EXPECT_EQ(at(kX0 + 7, kY0), kInk);
    // The last column of "ab": it starts at 7 and is 6 wide, so it ends at 12, and 6 and 13 on
    // either side must stay blank.
    EXPECT_EQ(at(kX0 + 12, kY0 + 4), kInk);
    EXPECT_EQ(at(kX0 + 6, kY0), 0);
    EXPECT_EQ(at(kX0 + 13, kY0), 0);
    EXPECT_EQ(at(kX0 + 7, kY0 + 1), 0);
  }
}

TEST_F(ViewerFixture, FilesThatCannotBeReadDrawNothing) {
  const PaneSlotRec before = PaneTable[kPanePictureBox];
  folder.Write("game data/text/empty.txt", "");
  for (const char* path : {"game data/text/missing.txt", "game data/text/empty.txt", "../outside.txt"}) {
    SCOPED_TRACE(path);
    gPrinted.clear();
    SetCurrentPane(kCallerPane);
    EXPECT_EQ(ShowTextFile(path, kX0, kY0, 100, 80, true, 0), -1);
    EXPECT_EQ(TextState.pane, kCallerPane);
    EXPECT_TRUE(gPrinted.empty());
    EXPECT_EQ(PaneTable[kPanePictureBox].pane, before.pane);  // the box is not even made
    EXPECT_EQ(PoolUsedTotal(), 0);
  }
}

TEST_F(ViewerFixture, LongLinesAndLongFilesAreCut) {
  // A box far wider than the text: the line buffer is what ends each line,
  // and the word it cuts into opens the next line.
  std::string words;
  for (int i = 0; i < 1500; ++i) words += "ab ";
  folder.Write("game data/text/page.txt", words);
  EXPECT_EQ(Show(100000, 3, 0), kTextFileEnd);
  ASSERT_EQ(gPrinted.size(), 2u);
  // The words make 1500 * 3 = 4500 characters. The first line keeps 999 whole "ab " groups, 2997
  // characters, and the other 501 groups make the 1503 of the second.
  EXPECT_EQ(gPrinted[0].text.size(), 2997u);
  EXPECT_EQ(gPrinted[1].text.size(), 1503u);
  EXPECT_EQ(gPrinted[0].text + gPrinted[1].text, words);

  // Only the first kTextFileLimit bytes of a file are read.
  folder.Write("game data/text/page.txt", std::string(kTextFileLimit - 2, ' ') + "abZZZZ");
  // The spaces fill all but two bytes of the limit, so "ab" is the last text read and the Z's fall
  // beyond it.
  EXPECT_EQ(Show(100, 3, 0), kTextFileEnd);
  ASSERT_EQ(gPrinted.size(), 1u);
  EXPECT_EQ(gPrinted[0].text, "ab");
  EXPECT_EQ(Show(100, 3, kTextFileLimit), kTextFileEnd);
  EXPECT_TRUE(gPrinted.empty());
}

}  // namespace
