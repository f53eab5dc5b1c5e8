// Which of a weapon slot's four kinds of rounds a unit fires at a target:
// high explosive against soft targets; against armour the kind whose
// penetration at the range best beats the armour where the shot will strike,
// with the habits of gunners (sabot saved when AP does the job, HEAT when it
// does far better, thin-skinned targets given HEAT).
#pragma once

#include <cstdint>

// The AmmoKind 0..3, or 9 when the slot has no usable kind. penetrates (may
// be null) is set to 1 when the best kind is expected to penetrate, else 0.
// location -1 draws the strike point and slopes the armour; an armour row
// 0..8 uses that row's raw values.
int ChooseAmmoKind(int firer, int slot, int target, uint8_t* penetrates, int location);

constexpr int kNoAmmoKind = 9;
