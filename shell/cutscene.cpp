#include "shell/cutscene.h"

#include "platform/jpeg_image.h"
#include "shell/input_state.h"

namespace {

int32_t gCutscenePlaying = 0;
CutsceneClock gClock = nullptr;

uint32_t Now() { return gClock ? gClock() : timeGetTime(); }

bool IsPlayerInput(uint32_t message) {
  return message == kMsgKeyDown || message == kMsgChar ||
         (message >= kMsgMouseMove && message <= kMsgMButtonUp);
}

}  // namespace

void SetCutsceneClock(CutsceneClock clock) { gClock = clock; }

void StopCutscenePlayback() { gCutscenePlaying = 0; }

intptr_t PlayerWindowProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (message == kMsgKeyDown && (wparam == kKeyEnter || wparam == kKeyEsc || wparam == kKeySpace)) {
    StopCutscenePlayback();
    return 0;
  }
  // Input during the cutscene is the player's alone; the rest (closing the
  // window, sound channel ends) is the game's business as ever.
  if (IsPlayerInput(message)) return DefaultWindowProc(window, message, wparam, lparam);
  return MainWindowProc(window, message, wparam, lparam);
}

bool PlayCutscene(const char* gamePath) {
  if (!MainWindow()) return false;
  // The whole picture is decoded before anything is shown: a damaged file
  // must not leave half a picture on the screen.
  RgbImage picture;
  if (!gamePath || !LoadJpegFile(gamePath, &picture)) picture = RgbImage{};
  if (!ShowFullScreenPicture(picture.pixels.empty() ? nullptr : picture.pixels.data(), picture.width,
                             picture.height))
    return false;
  picture = RgbImage{};  // the window layer keeps its own copy

  SetWindowProcedure(PlayerWindowProc);
  gCutscenePlaying = 1;
  const uint32_t start = Now();
  while (gCutscenePlaying == 1) {
    if (Now() - start >= kCutsceneMs) {
      gCutscenePlaying = 0;
      break;
    }
    SleepMs(5);
    ServiceMessages();
  }
  // The game's procedure takes over; WinMain installs the same one after the
  // splash, and a cutscene later in the game hands back to it.
  SetWindowProcedure(MainWindowProc);
  EndFullScreenPicture();
  return true;
}
