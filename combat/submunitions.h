// Scatter munitions (cluster rounds, rocket salvoes) and minelets fired at a
// hex, and the small minefields minelet rounds sow. A minelet field is an
// obstacle marker (map-object rows 5221..6220) holding its strength 0..30 in
// the second draw value and showing frame strength / 10 - 1 (0..3) of 1426.
#pragma once

#include <cstdint>

// The slot's scatter munitions fired at the hex through the indirect fire;
// a strike aircraft flies one hex on and its bomblets fall one hex short.
void SubmunitionFire(int unit, int slot, int16_t column, int16_t row);
// Sows or thickens a minelet field on the hex for ActiveSide; nothing on
// wire, outside the playable map or when every obstacle marker is in use
// elsewhere.
void LayMineletField(int16_t column, int16_t row);
// LayMineletField four times in a hundred.
void MaybeLayMineletField(int16_t column, int16_t row);

constexpr int kMineletPicture = 1426;
constexpr int kMineletMaxStrength = 30;
