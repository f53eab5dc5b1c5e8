// Loading the game of a slot for play: a saved or PBEM game, a scenario, a
// tournament scenario. Each prints "Save game failed to load !!!" and gives
// false when the slot does not load.
#pragma once

// pbem 0: saved game (kind 1), 1: PBEM game (kind 6).
// Stand-in: loads nothing and gives false.
bool LoadSavedGame(int slot, int pbem);
// Stand-in: loads nothing and gives false.
bool LoadScenarioForPlay(int slot);
// Stand-in: loads nothing and gives false.
bool LoadTournamentScenario(int slot);
