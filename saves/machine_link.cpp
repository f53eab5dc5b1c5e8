/*
 * Answers every link request with false and touches no state.
 */
#include "saves/machine_link.h"

bool LinkReceiveTurn(int) { return false; }

bool LinkSendTurn() { return false; }

bool LinkSendSnapshot() { return false; }
