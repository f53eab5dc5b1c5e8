// The small screens between the phases of a battle and the big map screens:
// the turn menu a human side sees at the start of its turn, the menu before a
// side deploys, and the key handler that serves the screens while the
// computer plays. The PBEM security menu and the player-control screen, which
// the deploy map opens too, are the screens' (screens/setup_menus.h, which
// this brings along).
#pragma once

#include <cstdint>

#include "screens/setup_menus.h"

// Button ids of the turn menu.
enum TurnMenuId {
  kTurnStart = 2,
  kTurnSave = 3,
  kTurnQuitOrders = 4,
  kTurnExitGame = 5,
};
// Button ids of the deployment menu.
enum DeployMenuId {
  kDeployAuto = 2,
  kDeployHuman = 3,
  kDeploySave = 5,
  kDeployQuit = 6,
  kDeployExitGame = 7,
  kDeployMission = 11,
};

// 1 normally; 0 when the side failed its password three times (the phase
// controller then returns to the start menu). A human against the computer
// sees the menu only in the first turn; later turns open the orders screen
// at once.
uint8_t TurnMenu(int side);
// 1 normally; 0 after three wrong password entries.
uint8_t DeployMenu(int side);
// Services the window messages during automatic play and acts on a pending
// key (its low byte).
void HandleInTurnKey();
