// Starts the game's window layer, screen and start-up loading headless over a
// copy of the starter folder, for checks that draw the map the way the game's
// screens do; the destructor shuts it all down again.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/window.h"
#include "shell/screen.h"
#include "shell/startup.h"
#include "shell/startup_loading.h"
#include "shell/tables.h"
#include "shell/zoom_art.h"
#include "starter_copy.h"
#include "temp_folder.h"

class HeadlessGame {
 public:
  // Call ASSERT_NO_FATAL_FAILURE(game.Start()) before drawing. With
  // `messages` the game's own window procedure takes the window's messages,
  // as screens that wait for input need.
  void Start(const char* title, bool messages = false) {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder_.path(), &error)) << error;
    std::strcpy(GameFolder, folder_.path().c_str());
    ASSERT_NE(StartWindowLayer(nullptr, title, 0, nullptr), 0);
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
    // Building the scaled art pauses per frame to show its progress; not here.
    ZoomArtWait = [](uint32_t) {};
    started_ = true;
  }
  // The copy of the starter folder the game runs in.
  const std::filesystem::path& folder() const { return folder_.path(); }

  ~HeadlessGame() {
    if (started_) {
      TearDownGame();
      StopWindowLayer();
    }
    // The folder goes with the fixture: later tests find their settings under
    // the game root again, as they did before.
    GameFolder[0] = '\0';
  }

 private:
  TempGameFolder folder_;
  bool started_ = false;
};
