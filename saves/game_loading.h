// Loading the game of a slot for play from the start menu: a saved or PBEM
// game, a scenario, a tournament scenario. A slot that does not load shows
// the load failure box and gives false.
#pragma once

// pbem 0: saved game (kind 1), 1: PBEM game (kind 6).
bool LoadSavedGame(int slot, int pbem);
bool LoadScenarioForPlay(int slot);
bool LoadTournamentScenario(int slot);
// "Save game failed to load !!!" in a framed box for up to a second, with
// the container's reason (SaveFileError) below it.
void ShowLoadFailureBox();
// "File save failed !!!" and the container's reason of the last failed write
// ("Could not write ...: the previous file is kept") in the same box, until a
// key or a click.
void ShowSaveFailureBox();
// A failure in the framed box over the screen's title (260 by 14 at 190, 41
// of the centred layout) for up to a second, or until a key or a click when
// untilKey; nothing when no pane is free.
void ShowFailureBox(const char* text, bool untilKey);
