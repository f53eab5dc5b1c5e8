#include "screens/priority_targets.h"

PriorityTargetRec gPri[2][kPriorityTargets];
