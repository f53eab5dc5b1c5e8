// Whether a target presents only its turret to a firer. The hit-location draw
// needs it; it looks only at the two unit rows, their hexes and the map.
#pragma once

#include <cstdint>

// True when the target is dug in; otherwise false when it has moved this turn
// or is airborne; otherwise true on a stone-building or rough hex, or when its
// hex stands more than 1 height unit above the firer's. No effect.
bool IsHullDown(int16_t target, int16_t firer);
