// The PBEM path log and the hidden record store of play by e-mail, the live
// fair-play counters of a PBEM game and the password checks.
#pragma once

#include <cstdint>

// Empties a text file in the game folder (creating it when missing).
void ClearTextFile(const char* name);
// Creates the hidden record store "DxVistas.dll".
// Stand-in: creates it empty.
void CreatePbemStore();
// Sets the record store's file time back to its fixed value.
// Stand-in: does nothing.
void ResetStoreTimestamp();
// Adds loads and quits to the player's counters and stores the slot's
// record.
// Stand-in: counts nothing and stores nothing.
void CountPbemEvent(int slot, int player, int loads, int quits);
// The fair-play check of a loaded PBEM game: 0 or 1 when it passes, 2..10
// for the findings the start menu reports.
// Stand-in: every game passes (0).
int CheckPbemLoad(int slot);
// The PBEM BLOCK of a loaded game into PbemCounters.
// Stand-in: the counters stay as they are.
void RestorePbemCounters(int slot);
// Asks the side's player for the password ("%s player enter your password",
// the typed characters shown masked) and compares it without regard to case
// with the side's password; false after "%s player wrong password".
// Stand-in: the check itself, without the PBEM path log.
bool CheckPlayerPassword(int side);
// Mode 0 sets player 2's first password of a tournament game, mode 1 makes
// player 2 prove it.
// Stand-in: asks nothing and gives true; player 2 sets the password on the security menu.
bool TournamentPasswordScreen(int mode);
// Each player's live counters back to 0 (a game starts from the start menu).
void ClearPbemCounters();
// Appends one formatted line to a text file of the game folder.
void AppendTextLine(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
