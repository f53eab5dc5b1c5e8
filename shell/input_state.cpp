/*
 * Collects keyboard and mouse input from window messages into the shared InputState. Mouse buttons
 * store the pointer position first and then go through RecordClick, which reads that position. Key
 * and character messages end here, while the others go on to DefaultWindowProc.
 */
#include "shell/input_state.h"

#include "shell/palette.h"
#include "shell/sound.h"

CursorHandle CursorHandles[3];
WindowHandle gMainWindow = nullptr;

intptr_t MainWindowProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  auto takeMouse = [lparam] {
    // Each half is zero-extended: 0x00640032 gives x 50, y 100, and a half of 0xFFFF gives 65535,
    // not -1.
    InputState.mouseX = static_cast<int32_t>(static_cast<uint32_t>(lparam) & 0xFFFF);
    InputState.mouseY = static_cast<int32_t>((static_cast<uint32_t>(lparam) >> 16) & 0xFFFF);
  };
  switch (message) {
    case kMsgKeyDown:
      switch (wparam) {
        case kKeyLeft: ++InputState.leftArrows; break;
        case kKeyUp: ++InputState.upArrows; break;
        case kKeyRight: ++InputState.rightArrows; break;
        case kKeyDown: ++InputState.downArrows; break;
        default: break;
      }
      InputState.lastKey = static_cast<uint16_t>(wparam & 0xFF);
      return 0;
    case kMsgChar:
      // Shares lastKey with key-down, so the later message's code replaces the earlier one.
      InputState.lastKey = static_cast<uint16_t>(wparam & 0xFF);
      return 0;
    case kMsgMouseMove:
      takeMouse();
      break;
    case kMsgLButtonDown:
      takeMouse();
      RecordClick(true, false, false);
      break;
    case kMsgRButtonDown:
      takeMouse();
      RecordClick(false, true, false);
      break;
    case kMsgMButtonDown:
      takeMouse();
      RecordClick(false, false, true);
      break;
    default:
      // Offsets 0 to 20 from the base become the channel number.
      if (message >= kMsgSoundChannelBase && message <= kMsgSoundChannelBase + 20)
        HandleChannelEvents(static_cast<int>(message - kMsgSoundChannelBase));
      break;
  }
  return DefaultWindowProc(window, message, wparam, lparam);
}

void RecordClick(bool left, bool right, bool middle) {
  // The button flags describe the latest click alone; clickHappened is only ever set here.
  InputState.leftClick = InputState.rightClick = InputState.middleClick = 0;
  if (left) {
    InputState.leftClick = 1;
    InputState.clickHappened = 1;
    // While a press is pending, further left clicks keep the first one's position.
    if (!InputState.pressPending) {
      InputState.pressX = InputState.mouseX;
      InputState.pressY = InputState.mouseY;
      InputState.pressPending = 1;
    }
  }
  if (right) InputState.rightClick = 1;
  if (middle) InputState.middleClick = 1;
  if (InputState.leftClick || InputState.rightClick || InputState.middleClick) InputState.clickHappened = 1;
}

void ShowErrorBox(const char* caption, const char* text) {
  // Remembered so that cycling restarts afterwards only if it was running.
  bool cycling = PaletteCycling.on;
  if (cycling) StopPaletteCycling();
  ShowMessageBox(caption, text, true);
  if (cycling) StartPaletteCycling();
}
