#include "saves/pbem_fair_play.h"

void ShowPbemSecurityStatus(bool) {}
