// Script pieces on the 640 by 480 page, which the 800 by 600 window shows
// centred, each waiting for the game at rest after it (see await_script.h).
#pragma once

#include <string>

#include "await_script.h"

inline std::string PageClick(int x, int y) { return ClickAndSettle(x + 80, y + 60); }
// The middle of a 120 by 22 menu button at x, y.
inline std::string PageButton(int x, int y) { return PageClick(x + 60, y + 11); }
// The mouse parked in the window's corner, and a snapshot.
inline std::string PageSnapshot(const std::string& name) { return SnapshotAt(5, 595, name); }
// The line editors read a key a pass of their loops: each key waits for the
// game at rest.
inline std::string TypedAndSettled(const std::string& text) {
  std::string s;
  for (char c : text) s += c == ' ' ? KeyAndSettle("Space") : "text " + std::string(1, c) + "\n" + AwaitIdle();
  return s;
}
// The mouse at x, y at rest and a click there, with nothing awaited after
// it: for an await of a text the click brings, which may be drawn before the
// game comes to rest.
inline std::string PageClickOnly(int x, int y) {
  const std::string at = std::to_string(x + 80) + " " + std::to_string(y + 60);
  return "move " + at + "\n" + AwaitIdle() + "click " + at + "\n";
}
// The save list's row (14 pixels each), its name typed over the one
// offered, and Enter; the list as it names itself (the PBEM games' list is
// "PBEM GAME LIST").
inline std::string SaveIntoRowAwaiting(int row, const std::string& name, const std::string& list = "SAVE GAME LIST") {
  std::string s = AwaitScreen(list) + PageClick(340, 70 + 14 * row + 6);
  for (int i = 0; i < 35; ++i) s += KeyAndSettle("Backspace");
  return s + TypedAndSettled(name) + KeyAndSettle("Enter");
}
// AUTO DEPLOY, the deploy map left with q, QUIT DEPLOY.
inline std::string AutoDeployAwaiting() {
  return PageButton(250, 108) + AwaitScreen("DEPLOY MAP") + KeyAndSettle("q") + AwaitScreen("DEPLOYMENT MENU") +
         PageButton(250, 192);
}
// A password typed where the game asks for it, and Enter.
inline std::string PasswordAwaiting(const std::string& word) { return TypedAndSettled(word) + KeyAndSettle("Enter"); }
// The security menu's Password, the word, Continue.
inline std::string SetPasswordAwaiting(const std::string& word) {
  return AwaitScreen("SECURITY MENU") + PageButton(270, 178) + PasswordAwaiting(word) + PageButton(270, 288);
}
