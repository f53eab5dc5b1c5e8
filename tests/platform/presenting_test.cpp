// How the window layer shows frames and waits: at most one frame a refresh,
// with the last one handed over never lost (snapshots write it, and it is
// shown when its refresh comes); nothing at all while presents are held; and
// the wait for the window's events ending for each thing ServiceMessages
// takes (a message, a wake from another thread, a timer, the script's next
// command), while a busy screen loop's pause stays the plain sleep.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx.h"
#include "platform/image_file.h"
#include "platform/window.h"
#include "dummy_layer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kW = 64, kH = 48;
// Long enough never to run out on the busiest machine: a wait that reaches
// it has missed what should have ended it.
constexpr uint32_t kLongMs = 600000;
constexpr uint32_t kHourMs = 3600000;

struct Presenting : ::testing::Test {
  Surface* frame = nullptr;
  fs::path folder = fs::temp_directory_path() / ("varn-presenting-" + std::to_string(::getpid()));

  void StartLayer(const std::string& script = "") {
    ASSERT_NO_FATAL_FAILURE(StartDummyLayer(folder, script, "presenting test", kW, kH));
    frame = CreateSurface(kW, kH);
  }
  void TearDown() override {
    HoldPresents(false);
    if (frame) FreeSurface(frame);
    StopWindowLayer();
    fs::remove_all(folder);
  }
  void Hand(int colour) {
    std::fill(frame->pixels, frame->pixels + kW * kH, static_cast<uint8_t>(colour));
    BeginSurfaceAccess(frame, 1);
    EndSurfaceAccess(frame, 1);
  }
  // The red of the snapshot's first pixel: palette entry colour's red, as
  // set by SetRed.
  int SnapshotRed() {
    const std::string path = (folder / "shot.png").string();
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (!SaveDisplayedFrame(path) || !ReadPngRgba(path, &w, &h, &pixels) || pixels.empty()) return -1;
    return static_cast<int>((pixels[0] >> 16) & 0xFF);
  }
  static void SetRed(int colour, int red) {
    const uint8_t rgb[3] = {static_cast<uint8_t>(red), 0, 0};
    SetPaletteEntry(colour, rgb, 0);
  }
  // Services the window until a frame more has been shown: waits for that
  // event, however long a busy machine takes.
  static void ServiceUntilShown(uint64_t shown) {
    while (FramesPresented() == shown) {
      ServiceMessages();
      WaitForWindowEvents(1);
    }
  }
};

TEST_F(Presenting, AFrameASecondTimeIsKeptAndTheWindowEndsUpShowingTheLast) {
  ASSERT_NO_FATAL_FAILURE(StartLayer());
  for (int c = 1; c <= 4; ++c) SetRed(c, 10 * c);
  SetPresentInterval(kHourMs);
  const uint64_t start = FramesPresented();
  Hand(1);
  EXPECT_EQ(FramesPresented(), start + 1) << "the first frame is shown at once";
  Hand(2);
  Hand(3);
  ServiceMessages();
  EXPECT_EQ(FramesPresented(), start + 1) << "frames sooner than the interval are kept";
  EXPECT_EQ(SnapshotRed(), 30) << "the snapshot is the last frame handed over";
  EXPECT_EQ(FramesPresented(), start + 2) << "which the window shows first";
  PresentKeptFrame();
  Hand(3);
  EXPECT_EQ(FramesPresented(), start + 2) << "nothing kept, and the same frame is not shown again";

  // With the display's refresh the kept frame is shown once its time comes,
  // by the servicing or the waits, without anything else asking.
  Hand(4);
  SetPresentInterval(0);
  ServiceUntilShown(start + 2);
  EXPECT_EQ(FramesPresented(), start + 3);
  EXPECT_EQ(SnapshotRed(), 40);
}

TEST_F(Presenting, NothingIsShownWhilePresentsAreHeld) {
  ASSERT_NO_FATAL_FAILURE(StartLayer());
  SetRed(5, 50);
  SetRed(6, 60);
  Hand(5);
  const uint64_t shown = FramesPresented();
  HoldPresents(true);
  Hand(6);
  SetRed(6, 66);  // a palette change asks for the frame again
  for (int pass = 0; pass < 3; ++pass) {
    ServiceMessages();
    WaitForWindowEvents(0);
    PresentKeptFrame();
  }
  EXPECT_EQ(FramesPresented(), shown);
  EXPECT_EQ(SnapshotRed(), 66) << "the frame is kept all the same";
  HoldPresents(false);
  ServiceUntilShown(shown);
  EXPECT_EQ(FramesPresented(), shown + 1) << "the kept frame, once";
}

