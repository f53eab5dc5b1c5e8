// The two-machine link over which a turn could travel between two copies of
// the game. The program has no transport for it: nothing is ever received or
// sent, which is the path every battle takes.
#pragma once

// True when this machine is the given side and received and played the other
// side's turn: never.
bool LinkReceiveTurn(int side);
// True when this machine sent its turn: never.
bool LinkSendTurn();
// True when the snapshot of side 2 was sent: never.
bool LinkSendSnapshot();
