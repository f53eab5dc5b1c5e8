/*
 * Tests the menu toolkit on a real 320 by 200 back buffer, with a small font and a shape table
 * built in memory so that expected pixels and rectangles can be worked out by hand. The fixture
 * gives each test a reset set of shared globals (toolkit, input, text and button style) and puts
 * them back afterwards. Most tests open menus on a pane, add items, and then read back the records
 * or the pixels. The input tests write to InputState and call PollMenus, which turns clicks, keys
 * and mouse position into item ids and redraws. Hooks are plain functions, so they report through
 * file-level counters that have to be cleared before the step being checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../support/tiny_font.h"
#include "platform/gfx.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/text.h"

namespace {

// Its origin is away from 0, 0 so that mixing up pane and buffer positions shows as a failure; on
// pane B the two are the same.
constexpr int kPaneA = kFirstFreePane;      // at 100, 50 on the back buffer
constexpr int kPaneB = kFirstFreePane + 1;  // the whole back buffer
constexpr int kShapeW = 10, kShapeH = 8;
constexpr int kFrameColour = 100;  // frame n is solid colour 100 + n
// Negative, so it cannot equal a real last key, which is stored as a uint16_t.
constexpr int kAny = -2;           // a key not looked at

// A "1.10" shape table of count frames, each a solid w by h block in colour
// 100 + its number, origin at its top-left corner.
std::vector<uint8_t> MakeShapes(int count, int w, int h) {
  std::vector<uint8_t> t;
  auto u16 = [&t](uint32_t v) {
    t.push_back(static_cast<uint8_t>(v));
    t.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Writes the low half first, so both helpers give little-endian values.
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  for (char c : {'1', '.', '1', '0'}) t.push_back(static_cast<uint8_t>(c));
  u32(static_cast<uint32_t>(count));
  // The fixed part is 2 + 2 + 5 x 4 = 24 bytes and each row takes 3. Changing what the frame loop
  // writes means changing this sum too, or the offsets of the later frames go wrong.
  const uint32_t frameBytes = 24 + 3 * static_cast<uint32_t>(h);
  for (int n = 0; n < count; ++n) {
    // Offsets count from the start of the table: 8 bytes of header, then 8 per directory entry.
    // With 7 frames of height 8, frame 0 starts at 8 + 56 = 64 and frame 1 at 64 + 48 = 112.
    u32(8 + 8 * static_cast<uint32_t>(count) + n * frameBytes);
    u32(0);
  }
  for (int n = 0; n < count; ++n) {
    u16(static_cast<uint32_t>(h));
    u16(static_cast<uint32_t>(w));
    u32(0);  // origin 0, 0
    u32(0);  // left column
    u32(0);  // first row
    u32(0);
    u32(static_cast<uint32_t>(h - 1));  // last row
    for (int row = 0; row < h; ++row) {
      // The width is doubled into a single byte, so w must stay at 127 or below; a width of 10
      // gives 20.
      t.push_back(static_cast<uint8_t>(2 * w));  // w pixels of one colour
      t.push_back(static_cast<uint8_t>(kFrameColour + n));
      t.push_back(0);
    }
  }
  return t;
}

// Hooks take no arguments and carry no state of their own, so they count here. SetUp zeroes both,
// and tests that loop over cases zero what they check again.
int gPresses = 0;
int gAfters = 0;
void CountPress() { ++gPresses; }
void CountAfter() { ++gAfters; }

// What a draw hook saw: the state of the watched item at each redraw.
const MenuRec* gWatchedMenu = nullptr;
int gWatchedId = 0;
std::vector<int> gSeenStates;
void RecordState() {
  const MenuItemRec* item = FindItem(gWatchedMenu, gWatchedId);
  // A missing item is recorded as -99, so the comparison of the seen states fails instead of the
  // hook reading through null.
  gSeenStates.push_back(item ? item->state : -99);
}

// The menus are declared after the font and shape buffers, so they are destroyed first, while the
// memory their items were built from still exists.
struct MenuFixture : ::testing::Test {
  std::vector<uint8_t> font = MakeTinyFont();
  std::vector<uint8_t> shapes = MakeShapes(7, kShapeW, kShapeH);
  MenuToolkitRec savedToolkit;
  MenuRec a, b;

  void SetUp() override {
    ASSERT_TRUE(FontValid(font.data(), font.size()));
    ASSERT_TRUE(ShapeTableValid(shapes.data(), shapes.size()));
    // Tests expect exact slot numbers, such as 0 for the first menu opened, so a slot still held
    // from an earlier test would shift them all. Stopping here points at the real cause.
    for (const MenuSlotRec& s : MenuSlots) ASSERT_FALSE(s.inUse) << "a slot was left taken";
    // Must come before the toolkit is changed below, since TearDown writes this copy back.
    savedToolkit = MenuToolkit;
    BackBuffer = CreateSurface(320, 200);
    DefinePane(kPaneA, 100, 50, 300, 150);
    DefinePane(kPaneB, 0, 0, 320, 200);
    // The reset wipes the whole record, so the font and pane have to be set after it.
    TextState = TextStateRec{};
    TextState.font = font.data();
    TextState.pane = kPaneB;
    ResetTextColours();
    InputState = InputStateRec{};
    MinItemWidth = 0;
    ButtonStyle = ButtonStyleRec{};
    UsePresenter(ScreenPresenter());
    MenuToolkit.pressHook = CountPress;
    // -1 stands for no item in both fields.
    MenuToolkit.pendingClickId = MenuToolkit.hoveredId = -1;
    gPresses = gAfters = 0;
    gSeenStates.clear();
  }
  void TearDown() override {
    // Empties the list while a and b still exist, so ActiveMenus does not point at them after the
    // fixture is gone.
    ClearActiveMenus();
    FreeScreenSurfaces();
    MenuToolkit = savedToolkit;
    // Drops the pointer to the font buffer, which is freed together with the fixture.
    TextState = TextStateRec{};
    InputState = InputStateRec{};
    MinItemWidth = 0;
    ButtonStyle = ButtonStyleRec{};
  }

  // Reads through pane B, which covers the whole buffer, so x and y are buffer positions whichever
  // pane is current.
  int Pixel(int x, int y) const { return ReadPixel(PaneTable[kPaneB].pane, x, y); }
  const void* Shapes() const { return shapes.data(); }

  // Two active menus. Menu a (added first, so nearer the end of the list) on
  // pane A at 100, 50: title 5 at 0, 0; picture 20 at 40, 0 (hot key "a");
  // picture 21 at 60, 0 (hot key "B"); area 22 from 0, 30 to 50, 60; an
  // inert line at 0, 70. Menu b on the whole buffer: title -7 at 0, 150 and
  // area 30 over a's area at 120, 90 to 140, 100 (screen positions).
  void BuildScreen() {
    // A menu belongs to the pane that is current when it is opened and keeps it: menu a is still
    // measured from 100, 50 after pane B becomes current below.
    SetCurrentPane(kPaneA);
    OpenMenu(&a, 0, 0, 5, "Ttl");
    AddPictureItem(&a, 20, 40, 0, Shapes(), 0, 'a');
    AddPictureButtonKey(&a, 21, 60, 0, Shapes(), 0, 'B', "%s", "");
    AddAreaItem(&a, 22, 0, 30, 50, 60);
    AddItemAt(-3, 0, 70, &a, "inert");
    SetCurrentPane(kPaneB);
    OpenMenu(&b, 0, 150, -7, "Neg");
    AddAreaItem(&b, 30, 120, 90, 140, 100);
    // BeginMenu makes a the only active menu, and AddActiveMenu then puts b in front of it.
    // Swapping the roles would change which menu wins where their areas overlap.
    BeginMenu(&a);
    AddActiveMenu(&b);
    // Clears what the previous case may have left, such as an unread key or arrow count, so each
    // case starts with no input.
    InputState = InputStateRec{};
    MenuToolkit.pendingClickId = -1;
    gPresses = 0;
  }
};

void MoveTo(int x, int y) {
  InputState.mouseX = x;
  InputState.mouseY = y;
}

// A left press as the window procedure records it.
void PressAt(int x, int y) {
  // The mouse has to be moved first, because the press keeps the position it was made at; later
  // moves do not change which item it hits.
  MoveTo(x, y);
  RecordClick(true, false, false);
}

struct Step {
  enum Kind { Move, Press, Key, Arrow, Poll, Peek } kind;
  int x = 0, y = 0;   // Move, Press; the key for Key
  int expect = -1;     // Poll, Peek
  int keyAfter = kAny;  // Poll: the last key left in InputState
};
// These helpers let a case read as a script. Fields they leave out keep the defaults above, so a
// Poll without a second argument does not check the key.
Step Move(int x, int y) { return {Step::Move, x, y}; }
Step Press(int x, int y) { return {Step::Press, x, y}; }
Step Key(int key) { return {Step::Key, key}; }
Step Arrow() { return {Step::Arrow}; }
Step Poll(int expect, int keyAfter = kAny) { return {Step::Poll, 0, 0, expect, keyAfter}; }
Step Peek() { return {Step::Peek}; }

// Plays each script against a newly built screen. Positions are buffer positions: a press at 145,
// 55 is 45, 5 on pane A, inside picture 20 (40 to 50 by 0 to 8). The press at 125, 95 is 25, 45 on
// pane A, inside area 22, and also inside menu b's area 30, so it shows which menu is asked first.
TEST_F(MenuFixture, MouseAndKeySequencesGiveIds) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // Counts triggered items, not returned ids: Esc without an item 9999 returns that id but runs
    // no hook, so its count is 0.
    int presses;  // press hooks run
  } cases[] = {
      {"a click returns its item's id once", {Press(145, 55), Poll(20), Poll(-1)}, 1},
      {"a second press before the poll keeps the first", {Press(145, 55), Press(165, 55), Poll(20), Poll(-1)}, 1},
      {"presses are measured from the menu pane's origin", {Press(45, 5), Poll(-1)}, 0},
      {"typed A matches hot key a", {Key('A'), Poll(20, 0)}, 1},
      {"typed b and B both match hot key B", {Key('b'), Poll(21, 0), Key('B'), Poll(21, 0)}, 2},
      {"an unmatched key stays for the screen, lower-cased", {Key('Z'), Poll(-1, 'z')}, 0},
      {"Esc gives 9999 with no item 9999", {Key(kKeyEsc), Poll(kEscapeId, 0)}, 0},
      {"a counted arrow press discards typed keys", {Arrow(), Key('a'), Poll(-1, 0), Key(kKeyEsc), Poll(-1, 0)}, 0},
      {"a poll without consume keeps the click for the next poll",
       {Press(145, 55), Peek(), Move(0, 0), Peek(), Poll(20)}, 1},
      {"overlapping items: the menu nearer the end of the list wins", {Press(125, 95), Poll(22)}, 1},
      {"a title with a positive id is clickable", {Press(105, 55), Poll(5)}, 1},
      {"a title with a negative id is not", {Press(5, 155), Poll(-1)}, 0},
      {"an inert line is not clickable", {Press(102, 122), Poll(-1)}, 0},
      {"a click goes before a typed key, which waits untouched",
       {Press(165, 55), Key('A'), Poll(21, 'A'), Poll(20, 0)}, 2},
      {"a press on nothing gives nothing", {Press(310, 190), Poll(-1)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildScreen();
    int n = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE("step " + std::to_string(n++));
      switch (s.kind) {
        case Step::Move: MoveTo(s.x, s.y); break;
        case Step::Press: PressAt(s.x, s.y); break;
        // Only one key is held, so a second Key step before a Poll would overwrite the first.
        case Step::Key: InputState.lastKey = static_cast<uint16_t>(s.x); break;
        // Polling does not clear this count. In the arrow case the Esc typed after the first Poll
        // is therefore discarded as well.
        case Step::Arrow: ++InputState.leftArrows; break;
        // Without consume the result is -1 even when a click is waiting; the click must still be
        // there for the next Poll.
        case Step::Peek: EXPECT_EQ(PollMenus(false), -1); break;
        case Step::Poll:
          EXPECT_EQ(PollMenus(true), s.expect);
          if (s.keyAfter != kAny) {
            EXPECT_EQ(InputState.lastKey, s.keyAfter);
          }
          break;
      }
    }
    EXPECT_EQ(gPresses, c.presses);
  }
}

TEST_F(MenuFixture, HoverHighlightsOneItemAndSkipsInertOnes) {
  BuildScreen();
  // The cases run in order on one screen, and some depend on the one before: moving to picture 21
  // is what shows that 20 loses its highlight. The title can be clicked because its id is
  // positive, but it stays inert for hovering.
  struct Case {
    const char* name;
    int x, y;
    int hovered;
    std::vector<std::pair<int, int>> states;  // id, state in menu a
    int pixel;  // at picture 20's corner
  } cases[] = {
      {"over picture 20", 145, 55, 20, {{20, 1}, {21, 0}}, kFrameColour + 1},
      {"over picture 21: 20 goes back", 165, 55, 21, {{20, 0}, {21, 1}}, kFrameColour},
      {"over the title, which is inert", 105, 55, -1, {{21, 0}, {5, kItemInert}}, kFrameColour},
      {"over the inert line", 102, 122, -1, {{-3, kItemInert}}, kFrameColour},
      {"back over 20", 141, 51, 20, {{20, 1}}, kFrameColour + 1},
      {"over nothing", 310, 190, -1, {{20, 0}}, kFrameColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveTo(c.x, c.y);
    EXPECT_EQ(PollMenus(false), -1);
    EXPECT_EQ(MenuToolkit.hoveredId, c.hovered);
    for (auto [id, state] : c.states) EXPECT_EQ(FindItem(&a, id)->state, state) << "item " << id;
    // Picture 20 is at 40, 0 on pane A, whose origin is 100, 50, so its corner is at 140, 50 on
    // the buffer.
    EXPECT_EQ(Pixel(140, 50), c.pixel);
  }
  // Opening a menu starts its screen afresh: no hover, no key, no clicks.
  MoveTo(145, 55);
  // The last case left nothing hovered, so item 20 is hovered again; otherwise the check for -1
  // below would prove nothing.
  PollMenus(false);
  InputState.lastKey = 'a';
  PressAt(145, 55);
  // Opens b although the hovered item belongs to a, which shows that the reset is not limited to
  // the menu being opened.
  OpenMenu(&b, 0, 150, 1, "");
  EXPECT_EQ(MenuToolkit.hoveredId, -1);
  EXPECT_EQ(InputState.lastKey, 0);
  EXPECT_EQ(InputState.leftClick, 0);
  EXPECT_EQ(InputState.pressPending, 0);
}

TEST_F(MenuFixture, TriggeringShowsThePressedLookFirst) {
  struct Case {
    const char* name;
    std::function<void()> act;
    int id;
    // Pressing adds 2 to the state for one redraw and then takes it off. An item at rest goes 2,
    // 0. A hovered one is first redrawn as 1 by the hover poll, then as 1 + 2 = 3, then as 1
    // again.
    std::vector<int> seen;  // states at the watched item's redraws
    int pixel;             // its look afterwards
  } cases[] = {
      {"Esc with an item 9999", [] { InputState.lastKey = kKeyEsc; }, kEscapeId, {2, 0}, kFrameColour},
      {"a hot key", [] { InputState.lastKey = 'x'; }, kEscapeId, {2, 0}, kFrameColour},
      {"a click on the hovered item",
       [] {
         MoveTo(15, 15);
         PollMenus(false);
         PressAt(15, 15);
       },
       kEscapeId, {1, 3, 1}, kFrameColour + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCurrentPane(kPaneB);
    OpenMenu(&a, 0, 100, 1, "");
    AddPictureItem(&a, kEscapeId, 10, 10, Shapes(), 0, 'X');
    BeginMenu(&a);
    MenuToolkit.afterHook = CountAfter;
    // The watched item must be set before the hook is installed, because installing it redraws the
    // item and runs RecordState at once.
    gWatchedMenu = &a;
    gWatchedId = kEscapeId;
    gSeenStates.clear();
    gPresses = gAfters = 0;
    ASSERT_TRUE(SetItemDrawHook(&a, kEscapeId, RecordState));
    // Throws away the redraw made by installing the hook, so that only those caused by the case's
    // own input are compared.
    gSeenStates.clear();
    gAfters = 0;
    c.act();
    EXPECT_EQ(PollMenus(true), c.id);
    EXPECT_EQ(gSeenStates, c.seen);
    EXPECT_EQ(gAfters, static_cast<int>(c.seen.size()));  // after every hooked redraw
    EXPECT_EQ(gPresses, 1);
    EXPECT_EQ(Pixel(10, 10), c.pixel);
    // Menu a is reused by the next case, which must not start with the item already counted as
    // hovered or with input left over.
    MenuToolkit.hoveredId = -1;
    InputState = InputStateRec{};
  }
}

TEST_F(MenuFixture, EachStateHasItsLookAndColours) {
  struct Case {
    // 1 is the hover flag and 2 the pressed flag, while exactly 4 is the inert look. State 6 is 4
    // + 2, so it is drawn like 2.
    int32_t state;
    int ink;         // text colour of a framed text item
    int face, top1;  // its face and the second row of its top edge
    int left, bottom, right;
    int picture;     // the frame a picture button shows (first frame 2)
  } cases[] = {
      {0, 11, 6, 8, 9, 3, 4, kFrameColour + 2},
      {1, 14, 6, 8, 9, 3, 4, kFrameColour + 3},
      {2, 13, 4, 4, 7, 1, 2, kFrameColour + 4},
      {3, 118, 4, 4, 7, 1, 2, kFrameColour + 5},
      {4, 15, 6, 8, 9, 3, 4, kFrameColour + 6},
      {6, 13, 4, 4, 7, 1, 2, kFrameColour + 4},  // not exactly 4: the flags decide
  };
  SetCurrentPane(kPaneB);
  OpenMenu(&a, 0, 150, 1, "");
  // "AB" fixed width: 2 x 5 + 6 = 16 by 5 + 6 = 11 at 10, 20; "A" is drawn
  // at 14, 23 (inset 3, centred 1 in the W cell).
  ASSERT_EQ(AddItemAt(40, 10, 20, &a, "AB"), 40);
  // The frame shown is the first frame plus the state: 2 + 3 = 5 for state 3. Picture 42 starts
  // one frame later, so state 4 asks it for frame 7, while the table ends at 6.
  ASSERT_TRUE(AddPictureButton(&a, 41, 60, 20, Shapes(), 2, "%s", ""));
  ASSERT_TRUE(AddPictureItem(&a, 42, 80, 20, Shapes(), 3, 0));  // frames 3..7 of 7
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    for (int id : {40, 41, 42}) {
      ASSERT_TRUE(SetItemState(&a, id, c.state));
      RedrawItem(&a, id, 0);
    }
    EXPECT_EQ(Pixel(14, 23), c.ink);
    EXPECT_EQ(Pixel(14, 24), c.face);  // row 1 of the glyph is not drawn
    EXPECT_EQ(Pixel(12, 22), c.face);
    // The case holds only the second row of the top edge. The first row follows from it: the
    // pressed looks have 4 there and 6 above, the others have 8 in both rows.
    EXPECT_EQ(Pixel(10, 20), c.top1 == 4 ? 6 : 8);  // the first row of the top edge
    EXPECT_EQ(Pixel(15, 21), c.top1);
    EXPECT_EQ(Pixel(10, 25), c.left);
    EXPECT_EQ(Pixel(15, 29), c.bottom);
    EXPECT_EQ(Pixel(26, 25), c.right);  // the right edge starts on x1
    EXPECT_EQ(Pixel(60, 20), c.picture);
    EXPECT_EQ(ItemColourTable(c.state)[9], c.ink);
  }
  // A frame past the table's end draws nothing: picture 42 in state 4.
  ASSERT_TRUE(SetItemState(&a, 42, kItemInert));
  // Wipes the frames drawn by the loop, so a 0 at the corner means that this redraw drew nothing.
  FillPane(PaneTable[kPaneB].pane, 0);
  RedrawItem(&a, 42, 0);
  EXPECT_EQ(Pixel(80, 20), 0);
  // Back in state 0 the same item draws frame 3, so the blank above came from the frame number and
  // not from the item.
  ASSERT_TRUE(SetItemState(&a, 42, 0));
  RedrawItem(&a, 42, 0);
  EXPECT_EQ(Pixel(80, 20), kFrameColour + 3);
}

TEST_F(MenuFixture, ItemRectanglesAndTheAddCursor) {
  struct Rect {
    int x0, y0, x1, y1;
  };
  struct Case {
    const char* name;
    std::function<void(MenuRec*)> build;
    int id;
    Rect rect;
  } cases[] = {
      {"a title is measured glyph by glyph", [](MenuRec* m) { OpenMenu(m, 10, 20, 1, "AiW"); }, 1,
       {10, 20, 25, 31}},
      {"a text item counts every character as W",
       [](MenuRec* m) {
         // Each character takes the 5 pixels of a W, plus 6 for the frame: 3 x 5 + 6 = 21, so x
         // runs from 10 to 31. The same text as a measured title takes only 15.
         OpenMenu(m, 0, 0, 1, "");
         AddItemAt(2, 10, 20, m, "AiW");
       },
       2, {10, 20, 31, 31}},
      {"MinItemWidth widens a narrow item",
       [](MenuRec* m) {
         OpenMenu(m, 0, 0, 1, "");
         MinItemWidth = 300;
         AddItemAt(2, 10, 20, m, "AiW");
       },
       2, {10, 20, 310, 31}},
      {"MinItemWidth never narrows one",
       [](MenuRec* m) {
         OpenMenu(m, 0, 0, 1, "");
         MinItemWidth = 5;
         AddItemAt(2, 10, 20, m, "AiW");
       },
       2, {10, 20, 31, 31}},
      {"an item goes on behind the title's text, 3 pixels on",
       [](MenuRec* m) {
         OpenMenu(m, 10, 20, 1, "AB");  // text 13..19 at y 23
         // The title's text ends at 19, 23. Three pixels on gives x 22, and one character is 5 + 6
         // = 11 wide, so the item ends at 33; y stays on the text's line.
         AddItem(2, m, "C");
       },
       2, {22, 23, 33, 34}},
      {"after a line break the next item goes below, 3 pixels on",
       [](MenuRec* m) {
         OpenMenu(m, 0, 20, 1, "AB\n");  // the text ends at 0, 28
         // The title's break left the cursor at 0, 28, so this item starts at y 31 and its text at
         // 34. Its own break moves on 5 rows to 39, and 3 more give 42 for the next item.
         AddItem(2, m, "C\n");
         AddItem(3, m, "D");
       },
       3, {0, 42, 11, 53}},
      {"AddItemAt places from the pane's corner, not the add-cursor",
       [](MenuRec* m) {
         OpenMenu(m, 50, 50, 1, "AB");
         AddItemAt(2, 4, 6, m, "C");
       },
       2, {4, 6, 15, 17}},
      {"a picture takes its first frame's size",
       [this](MenuRec* m) {
         OpenMenu(m, 0, 0, 1, "");
         AddPictureItem(m, 2, 7, 9, Shapes(), 1, 0);
       },
       2, {7, 9, 7 + kShapeW, 9 + kShapeH}},
      {"an area keeps its rectangle",
       [](MenuRec* m) {
         OpenMenu(m, 0, 0, 1, "");
         AddAreaItem(m, 2, 3, 4, 50, 60);
       },
       2, {3, 4, 50, 60}},
  };
  SetCurrentPane(kPaneB);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two of the builds change this global, and it would widen the items of the cases after them.
    MinItemWidth = 0;
    c.build(&a);
    const MenuItemRec* item = FindItem(&a, c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x0, c.rect.x0);
    EXPECT_EQ(item->y0, c.rect.y0);
    EXPECT_EQ(item->x1, c.rect.x1);
    EXPECT_EQ(item->y1, c.rect.y1);
  }
}

TEST_F(MenuFixture, MenuLimits) {
  SetCurrentPane(kPaneB);
  OpenMenu(&a, 0, 0, 0, "");
  // The title is item 0 and already fills one place, so one less than the limit is added and the
  // last id is kMenuItemLimit - 1.
  for (int i = 0; i < kMenuItemLimit - 1; ++i) AddNextItem(&a, "%d", i);
  ASSERT_EQ(a.itemCount, kMenuItemLimit);
  ASSERT_NE(FindItem(&a, kMenuItemLimit - 1), nullptr);

  // A full menu, one that found no slot and a null one all take nothing.
  MenuRec slotless[kMenuSlotCount];
  // Menu a holds one slot, so this array is one menu longer than the free slots and its last menu
  // gets none. Free slots are handed out from the lowest up: element n gets slot n + 1.
  for (MenuRec& m : slotless) OpenMenu(&m, 0, 0, 0, "");
  EXPECT_EQ(slotless[kMenuSlotCount - 2].slot, kMenuSlotCount - 1);  // a took slot 0
  EXPECT_EQ(slotless[kMenuSlotCount - 1].slot, -1);
  for (MenuRec* m : {&a, &slotless[kMenuSlotCount - 1], static_cast<MenuRec*>(nullptr)}) {
    SCOPED_TRACE(m == &a ? "full" : m ? "no slot" : "null");
    const int count = m ? m->itemCount : 0;
    // The two adds that return nothing report false to fit the list. For them the item count and
    // the id lookups below are the real check.
    const std::vector<std::function<bool()>> adds = {
        [m] { AddNextItem(m, "x"); return false; },
        [m] { AddItem(2000, m, "x"); return false; },
        [m] { return AddItemAt(2001, 0, 0, m, "x") != 0; },
        [m] { return AddAreaItem(m, 2002, 0, 0, 5, 5); },
        [&, m] { return AddPictureItem(m, 2003, 0, 0, Shapes(), 0, 0); },
        [&, m] { return AddPictureButton(m, 2004, 0, 0, Shapes(), 0, "x"); },
        [&, m] { return AddPictureButtonKey(m, 2005, 0, 0, Shapes(), 0, 'k', "x"); },
    };
    for (const auto& add : adds) EXPECT_FALSE(add());
    if (m) {
      EXPECT_EQ(m->itemCount, count);
    }
    for (int id = 2000; id <= 2005; ++id) EXPECT_EQ(FindItem(m, id), nullptr);
  }
  EXPECT_EQ(FindItem(&a, kMenuItemLimit), nullptr);  // the next AddNextItem id

  // Closing a menu gives its slot to the next one opened.
  AddActiveMenu(&slotless[3]);
  CloseMenu(&slotless[3]);
  EXPECT_EQ(slotless[3].slot, -1);
  OpenMenu(&slotless[kMenuSlotCount - 1], 0, 0, 0, "");
  EXPECT_EQ(slotless[kMenuSlotCount - 1].slot, 4);
}

TEST_F(MenuFixture, AMenuOnlyEverFreesItsOwnItems) {
  SetCurrentPane(kPaneB);
  OpenMenu(&a, 0, 0, 1, "A");
  ASSERT_EQ(a.slot, 0);

  MenuRec fresh{};
  // A new record starts with slot -1 and not 0, so opening it cannot be taken for a reopening of
  // the menu in slot 0.
  EXPECT_EQ(fresh.slot, -1);
  OpenMenu(&fresh, 0, 0, 2, "F");
  EXPECT_NE(FindItem(&a, 1), nullptr);
  EXPECT_EQ(fresh.slot, 1);

  // The number alone must not count as ownership. If OpenMenu trusted it, menu a's items would be
  // freed while a still points at them.
  b.slot = a.slot;  // a stale slot number
  OpenMenu(&b, 0, 0, 3, "B");
  EXPECT_EQ(FindItem(&a, 1), a.firstItem);
  EXPECT_EQ(MenuSlots[0].firstItem, a.firstItem);
  EXPECT_EQ(b.slot, 2);

  // Opening again frees the old items, so reopening never runs out of slots.
  for (int i = 0; i < 3 * kMenuSlotCount; ++i) OpenMenu(&a, 0, 0, 10 + i, "A");
  EXPECT_NE(a.slot, -1);
  EXPECT_EQ(FindItem(&a, 10), nullptr);
  EXPECT_NE(FindItem(&a, 10 + 3 * kMenuSlotCount - 1), nullptr);

  // A record that goes away leaves the list and frees its slot.
  int slot;
  {
    MenuRec local;
    OpenMenu(&local, 0, 0, 4, "L");
    slot = local.slot;
    AddActiveMenu(&local);
  }
  EXPECT_EQ(ActiveMenus, nullptr);
  EXPECT_FALSE(MenuSlots[slot].inUse);
}

TEST_F(MenuFixture, ActiveListAndClosing) {
  SetCurrentPane(kPaneB);
  OpenMenu(&a, 0, 0, 1, "A");
  OpenMenu(&b, 0, 0, 2, "B");
  AddActiveMenu(&a);
  // Adding a menu twice must not link it to itself, which would make a walk along the list
  // endless; a null menu is ignored.
  AddActiveMenu(&a);
  AddActiveMenu(nullptr);
  EXPECT_EQ(ActiveMenus, &a);
  EXPECT_EQ(a.next, nullptr);
  AddActiveMenu(&b);
  EXPECT_EQ(ActiveMenus, &b);
  EXPECT_EQ(b.next, &a);
  EXPECT_EQ(a.prev, &b);

  BeginMenu(&a);
  EXPECT_TRUE(IsMenuActive(&a));
  EXPECT_FALSE(IsMenuActive(&b));
  // Closing works only on active menus, so b keeps its slot and its items and can be added again
  // below.
  CloseMenu(&b);  // not active: nothing happens
  EXPECT_NE(b.slot, -1);
  EXPECT_NE(FindItem(&b, 2), nullptr);

  AddActiveMenu(&b);
  CloseMenu(&a);  // the last of the list
  EXPECT_EQ(a.slot, -1);
  EXPECT_EQ(a.firstItem, nullptr);
  EXPECT_FALSE(IsMenuActive(&a));
  EXPECT_EQ(ActiveMenus, &b);
  EXPECT_EQ(b.next, nullptr);
  AddItem(3, &a, "x");  // a closed menu takes nothing
  EXPECT_EQ(a.firstItem, nullptr);

  // Unlike CloseMenu this only unlinks: the menus keep their slots and items.
  ClearActiveMenus();
  EXPECT_EQ(ActiveMenus, nullptr);
  EXPECT_NE(FindItem(&b, 2), nullptr);  // nothing freed
}

TEST_F(MenuFixture, TextsAreCutAndStylesApplied) {
  SetCurrentPane(kPaneB);
  OpenMenu(&a, 0, 0, 1, "");
  const std::string longText(700, 'x');
  // Formats 1400 characters, far more than an item holds; the stored text is cut to 79.
  AddItemAt(2, 0, 0, &a, "%s%s", longText.c_str(), longText.c_str());
  AddPictureButton(&a, 3, 0, 0, Shapes(), 0, "%s", longText.c_str());
  for (int id : {2, 3}) EXPECT_EQ(std::strlen(FindItem(&a, id)->text), 79u) << id;

  struct Case {
    const char* name;
    // Only the value 1 turns the style on; the last case shows that 2 leaves the defaults in
    // place.
    uint8_t on;
    int id;
    uint8_t fixed, centred, framed;
    int16_t captionX;
    MenuHook hook;
  } cases[] = {
      {"title, no style", 0, 1, 0, 0, 1, 0, nullptr},
      {"text item, no style", 0, 10, 1, 0, 1, 0, nullptr},
      {"picture, no style", 0, 11, 0, 1, 1, 0, nullptr},
      {"text item, style", 1, 10, 0, 1, 0, 4, CountAfter},
      {"picture, style", 1, 11, 0, 1, 0, 4, CountAfter},
      {"title, style", 1, 1, 0, 1, 0, 4, CountAfter},
      {"area: never styled", 1, 12, 0, 1, 0, 0, nullptr},
      {"style value 2 is off", 2, 10, 1, 0, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before OpenMenu so that the title is created under the style as well. The values are the
    // opposite of a text item's defaults, so a field that was not applied shows up.
    ButtonStyle = {c.on, 0, 1, 0, 4, 5, CountAfter};
    OpenMenu(&a, 0, 0, 1, "T");
    AddItemAt(10, 0, 20, &a, "t");
    AddPictureItem(&a, 11, 0, 40, Shapes(), 0, 0);
    AddAreaItem(&a, 12, 0, 60, 5, 65);
    const MenuItemRec* item = FindItem(&a, c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->fixedWidth, c.fixed);
    EXPECT_EQ(item->centred, c.centred);
    EXPECT_EQ(item->framed, c.framed);
    EXPECT_EQ(item->captionX, c.captionX);
    EXPECT_EQ(item->drawHook, c.hook);
  }
}

TEST_F(MenuFixture, ItemSettersAndLookups) {
  SetCurrentPane(kPaneB);
  OpenMenu(&a, 0, 0, 1, "T");
  AddItemAt(2, 0, 20, &a, "x");
  EXPECT_FALSE(SetItemState(&a, 99, 2));
  EXPECT_FALSE(SetItemLatched(&a, 99, 1));
  EXPECT_FALSE(SetItemDrawHook(&a, 99, CountPress));
  EXPECT_EQ(FindItem(nullptr, 2), nullptr);
  EXPECT_TRUE(SetItemLatched(&a, 2, 1));
  EXPECT_EQ(FindItem(&a, 2)->latch, 1);
  // The title was never set by this test, so it must get its latch when the menu is opened.
  EXPECT_EQ(FindItem(&a, 1)->latch, 1);  // titles are latched
  EXPECT_TRUE(SetItemDrawHook(&a, 2, CountPress));  // redraws at once
  // CountPress serves as a draw hook here, so the 1 is the redraw made when the hook was set and
  // not a press.
  EXPECT_EQ(gPresses, 1);

  // A hot key search never matches the items that have none.
  BeginMenu(&a);
  // Items added without a hot key must not be found by searching for key 0, or having no key typed
  // would trigger one.
  EXPECT_EQ(HotKeyItem(0), -1);
  EXPECT_EQ(HotKeyItem(kKeyEsc), kEscapeId);

  // DrawShapeFrame draws only frames the table holds.
  const PaneRec* pane = PaneTable[kPaneB].pane;
  FillPane(pane, 0);
  // The table holds frames 0 to 6, so these lie just below, just above and far above the range.
  for (int frame : {-1, 7, 99}) DrawShapeFrame(pane, Shapes(), frame, 0, 0);
  DrawShapeFrame(pane, nullptr, 0, 0, 0);
  EXPECT_EQ(Pixel(0, 0), 0);
  // Draws the last valid frame at the same place, which shows that the blank pixel was not caused
  // by the pane or the table.
  DrawShapeFrame(pane, Shapes(), 6, 0, 0);
  EXPECT_EQ(Pixel(0, 0), kFrameColour + 6);
}

int gUpdates = 0, gUpdatedPane = -1;
void CountUpdate(int pane) {
  ++gUpdates;
  gUpdatedPane = pane;
}

TEST_F(MenuFixture, ScreenUpdatesCallTheHookOnlyWhileOn) {
  struct Case {
    uint8_t on;
    PaneUpdateHook hook;
    // The two calls name different panes: UpdateScreen passes on the current text pane, set to 3
    // below, while UpdatePane passes its own argument, 7.
    bool wholeScreen;  // UpdateScreen, else UpdatePane(7)
    int calls, pane;
  } cases[] = {
      {1, CountUpdate, true, 1, 3},  {1, CountUpdate, false, 1, 7}, {0, CountUpdate, true, 0, -1},
      {0, CountUpdate, false, 0, -1}, {1, nullptr, true, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.on) + (c.hook ? " hook " : " none ") + (c.wholeScreen ? "screen" : "pane"));
    gUpdates = 0;
    // Stays at -1 when the hook is not called, which is what the cases with no calls expect.
    gUpdatedPane = -1;
    UsePresenter(c.on ? ScreenPresenter() : QuietPresenter());
    SetUpdateHook(c.hook);
    TextState.pane = 3;
    if (c.wholeScreen)
      UpdateScreen();
    else
      UpdatePane(7);
    EXPECT_EQ(gUpdates, c.calls);
    EXPECT_EQ(gUpdatedPane, c.pane);
  }
  SetUpdateHook(nullptr);
  UsePresenter(ScreenPresenter());
  // The lambda captures nothing, so it converts to a plain function pointer, which can be compared
  // with the stored one.
  TextHook hook = [](const PaneRec*, int, int, const uint8_t*, const char*) {};
  SetTextHook(hook);
  EXPECT_EQ(TextState.hook, hook);
  SetTextHook(nullptr);
  EXPECT_EQ(TextState.hook, nullptr);
}

}  // namespace
