// The window layer over SDL's dummy drivers for the platform's checks: a
// window of w by h pixels in the folder given, playing the script given (none
// when empty). Call it inside ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/window.h"

inline void StartDummyLayer(const std::filesystem::path& folder, const std::string& script, const char* title, int w,
                            int h) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::create_directories(folder);
  if (script.empty()) {
    unsetenv("VARN_SCRIPT");
  } else {
    std::ofstream(folder / "script.txt") << script;
    setenv("VARN_SCRIPT", (folder / "script.txt").c_str(), 1);
  }
  ASSERT_EQ(StartWindowLayer(nullptr, title, 0, nullptr), 1);
  unsetenv("VARN_SCRIPT");
  WindowClassRec record;
  record.className = title;
  ASSERT_NE(CreateMainWindow(&record), nullptr);
  ASSERT_EQ(SetDisplayMode(w, h, 8, 1, 1), 1);
}
