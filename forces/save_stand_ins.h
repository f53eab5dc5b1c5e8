// Force tables that saved games carry whole and the refreshes a load asks of
// the forces, held here until the force model provides them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The leader of unit row n is row n of gLeader.
struct LeaderRec {
  char name[16];
  int16_t unit;
  uint8_t nation;
  uint8_t rank;
  uint8_t rally;
  uint8_t command[3];  // infantry, artillery, armour
  uint8_t reserved24;
  uint8_t promotionPoints;
  uint8_t rallyAttempts;
  uint16_t kills;
  uint8_t inUse;
  uint8_t reserved30[10];
};
#pragma pack(pop)
static_assert(sizeof(LeaderRec) == 40);
static_assert(offsetof(LeaderRec, kills) == 27);
static_assert(offsetof(LeaderRec, inUse) == 29);

constexpr int kLeaderRows = 1000;
extern LeaderRec gLeader[kLeaderRows];
extern uint8_t gNameUsed[9900];  // nation x 100 + name number, 1 = given
extern int32_t gMoney;           // campaign points
extern int32_t gMoney2[2];       // per-side copy of gMoney in the e-mail campaign

// The refreshes after a load. Until the type caches and the formation links
// exist only the unit count is real; the others have nothing to rebuild.
void RebuildTypeCaches(int nation);
void RelinkLeadersAndFormations();
void CacheUnitWeapons(int row);
// Recomputes gUnitRowCount: one past the highest row in play.
void RecountUnits(int side);
