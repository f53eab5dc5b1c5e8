/*
 * Checks text drawing, text measuring, number conversion, and the line editor with its prompts,
 * all on a 64 by 32 surface with a tiny font whose glyph widths are known. Drawing tests compare
 * pixels and the cursor kept in the global TextState. Editor tests queue keys first and then call
 * a prompt, which blocks until Enter or Esc; meanwhile a window timer feeds the keys through the
 * window procedure into InputState. The fixtures set these globals up before each test and put the
 * text state back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../support/tiny_font.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/text.h"

namespace {

constexpr int kInk = 77;
// Different from kInk and from the 0 the pane is filled with, so a wrong pixel tells which step
// painted it.
constexpr int kBand = 50;
constexpr int kW = 64, kH = 32;
constexpr int kPane = kFirstFreePane;

// No height is stored, because glyphs and bands are both kTinyFontHeight rows high.
struct Box {
  int x, y, w;
};

// A small surface as the current pane, the tiny font, the first colour
// table's ink at kInk, and the text state as a screen finds it.
struct TextFixture : ::testing::Test {
  // TextState.font points into this vector, so it has to live until TearDown resets TextState.
  std::vector<uint8_t> font = MakeTinyFont();
  Surface* surface = nullptr;
  PaneRec* pane = nullptr;
  uint8_t table[256] = {};

  void SetUp() override {
    ASSERT_TRUE(FontValid(font.data(), font.size()));
    surface = CreateSurface(kW, kH);
    pane = CreatePane(surface, 0, 0, kW, kH);
    PaneTable[kPane].pane = pane;
    // Replaces the whole state, so the font and the current pane are set after it.
    TextState = TextStateRec{};
    TextState.font = font.data();
    SetCurrentPane(kPane);
    // The font's ink is looked up at entry 9 of the colour table, so this one entry sets the
    // colour of the glyphs.
    table[9] = kInk;
    TextColours[0][9] = kInk;
  }
  void TearDown() override {
    // The shared table lets go of the pane before it is destroyed, and the surface is freed last
    // because the pane draws on it.
    PaneTable[kPane].pane = nullptr;
    DestroyPane(pane);
    FreeSurface(surface);
    TextState = TextStateRec{};
  }
  int Pixel(int x, int y) const { return ReadPixel(pane, x, y); }
};

// The image a drawing should leave: bands first, glyphs over them (row 1 of
// every glyph is not drawn, so the band shows there).
std::vector<uint8_t> Expected(const std::vector<Box>& bands, const std::vector<Box>& glyphs) {
  std::vector<uint8_t> image(kW * kH, 0);
  auto paint = [&image](const Box& b, bool glyph, int colour) {
    for (int row = 0; row < kTinyFontHeight; ++row)
      for (int col = 0; col < b.w; ++col)
        if (!glyph || row != 1) image[(b.y + row) * kW + b.x + col] = static_cast<uint8_t>(colour);
  };
  for (const Box& b : bands) paint(b, false, kBand);
  for (const Box& g : glyphs) paint(g, true, kInk);
  return image;
}

// Where the first differing pixel lies, for a readable failure.
std::string FirstDifference(const uint8_t* got, const std::vector<uint8_t>& want) {
  for (int i = 0; i < kW * kH; ++i)
    if (got[i] != want[i])
      return "pixel " + std::to_string(i % kW) + "," + std::to_string(i / kW) + " is " + std::to_string(got[i]) +
             ", wanted " + std::to_string(want[i]);
  return "";
}

TEST_F(TextFixture, DrawStringPlacesGlyphsBandsAndTheCursor) {
  // In the fixed-width row the cell is 5 wide, as W is: i starts at (5 - 1) / 2 = 2, A at 5 + (5 -
  // 3) / 2 = 6 and W at 10, leaving the cursor at 15. The literal with \xFF is split before B,
  // since B is a hex digit and would be read into the escape.
  struct Case {
    const char* name;
    const char* text;
    int x, y, margin;
    bool fixed;
    int background;
    std::vector<Box> bands, glyphs;
    int cursorX, cursorY;
  } cases[] = {
      {"a line break returns to the left margin", "A\nB", 10, 20, 1, false, -1, {}, {{10, 20, 3}, {1, 25, 3}}, 4,
       25},
      {"controls and characters above 127 are skipped without moving; 127 is drawn", "A\x01\t\xC8\xFF" "B\x7f", 0,
       0, 0, false, -1, {}, {{0, 0, 3}, {3, 0, 3}, {6, 0, 3}}, 9, 0},
      {"the band is as wide as each glyph", "Ai", 2, 2, 0, false, kBand, {{2, 2, 3}, {5, 2, 1}},
       {{2, 2, 3}, {5, 2, 1}}, 6, 2},
      {"fixed width centres narrow glyphs in the W cell; the band keeps the glyph's width", "iAW", 0, 0, 0, true,
       kBand, {{0, 0, 1}, {5, 0, 3}, {10, 0, 5}}, {{2, 0, 1}, {6, 0, 3}, {10, 0, 5}}, 15, 0},
      {"a null text draws nothing and moves only the cursor y", nullptr, 7, 9, 0, false, kBand, {}, {}, 33, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPane(pane, 0);
    TextState.leftMargin = static_cast<int16_t>(c.margin);
    TextState.fixedWidth = c.fixed;
    TextState.background = static_cast<int16_t>(c.background);
    // A cursor x of 33 is not where the other rows end, so the null text row can show that x stays
    // put while y moves to 9.
    SetTextCursor(33, 0);
    DrawString(pane, c.x, c.y, table, c.text);
    EXPECT_EQ(FirstDifference(surface->pixels, Expected(c.bands, c.glyphs)), "");
    EXPECT_EQ(TextState.cursorX, c.cursorX);
    EXPECT_EQ(TextState.cursorY, c.cursorY);
  }
}

TEST_F(TextFixture, TheHookSeesEveryCallFirst) {
  struct Call {
    const PaneRec* pane;
    int x, y;
    const uint8_t* table;
    const char* text;
    int16_t cursorY;
  };
  // Static, because the hook is a lambda without captures and can reach only variables of static
  // storage; hence the clear, which drops calls from an earlier run of the test.
  static std::vector<Call> calls;
  calls.clear();
  TextState.hook = [](const PaneRec* p, int x, int y, const uint8_t* t, const char* s) {
    calls.push_back({p, x, y, t, s, TextState.cursorY});
  };
  SetTextCursor(0, 99);
  const char* text = "AB";
  PrintWithColours(4, 5, table, text);
  DrawString(pane, 1, 2, nullptr, nullptr);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].pane, pane);
  EXPECT_EQ(calls[0].x, 4);
  EXPECT_EQ(calls[0].y, 5);
  EXPECT_EQ(calls[0].table, table);
  // Compares pointers, not characters: the hook gets the caller's own string.
  EXPECT_EQ(calls[0].text, text);
  EXPECT_EQ(calls[0].cursorY, 99);  // called before anything moves
  // A null text still reaches the hook, although nothing is drawn for it.
  EXPECT_EQ(calls[1].text, nullptr);
}

// The start is (x0 + x1 - width) / 2, and the same for y with the font height 5: "A" on the point
// (10, 10) starts at (20 - 3) / 2 = 8 and (20 - 5) / 2 = 7. A negative first corner is used as the
// position itself, separately for each axis: with -5, 4 and 20 the text starts at x 5 and y (4 +
// 20 - 5) / 2 = 9.
TEST_F(TextFixture, PrintCentredPlacesTheText) {
  struct Case {
    int x0, y0, x1, y1;
    const char* text;
    int x, y;
  } cases[] = {
      {-40, -20, 0, 0, "X", 40, 20},  // negative corners are positions
      {0, 0, 20, 10, "AB", 7, 2},
      {10, 10, 10, 10, "A", 8, 7},  // on a point
      {0, 0, 2, 0, "A", 0, -2},     // (2 - 3) / 2 and (0 - 5) / 2 round toward zero
      {-5, 4, 0, 20, "iW", 5, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0) + " " + c.text);
    PrintCentred(c.x0, c.y0, c.x1, c.y1, "%s", c.text);
    // The start is checked through the cursor, which ends one text width to the right of it.
    EXPECT_EQ(TextState.cursorX, c.x + TextWidth(c.text));
    EXPECT_EQ(TextState.cursorY, c.y);
  }
  // Clears what the cases drew, so the blank pixels left of and above the X prove where it starts.
  FillPane(pane, 0);
  PrintCentred(-40, -20, 0, 0, "X");
  EXPECT_EQ(Pixel(40, 20), kInk);
  EXPECT_EQ(Pixel(39, 20), 0);
  EXPECT_EQ(Pixel(40, 19), 0);
}

TEST_F(TextFixture, FormattedPrintsUseTheSharedBufferWithinItsSize) {
  // A second ink colour shows which table a print used: 88 for the one passed in, kInk for the
  // default.
  TextColours[1][9] = 88;
  PrintAtColoured(0, 0, TextColours[1], "%d-%s", 12, "ab");
  EXPECT_STREQ(TextFormatBuffer, "12-ab");
  EXPECT_EQ(Pixel(0, 0), 88);
  EXPECT_EQ(TextState.cursorX, 15);

  PrintAtCursor("%c", 'A');  // goes on behind the last text, in table 1
  EXPECT_EQ(Pixel(15, 0), kInk);
  EXPECT_EQ(TextState.cursorX, 18);

  // Longer than the buffer, so the text must be cut to leave room for the closing zero.
  const std::string longText(1000, 'a');
  PrintAt(0, 10, "%s", longText.c_str());
  EXPECT_EQ(std::strlen(TextFormatBuffer), static_cast<size_t>(kTextFormatBufferSize - 1));

  // Formatting straight into the buffer would overwrite the arguments while they are still being
  // read.
  std::strcpy(TextFormatBuffer, "abc");
  PrintAt(0, 10, "%s-%s", TextFormatBuffer, TextFormatBuffer);  // its own text as an argument
  EXPECT_STREQ(TextFormatBuffer, "abc-abc");
}

// Line breaks and characters above 127 add no width, and fixed width counts 5 for each drawn
// character, so "iW" is 10 instead of 6.
TEST_F(TextFixture, TextWidthMeasuresWhatIsDrawn) {
  struct Case {
    const char* text;
    bool fixed;
    int width;
  } cases[] = {
      {"", false, 0},       {nullptr, false, 0}, {"AB", false, 6},       {"iW ", false, 8},
      {"iW", true, 10},     {"A\n\xC8", false, 3}, {"A\n\xC8", true, 5},
  };
  for (const Case& c : cases) {
    TextState.fixedWidth = c.fixed;
    EXPECT_EQ(TextWidth(c.text), c.width) << (c.text ? c.text : "(null)") << " fixed " << c.fixed;
  }
  EXPECT_EQ(FontHeightOf(font.data()), kTinyFontHeight);
  EXPECT_EQ(FontHeightOf(nullptr), 0);
}

// Leading blanks are skipped, reading stops at the first character that is no digit, and numbers
// too large for 32 bits stop at the nearest limit instead of wrapping.
TEST(TextToLong, DecimalConversion) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"123", 123},  {"-5", -5}, {"", 0}, {nullptr, 0}, {" 42x", 42}, {"abc", 0},
               {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}};
  for (const Case& c : cases) EXPECT_EQ(TextToLong(c.text), c.value) << (c.text ? c.text : "(null)");
}

// --- The line editor and the prompts -----------------------------------------

// Keys reach the editor through the real window procedure: a window timer
// posts the next key whenever the editor has taken the last one. When the
// keys run out it posts Esc so that a wrong editor ends instead of hanging.
std::deque<int> gKeys;
// Set when the editor wanted more keys than the test queued, meaning it did not end on the key
// that should have ended it.
bool gRanDry = false;

void FeedKey(WindowHandle, uint32_t, uintptr_t, uint32_t) {
  // lastKey holds a single key, so posting another before the editor has taken it could lose one.
  if (InputState.lastKey != 0) return;
  int key = kKeyEsc;
  if (gKeys.empty()) {
    gRanDry = true;
  } else {
    key = gKeys.front();
    gKeys.pop_front();
  }
  PostWindowMessage(kMsgChar, static_cast<uintptr_t>(key), 0);
}

struct EditorFixture : TextFixture {
  void SetUp() override {
    TextFixture::SetUp();
    // Lets the tests run without a display; the final 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(StartWindowLayer(nullptr, "text test", 0, nullptr), 1);
    // The posted characters arrive in InputState through this procedure, so it is set before the
    // timer starts posting.
    SetWindowProcedure(MainWindowProc);
    SetWindowTimer(nullptr, 7, 1, FeedKey);
    InputState = InputStateRec{};
  }
  void TearDown() override {
    // Stops the timer first, so that no key is posted while the window layer is being taken down.
    KillWindowTimer(nullptr, 7);
    SetWindowProcedure(nullptr);
    StopWindowLayer();
    TextFixture::TearDown();
  }
  // Only queues the keys; they are delivered while the prompt called next is waiting. It also
  // clears gRanDry for that prompt.
  void Type(std::vector<int> keys) {
    gKeys.assign(keys.begin(), keys.end());
    gRanDry = false;
  }
};

constexpr int kEnter = kKeyEnter, kEsc = kKeyEsc, kBack = kKeyBackspace;

TEST_F(EditorFixture, LineEditorKeys) {
  struct Case {
    const char* name;
    const char* start;
    bool clear;
    int maxLength;
    std::vector<int> keys;
    const char* result;
    bool entered;
    bool paneCleared;  // by a Backspace that removed a character
  } cases[] = {
      {"123..126 are refused, 32 and 122 taken", "", true, 120, {'a', '{', '|', '}', '~', ' ', 'z', kEnter}, "a z",
       true, false},
      {"keys outside 32..122 other than the editing keys are ignored", "", true, 120, {31, 127, 200, 'q', kEnter},
       "q", true, false},
      {"Backspace on an empty text does nothing", "", true, 120, {kBack, 'a', kEnter}, "a", true, false},
      {"Backspace removes the last character and clears the pane", "", true, 120, {'a', 'b', kBack, kEnter}, "a",
       true, true},
      {"Esc empties the text", "", true, 120, {'a', 'b', kEsc}, "", false, false},
      {"the limit keeps maxLength - 1 characters", "", true, 3, {'a', 'b', 'c', 'd', kEnter}, "ab", true, false},
      {"without clear editing goes on after the text", "12", false, 120, {'3', kEnter}, "123", true, false},
      {"with clear the text starts empty", "12", true, 120, {'3', kEnter}, "3", true, false},
  };
  // The far corner starts at 0 and these short texts do not reach it, so finding 12 there means
  // the whole pane was cleared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPane(pane, 0);
    char buffer[128];
    std::strcpy(buffer, c.start);
    Type(c.keys);
    EXPECT_EQ(PromptText(kPane, buffer, "P", c.clear, c.maxLength, 3, 3, nullptr), c.entered);
    EXPECT_STREQ(buffer, c.result);
    EXPECT_FALSE(gRanDry);
    EXPECT_EQ(Pixel(kW - 1, kH - 1), c.paneCleared ? 12 : 0);
  }
}

// A masked entry (a password) keeps what is typed but draws one mask
// character for each: the pane shows what typing "***" would show.
TEST_F(EditorFixture, MaskedEntryDrawsTheMaskCharacter) {
  // Runs one entry on an empty pane and returns both the stored text and the picture, so that the
  // two can be judged separately.
  auto typed = [this](const char* keys, uint8_t mask) {
    FillPane(pane, 0);
    std::vector<int> k(keys, keys + std::strlen(keys));
    k.push_back(kEnter);
    Type(k);
    char buffer[16] = "";
    EditTextMaskChar = mask;
    EditText(kPane, buffer, true, 10, 3, 3, nullptr);
    // The mask is global, so it is put back at once, or later entries would be masked too.
    EditTextMaskChar = 0;
    std::vector<int> pixels;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) pixels.push_back(Pixel(x, y));
    return std::make_pair(std::string(buffer), pixels);
  };
  // The test font's glyphs differ only in width: W and i are not as wide as *.
  const auto masked = typed("WiW", '*');
  const auto stars = typed("***", 0);
  const auto plain = typed("WiW", 0);
  EXPECT_EQ(masked.first, "WiW");
  EXPECT_EQ(masked.second, stars.second);
  // Guards the check above: if the plain text looked the same as the stars, equal pictures would
  // prove nothing about the mask.
  EXPECT_NE(masked.second, plain.second);
}

// The caller allows 200, yet the editor stops at 119. The other 11 of the 130 keys are dropped,
// and Enter still ends the entry.
TEST_F(EditorFixture, TheEditorKeepsToHundredAndNineteenCharacters) {
  std::vector<int> keys(130, 'x');
  keys.push_back(kEnter);
  Type(keys);
  char buffer[200] = "";
  EXPECT_EQ(EditText(kPane, buffer, true, 200, 0, 0, nullptr), buffer);
  EXPECT_EQ(std::strlen(buffer), 119u);
  EXPECT_FALSE(gRanDry);
}

TEST_F(EditorFixture, PromptsGiveTheirNumbers) {
  // The braces in int{...} refuse a narrowing conversion, so a prompt whose return type might not
  // fit an int would not compile.
  auto number = [] { return int{AskNumber(kPane, "P")}; };
  auto count = [] { return int{AskCount(kPane, "P")}; };
  // Captures v by value, because the inner lambda is called long after this one has returned.
  auto withDefault = [](int16_t v) { return [v] { return int{AskNumberWithDefault(kPane, "P", v)}; }; };
  auto byteWithDefault = [](int16_t v) { return [v] { return int{AskByteWithDefault(kPane, "P", v)}; }; };
  struct Case {
    const char* name;
    std::function<int()> ask;
    std::vector<int> keys;
    int value;
    // Shows the spacing too: AskNumber puts a blank behind the prompt, 3 + 3 + 2 + 6 = 14, while
    // an edited default follows it directly, 3 + 3 + 9 = 15.
    int cursorX;  // where the last text ended, -1 unchecked
  } cases[] = {
      {"AskNumber: Esc", number, {'4', kEsc}, -9999, -1},
      {"AskNumber: empty Enter", number, {kEnter}, 0, -1},
      {"AskNumber: typed, behind the prompt and a space", number, {'4', '2', kEnter}, 42, 3 + 3 + 2 + 3 + 3},
      {"AskNumber: negative", number, {'-', '7', kEnter}, -7, -1},
      {"AskCount: above the range", count, {'7', '0', '0', '0', '0', kEnter}, 65535, -1},
      {"AskCount: below the range", count, {'-', '3', kEnter}, 0, -1},
      {"AskCount: Esc", count, {'5', kEsc}, 0, -1},
      {"AskNumberWithDefault: kept", withDefault(12), {kEnter}, 12, -1},
      {"AskNumberWithDefault: edited behind the prompt", withDefault(12), {'3', kEnter}, 123, 3 + 3 + 9},
      {"AskNumberWithDefault: emptied", withDefault(12), {kBack, kBack, kEnter}, 0, -1},
      {"AskByteWithDefault: 300 typed", byteWithDefault(7), {kBack, '3', '0', '0', kEnter}, 255, -1},
      {"AskByteWithDefault: -5 typed", byteWithDefault(7), {kBack, '-', '5', kEnter}, 0, -1},
      {"AskByteWithDefault: a default above 255", byteWithDefault(300), {kEnter}, 255, -1},
      {"AskByteWithDefault: a negative default", byteWithDefault(-5), {kEnter}, 0, -1},
      {"AskByteWithDefault: Esc", byteWithDefault(7), {kEsc}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPane(pane, 0);
    // The wrong pane and the odd margin are set on purpose, so the checks below prove that the
    // prompt itself selects kPane and sets the margin to 1.
    SetCurrentPane(0);
    TextState.leftMargin = 9;
    InputState.lastKey = 0;
    Type(c.keys);
    EXPECT_EQ(c.ask(), c.value);
    EXPECT_FALSE(gRanDry);
    EXPECT_EQ(TextState.pane, kPane);
    EXPECT_EQ(TextState.leftMargin, 1);
    EXPECT_EQ(Pixel(kW - 1, kH - 1), 12);  // the pane is cleared for the prompt
    EXPECT_EQ(TextState.cursorY, 3);
    if (c.cursorX >= 0) {
      EXPECT_EQ(TextState.cursorX, c.cursorX);
    }
  }
  // A key left over from before the prompt is not typed into it.
  InputState.lastKey = '9';
  Type({'4', kEnter});
  // If the old 9 were taken as typed, the answer would be 94.
  EXPECT_EQ(AskNumber(kPane, "P"), 4);
  EXPECT_FALSE(gRanDry);
}

}  // namespace
