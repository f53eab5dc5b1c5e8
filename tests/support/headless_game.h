// Starts the game's window layer, screen and start-up loading headless over a
// copy of the starter folder, for checks that draw the map the way the game's
// screens do; the destructor shuts it all down again.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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
  // Start with the game's window procedure, the input script written into the
  // game folder as `file` and played on the virtual clock (VARN_SCRIPT and
  // VARN_CLOCK, which the caller's tear-down unsets).
  void StartScripted(const char* title, const char* file, const std::string& script) {
    const std::filesystem::path path = folder_.path() / file;
    std::ofstream(path) << script;
    setenv("VARN_SCRIPT", path.c_str(), 1);
    setenv("VARN_CLOCK", "virtual", 1);
    Start(title, true);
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
