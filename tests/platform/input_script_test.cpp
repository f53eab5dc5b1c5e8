/*
 * Checks the text scripts that stand in for user input, in two stages. ParseInputScript turns
 * lines into a list of actions and collects a warning for a line it can't use; Next then hands
 * those actions out against a millisecond time passed in by the caller, so waits are tested
 * without sleeping.
 */
#include <gtest/gtest.h>

#include "platform/input_script.h"
#include "platform/window.h"

namespace {

TEST(InputScript, ParsesEveryCommand) {
  InputScript s;
  ParseInputScript(
      "# a comment\n"
      "wait 100\n"
      "key a\n"
      "key Esc\r\n"
      "key F10\n"
      "key left\n"
      "text Hi!\n"
      "move 10 20\n"
      "click 30 40\n"
      "rclick 1 2\n"
      "snapshot out dir/shot.png\n"
      "quit\n"
      "clock 300000\n",
      &s);
  ASSERT_TRUE(s.warnings.empty()) << s.warnings[0];
  // Thirteen lines give 14 actions: the comment gives none and "Hi!" gives three. It is an ASSERT
  // because the indexes below would otherwise run past the end.
  ASSERT_EQ(s.actions.size(), 14u);
  EXPECT_EQ(s.actions[0].kind, ScriptAction::Wait);
  EXPECT_EQ(s.actions[0].ms, 100u);
  EXPECT_EQ(s.actions[1].key, 'A');
  EXPECT_EQ(s.actions[1].character, 'a');
  // This line ends in \r\n, so the carriage return must not become part of the key's name.
  EXPECT_EQ(s.actions[2].key, kKeyEsc);
  EXPECT_EQ(s.actions[2].character, 27);
  EXPECT_EQ(s.actions[3].key, kKeyF1 + 9);
  EXPECT_EQ(s.actions[3].character, 0);
  EXPECT_EQ(s.actions[4].key, kKeyLeft);
  // Text is typed one character an action.
  EXPECT_EQ(s.actions[5].text, "H");
  EXPECT_EQ(s.actions[6].text, "i");
  EXPECT_EQ(s.actions[7].text, "!");
  EXPECT_EQ(s.actions[9].kind, ScriptAction::Click);
  EXPECT_EQ(s.actions[9].x, 30);
  EXPECT_EQ(s.actions[10].kind, ScriptAction::RightClick);
  EXPECT_EQ(s.actions[11].text, "out dir/shot.png");
  EXPECT_EQ(s.actions[12].kind, ScriptAction::Quit);
  EXPECT_EQ(s.actions[13].kind, ScriptAction::Clock);
  EXPECT_EQ(s.actions[13].ms, 300000u);
}

// A clock step is played like any other command (not consumed as a wait),
// and moves what timeGetTime reads, also round the counter's wrap.
TEST(InputScript, AClockStepMovesTheMillisecondCounter) {
  InputScript s;
  ParseInputScript("clock 300000\n", &s);
  ScriptAction a;
  ASSERT_TRUE(s.Next(0, &a));
  EXPECT_EQ(a.kind, ScriptAction::Clock);
  const uint32_t before = timeGetTime();
  AdvanceClock(a.ms);
  EXPECT_GE(timeGetTime() - before, 300000u);
  // Both steps add up to 2^32 (300000 + 4294667296), which is 0 in 32 bits, so only the real time
  // elapsed is left in the unsigned difference.
  AdvanceClock(0xFFFFFFFFu - 300000u + 1);  // a whole turn of the counter back to where it was
  EXPECT_LT(timeGetTime() - before, 300000u);
}

TEST(InputScript, BadLinesAreSkippedWithAWarning) {
  // The last value doesn't fit in 32 bits.
  const char* bad[] = {"key", "key Hyper", "key F13", "move 1", "click a b", "wait -5", "wait", "jump 3", "snapshot",
                       "clock", "clock 99999999999"};
  for (const char* line : bad) {
    InputScript s;
    ParseInputScript(line, &s);
    EXPECT_TRUE(s.actions.empty()) << line;
    EXPECT_EQ(s.warnings.size(), 1u) << line;
  }
}

TEST(InputScript, WaitsHoldBackTheNextCommand) {
  InputScript s;
  ParseInputScript("key a\nwait 50\nkey b\nkey c\n", &s);
  ScriptAction a;
  ASSERT_TRUE(s.Next(1000, &a));
  EXPECT_EQ(a.key, 'A');
  EXPECT_FALSE(s.Next(1000, &a));  // the wait starts now
  EXPECT_FALSE(s.Next(1049, &a));
  ASSERT_TRUE(s.Next(1050, &a));
  EXPECT_EQ(a.key, 'B');
  ASSERT_TRUE(s.Next(1050, &a));  // one command a call
  EXPECT_EQ(a.key, 'C');
  // Next is false both during a wait and after the last action; Done confirms the end.
  EXPECT_FALSE(s.Next(2000, &a));
  EXPECT_TRUE(s.Done());
}

}  // namespace
