/*
 * Leaves experience and kill credit unchanged, since every function body is empty.
 */
#include "screens/experience_rules.h"

void CreditKill(int, int) {}
void GainFireExperience(int) {}
void GainHitExperience(int) {}
