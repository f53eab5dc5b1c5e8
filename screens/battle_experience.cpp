#include "screens/battle_experience.h"

void CreditKill(int, int) {}
void GainFireExperience(int) {}
void GainHitExperience(int) {}
