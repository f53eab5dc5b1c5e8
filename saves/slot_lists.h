// The slot list screens: saving a game into a slot of the saved-game or PBEM
// list, the load lists the start menu offers, and the map list of a battle on
// a stored map.
#pragma once

// kind 0 saved games, 1 PBEM games.
// Until the lists exist, the game goes into slot 1 of its list
// (CurrentPbemSlot becomes 1 for a PBEM game) without a slot description,
// and the information line says whether it was saved.
// Stand-in: writes the game into slot 1 of its kind and says so on the information line.
void SaveGameList(int kind);
// List types 0 saved games, 1 scenarios, 2 user campaigns, 3 PBEM games,
// 4 tournament scenarios, from the base slot on; the start menu polls the
// rows (ids 500..524) and the paging (600, 601).
// Stand-in: prints the list's title only; no rows can be chosen yet.
void LoadListChooser(int type, int base);
// Stand-in: says that maps cannot be loaded yet and leaves the map as it is.
void LoadMapList();
