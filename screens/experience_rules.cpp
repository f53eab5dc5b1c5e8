#include "screens/experience_rules.h"

void CreditKill(int, int) {}
