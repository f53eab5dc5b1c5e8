// Loading the game of a slot for play from the start menu: a saved or PBEM
// game, a scenario, a tournament scenario. A slot that does not load shows
// the load failure box and gives false.
#pragma once

// pbem 0: saved game (kind 1), 1: PBEM game (kind 6).
bool LoadSavedGame(int slot, int pbem);
bool LoadScenarioForPlay(int slot);
bool LoadTournamentScenario(int slot);
// "Save game failed to load !!!" in a framed box for up to a second.
void ShowLoadFailureBox();
