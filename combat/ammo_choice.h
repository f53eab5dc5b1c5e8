// Which of a weapon slot's four kinds of rounds a unit fires at a target.
#pragma once

#include <cstdint>

// The AmmoKind 0..3, or 9 when the slot has no usable kind. penetrates (may
// be null) is set to 1 when the best kind is expected to penetrate, else 0.
// Stand-in: the first kind the slot has rounds of (HE first), else 9; penetrates 0.
int ChooseAmmoKind(int firer, int slot, int target, uint8_t* penetrates, int location);

constexpr int kNoAmmoKind = 9;
