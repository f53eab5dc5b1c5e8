// The pauses that let the player read each combat result: all combat,
// movement and artillery code waits through these after a message. They
// never change game state; the presenter in use makes them, and the quiet
// one returns at once.
#pragma once

#include <cstdint>

// 250, 500, 750, 1000 or 1250 ms for battle speeds 0..4 (500 ms for any
// other value), plus DelayAdjust, never below 20 ms.
void BattleSpeedPause();
// After the firing line of a shot: (speed + 1) x 1000 / 6 ms, a negative
// speed taken as 0; DelayAdjust is not added.
void ShotAnnouncePause();
// n x speed + 1 ms, the product taken as a signed 16-bit value; a key or a
// click cuts it short.
void SpeedScaledWait(int n);

// The milliseconds each would wait (exposed for tests).
uint32_t BattleSpeedPauseMs();
uint32_t ShotAnnouncePauseMs();
int32_t SpeedScaledWaitMs(int n);
