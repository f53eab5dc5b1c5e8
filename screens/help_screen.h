// The help text screens of the game's topics: 0 main, 1 PBEM, 2 game,
// 3 deployment, 4 editor, 5 map generator.
#pragma once

#include <cstdint>

// Stand-in: the topic's text page by page with MORE and EXIT, without the topic buttons.
void HelpScreen(int16_t topic);
