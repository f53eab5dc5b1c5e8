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
// The kind of campaign battle being fought: 0 ordinary; 1 player 1 delays
// and player 2 advances; 2 the other way round (both give larger experience
// gains); 4 and above multiply the point values of losses by 5.
extern int16_t gSpecialBattle;
// Points allowed to the side now buying and the points it has spent.
extern int32_t gAllowed;
extern int32_t gSpent;
// One byte a side, set when a side's force breaks; cleared before a purchase.
extern uint8_t ForceBroken[2];
// Set by callers of the purchase screen that must not let the player cancel.
extern uint8_t PurchaseExitHidden;
