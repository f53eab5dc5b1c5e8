// Starts the game's window layer, screen and start-up loading headless over a
// copy of the starter folder, for checks that draw the map the way the game's
// screens do; the destructor shuts it all down again.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "headless_shell.h"
#include "core/settings.h"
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
    ASSERT_TRUE(StartHeadlessShell(title, messages));
    started_ = true;
  }
  // The copy of the starter folder the game runs in.
  const std::filesystem::path& folder() const { return folder_.path(); }

  ~HeadlessGame() {
    if (started_) StopHeadlessShell();
    // The folder goes with the fixture: later tests find their settings under
    // the game root again, as they did before.
    GameFolder[0] = '\0';
  }

 private:
  TempGameFolder folder_;
  bool started_ = false;
};