int gTimerCalls = 0;
void CountTimer(WindowHandle, uint32_t, uintptr_t, uint32_t) { ++gTimerCalls; }

TEST_F(Presenting, TheWaitEndsForWhatTheWindowBrings) {
  struct Case {
    const char* name;
    std::string script;
    void (*arrange)();
    void (*check)();
  } cases[] = {
      {"a message posted", "", [] { PostWindowMessage(kMsgMouseMove, 0, 0); }, [] {}},
      {"a timer due", "",
       [] {
         gTimerCalls = 0;
         SetWindowTimer(MainWindow(), 7, 30, CountTimer);
       },
       [] {
         ServiceMessages();
         EXPECT_EQ(gTimerCalls, 1);
       }},
      {"the script's next command after its wait", "wait 40\nclock 5000\n", [] {},
       [] {
         const uint32_t before = timeGetTime();
         ServiceMessages();
         EXPECT_GE(timeGetTime() - before, 5000u) << "the clock command played";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartLayer(c.script));
    ServiceMessages();  // takes what the start left
    c.arrange();
    const auto from = Clock::now();
    WaitForWindowEvents(kLongMs);
    EXPECT_LT(Clock::now() - from, std::chrono::milliseconds(kLongMs));
    c.check();
    FreeSurface(frame);
    frame = nullptr;
    StopWindowLayer();
  }

  // A wake from another thread: before the wait or during it, it ends it.
  ASSERT_NO_FATAL_FAILURE(StartLayer());
  ServiceMessages();
  std::thread waker([] { WakeWindowLayer(); });
  const auto from = Clock::now();
  WaitForWindowEvents(kLongMs);
  EXPECT_LT(Clock::now() - from, std::chrono::milliseconds(kLongMs));
  waker.join();
}

TEST_F(Presenting, AScreenPassWaitsOnlyOnceItHasNothingToDo) {
  ASSERT_NO_FATAL_FAILURE(StartLayer());
  Hand(1);
  gTimerCalls = 0;
  SetWindowTimer(MainWindow(), 8, kLongMs, CountTimer);
  // Busy: a changed frame was shown and a message came in. The pause is the
  // pass's sleep, however long the idle limit.
  Hand(2);
  PostWindowMessage(kMsgMouseMove, 0, 0);
  ServiceMessages();
  auto from = Clock::now();
  PauseScreenPass(5, kLongMs);
  EXPECT_LT(Clock::now() - from, std::chrono::milliseconds(kLongMs));
  // Idle: the same frame flipped again and nothing came in; a timer soon
  // due ends the wait.
  SetWindowTimer(MainWindow(), 8, 30, CountTimer);
  Hand(2);
  ServiceMessages();
  from = Clock::now();
  PauseScreenPass(5, kLongMs);
  EXPECT_LT(Clock::now() - from, std::chrono::milliseconds(kLongMs));
  ServiceMessages();
  EXPECT_EQ(gTimerCalls, 1);
}

int gKeyDowns = 0;
intptr_t CountKeys(WindowHandle, uint32_t message, uintptr_t, intptr_t) {
  if (message == kMsgKeyDown) ++gKeyDowns;
  return 0;
}

// The script still plays one command a pass of a loop that pauses as the
// screens do (service, flip the same frame, pause), its wait ends on time
// although the loop has nothing to do, and its clock moves timeGetTime.
TEST_F(Presenting, AScriptPlaysOneCommandAPassOfAnIdleLoop) {
  ASSERT_NO_FATAL_FAILURE(StartLayer("key a\nkey b\nwait 30\nclock 300000\nkey c\n"));
  SetWindowProcedure(CountKeys);
  gKeyDowns = 0;
  const uint32_t start = timeGetTime();
  int passes = 0, most = 0;
  while (gKeyDowns < 3) {
    const int before = gKeyDowns;
    ServiceMessages();
    most = std::max(most, gKeyDowns - before);
    ++passes;
    Hand(1);
    SleepMs(5);
  }
  EXPECT_EQ(most, 1) << "one command a pass";
  EXPECT_GE(passes, 4) << "a, b, the clock and c each on a pass of its own";
  EXPECT_GE(timeGetTime() - start, 300030u) << "the wait and the clock";
  SetWindowProcedure(nullptr);
}

}  // namespace
