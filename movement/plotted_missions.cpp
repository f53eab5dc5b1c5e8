// Plotted missions arrive with the support-fire issue.
#include "movement/plotted_missions.h"

void LandPlottedMissions(int) {}
