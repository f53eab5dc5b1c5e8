/*
 * Walks gBlock column by column, leaving other hex fields alone.
 */
#include "screens/save_stand_ins.h"

#include "terrain/hex_map.h"

void ClearHexMarks() {
  for (auto& column : gBlock)
    for (HexRec& hex : column) hex.mark = 0;
}
