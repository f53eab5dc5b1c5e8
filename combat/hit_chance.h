// The chance that one shot of a weapon hits a unit: the heart of direct fire,
// asked by the attacks, by reaction fire, by the target screens and by the
// computer opponent. It changes nothing but the random draws it takes, and
// the screens set HitChancePreview around the calls they display, so that
// the penalties drawn for the moment of firing stay out of a shown chance.
//
// The chance is built in thousandths of a percent through a long chain of
// factors, scaled by the hit preference of the firer's side, clamped and
// scaled by visibility.
#pragma once

#include <cstdint>

// Percent 1..99 (at most 90 during an aircraft attack run); 0 when the weapon
// cannot engage the target at all; -9 for a firer or target outside 0..999, a
// weapon row outside 0..499 or a firer retreating or worse; -8 for a target
// off the map outside an attack run; -20 (explosive rounds) or -30 (armour
// piercing rounds) when the range is refused.
int16_t HitChance(int firer, int weaponRow, int target, int range, int slot);
// The weapon's accuracy curve at a range in percent (10..490 for guns); -4 a
// bad row, -2 beyond the weapon's range, -3 a guided weapon inside its
// minimum range.
int16_t BaseHitChance(int weaponRow, int range);
// Percent for a target size grade (grades below -7 count as -7).
int16_t SizeFactor(int grade, int target);
// A chance scaled by the battle's visibility (x 0.75 at 6 or less), kept in
// 1..99.
int16_t VisibilityHitScale(int chance);
