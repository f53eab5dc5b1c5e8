#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "platform/gfx.h"
#include "platform/image_file.h"
#include "platform/jpeg_image.h"
#include "shell/cutscene.h"
#include "shell/input_state.h"

namespace {

constexpr const char* kSplash = "game data\\pictures\\interface\\splash.jpg";
constexpr const char* kSplashFile = "game data/pictures/interface/splash.jpg";  // the same, in the test's folder

// The cutscene's clock, driven by the test: each reading moves it on by a
// fixed step, and at one chosen reading the frame shown is saved.
struct FakeClock {
  uint32_t now = 0;
  uint32_t step = 1000;
  int readings = 0;
  int snapshotAt = -1;
  std::string snapshotPath;
  bool snapshotSaved = false;
};
FakeClock gClock;

uint32_t ReadFakeClock() {
  ++gClock.readings;
  if (gClock.readings == gClock.snapshotAt) gClock.snapshotSaved = SaveDisplayedFrame(gClock.snapshotPath);
  uint32_t t = gClock.now;
  gClock.now += gClock.step;
  return t;
}

// The picture the tests play: its left half red, its right half blue.
constexpr int kPicW = 64, kPicH = 48;
constexpr uint32_t kRed = 0xFFD02020u, kBlue = 0xFF2030D0u;
std::string PictureFile() {
  std::vector<uint32_t> px(kPicW * kPicH);
  for (int y = 0; y < kPicH; ++y)
    for (int x = 0; x < kPicW; ++x) px[y * kPicW + x] = x < kPicW / 2 ? kRed : kBlue;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(EncodeJpeg(px.data(), kPicW, kPicH, 95, &bytes));
  return std::string(bytes.begin(), bytes.end());
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) return false;
  return true;
}

struct CutsceneFixture : ::testing::Test {
  TempGameFolder folder;
  Surface* frame = nullptr;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(StartWindowLayer(nullptr, "cutscene test", 0, nullptr), 1);
    WindowClassRec record;
    record.className = "cutscene test";
    ASSERT_NE(CreateMainWindow(&record), nullptr);
    InputState = InputStateRec{};
    gClock = FakeClock{};
    gClock.snapshotPath = (folder.path() / "during.png").string();
    SetCutsceneClock(ReadFakeClock);
    folder.Write(kSplashFile, PictureFile());
  }
  void TearDown() override {
    SetCutsceneClock(nullptr);
    SetWindowProcedure(nullptr);
    StopWindowLayer();
    if (frame) FreeSurface(frame);
  }
  // An 8-bit frame of one colour on the display, as the game would show it.
  void ShowFrame(int colour, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t rgb[3] = {r, g, b};
    SetPaletteEntry(colour, rgb, 0);
    frame = CreateSurface(32, 24);
    PaneRec* pane = CreatePane(frame, 0, 0, 32, 24);
    FillPane(pane, colour);
    DestroyPane(pane);
    EndSurfaceAccess(frame, 0);
  }
  bool Snapshot(const char* name, int* w, int* h, std::vector<uint32_t>* px) {
    std::string path = (folder.path() / name).string();
    return SaveDisplayedFrame(path) && ReadPngRgba(path, w, h, px);
  }
};

// Readings of the clock a cutscene takes when it runs to its end: the start,
// then one a pass until the step has added up to the limit.
int ReadingsToTheLimit(uint32_t step) { return 1 + static_cast<int>((kCutsceneMs + step - 1) / step); }

TEST_F(CutsceneFixture, EnterEscAndSpaceStopItAtTheFirstPass) {
  const char* files[] = {"picture", "missing", "damaged"};
  for (int key : {kKeyEnter, kKeyEsc, kKeySpace})
    for (const char* file : files) {
      SCOPED_TRACE(std::string(file) + " file, key " + std::to_string(key));
      const std::string kind = file;
      std::filesystem::remove(folder.path() / kSplashFile);
      if (kind == "picture") folder.Write(kSplashFile, PictureFile());
      if (kind == "damaged") folder.Write(kSplashFile, PictureFile().substr(0, 300));
      gClock.readings = 0;
      InputState = InputStateRec{};
      PostWindowMessage(kMsgKeyDown, static_cast<uintptr_t>(key), 0);
      PostWindowMessage(kMsgChar, static_cast<uintptr_t>(key), 0);
      EXPECT_TRUE(PlayCutscene(kSplash));
      EXPECT_EQ(gClock.readings, 2);  // the start and the first pass's look
      EXPECT_EQ(InputState.lastKey, 0) << "the key reached the game";
    }
}

