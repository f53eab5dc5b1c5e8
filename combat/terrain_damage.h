// Damage that rounds and war do to the ground of one hex.
#pragma once

#include <cstdint>

// Degrades the buildings, trees, fields and bridges of a hex by a damage
// strength. Strengths below 6 and hexes off the playable map change nothing;
// 99 is the heaviest strength.
// Stand-in: by chance breaks a bridge or marks the hex damaged; no markers, fires or collapses.
void DamageHexTerrain(int16_t column, int16_t row, int16_t strength);
