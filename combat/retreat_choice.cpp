#include "combat/retreat_choice.h"

int RetreatDirection(int) { return kNoRetreat; }
