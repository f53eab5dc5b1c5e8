// The cutscene player: shows a picture file full screen until a key stops it
// or 10 seconds have passed. The game plays its splash picture with it at
// start, before its own window procedure is installed.
#pragma once

#include <cstdint>

#include "platform/window.h"

// How long a cutscene lasts when no key stops it.
constexpr uint32_t kCutsceneMs = 10000;

// Plays the JPEG picture at the game path full screen. It returns after
// kCutsceneMs, or at once when Enter, Esc or Space is pressed; other keys and
// mouse clicks do nothing. A picture that is missing or cannot be decoded
// shows nothing: the screen stays black for the same wait. True when the
// cutscene played (also when a key cut it short); false, at once and with
// nothing shown, when there is no main window to play it in. Afterwards the
// game's window procedure takes the messages and the next frame the game
// presents replaces the picture.
bool PlayCutscene(const char* gamePath);

// The player's window procedure: a key-down of Enter, Esc or Space stops the
// playing cutscene. Keys, characters and the mouse are the player's and go
// no further; every other message goes on to the game's window procedure.
intptr_t PlayerWindowProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
void StopCutscenePlayback();

// The millisecond clock the wait is measured on (timeGetTime unless set; null
// sets it back), so that the wait can be driven without waiting.
using CutsceneClock = uint32_t (*)();
void SetCutsceneClock(CutsceneClock clock);
