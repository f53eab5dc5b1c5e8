#include "shell/waits.h"

#include "platform/window.h"
#include "shell/startup.h"

void WaitForInput(uint32_t ms) {
  InputState.lastKey = 0;
  InputState.leftClick = InputState.rightClick = 0;
  uint32_t start = timeGetTime();
  while (timeGetTime() - start < ms) {
    ServiceMessages();
    if (InputState.lastKey || InputState.leftClick || InputState.rightClick) break;
    SleepMs(5);
  }
}
