// Pieces of input scripts that wait for the game instead of for a time: each
// action is followed by an await of what it brings about, so that a script
// runs as fast as the game and never outruns it on a busy machine.
#pragma once

#include <string>

inline std::string AwaitIdle() { return "await idle\n"; }
// NAME as the screen names itself ("TURN MENU", "DEPLOY MAP", ...).
inline std::string AwaitScreen(const std::string& name) { return "await screen " + name + "\n"; }
inline std::string AwaitMessage(const std::string& text) { return "await message " + text + "\n"; }
inline std::string AwaitText(const std::string& text) { return "await text " + text + "\n"; }
inline std::string AwaitTurn(int turn, int side) {
  return "await turn " + std::to_string(turn) + " side " + std::to_string(side) + "\n";
}

// The mouse to x, y (window pixels) with its hover drawn, a left click there,
// and the game at rest again after it.
inline std::string ClickAndSettle(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\nawait idle\nclick " + at + "\nawait idle\n";
}
// A key pressed (a name as the script's "key" takes) and the game at rest
// after it.
inline std::string KeyAndSettle(const std::string& name) { return "key " + name + "\nawait idle\n"; }
// The mouse parked at x, y, the screen at rest, and a snapshot of it.
inline std::string SnapshotAt(int x, int y, const std::string& file) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nawait idle\nsnapshot " + file + "\n";
}
