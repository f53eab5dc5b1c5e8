/*
 * Feeds messages straight to MainWindowProc, with a null window, and checks what they leave in the
 * global InputState. Nothing is reset between the sends of one test, so their order matters.
 */
#include <gtest/gtest.h>

#include "shell/input_state.h"

namespace {

// Packs a position as the mouse messages carry it, x in the low 16 bits and y above: At(10, 20) is
// 0x0014000A. The mask keeps the sign bits of a negative x out of y.
intptr_t At(int x, int y) { return static_cast<intptr_t>((x & 0xFFFF) | (y << 16)); }

struct WindowProcFixture : ::testing::Test {
  // The arrow counts add up in a global, so without a fresh record they would depend on the tests
  // run before.
  void SetUp() override { InputState = InputStateRec{}; }
  void Send(uint32_t message, uintptr_t w = 0, intptr_t l = 0) { MainWindowProc(nullptr, message, w, l); }
};

TEST_F(WindowProcFixture, ArrowKeysCountAndSetTheLastKey) {
  Send(kMsgKeyDown, kKeyLeft);
  Send(kMsgKeyDown, kKeyLeft);
  Send(kMsgKeyDown, kKeyDown);
  EXPECT_EQ(InputState.leftArrows, 2);
  EXPECT_EQ(InputState.downArrows, 1);
  EXPECT_EQ(InputState.upArrows, 0);
  EXPECT_EQ(InputState.lastKey, kKeyDown);
  Send(kMsgKeyDown, 0x1241);  // only the low byte is kept
  EXPECT_EQ(InputState.lastKey, 0x41);
  Send(kMsgChar, 'a');
  EXPECT_EQ(InputState.lastKey, 'a');
}

TEST_F(WindowProcFixture, SecondPressKeepsTheFirstCapturedPosition) {
  Send(kMsgLButtonDown, 0, At(10, 20));
  // The first press is still pending here, so this one moves the mouse position but not pressX and
  // pressY.
  Send(kMsgLButtonDown, 0, At(300, 400));
  EXPECT_EQ(InputState.mouseX, 300);
  EXPECT_EQ(InputState.mouseY, 400);
  EXPECT_EQ(InputState.pressPending, 1);
  EXPECT_EQ(InputState.pressX, 10);
  EXPECT_EQ(InputState.pressY, 20);
  EXPECT_EQ(InputState.leftClick, 1);
  EXPECT_EQ(InputState.clickHappened, 1);
}

TEST_F(WindowProcFixture, EachPressClearsTheOtherButtons) {
  Send(kMsgRButtonDown, 0, At(5, 5));
  EXPECT_EQ(InputState.rightClick, 1);
  EXPECT_EQ(InputState.pressPending, 0);  // only a left press is captured
  Send(kMsgMButtonDown, 0, At(6, 6));
  EXPECT_EQ(InputState.rightClick, 0);
  EXPECT_EQ(InputState.middleClick, 1);
  EXPECT_EQ(InputState.clickHappened, 1);
  Send(kMsgMouseMove, 0, At(639, 479));
  EXPECT_EQ(InputState.mouseX, 639);
  EXPECT_EQ(InputState.mouseY, 479);
}

}  // namespace
