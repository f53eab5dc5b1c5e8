// Drives a screen of the game in the test process for the layout check: a
// queue of actions played one a pass of the screen's loop (by a window timer
// of one millisecond), which press items by their ids, click points, type
// keys and, at a stop, let the layout recorder check what the screen shows
// and keep its picture. A stop waits until nothing has been drawn for a few
// passes, so a screen that finishes its drawing inside its loop is checked
// once it is done. A screen that never takes the input it waits for is told
// by the passes the queue stood still: the test fails and Esc is pressed
// until the screen gives up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "layout_check.h"
#include "platform/screensize.h"
#include "platform/window.h"
#include "shell/menus.h"
#include "shell/screen.h"

struct LayoutDriver {
  // An action answers false while it must wait for a later pass.
  struct Action {
    std::function<bool()> run;
    bool pause = false;  // only lets a pass go by
  };
  static inline std::deque<Action> actions;
  static inline LayoutRecorder recorder;
  static inline std::string screen;  // what the pictures are named by
  static inline std::vector<std::string> faults;
  static inline int stops = 0;
  static inline long stalledPasses = 0;

  static constexpr uintptr_t kTimer = 0x4C43;  // "LC"
  // Passes the queue may stand still before the screen counts as lost. The
  // timer ticks at most once a millisecond, so this is more than the
  // longest pause of a screen (the closing screen's four and a half
  // seconds) however slow the machine.
  static constexpr long kLostAfterPasses = 10000;

  static void Begin(const std::string& name) {
    actions.clear();
    faults.clear();
    stops = 0;
    stalledPasses = 0;
    screen = name;
    recorder.Start();
    SetWindowTimer(gMainWindow, kTimer, 1, Tick);
    // The mouse waits in the middle of the window, away from the edges
    // that scroll a map view.
    InputState.mouseX = gScreen.width / 2;
    InputState.mouseY = gScreen.height / 2;
  }
  // Forgets what was drawn before, for a screen reached through others
  // (a battle set up by the game's own phase controller).
  static void RecordFromHere() { recorder.Start(); }
  static void End() {
    KillWindowTimer(gMainWindow, kTimer);
    recorder.Stop();
    // Pauses left behind the last input are no fault.
    while (!actions.empty() && actions.back().pause) actions.pop_back();
    EXPECT_TRUE(actions.empty()) << screen << ": the screen ended with " << actions.size() << " actions left";
    actions.clear();
  }

  // A screen that stands still with input queued, or goes on after its
  // input ran out, is lost: the test fails and Esc is pressed now and then
  // until it ends; one that will not end even so stops the test program.
  static void Tick(WindowHandle, uint32_t, uintptr_t, uint32_t) {
    if (!actions.empty() && actions.front().run()) {
      actions.pop_front();
      stalledPasses = 0;
      return;
    }
    ++stalledPasses;
    if (stalledPasses == kLostAfterPasses)
      ADD_FAILURE() << screen << (actions.empty() ? ": the screen does not end after its input"
                                                  : ": the screen does not take its input");
    if (stalledPasses >= kLostAfterPasses) {
      actions.clear();
      if (stalledPasses % 50 == 0 && InputState.lastKey == 0) PostWindowMessage(kMsgChar, kKeyEsc, 0);
    }
    if (stalledPasses >= 2 * kLostAfterPasses) {
      std::fprintf(stderr, "%s: the screen cannot be left\n", screen.c_str());
      std::abort();
    }
  }

  static void Pause(int passes) {
    for (int i = 0; i < passes; ++i) actions.push_back({[] { return true; }, true});
  }
  // The item of an active menu with the id, as if it were clicked.
  static void Press(int id) {
    Pause(3);
    actions.push_back(Action{[id] {
      if (InputState.lastKey != 0 || InputState.pressPending || MenuToolkit.pendingClickId > 0) return false;
      MenuToolkit.pendingClickId = static_cast<int16_t>(id);
      return true;
    }});
    Pause(3);
  }
  // A left (or right) click at a screen point.
  static void ClickScreen(int x, int y, bool right = false) {
    Pause(3);
    actions.push_back(Action{[x, y, right] {
      const intptr_t at = static_cast<intptr_t>(y << 16 | x);
      PostWindowMessage(kMsgMouseMove, 0, at);
      PostWindowMessage(right ? kMsgRButtonDown : kMsgLButtonDown, 0, at);
      PostWindowMessage(right ? kMsgRButtonUp : kMsgLButtonUp, 0, at);
      return true;
    }});
    Pause(3);
  }
  // A click at a point of the centred 640 by 480 page.
  static void Click(int x, int y, bool right = false) {
    int dx = 0, dy = 0;
    ScreenOffsets(&dx, &dy);
    ClickScreen(x + dx, y + dy, right);
  }
  static void MoveTo(int x, int y) {
    actions.push_back(Action{[x, y] {
      PostWindowMessage(kMsgMouseMove, 0, static_cast<intptr_t>(y << 16 | x));
      return true;
    }});
  }
  static void Key(int ch) {
    Pause(3);
    actions.push_back(Action{[ch] {
      if (InputState.lastKey != 0 || InputState.pressPending || MenuToolkit.pendingClickId > 0) return false;
      PostWindowMessage(kMsgChar, static_cast<uintptr_t>(ch), 0);
      return true;
    }});
  }
  static void Type(const std::string& text) {
    for (char c : text) Key(static_cast<unsigned char>(c));
  }
  static void Run(std::function<void()> f) {
    actions.push_back(Action{[f] {
      f();
      return true;
    }});
  }

