// Lines of a VARN_SCRIPT input script for the game's 640 by 480 page, which
// an 800 by 600 window shows centred.
#pragma once

#include <string>

inline std::string At(int x, int y) { return std::to_string(x + 80) + " " + std::to_string(y + 60); }
inline std::string Click(int x, int y) { return "move " + At(x, y) + "\nwait 60\nclick " + At(x, y) + "\nwait 400\n"; }
// The middle of a 120 by 22 button at x, y.
inline std::string Button(int x, int y) { return Click(x + 60, y + 11); }
inline std::string Snapshot(const char* name) { return "move 5 595\nwait 200\nsnapshot " + std::string(name) + "\n"; }
