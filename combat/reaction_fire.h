// Opportunity fire: an enemy that newly sees a unit that moved or fired may
// answer at once.
#pragma once

// 1 when the reacting unit fired at the target or assaulted it, else 0.
// Stand-in: answers 0; the unit does not fire.
int ReactionFire(int reacting, int target);
// The weapon row reaching the range whose chosen round is expected to
// penetrate best; -1 when none.
// Stand-in: the first weapon row whose slot has AP rounds and whose range reaches, else -1.
int BestPenetratingWeapon(int unit, int range, int target);
