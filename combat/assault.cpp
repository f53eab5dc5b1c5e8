#include "combat/assault.h"

void InfantryAssault(int, int, int) {}
