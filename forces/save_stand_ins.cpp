#include "forces/save_stand_ins.h"

#include "forces/unit_tables.h"

LeaderRec gLeader[kLeaderRows];
uint8_t gNameUsed[9900];
int32_t gMoney = 0;
int32_t gMoney2[2];

void RebuildTypeCaches(int) {}
void RelinkLeadersAndFormations() {}
void CacheUnitWeapons(int) {}

void RecountUnits(int) {
  int16_t count = 0;
  for (int row = 0; row < kUnitRows; ++row)
    if (gUnit[row].inPlay) count = static_cast<int16_t>(row + 1);
  gUnitRowCount = count;
}
