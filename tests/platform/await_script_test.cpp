// Scripts that wait for the game instead of for a time: the await forms and
// their bounds as parsed; what meets each (idle, a named screen, a message or
// text since the previous command, a turn, the end); the one line a failed
// await leaves and the program's exit code 9; and the virtual clock, which
// moves only when the game waits, with the timers and the script's own clock
// steps keeping their order in game time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/gfx.h"
#include "platform/input_script.h"
#include "platform/window.h"
#include "dummy_layer.h"

namespace {

namespace fs = std::filesystem;

TEST(AwaitScript, ParsesEveryForm) {
  struct Case {
    const char* line;
    ScriptAction::AwaitKind kind;
    const char* text;
    int turn, side;
    uint32_t within;
  } cases[] = {
      {"await idle", ScriptAction::Idle, "", 0, -1, 60},
      {"await idle within 5", ScriptAction::Idle, "", 0, -1, 5},
      {"await screen TURN MENU", ScriptAction::Screen, "TURN MENU", 0, -1, 60},
      {"AWAIT Screen  battle set-up  within 90", ScriptAction::Screen, "battle set-up", 0, -1, 90},
      {"await message T-72 hits the deck", ScriptAction::Message, "T-72 hits the deck", 0, -1, 60},
      {"await text 1956 The Canal Road within 3", ScriptAction::DrawnText, "1956 The Canal Road", 0, -1, 3},
      {"await turn 3", ScriptAction::Turn, "", 3, -1, 120},
      {"await turn 0 side 1 within 30", ScriptAction::Turn, "", 0, 1, 30},
      {"await exit", ScriptAction::Exit, "", 0, -1, 60},
  };
  for (const Case& c : cases) {
    InputScript s;
    ParseInputScript(std::string("key a\n") + c.line + "\n", &s);
    ASSERT_TRUE(s.warnings.empty()) << c.line << ": " << s.warnings[0];
    ASSERT_EQ(s.actions.size(), 2u) << c.line;
    const ScriptAction& a = s.actions[1];
    EXPECT_EQ(a.kind, ScriptAction::Await) << c.line;
    EXPECT_EQ(a.awaits, c.kind) << c.line;
    EXPECT_EQ(a.text, c.text) << c.line;
    EXPECT_EQ(a.turn, c.turn) << c.line;
    EXPECT_EQ(a.side, c.side) << c.line;
    EXPECT_EQ(a.withinS, c.within) << c.line;
    EXPECT_EQ(a.line, 2) << c.line;
  }
  const char* bad[] = {"await",          "await nothing",        "await screen",       "await message within 5",
                       "await idle now", "await idle within 0",  "await idle within x", "await turn",
                       "await turn two", "await turn 2 side 3",  "await turn 2 team 1", "await exit 1"};
  for (const char* line : bad) {
    InputScript s;
    ParseInputScript(line, &s);
    EXPECT_TRUE(s.actions.empty()) << line;
    EXPECT_EQ(s.warnings.size(), 1u) << line;
  }
}

uint64_t gWallMs = 0;
uint64_t FakeWall() { return gWallMs; }

// Plays the script to the first action it returns (or none), one call.
bool Step(InputScript& s, ScriptAction* a) { return s.Next(0, a); }

TEST(AwaitScript, EachAwaitHoldsTheScriptUntilTheGameShowsIt) {
  InputScript s;
  ParseInputScript(
      "key a\nawait idle\nkey b\nawait screen turn menu\nkey c\nawait message hits\nkey d\n"
      "await turn 2 side 1\nkey e\nawait text Canal\nkey f\n",
      &s);
  ScriptAction a;
  ASSERT_TRUE(Step(s, &a));
  EXPECT_EQ(a.key, 'A');
  // Busy: the await holds; the script says there is nothing due.
  EXPECT_FALSE(Step(s, &a));
  EXPECT_EQ(s.MsUntilDue(0), UINT32_MAX);
  s.Note(GameEvent::Idle, nullptr, 0, 0);
  EXPECT_EQ(s.MsUntilDue(0), 0u);
  ASSERT_TRUE(Step(s, &a));
  EXPECT_EQ(a.key, 'B');
  // A screen counts only when it is the one named and at rest since it
  // named itself.
  ASSERT_TRUE(s.game.idle);
  s.Note(GameEvent::Screen, "TURN MENU", 0, 0);
  EXPECT_FALSE(Step(s, &a));
  s.Note(GameEvent::Idle, nullptr, 0, 0);
  ASSERT_TRUE(Step(s, &a));
  EXPECT_EQ(a.key, 'C');
  // A message that came after the previous command, before the await began,
  // counts.
  s.Note(GameEvent::Message, "M1 hits the T-72", 0, 0);
  ASSERT_TRUE(Step(s, &a));
  EXPECT_EQ(a.key, 'D');
  s.Note(GameEvent::Turn, nullptr, 2, 0);
  EXPECT_FALSE(Step(s, &a)) << "side 0's turn is not side 1's";
  s.Note(GameEvent::Turn, nullptr, 2, 1);
  ASSERT_TRUE(Step(s, &a));
  EXPECT_EQ(a.key, 'E');
  s.Note(GameEvent::Text, "1956 The Canal Road", 0, 0);
  ASSERT_TRUE(Step(s, &a));
  EXPECT_EQ(a.key, 'F');
  EXPECT_TRUE(s.Done());
  EXPECT_FALSE(s.Failed());
}

TEST(AwaitScript, AnAwaitNotMetInItsTimeSaysWhatTheGameShows) {
  gWallMs = 1000;
  InputScript s;
  s.wallClock = FakeWall;
  ParseInputScript("key a\nawait screen BATTLE REPORT within 5\nkey b\n", &s);
  ScriptAction a;
  ASSERT_TRUE(Step(s, &a));
  s.Note(GameEvent::Message, "Old message", 0, 0);
  s.Note(GameEvent::Screen, "TURN MENU", 0, 0);
  s.Note(GameEvent::Idle, nullptr, 0, 0);
  EXPECT_FALSE(Step(s, &a));
  gWallMs += 4999;
  EXPECT_FALSE(Step(s, &a));
  EXPECT_FALSE(s.Failed());
  gWallMs += 1;
  EXPECT_FALSE(Step(s, &a));
  ASSERT_TRUE(s.Failed());
  EXPECT_EQ(s.failure,
            "line 2: \"await screen BATTLE REPORT within 5\" not met in 5 s; the game shows \"TURN MENU\", idle; "
            "last message \"Old message\"");
  // A failed script plays nothing more.
  s.Note(GameEvent::Screen, "BATTLE REPORT", 0, 0);
  EXPECT_FALSE(Step(s, &a));
}

TEST(AwaitScript, TheGameEndingMeetsAwaitExitAndFailsAnyOtherAwait) {
  {
    InputScript s;
    ParseInputScript("key a\nawait exit\n", &s);
    ScriptAction a;
    ASSERT_TRUE(Step(s, &a));
    s.GameEnded();
    EXPECT_FALSE(s.Failed());
  }
  {
    InputScript s;
    ParseInputScript("key a\nawait exit\nkey b\nawait idle\n", &s);
    ScriptAction a;
    ASSERT_TRUE(Step(s, &a));
    EXPECT_FALSE(Step(s, &a));
    s.GameEnded();
    ASSERT_TRUE(s.Failed());
    EXPECT_EQ(s.failure.rfind("line 4: \"await idle\" not met: the game ended", 0), 0u) << s.failure;
  }
}

// The window layer over the dummy drivers, with a script and the virtual
// clock.
struct AwaitLayer : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("varn-await-" + std::to_string(::getpid()));
  Surface* frame = nullptr;
  void StartLayer(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(StartDummyLayer(folder, script, "await test", 64, 48));
    frame = CreateSurface(64, 48);
    UseVirtualClock(true);
  }
  void TearDown() override {
    UseVirtualClock(false);
    SetIdleHook(nullptr);
    if (frame) FreeSurface(frame);
    StopWindowLayer();
    fs::remove_all(folder);
  }
  // One pass of a screen loop that shows the same frame each time.
  void Pass() {
    ServiceMessages();
    BeginSurfaceAccess(frame, 1);
    EndSurfaceAccess(frame, 1);
    SleepMs(5);
  }
};

