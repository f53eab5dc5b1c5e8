// The target screen arrives with the orders issue.
#include "screens/target_screen.h"

void CapShotsForEnemyTurn(int) {}
