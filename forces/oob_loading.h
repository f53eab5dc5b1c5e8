#pragma once
// Loads the order of battle of one nation into the game.
void LoadOobFile(int nation);
