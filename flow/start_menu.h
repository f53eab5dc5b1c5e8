#pragma once
// The start menu: the first screen of the game and the last one left.
void StartMenu();