std::string gSeen;
intptr_t RecordKeys(WindowHandle, uint32_t message, uintptr_t wparam, intptr_t) {
  if (message == kMsgKeyDown) gSeen += static_cast<char>(wparam);
  return 0;
}
void RecordTick(WindowHandle, uint32_t, uintptr_t, uint32_t) { gSeen += '.'; }

// On the virtual clock a wait of the script and the timers keep their order
// in game time: a 1000 ms timer ticks four times in "wait 4500", and a clock
// step moves the same clock.
TEST_F(AwaitLayer, TheVirtualClockKeepsTimersAndWaitsInOrder) {
  ASSERT_NO_FATAL_FAILURE(StartLayer("key a\nwait 4500\nkey b\nclock 300000\nkey c\n"));
  SetWindowProcedure(RecordKeys);
  gSeen.clear();
  const uint32_t start = timeGetTime();
  SetWindowTimer(MainWindow(), 5, 1000, RecordTick);
  for (int pass = 0; pass < 100000 && gSeen.find('C') == std::string::npos; ++pass) Pass();
  KillWindowTimer(MainWindow(), 5);
  SetWindowProcedure(nullptr);
  EXPECT_EQ(gSeen.substr(0, 6), "A....B") << gSeen;
  EXPECT_GE(timeGetTime() - start, 304500u);
  // The clock step is no wait: the timer ticked once for it, not 300 times.
  EXPECT_LT(gSeen.size(), 12u) << gSeen;
}

