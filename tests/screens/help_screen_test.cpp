// The text readers' paging, and the help screen driven headless over a text
// of several pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "platform/image_file.h"
#include "platform/window.h"
#include "screens/help_screen.h"
#include "shell/menus.h"
#include "shell/text_viewer.h"

namespace {

namespace fs = std::filesystem;

TEST(TextPager, MoreBackAndBeginning) {
  TextPagerRec p;
  p.next = 400;
  EXPECT_TRUE(PagerOffersMore(p));
  EXPECT_FALSE(PagerOffersBack(p));
  EXPECT_FALSE(PagerCommand(&p, kTextPagePrevious));
  // Three pages forward...
  for (int32_t next : {800, 1200, kTextFileEnd}) {
    ASSERT_TRUE(PagerCommand(&p, kTextPageMore));
    p.next = next;
  }
  EXPECT_EQ(p.start, 1200);
  EXPECT_FALSE(PagerOffersMore(p)) << "the end of the file";
  EXPECT_FALSE(PagerCommand(&p, kTextPageMore));
  // ...and three back to the first.
  for (int32_t start : {800, 400, 0}) {
    ASSERT_TRUE(PagerCommand(&p, kTextPagePrevious));
    EXPECT_EQ(p.start, start);
  }
  EXPECT_EQ(p.depth, 0);
  // BEGINNING from any page.
  p.next = 400;
  PagerCommand(&p, kTextPageMore);
  p.next = 800;
  PagerCommand(&p, kTextPageMore);
  ASSERT_TRUE(PagerCommand(&p, kTextPageBeginning));
  EXPECT_EQ(p.start, 0);
  EXPECT_EQ(p.depth, 0);
  // A file that cannot be read offers nothing.
  TextPagerRec missing;
  missing.next = -1;
  EXPECT_FALSE(PagerOffersMore(missing));
}

// The stack of earlier pages is bounded: a full stack offers no MORE
// instead of writing past it.
TEST(TextPager, FullStackOffersNoMore) {
  static TextPagerRec p;
  p = TextPagerRec{};
  for (int i = 0; i < kTextPageStackSize; ++i) {
    p.next = p.start + 10;
    ASSERT_TRUE(PagerCommand(&p, kTextPageMore)) << i;
  }
  p.next = p.start + 10;
  EXPECT_FALSE(PagerOffersMore(p));
  EXPECT_FALSE(PagerCommand(&p, kTextPageMore));
  EXPECT_EQ(p.depth, kTextPageStackSize);
  EXPECT_TRUE(PagerCommand(&p, kTextPagePrevious));
  EXPECT_EQ(p.start, (kTextPageStackSize - 1) * 10);
}

// A click and the screen at rest after it.
std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nawait idle\n"; }

class HelpHeadless : public ::testing::Test {
 protected:
  std::vector<uint32_t> Shot(const char* name) {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    EXPECT_TRUE(ReadPngRgba((out / name).string(), &w, &h, &px)) << name;
    return px;
  }
  // The script starts once the screen is up and at rest, on the virtual
  // clock.
  void Run(const std::string& script, int16_t topic) {
    fs::create_directories(out);
    const fs::path path = game_.folder() / "script.txt";
    std::ofstream(path) << "await idle\n" << script;
    setenv("VARN_SCRIPT", path.c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(game_.Start("help", true));
    UseVirtualClock(true);
    // A text of many short paragraphs, several pages long.
    std::string text;
    for (int i = 1; i <= 90; ++i) text += "Paragraph " + std::to_string(i) + " of the long help text.**";
    std::ofstream(game_.folder() / "game data/text/help002.txt") << text;
    InputState = InputStateRec{};
    ResetInput();
    HelpScreen(topic);
  }
  void TearDown() override {
    UseVirtualClock(false);
    unsetenv("VARN_SCRIPT");
  }
  // Of the screen at rest: each command before it waits for that.
  std::string Snap(const char* name) { return "snapshot " + (out / name).string() + "\n"; }
  const fs::path out = fs::path(VARN_BINARY_DIR) / "help-check";
  HeadlessGame game_;
};

constexpr int kMoreX = 315 + 60, kPreviousX = 185 + 60, kButtonY = 431;

// Three pages forward and three back give the first page again; Esc does
// nothing; a topic button shows its topic from the start; EXIT leaves.
TEST_F(HelpHeadless, PagesForwardAndBackAndSwitchesTopic) {
  std::string s = Snap("page1.png") + "key Esc\nawait idle\n";
  for (int i = 0; i < 3; ++i) s += Click(kMoreX, kButtonY);
  s += Snap("page4.png");
  for (int i = 0; i < 3; ++i) s += Click(kPreviousX, kButtonY);
  s += Snap("back.png") + Click(515, 246) + Snap("pbem.png") + "click 515 431\n";  // EXIT
  ASSERT_NO_FATAL_FAILURE(Run(s, 2));
  const auto first = Shot("page1.png"), fourth = Shot("page4.png"), back = Shot("back.png"), pbem = Shot("pbem.png");
  EXPECT_NE(first, fourth);
  EXPECT_EQ(first, back);
  EXPECT_NE(first, pbem);
}

}  // namespace