  // Checks the screen as it stands once nothing has been drawn for three
  // passes (or after three hundred, for a screen that keeps drawing), and
  // keeps its picture as <screen>[-view]-<width>.png in the build folder.
  static void Stop(const std::string& view = "") {
    Pause(3);
    auto quiet = std::make_shared<int>(0);
    auto waited = std::make_shared<int>(0);
    auto drawn = std::make_shared<long>(-1);
    actions.push_back(Action{[view, quiet, waited, drawn] {
      const long now = recorder.Drawings();
      *quiet = now == *drawn ? *quiet + 1 : 0;
      *drawn = now;
      if (*quiet < 3 && ++*waited < 300) return false;
      CheckNow(view);
      return true;
    }});
  }

  // The same, once a text holding `text` has been drawn: for a question
  // the screen puts up after work of its own, which may take passes without
  // drawing anything before it appears.
  static void StopAtText(const std::string& text, const std::string& view) {
    Pause(3);
    actions.push_back(Action{[text] {
      const std::vector<LayoutMark>& marks = recorder.Marks();
      return std::any_of(marks.begin(), marks.end(),
                         [&](const LayoutMark& m) { return m.text.find(text) != std::string::npos; });
    }});
    Stop(view);
  }

  static void CheckNow(const std::string& view) {
    ++stops;
    const std::string name = screen + (view.empty() ? "" : "-" + view) + "-" + std::to_string(gScreen.width);
    const std::vector<LayoutFault> found = recorder.Check();
    for (const LayoutFault& f : found) faults.push_back(name + ": " + f.what);
    const std::filesystem::path folder = std::filesystem::path(VARN_BINARY_DIR) / "layout-check";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string file;
    for (char c : name) file += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    EXPECT_TRUE(recorder.SavePicture((folder / (file + ".png")).string(), found)) << name;
  }
};

// --- A table of screens checked at each width --------------------------------

constexpr int kLayoutWidths[] = {640, 800, 1024, 1280};

struct LayoutScreenCase {
  const char* name;
  void (*run)();  // queues the screen's input and calls it
};

// Sets the screen to the width (and the height that goes with it) the way
// the game's start does for a width read from its settings.
inline void UseLayoutWidth(int width) {
  int w = width, h = 480, ox = 0, oy = 0;
  setScreenSizes(w, h, ox, oy);
  gScreen.requestedWidth = width;
  gScreen.requestedHeight = h;
  SetVideoMode(0);
  DefinePane(kPanePictureBox, 0, 0, 0, 0);
}

// Runs the screen at the width under the layout check, the game already
// started; a stop must be reached and no fault found.
inline void CheckLayoutOf(const LayoutScreenCase& screen, int width) {
  UseLayoutWidth(width);
  ASSERT_EQ(gScreen.width, width);
  LayoutDriver::Begin(screen.name);
  screen.run();
  LayoutDriver::End();
  EXPECT_GT(LayoutDriver::stops, 0) << "no stop was reached";
  std::string lines;
  for (const std::string& f : LayoutDriver::faults) lines += "\n  " + f;
  EXPECT_TRUE(LayoutDriver::faults.empty()) << LayoutDriver::faults.size() << " faults:" << lines;
}

inline std::string LayoutCaseName(const ::testing::TestParamInfo<std::tuple<LayoutScreenCase, int>>& info) {
  std::string name;
  for (const char* p = std::get<0>(info.param).name; *p; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name + "_" + std::to_string(std::get<1>(info.param));
}

