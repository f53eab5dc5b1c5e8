#pragma once
// The start menu: the first screen of the game and the last one left.
// Stand-in: "Single battles" leads to the purchase, EXIT ends; the other sections are inert.
void StartMenu();
