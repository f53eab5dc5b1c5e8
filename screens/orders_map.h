// The orders map screen of a side's turn: the map view with the minimap and
// the right-hand button panel, through which the side's player selects,
// moves, turns and fires its units, gives its missions and ends its turn.
#pragma once

#include <cstdint>

#include "screens/tables.h"
#include "shell/menus.h"

// The one menu record the full-screen map screens share; each begins it
// when it (re)draws and closes it when it leaves.

// Ids of the orders screen's buttons (the help, key and picture of each are
// in its button table).
enum OrdersMapId : int16_t {
  kOrdersHelp = 2,
  kOrdersNextFormation = 3,
  kOrdersNextUnit = 4,
  kOrdersPreviousUnit = 5,
  kOrdersFormationScreen = 6,
  kOrdersMissions = 7,
  kOrdersRally = 9,
  kOrdersLoad = 12,
  kOrdersUndo = 13,
  kOrdersTarget = 14,
  kOrdersFire = 15,
  kOrdersClearDark = 17,
  kOrdersZoomIn = 18,
  kOrdersZoomOut = 19,
  kOrdersAreaFire = 20,
  kOrdersSmoke = 21,
  kOrdersSave = 22,
  kOrdersFireRange = 25,
  kOrdersEndTurn = 26,
  kOrdersPreferences = 201,
  kOrdersUnitView = 202,
  kOrdersEndGame = 219,
  kOrdersRallyHex = 221,
  kOrdersEncyclopaedia = 401,
  kOrdersDebugEndFirst = 777,
  kOrdersDebugEndLast = 781,
  kOrdersDebugDestroy = 782,
  kOrdersBailOut = 783,
  kOrdersRemount = 784,
  kOrdersReplay = 786,
  kOrdersUnitRoster = 910,
};

// One orders phase of the side; returns when the side ends its turn, ends
// the game, keeps a PBEM turn for later or (debug setting) ends the battle.
void OrdersMapScreen(int side);
