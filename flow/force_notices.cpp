// The notices belong to the battle flow's screens, which are still to come;
// until then they show nothing and the per-battle reset changes nothing.
#include "flow/force_notices.h"

void LeaderChangeNotice(int, int, int, int) {}
void ExperienceGainNotice(int) {}
void ResetUnitsForNextBattle() {}
