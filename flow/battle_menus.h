// The small screens between the phases of a battle and the big map screens:
// the turn menu a human side sees at the start of its turn, the menu before a
// side deploys, the PBEM security menu, the player-control screen of a
// resumed game or loaded scenario, and the key handler that serves the
// screens while the computer plays.
#pragma once

#include <cstdint>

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
// Button ids of the security menu.
enum SecurityMenuId {
  kSecurityContinue = 2,
  kSecurityMode = 3,
  kSecurityPassword = 4,
};
// Ids of the player-control screen.
enum PlayerControlId {
  kControlPlayer1 = 180,
  kControlPlayer2 = 182,
  kControlContinue = 199,
};
// The tournament words of the scenario record while a tournament game has no
// password of player 2 yet.
constexpr int16_t kTournamentUnset = 9788;

// 1 normally; 0 when the side failed its password three times (the phase
// controller then returns to the start menu). A human against the computer
// sees the menu only in the first turn; later turns open the orders screen
// at once.
uint8_t TurnMenu(int side);
// 1 normally; 0 after three wrong password entries.
uint8_t DeployMenu(int side);
// For two human players only: a password for the side and, for player 1, the
// PBEM security mode. Leaves CurrentTurn as it is.
void SecurityMenu(int side);
// Mode -11 right after a scenario was loaded from the scenario list, -1
// otherwise.
void PlayerControlScreen(int mode);
// Services the window messages during automatic play and acts on a pending
// key (its low byte).
void HandleInTurnKey();

// The control index of the player-control screen (bit 0 player 1 by the
// computer, bit 1 player 2) for a PlayerControl value; 2 for a value outside
// the table.
int ControlIndexOf(int playerControl);
// What the player-control screen does on leaving: with both players human
// before the first turn a freshly loaded scenario (mode -11) goes to the
// hand-over or straight to the first turn, any other game back to player 2's
// purchase; the control choice is kept in gEmail.
void LeavePlayerControl(int mode);
