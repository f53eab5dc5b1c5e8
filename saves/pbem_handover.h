// The hand-over game of a play-by-e-mail battle: the game written to the
// current PBEM slot for the other player to load.
#pragma once

// Writes the hand-over game of a play-by-e-mail battle when forced or when
// player 2 has typed a password, counting the event for the side's player.
// False only when a write was due and failed (SaveFileError tells why) or
// the current PBEM slot is no PBEM slot; true when written or when nothing
// was due.
bool SaveHandoverGame(int side, bool force);
