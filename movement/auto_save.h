// The auto-save of the orders screen.
#pragma once

// The running battle into saved-game slot 0 with the description
// ">> Auto-Saved Game"; true when it was written or there was nothing to
// write.
// Stand-in: writes nothing and gives true.
bool AutoSaveGame();
