#include "combat/spotting.h"

void SpottingPass(int, int, int) {}
