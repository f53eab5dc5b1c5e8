#include "shell/waits.h"

#include "platform/window.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/startup.h"
#include "saves/recorder.h"

void WaitMs(uint32_t ms) {
  if (!ScreenUpdatesOn) return;
  const uint32_t start = timeGetTime();
  uint32_t now;
  do {
    now = timeGetTime();
    ServiceMessages();
    PollMenus(false);
  } while (now - start < ms);
  // While the recorder's hooks are in, the pause is part of the recorded turn.
  if (MenuToolkit.updateHook) RecordEvent(kEventWait, static_cast<int>(ms));
}

void WaitForInput(uint32_t ms) {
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
    SleepMs(5);
  } while (!InputState.lastKey && !InputState.leftClick && !InputState.rightClick && now - start < ms);
  if (InputState.lastKey) InputState.lastKey = 0;
}
