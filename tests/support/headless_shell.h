// The game's window layer, screen and start-up loading started headless over
// the game folder already chosen, for the checks and benchmarks that draw and
// play the way the game's screens do; StopHeadlessShell shuts it all down.
#pragma once

#include <cstdint>

#include "game/game_tables.h"
#include "platform/window.h"
#include "shell/screen.h"
#include "game/startup.h"
#include "shell/input_state.h"
#include "game/startup_loading.h"
#include "shell/tables.h"
#include "shell/zoom_art.h"

// False when the window layer does not start. With `messages` the game's own
// window procedure takes the window's messages, as screens that wait for
// input need.
inline bool StartHeadlessShell(const char* title, bool messages) {
  if (StartWindowLayer(nullptr, title, 0, nullptr) == 0) return false;
  WindowClassRec record;
  record.className = title;
  gMainWindow = CreateMainWindow(&record);
  if (messages) SetWindowProcedure(MainWindowProc);
  gScreen = ScreenSizeRec{};
  gScreen.fullScreenClientWidth = 1920;
  gScreen.fullScreenClientHeight = 1080;
  SetVideoMode(0);
  ResetGameTables();
  GameStartup();
  return true;
}

inline void StopHeadlessShell() {
  TearDownGame();
  StopWindowLayer();
}
