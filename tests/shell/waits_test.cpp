/*
 * Checks the help texts, the info line that shows them and the waits that keep input and menus up
 * to date. Help texts are stored by id, PollMenus finds the item under the mouse, and ShowInfoLine
 * prints the text whose id matches that item. The wait tests post window messages, which reach
 * InputState through MainWindowProc once a wait services them. All of this lives in globals, so
 * the fixtures reset them before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../support/tiny_font.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

constexpr int kMenuPane = kFirstFreePane;  // the whole back buffer
constexpr int kLineColour = 12;

// Packs a mouse position as the button messages carry it, x in the low 16 bits and y above them:
// At(15, 15) is 15 + 15 * 65536 = 983055.
intptr_t At(int x, int y) { return static_cast<intptr_t>((x & 0xFFFF) | (y << 16)); }

// --- Help texts -----------------------------------------------------------------

struct HelpTextFixture : ::testing::Test {
  void SetUp() override {
    ClearHelpTexts();
    // ClearHelpTexts empties the records but leaves the count as it was, so the count is reset
    // separately.
    HelpTextCount = 0;
  }
  void TearDown() override {
    ClearHelpTexts();
    HelpTextCount = 0;
  }
};

// The rows build on one another: the third replaces the text that the first stored under id 7, so
// it finds record 0 again and the count stays at 2. Reordering the rows changes the expected
// counts and records.
TEST_F(HelpTextFixture, TextsAreStoredCutAndReplaced) {
  const std::string x150(150, 'x'), x400(400, 'y');
  struct Case {
    const char* name;
    int id;
    std::string text;
    int count;   // HelpTextCount after the add
    int record;  // where the text is found
    size_t length;
  } cases[] = {
      {"a text of 150 characters keeps its first 99", 7, x150, 1, 0, 99},
      {"a second id goes to the next free record", 8, "b", 2, 1, 1},
      {"an id's new text replaces its old one in place", 7, "new", 2, 0, 3},
      {"a text formatted past 500 bytes is cut, not overrun", 9, x400 + x400, 3, 2, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AddHelpText(c.id, "%s", c.text.c_str()), c.count);
    EXPECT_EQ(HelpTextCount, c.count);
    EXPECT_EQ(HelpTexts[c.record].id, c.id);
    // The 800 characters of the last row pass both limits and end, like the 150 of the first, at
    // 99.
    EXPECT_EQ(std::strlen(HelpTexts[c.record].text), c.length);
    EXPECT_EQ(std::string(HelpTexts[c.record].text), c.text.substr(0, c.length));
  }

  ClearHelpTexts();
  EXPECT_EQ(HelpTextCount, 3);  // the count stays
  EXPECT_EQ(InfoLineState.helpId, 0);
  EXPECT_EQ(InfoLineState.lastMouseX, -1);
  // The count was still 3, yet this add returns 1: it takes the first empty record, and the count
  // follows from that record.
  EXPECT_EQ(AddHelpText(50, "after %d", 1), 1);
  EXPECT_STREQ(HelpTexts[0].text, "after 1");
}

TEST_F(HelpTextFixture, AFullListDropsNewIds) {
  for (int i = 0; i < kHelpTextCapacity; ++i) AddHelpText(100 + i, "t%d", i);
  ASSERT_EQ(HelpTextCount, kHelpTextCapacity);
  EXPECT_EQ(AddHelpText(5000, "dropped"), kHelpTextCapacity);
  for (const HelpTextRec& r : HelpTexts) EXPECT_NE(r.id, 5000);
  // Ids were handed out from 100 upwards, so id 1098 sits in record 998 and its text is replaced
  // there even though the list is full.
  EXPECT_EQ(AddHelpText(100 + 998, "kept"), kHelpTextCapacity);  // a known id still takes its text
  EXPECT_STREQ(HelpTexts[998].text, "kept");
}

// --- The info line ----------------------------------------------------------------

int gLineUpdates = 0;
// Counts updates of the info line's pane alone, so that updates of other panes do not disturb the
// expected numbers.
void CountLineUpdate(int pane) {
  if (pane == kPaneInfoLine) ++gLineUpdates;
}

struct InfoLineFixture : ::testing::Test {
  std::vector<uint8_t> font = MakeTinyFont();
  MenuRec menu;
  MenuToolkitRec savedToolkit;
  RectRec savedLayout{};

  void SetUp() override {
    savedToolkit = MenuToolkit;
    savedLayout = ScreenLayout[kLayoutInfoLine];
    BackBuffer = CreateSurface(320, 200);
    DefinePane(kMenuPane, 0, 0, 320, 200);
    // The bottom, 16, is one past the last row: the line covers rows 2 to 15, which makes 14.
    SetInfoLinePane(1, 2, 300, 16);
    TextState = TextStateRec{};
    TextState.font = font.data();
    ResetTextColours();
    InputState = InputStateRec{};
    UsePresenter(ScreenPresenter());
    SetUpdateHook(CountLineUpdate);
    gLineUpdates = 0;

    SetCurrentPane(kMenuPane);
    OpenMenu(&menu, 0, 190, 1, "");
    AddAreaItem(&menu, 2, 10, 50, 30, 70);
    AddAreaItem(&menu, 3, 40, 50, 60, 70);  // without a help text
    AddAreaItem(&menu, 4, 70, 50, 90, 70);
    BeginMenu(&menu);
    // Clearing also sets the remembered mouse x to -1, which is why the first ShowInfoLine of the
    // test redraws although nothing is hovered.
    ClearHelpTexts();
    AddHelpText(2, "Help %s", "two");
    AddHelpText(4, "Four");
  }
  void TearDown() override {
    // The menu is a member of the fixture, so it must leave the active list before it is
    // destroyed.
    ClearActiveMenus();
    ClearHelpTexts();
    HelpTextCount = 0;
    FreeScreenSurfaces();
    ScreenLayout[kLayoutInfoLine] = savedLayout;
    MenuToolkit = savedToolkit;
    TextState = TextStateRec{};
    InputState = InputStateRec{};
  }
  // The menu pane starts at 0, 0 and covers the back buffer, so these are screen coordinates.
  int Pixel(int x, int y) const { return ReadPixel(PaneTable[kMenuPane].pane, x, y); }
};

TEST_F(InfoLineFixture, TheLineFollowsTheHoveredItem) {
  EXPECT_EQ(ScreenLayout[kLayoutInfoLine].x1, 300);
  EXPECT_EQ(PaneTable[kPaneInfoLine].rec.y1, 15);

  // The rows run in order on one state, and each one's expected redraw depends on the mouse
  // position and help id left by the row before.
  struct Case {
    const char* name;
    int x, y;
    std::function<void()> before;
    int updates;  // info line redraws
    int helpId;
    int glyphPixel;  // where the text's first glyph starts (screen 5, 6)
  } cases[] = {
      {"the first call after clearing the texts clears the line", 200, 100, nullptr, 1, -1, kLineColour},
      {"no movement: nothing is drawn", 200, 100, nullptr, 0, -1, kLineColour},
      {"over an item with a text: the text", 15, 55, nullptr, 1, 2, 10},
      {"still over it: nothing new", 16, 56, nullptr, 0, 2, 10},
      {"over an item without a text: the line is cleared once", 45, 55, nullptr, 1, -1, kLineColour},
      {"still over it: not again", 46, 56, nullptr, 0, -1, kLineColour},
      {"a text added while the mouse rests waits for it to move", 46, 56, [] { AddHelpText(3, "Three"); }, 0, -1,
       kLineColour},
      {"the mouse moves: the new text", 47, 56, nullptr, 1, 3, 10},
      {"over another text", 75, 55, nullptr, 1, 4, 10},
      {"no menu active: the line is cleared", 76, 55, ClearActiveMenus, 1, -1, kLineColour},
      {"x -1 forces a redraw", 76, 55,
       [this] {
         BeginMenu(&menu);
         PollMenus(false);
         // The mouse has not moved since the previous row, so without this the line would stay
         // cleared even though the menu is active again.
         InfoLineState.lastMouseX = -1;
       },
       1, 4, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState.mouseX = c.x;
    InputState.mouseY = c.y;
    if (c.before) c.before();
    // Refreshes the hovered item from the new mouse position before ShowInfoLine uses it.
    PollMenus(false);
    // Zeroed after the poll, so the count covers ShowInfoLine alone.
    gLineUpdates = 0;
    TextState.pane = kMenuPane;
    TextState.background = -1;
    ShowInfoLine(kLineColour, false);
    EXPECT_EQ(gLineUpdates, c.updates);
    EXPECT_EQ(InfoLineState.helpId, c.helpId);
    EXPECT_EQ(Pixel(5, 6), c.glyphPixel);  // printed at x 4, centred in the line's 14 rows
    EXPECT_EQ(Pixel(5, 7), kLineColour);   // the glyph's empty row shows the background band
    EXPECT_EQ(TextState.pane, kMenuPane);  // the caller's pane and background come back
    EXPECT_EQ(TextState.background, -1);
  }
}

// --- The waits ---------------------------------------------------------------------

struct WaitsFixture : ::testing::Test {
  MenuRec menu;
  void SetUp() override {
    // Must come before the window layer starts. The final 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(StartWindowLayer(nullptr, "waits test", 0, nullptr), 1);
    // This procedure turns the posted key and mouse messages into InputState changes; without it
    // the waits would see no input.
    SetWindowProcedure(MainWindowProc);
    InputState = InputStateRec{};
    UsePresenter(ScreenPresenter());
  }
  void TearDown() override {
    ClearActiveMenus();
    UsePresenter(ScreenPresenter());
    SetWindowProcedure(nullptr);
    StopWindowLayer();
    InputState = InputStateRec{};
  }
};

TEST_F(WaitsFixture, WaitsEndOnInputAndLeaveWhatTheCallerReads) {
  struct Message {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
  };
  const Message key{kMsgChar, 'k', 0}, left{kMsgLButtonDown, 0, At(15, 15)}, right{kMsgRButtonDown, 0, At(15, 15)};
  struct Case {
    const char* name;
    uint8_t updatesOn;
    Message posted;
    std::function<void()> wait;
    // The three expected values tell apart input that was never touched, input that was consumed
    // and input left for the caller. WaitMs(0) takes in 'k' but keeps both old clicks, while
    // WaitForInput and WaitForKey drop the old clicks.
    uint16_t lastKey;
    uint8_t leftClick, rightClick;
  } cases[] = {
      // Input is preset to key "q" with both clicks; an untouched state keeps them.
      {"WaitForInput returns at once while updates are off", 0, key, [] { WaitForInput(20000); }, 'q', 1, 1},
      {"WaitMs returns at once while updates are off", 0, key, [] { WaitMs(20000); }, 'q', 1, 1},
      {"WaitMs(0) services the messages once", 1, key, [] { WaitMs(0); }, 'k', 1, 1},
      {"WaitForInput ends on a key and consumes it", 1, key, [] { WaitForInput(20000); }, 0, 0, 0},
      {"WaitForInput ends on a right click, which stays", 1, right, [] { WaitForInput(20000); }, 0, 0, 1},
      {"WaitForInput(0) looks once and clears the old input", 1, Message{kMsgMouseMove, 0, At(1, 1)},
       [] { WaitForInput(0); }, 0, 0, 0},
      {"WaitForKey ends on a key, which stays", 1, key, [] { WaitForKey(); }, 'k', 0, 0},
      {"WaitForKey ends on a left click and clears it", 1, left, [] { WaitForKey(); }, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState = InputStateRec{};
    InputState.lastKey = 'q';
    InputState.leftClick = InputState.rightClick = 1;
    UsePresenter(c.updatesOn ? ScreenPresenter() : QuietPresenter());
    // Posting only queues the message; InputState changes when the wait services the queue. With
    // updates off the wait returns first, so 'q' is still there.
    PostWindowMessage(c.posted.message, c.posted.wparam, c.posted.lparam);
    c.wait();
    EXPECT_EQ(InputState.lastKey, c.lastKey);
    EXPECT_EQ(InputState.leftClick, c.leftClick);
    EXPECT_EQ(InputState.rightClick, c.rightClick);
    UsePresenter(ScreenPresenter());
    ServiceMessages();  // whatever a skipped wait left queued
  }
}

TEST_F(WaitsFixture, WaitsKeepTheHoverAndThePressCurrent) {
  DefinePane(kMenuPane, 0, 0, 320, 200);  // no back buffer: nothing is drawn
  SetCurrentPane(kMenuPane);
  OpenMenu(&menu, 0, 100, 1, "");
  AddAreaItem(&menu, 5, 10, 10, 20, 20);
  BeginMenu(&menu);
  InputState.mouseX = InputState.mouseY = 15;
  WaitForInput(0);
  EXPECT_EQ(MenuToolkit.hoveredId, 5);
  InputState.mouseX = InputState.mouseY = 0;
  WaitMs(0);
  EXPECT_EQ(MenuToolkit.hoveredId, -1);

  PostWindowMessage(kMsgLButtonDown, 0, At(15, 15));
  WaitForInput(20000);
  EXPECT_EQ(InputState.leftClick, 1);
  // The mouse leaves the item before the press is polled. PollMenus must still return 5, from the
  // place of the press, and the second poll returns -1 because a press is reported once.
  InputState.mouseX = InputState.mouseY = 0;
  WaitMs(0);  // captures the press for the next poll
  EXPECT_EQ(InputState.pressPending, 0);
  EXPECT_EQ(PollMenus(true), 5);
  EXPECT_EQ(PollMenus(true), -1);
}

// Global because the timer callback has no pointer to the test.
uint8_t gCycledRed = 0;
// Looks at the palette now and then; once the cycling has moved entry 240 it
// ends the wait with a key.
void KeyOnceCycled(WindowHandle, uint32_t, uintptr_t, uint32_t) {
  // A palette entry takes three bytes, so the red of entry 240 is at 240 * 3 = 720.
  if (CurrentPalette()[240 * 3] != gCycledRed) PostWindowMessage(kMsgChar, 'k', 0);
}

// A screen left waiting for a key sleeps on the window's events between its
// passes, and the palette cycling timer still fires there and is shown: the
// water and the fire of the picture go on moving.
TEST_F(WaitsFixture, WhileAWaitIdlesThePaletteGoesOnCycling) {
  WindowClassRec record;
  record.className = "waits test";
  ASSERT_NE(CreateMainWindow(&record), nullptr);
  gScreen = ScreenSizeRec{};
  SetVideoMode(0);
  // The values wrap at 256, so entry 240 gets red 720 - 512 = 208 and entry 241 gets 211.
  // Neighbours must differ, or moving the colours along would change nothing.
  for (int i = 0; i < 256 * 3; ++i) GamePalette[i] = static_cast<uint8_t>(i);
  ApplyPalette();
  // Fills the screen with a colour that cycles, so that a palette step alters the picture.
  ClearScreen(240);
  FlipScreen();
  ResetCycleRanges();
  ASSERT_TRUE(StartPaletteTimer());
  StartPaletteCycling();
  // Read after the palette is applied and before the wait, as the value the timer callback
  // compares with.
  gCycledRed = CurrentPalette()[240 * 3];
  const uint64_t shown = FramesPresented();
  SetWindowTimer(MainWindow(), 9, 20, KeyOnceCycled);
  // This wait has no time limit: it ends through the key that KeyOnceCycled posts, so it returns
  // only after entry 240 has changed.
  WaitForKey();
  KillWindowTimer(MainWindow(), 9);
  EXPECT_NE(CurrentPalette()[240 * 3], gCycledRed) << "the cycling timer fired";
  EXPECT_GT(FramesPresented(), shown) << "and the new colours were shown";
  StopPaletteCycling();
  StopPaletteTimer();
  FreeScreenSurfaces();
}

}  // namespace
