// The outcome and campaign text pages arrive with the slot screens.
#include "saves/outcome_texts.h"

bool ScenarioTextScreen(int) { return true; }
bool CampaignBattleTextScreen(int, int, int, const char*, bool) { return true; }
