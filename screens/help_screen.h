// The help text screens of the game's topics: 0 main, 1 PBEM, 2 game,
// 3 deployment, 4 editor, 5 map generator.
#pragma once

#include <cstdint>

void HelpScreen(int16_t topic);
