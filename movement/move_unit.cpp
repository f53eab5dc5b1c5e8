#include "movement/move_unit.h"

#include "forces/unit_tables.h"
#include "shell/hex_geometry.h"
#include "shell/map_objects.h"

int MoveUnitIntoHex(int16_t targetColumn, int16_t targetRow, int unit, int, int, int, int) {
  if (unit < 0 || unit >= kUnitRows || gUnit[unit].status > kStatusRouted) return 0;
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  if (HexOffMap(column, row) || (column == targetColumn && row == targetRow)) return 0;
  int16_t c = column, r = row;
  HexStep(DirectionTo(column, row, targetColumn, targetRow), 1, column, row, &c, &r);
  if (HexOffMap(c, r)) return 0;
  SetObjectHex(unit, c, r);
  return 1;
}
