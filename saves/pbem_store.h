// The PBEM path log and the hidden record store of play by e-mail.
#pragma once

// Empties a text file in the game folder (creating it when missing).
void ClearTextFile(const char* name);
// Creates the hidden record store "DxVistas.dll".
// Stand-in: creates it empty.
void CreatePbemStore();
// Sets the record store's file time back to its fixed value.
// Stand-in: does nothing.
void ResetStoreTimestamp();
// Counts an e-mail game event of the slot for its security check.
// Stand-in: counts nothing.
void CountPbemEvent(int slot, int formationSlot, int a, int b, int c);
// Appends one formatted line to a text file of the game folder.
void AppendTextLine(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
