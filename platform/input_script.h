// Scripted input: a text file of commands, one a line, that the window layer
// plays as if a person typed them. Commands:
//   wait MS            pause the script for MS milliseconds
//   clock MS           moves the clock timeGetTime reads forward by MS
//   key NAME           a letter, a digit, Enter, Esc, Space, Backspace,
//                      Left, Up, Right, Down or F1..F12
//   text STRING        types the characters of STRING (the rest of the line),
//                      one character a pass
//   move X Y           the mouse moves to screen pixel X, Y
//   click X Y          left button pressed and released at X, Y
//   rclick X Y         the same with the right button
//   snapshot FILE.png  writes the frame the window shows
//   quit               as if the window were closed
// and the commands that wait for the game instead of for a time:
//   await idle             the game waits for input with nothing left to do
//   await screen NAME      the screen named NAME is up and idle
//   await message TEXT     a message containing TEXT was shown
//   await text TEXT        any text containing TEXT was drawn
//   await turn N [side K]  side turn N (of side K) began
//   await exit             the game is ending
// Each await may end with "within S": a bound in wall-clock seconds on how
// long it may take (60, 120 for a turn, unless given). It is only a bound on
// a failure, never a pace: past it the script has failed, and the window
// layer says why and ends the program with exit code 9. Names and texts are
// matched without regard to letter case; messages and texts count from the
// previous command on.
// "#" starts a comment. One command is played per message pass, so the game
// sees each before the next; a wait for the window's events ends when the
// next command is due.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/window.h"

struct ScriptAction {
  enum Kind { Wait, Key, Text, Move, Click, RightClick, Snapshot, Quit, Clock, Await } kind = Wait;
  enum AwaitKind { Idle, Screen, Message, DrawnText, Turn, Exit } awaits = Idle;
  int key = 0;        // virtual-key code
  int character = 0;  // character typed with the key, 0 for none
  int x = 0, y = 0;
  uint32_t ms = 0;
  std::string text;   // typed, the snapshot's file, the awaited name or text
  int turn = 0;       // an awaited turn, and its side (-1 either)
  int side = -1;
  uint32_t withinS = 0;  // an await's bound in seconds
  int line = 0;          // in the script, from 1
  std::string source;    // the line as written, for the messages
};

// What the game told the window layer, as far as a script waits for it.
struct GameWatch {
  std::string screen;       // the named screen polled last, "" for a screen without a name
  bool idle = false;        // waiting for input, nothing left to do, since the last pause
  int turn = -1, side = -1;  // the side turn that began last
  bool ending = false;
  std::string lastMessage;
};

struct InputScript {
  std::vector<ScriptAction> actions;
  std::vector<std::string> warnings;  // lines that were skipped, with why
  size_t next = 0;
  uint32_t resumeAt = 0;
  bool waiting = false;
  GameWatch game;
  // Set once an await was not met in its time (or the game ended before
  // it): one line that says what was awaited and what the game showed.
  std::string failure;
  // The wall clock an await's bound is measured on, in milliseconds (a
  // monotonic clock unless a test sets another).
  uint64_t (*wallClock)() = nullptr;

  // The next action due at time now (milliseconds); false while a wait or
  // an await runs, when the script has ended or has failed. Waits and met
  // awaits are consumed here, never returned.
  bool Next(uint32_t now, ScriptAction* out);
  bool Done() const { return next >= actions.size() && !waiting; }
  bool Failed() const { return !failure.empty(); }
  // Milliseconds from now until Next has something to do: 0 when a command
  // (or the end of a wait, or an await's condition) is due, UINT32_MAX when
  // the script has ended or waits for the game.
  uint32_t MsUntilDue(uint32_t now) const;

  // What the game reports. Messages, texts and turns are kept from the
  // previous command on, so that an await finds what came before it.
  void Note(GameEvent kind, const char* text, int a, int b);
  // The game ended: an await still to come fails, naming what it awaited.
  void GameEnded();

 private:
  bool awaiting_ = false;   // actions[next] is an await under way
  bool awaitMet_ = false;   // by a message, text or turn since the previous command
  uint64_t awaitSince_ = 0;  // wall-clock start of the await
  std::deque<std::string> messages_, texts_;
  std::deque<std::pair<int, int>> turns_;

  uint64_t WallMs() const;
  void CommandPlayed();
  void BeginAwait();
  bool AwaitMet() const;
  bool Matches(const ScriptAction& a, GameEvent kind, const std::string& text, int turn, int side) const;
  std::string Describe(const ScriptAction& a, const std::string& why) const;
};

bool ParseInputScript(const std::string& text, InputScript* script);
bool LoadInputScript(const char* path, InputScript* script, std::string* error);
// The key-down code for a typed character, 0 when none goes with it.
int ScriptKeyForCharacter(unsigned char c);
// An await's bound when its line gives none.
uint32_t DefaultAwaitSeconds(ScriptAction::AwaitKind kind);
