#include "screens/battle_experience.h"

#include <cstring>

uint16_t gUnitExp[1000];
uint16_t gLeadExp[1000][4];
int16_t UndoMoveUnit = -1;

bool RestoreExperienceBlock(void* table, size_t tableBytes, const void* block, size_t blockBytes) {
  if (!table || !block || (blockBytes != tableBytes && blockBytes * 2 != tableBytes)) return false;
  std::memset(table, 0, tableBytes);
  std::memcpy(table, block, blockBytes);
  return true;
}
