// The smoke rules proper are still to come: until then smoke raises the level
// of the hex it lands on and draws no tile.
#include "combat/smoke.h"

#include <algorithm>

#include "forces/unit_tables.h"
#include "shell/hex_geometry.h"
#include "terrain/hex_map.h"

void AddSmoke(int16_t column, int16_t row, int amount) {
  if (HexOffMap(column, row)) return;
  uint8_t& level = gBlock[column][row].smokeLevel;
  if (level > 100) return;
  level = static_cast<uint8_t>(std::clamp(level + amount, 0, 100));
}

void FireSmokeDischargers(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  if (gUnit[unit].dischargers > 0) --gUnit[unit].dischargers;
}

void SmokeFire(int unit, int, int16_t column, int16_t row) {
  if (unit < 0 || unit >= kUnitRows) return;
  if (gUnit[unit].smokeRounds > 0) --gUnit[unit].smokeRounds;
  AddSmoke(column, row, 50);
}
