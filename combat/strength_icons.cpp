#include "combat/strength_icons.h"

void SetStrengthIcon(int) {}
