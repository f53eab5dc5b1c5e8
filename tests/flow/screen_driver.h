// Drives the flow screens in the test process: the game's window layer,
// screen and start-up loading over a copy of the starter folder on the
// virtual clock (the screens' pauses cost no wall-clock time), and a queue
// of input actions played one per pass of a screen loop (by a one-millisecond
// window timer) as clicks at 640 by 480 page positions and typed keys. Each
// action that must wait waits for what the game shows, never for a time. A key
// waits until the one before it was taken, so keys typed while a screen
// pauses are not lost. The text hook records every text drawn, so a test can
// ask what a screen said.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "platform/window.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/text.h"

struct ScreenDriver : ::testing::Test {
  HeadlessGame game;
  // An action answers false while it must wait for a later pass.
  static inline std::deque<std::function<bool()>> actions;
  static inline int pendingInputs = 0;  // clicks and keys not yet played
  static inline std::vector<std::string> drawn;

  void SetUp() override {
    ClockSeedingOn = 0;
    ASSERT_NO_FATAL_FAILURE(game.Start("flow screens", true));
    UseVirtualClock(true);
    actions.clear();
    pendingInputs = 0;
    drawn.clear();
    SetWindowTimer(gMainWindow, 71, 1, Tick);
    SetTextHook([](const PaneRec*, int, int, const uint8_t*, const char* text) {
      if (text && *text) drawn.emplace_back(text);
    });
  }
  void TearDown() override {
    SetTextHook(nullptr);
    KillWindowTimer(gMainWindow, 71);
    UseVirtualClock(false);
    ClockSeedingOn = 1;
  }

  static void Tick(WindowHandle, uint32_t, uintptr_t, uint32_t) {
    if (actions.empty() || !actions.front()()) return;
    actions.pop_front();
  }
  // A left click at a point of the centred 640 by 480 page.
  static void Click(int x, int y) {
    // A new menu forgets a press made before it opened: a few passes first.
    Pause(3);
    ++pendingInputs;
    actions.push_back([x, y] {
      PostClick(x, y);
      --pendingInputs;
      return true;
    });
    Pause(3);
  }
  // Posts the messages of a left click at a point of the page at once, for
  // an action that works out the point as it is played.
  static void PostClick(int x, int y) {
    int dx = 0, dy = 0;
    ScreenOffsets(&dx, &dy);
    const intptr_t at = static_cast<intptr_t>((y + dy) << 16 | (x + dx));
    PostWindowMessage(kMsgMouseMove, 0, at);
    PostWindowMessage(kMsgLButtonDown, 0, at);
    PostWindowMessage(kMsgLButtonUp, 0, at);
  }
  // The centre of a button whose top-left corner is x, y.
  static void ClickButton(int x, int y, int w = 120, int h = 22) { Click(x + w / 2, y + h / 2); }
  static void Key(int ch) {
    // A few passes first: a screen that empties the key as it opens (a
    // question box, a new menu) has opened by then.
    Pause(3);
    ++pendingInputs;
    actions.push_back([ch] {
      if (InputState.lastKey != 0 || InputState.pressPending || MenuToolkit.pendingClickId > 0) return false;
      PostWindowMessage(kMsgChar, static_cast<uintptr_t>(ch), 0);
      --pendingInputs;
      return true;
    });
  }
  static void Type(const std::string& text) {
    for (char ch : text) Key(static_cast<unsigned char>(ch));
  }
  static void Pause(int passes) {
    for (int i = 0; i < passes; ++i) actions.push_back([] { return true; });
  }
  static bool Drew(const std::string& text) {
    for (const std::string& s : drawn)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
};
