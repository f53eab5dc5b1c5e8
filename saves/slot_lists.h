// The slot list screens.
#pragma once

// kind 0 saved games, 1 PBEM games.
// Stand-in: saves nothing.
void SaveGameList(int kind);
