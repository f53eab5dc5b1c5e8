// Lines of a VARN_SCRIPT input script for the game's 640 by 480 page, which
// an 800 by 600 window shows centred.
#pragma once

#include <string>

inline std::string At(int x, int y) { return std::to_string(x + 80) + " " + std::to_string(y + 60); }
// A click at a point of the page, and the wait that follows it.
inline std::string Click(int x, int y, int after = 400) {
  return "move " + At(x, y) + "\nwait 60\nclick " + At(x, y) + "\nwait " + std::to_string(after) + "\n";
}
// The middle of a 120 by 22 button at x, y.
inline std::string Button(int x, int y, int after = 400) { return Click(x + 60, y + 11, after); }
// The pointer is parked in a corner first (on a map screen a corner scrolls
// the view: park it over the map there instead).
inline std::string Snapshot(const std::string& name) { return "move 5 595\nwait 200\nsnapshot " + name + "\n"; }
// The line editor reads a key a pass of its loop: keys are paced.
inline std::string Typed(const std::string& text) {
  std::string s;
  for (char c : text) s += (c == ' ' ? std::string("key Space") : "text " + std::string(1, c)) + "\nwait 30\n";
  return s;
}
// On the save list: row 3, its name typed anew, saved, and the program closed.
inline std::string SaveIntoSlot3() {
  std::string s = Click(340, 70 + 14 * 3 + 6, 500);
  for (int i = 0; i < 35; ++i) s += "key Backspace\nwait 30\n";
  return s + Typed("Hill 112") + "key Enter\nwait 1500\nquit\n";
}
// From the start menu: the saved-game list, a row of it and START.
inline std::string ResumeSlot(int row) {
  return "key Esc\nwait 400\n" + Click(118, 359, 600) + Click(140, 70 + 10 * row, 300) + Click(118, 424, 3000);
}
