// The pauses that let the player read each combat result.
#pragma once

// The wait after a combat message, by the battle-speed preference.
void BattleSpeedPause();
// The wait after the firing line of a shot.
// Stand-in: the same wait as BattleSpeedPause until combat pacing exists.
void ShotAnnouncePause();
