// The battle menus' shared layout, and the two of them that the deploy map
// opens as well as the phase controller: the PBEM security menu and the
// player-control screen of a resumed game or loaded scenario.
#pragma once

#include <cstdint>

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

// What of the shared layout a menu shows.
struct MenuFrameRec {
  const char* shapeFile;
  bool titleLine;     // "%s Player" with the side's nation
  bool flag;          // the side's flag
  bool leftPictures;  // left out where the screen's own items stand
};
constexpr MenuFrameRec kTurnFrame = {"battle.shp", true, true, true};

// The layout every battle menu shares: the backdrop, the title line with the
// side's nation, its flag and columns of decorative photos; the menu opened.
void DrawMenuFrame(int side, const MenuFrameRec& frame);
// A captioned button of the menu with its help text.
void AddMenuButton(int id, int x, int y, const char* caption, const char* help);
// A small text button of the menu.
void AddSmallMenuButton(int id, int x, int y, const char* caption);
// The menu made the active one and shown.
void ShowMenu();
// "PASSWORD: " and a "*" for each character of the side's password field.
void PrintPasswordLine(int side, int x, int y);
// The menu closed, the input reset and the information line back.
void LeaveMenu();

// For two human players only: a password for the side and, for player 1, the
// PBEM security mode. Leaves CurrentTurn as it is.
void SecurityMenu(int side);
// Mode -11 right after a scenario was loaded from the scenario list, -1
// otherwise.
void PlayerControlScreen(int mode);
// The control index of the player-control screen (bit 0 player 1 by the
// computer, bit 1 player 2) for a PlayerControl value; 2 for a value outside
// the table.
int ControlIndexOf(int playerControl);
// What the player-control screen does on leaving: with both players human
// before the first turn a freshly loaded scenario (mode -11) goes to the
// hand-over or straight to the first turn, any other game back to player 2's
// purchase; the control choice is kept in gEmail.
void LeavePlayerControl(int mode);
