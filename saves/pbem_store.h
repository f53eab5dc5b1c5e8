// The PBEM path log and the hidden record store of play by e-mail.
#pragma once

// Empties a text file in the game folder (creating it when missing).
void ClearTextFile(const char* name);
void CreatePbemStore();
void ResetStoreTimestamp();
