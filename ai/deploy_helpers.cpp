#include "ai/deploy_helpers.h"

void PairCarrier(int, int) {}
