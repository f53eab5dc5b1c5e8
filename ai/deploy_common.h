// What the computer's purchase, deployment and artillery planning share:
// the map size as they read it, fractions of it truncated as the rules
// want, the battle's length and a few clamps.
#pragma once

#include <algorithm>
#include <cstdint>

#include "combat/class_groups.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "terrain/tables.h"

inline int MapWidth() { return gMaxX; }
inline int MapHeight() { return gMaxY; }
// A real product such as 0.25 x W, truncated towards zero.
inline int16_t Trunc(double v) { return static_cast<int16_t>(v); }
// The battle's TurnCount, an unset 0 read as 30.
inline int BattleTurns() { return gScenario.TurnCount == 0 ? 30 : gScenario.TurnCount; }
// The unit rows in play are those below this.
inline int UnitRowsInPlay() { return std::clamp<int>(gUnitRowCount, 0, kUnitRows); }
inline bool InMapTables(int column, int row) {
  return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows;
}
inline uint8_t ClampByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
