// The full-screen chooser of one side's nation: a grid of 92 flag buttons,
// one per offered nation code, of which only the nations that exist at the
// battle date are shown; and the grid itself, which the battle set-up screen
// shows too.
#pragma once

#include <cstdint>

struct MenuRec;

// Flag ids: nation code n + 2 for 1..43, n + 1 for 45..92, 2 for code 44.
constexpr int kFirstFlagId = 2, kLastFlagId = 93;
enum NationPickId {
  kNationPickCurrentFlag = 1000,
  kNationPickExit = 198,
  kNationPickContinue = 199,
};

// Adds the flag buttons of the nations that exist at the battle date (none
// when the date lies outside 1946..2020), each a picture button of the
// shape set without caption, and the help texts of all 92 flag ids.
void AddNationFlagGrid(MenuRec* menu, const void* shapes);

// Writes the picked code into the side's Nation byte and returns that byte
// when the screen closes: the last pick after CONTINUE, the code found on
// entry after EXIT. Escape does nothing.
int NationPickScreen(int16_t side);
