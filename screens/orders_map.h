// The orders map screen of a side's turn, where its player moves and fires.
#pragma once

#include <cstdint>

#include "screens/tables.h"
#include "shell/menus.h"

// The one menu record the full-screen map screens share; each begins it
// when it (re)draws and closes it when it leaves.
extern MenuRec OrdersMenu;

// Stand-in: the side gives no orders; the screen returns at once.
void OrdersMapScreen(int side);
