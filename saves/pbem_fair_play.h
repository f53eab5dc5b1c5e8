// The fair-play counters of a password game.
#pragma once

// The status panel of the fair-play counters on the message pane, in a
// password game only: with wait until a key, else for 2 seconds.
// Stand-in: shows nothing.
void ShowPbemSecurityStatus(bool wait);
