#include "saves/game_loading.h"

bool LoadSavedGame(int, int) { return false; }

bool LoadScenarioForPlay(int) { return false; }

bool LoadTournamentScenario(int) { return false; }
