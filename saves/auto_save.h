// The auto-save of the orders screen.
#pragma once

// The running battle into saved-game slot 0 with the description
// ">> Auto-Saved Game"; nothing in a game where either player has a
// password. The game is written first and the description only once the game
// is whole; a failure is told on the message pane. True when the game was
// written, or when there was nothing to write.
bool AutoSaveGame();
