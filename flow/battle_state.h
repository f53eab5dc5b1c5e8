// Per-battle values the phase controller sets and many screens read.
#pragma once

#include <cstdint>

// Who commands the sides: 0 side 0 by the computer, 1 side 1 by the
// computer, 2 both human, 3 both computer.
extern int16_t PlayerControl;
// 1 while the scenario editor runs: many in-battle rules are waived.
extern uint8_t ScenarioEditorActive;
// The mine and obstacle purchases of the side now buying, and each side's
// stock of bought engineering works (build points); trench digging spends the
// stock of ActiveSide outside the scenario editor.
extern int16_t gMineBuy;
extern int16_t gMineBuy2[2];
