#include "screens/save_stand_ins.h"

#include "terrain/hex_map.h"

uint8_t gLeadExp[4000];
uint8_t gUnitExp[1000];

void ClearHexMarks() {
  for (auto& column : gBlock)
    for (HexRec& hex : column) hex.mark = 0;
}
