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
// "#" starts a comment. One command is played per message pass, so the game
// sees each before the next; a wait for the window's events ends when the
// next command is due.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptAction {
  enum Kind { Wait, Key, Text, Move, Click, RightClick, Snapshot, Quit, Clock } kind = Wait;
  int key = 0;        // virtual-key code
  int character = 0;  // character typed with the key, 0 for none
  int x = 0, y = 0;
  uint32_t ms = 0;
  std::string text;
};

struct InputScript {
  std::vector<ScriptAction> actions;
  std::vector<std::string> warnings;  // lines that were skipped, with why
  size_t next = 0;
  uint32_t resumeAt = 0;
  bool waiting = false;

  // The next action due at time now (milliseconds); false while a wait runs
  // or when the script has ended. Waits are consumed here, never returned.
  bool Next(uint32_t now, ScriptAction* out);
  bool Done() const { return next >= actions.size() && !waiting; }
  // Milliseconds from now until Next has something to do: 0 when a command
  // (or the end of a wait) is due, UINT32_MAX when the script has ended.
  uint32_t MsUntilDue(uint32_t now) const;
};

bool ParseInputScript(const std::string& text, InputScript* script);
bool LoadInputScript(const char* path, InputScript* script, std::string* error);
// The key-down code for a typed character, 0 when none goes with it.
int ScriptKeyForCharacter(unsigned char c);