TEST_F(CutsceneFixture, WithoutAStopKeyItLastsTheWholeWait) {
  struct Case {
    uint32_t start, step;
  } cases[] = {
      {0, 1000}, {0, 2500}, {0, 3000}, {0, 9999}, {0, 10000}, {5, 10001},
      {0xFFFFFC18u, 1000},  // the millisecond clock wraps round meanwhile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.start) + ", step " + std::to_string(c.step));
    gClock.now = c.start;
    gClock.step = c.step;
    gClock.readings = 0;
    InputState = InputStateRec{};
    // Input that is not a stop key: other keys, Esc typed as a character,
    // the mouse. None of it ends the cutscene or reaches the game.
    PostWindowMessage(kMsgKeyDown, 'A', 0);
    PostWindowMessage(kMsgKeyDown, kKeyF1, 0);
    PostWindowMessage(kMsgChar, kKeyEsc, 0);
    PostWindowMessage(kMsgMouseMove, 0, 10 | (20 << 16));
    PostWindowMessage(kMsgLButtonDown, 0, 10 | (20 << 16));
    PostWindowMessage(kMsgRButtonDown, 0, 10 | (20 << 16));
    EXPECT_TRUE(PlayCutscene(kSplash));
    EXPECT_EQ(gClock.readings, ReadingsToTheLimit(c.step));
    EXPECT_EQ(InputState.lastKey, 0);
    EXPECT_EQ(InputState.clickHappened, 0);
    EXPECT_EQ(InputState.mouseX, 0);
  }
}

// What the window shows during the cutscene, and after it the game's frame
// again.
TEST_F(CutsceneFixture, ShowsThePictureOrBlackThenTheGameFrameAgain) {
  struct Case {
    const char* name;
    std::string content;  // empty: no file
    bool picture;
  } cases[] = {
      {"picture", PictureFile(), true},
      {"missing file", "", false},
      {"cut short", PictureFile().substr(0, PictureFile().size() / 2), false},
      {"garbage", std::string(2000, '\x5A'), false},
  };
  ShowFrame(77, 10, 200, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder.path() / kSplashFile);
    if (!c.content.empty()) folder.Write(kSplashFile, c.content);
    gClock.readings = 0;
    gClock.snapshotAt = 3;
    gClock.snapshotSaved = false;
    EXPECT_TRUE(PlayCutscene(kSplash));
    EXPECT_EQ(gClock.readings, ReadingsToTheLimit(gClock.step));  // a bad file still waits

    ASSERT_TRUE(gClock.snapshotSaved);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(ReadPngRgba(gClock.snapshotPath, &w, &h, &px));
    if (c.picture) {
      ASSERT_EQ(w, kPicW);
      ASSERT_EQ(h, kPicH);
      EXPECT_TRUE(Near(px[10 * w + 5], kRed));
      EXPECT_TRUE(Near(px[30 * w + 60], kBlue));
    } else {
      int lit = 0;
      for (uint32_t p : px) lit += p != 0xFF000000u;
      EXPECT_EQ(lit, 0) << "a picture that cannot be read shows black";
    }

    ASSERT_TRUE(Snapshot("after.png", &w, &h, &px));
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(px[5 * w + 5], 0xFF0AC81Eu);
  }
}

TEST_F(CutsceneFixture, AfterwardsTheGameProcedureTakesTheMessages) {
  PostWindowMessage(kMsgKeyDown, kKeyEsc, 0);
  ASSERT_TRUE(PlayCutscene(kSplash));
  PostWindowMessage(kMsgKeyDown, 'Q', 0);
  PostWindowMessage(kMsgLButtonDown, 0, 7 | (9 << 16));
  ServiceMessages();
  EXPECT_EQ(InputState.lastKey, 'Q');
  EXPECT_EQ(InputState.leftClick, 1);
  EXPECT_EQ(InputState.mouseX, 7);
}

TEST(CutsceneWithoutWindow, IsSkippedAtOnce) {
  gClock = FakeClock{};
  SetCutsceneClock(ReadFakeClock);
  EXPECT_FALSE(PlayCutscene(kSplash));
  EXPECT_EQ(gClock.readings, 0);
  SetCutsceneClock(nullptr);
}

}  // namespace
