#include "combat/tables.h"

#include <cstring>

uint8_t gLosList[1000][1000];

void ResetCombatTables() { std::memset(gLosList, 0, sizeof gLosList); }
