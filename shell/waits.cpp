#include "shell/waits.h"

#include "platform/window.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/screen_trace.h"
#include "shell/input_state.h"
#include "core/turn_events.h"

void WaitMs(uint32_t ms) {
  TraceScreen(ScreenUpdatesOn ? "wait %u" : "wait %u skipped", ms);
  if (!ScreenUpdatesOn) return;
  const uint32_t start = timeGetTime();
  for (;;) {
    const uint32_t now = timeGetTime();
    ServiceMessages();
    PollMenus(false);
    if (now - start >= ms) break;
    // Nothing changes the pause but what the window brings: it sleeps until
    // then or until the time is up, instead of asking again and again.
    const uint32_t elapsed = timeGetTime() - start;
    if (elapsed < ms) WaitForWindowEvents(ms - elapsed);
  }
  // While the recorder's hooks are in, the pause is part of the recorded turn.
  if (MenuToolkit.updateHook) RecordEvent(kEventWait, static_cast<int>(ms));
}

void WaitForInput(uint32_t ms) {
  TraceScreen(ScreenUpdatesOn ? "input %u" : "input %u skipped", ms);
  if (!ScreenUpdatesOn) return;
  ResetInput();
  InputState.lastKey = 0;
  InputState.leftClick = InputState.rightClick = 0;
  const uint32_t start = timeGetTime();
  uint32_t now;
  do {
    now = timeGetTime();
    PollMenus(false);
    ServiceMessages();
    FlipScreen();
    // An idle pass waits for the window's events, but not past the time.
    const uint32_t elapsed = timeGetTime() - start;
    PauseScreenPass(5, elapsed < ms ? ms - elapsed : 0);
  } while (!InputState.lastKey && !InputState.leftClick && !InputState.rightClick && now - start < ms);
  if (InputState.lastKey) InputState.lastKey = 0;
}
