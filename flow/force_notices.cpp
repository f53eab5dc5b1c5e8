#include "flow/force_notices.h"

void LeaderChangeNotice(int, int, int, int) {}
void ExperienceGainNotice(int) {}