TEST_F(AwaitLayer, AnIdleAwaitLetsTheNextKeyInOnlyWhenTheLoopRests) {
  ASSERT_NO_FATAL_FAILURE(StartLayer("key a\nawait idle\nkey b\nawait screen SOME SCREEN\nkey c\n"));
  SetWindowProcedure(RecordKeys);
  gSeen.clear();
  int passes = 0;
  for (; passes < 1000 && gSeen != "AB"; ++passes) Pass();
  EXPECT_EQ(gSeen, "AB");
  // The screen named is up, and once it rests the last key comes.
  NoteGameEvent(GameEvent::Screen, "Some Screen");
  EXPECT_STREQ(ReportedScreenName(), "Some Screen");
  for (int pass = 0; pass < 1000 && gSeen != "ABC"; ++pass) Pass();
  EXPECT_EQ(gSeen, "ABC");
  SetWindowProcedure(nullptr);
}

// An in-process driver hands the layer its script as text; it plays from its
// start, awaits and all.
TEST_F(AwaitLayer, AScriptGivenAsTextPlaysLikeAFile) {
  ASSERT_NO_FATAL_FAILURE(StartLayer(""));
  SetWindowProcedure(RecordKeys);
  gSeen.clear();
  LoadInputScriptText("key q\nawait idle\nkey r\n");
  for (int pass = 0; pass < 1000 && gSeen != "QR"; ++pass) Pass();
  EXPECT_EQ(gSeen, "QR");
  SetWindowProcedure(nullptr);
}

bool gHookAnswered = false;
bool AnswerOnce() {
  if (gHookAnswered) return false;
  gHookAnswered = true;
  PostWindowMessage(kMsgKeyDown, 'Z', 0);
  return true;
}

TEST_F(AwaitLayer, TheIdleHookRunsWhenTheLoopRests) {
  ASSERT_NO_FATAL_FAILURE(StartLayer(""));
  SetWindowProcedure(RecordKeys);
  gSeen.clear();
  gHookAnswered = false;
  SetIdleHook(AnswerOnce);
  for (int pass = 0; pass < 1000 && gSeen.empty(); ++pass) Pass();
  EXPECT_EQ(gSeen, "Z");
  SetWindowProcedure(nullptr);
}

using AwaitLayerDeathTest = AwaitLayer;

// A script whose await the game ends before: the program ends with exit code
// 9 and the line on standard error.
TEST_F(AwaitLayerDeathTest, AFailedAwaitEndsTheProgramWithCode9) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        StartLayer("key a\nawait screen NOWHERE\n");
        for (int pass = 0; pass < 10; ++pass) Pass();
        StopWindowLayer();
      },
      ::testing::ExitedWithCode(kScriptFailedExitCode),
      "VARN_SCRIPT line 2: \"await screen NOWHERE\" not met: the game ended; the game shows no named screen");
}

}  // namespace
