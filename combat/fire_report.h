// The casualty and destruction lines of the fire rules, and their sounds.
#pragma once

// " 1 CASUALTY  (damage)" or " n men are CASUALTIES  (damage)" at (300, 24)
// of the message pane, then the combat pause; nothing for a hidden unit.
void ShowCasualties(int unit, int lost);
// "name DESTROYED " at (300, 22) of the message pane, then the combat pause;
// nothing for a hidden unit.
void ShowDestroyed(int unit);
// Plays a sound effect and records it for the turn recorder.
void PlayCombatSound(int sound);
