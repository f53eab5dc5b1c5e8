// Starts the real game program (or the map editor program) headless in a
// game folder with an input script and waits for it to end.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

// How the program finds its display and sound: SDL's dummy drivers; no
// display at all and no driver asked for, as on a newcomer's machine without
// one; or the dummy display and a sound system that finds no sound card
// (ALSA with an empty configuration, which fails the same way everywhere).
enum class RunDevices { Dummy, NoDisplay, NoSoundCard };

// Runs the program file in the folder with the script (kept there as
// "script.txt").
inline RunResult RunScripted(const std::filesystem::path& folder, const std::string& program,
                             const std::string& script, RunDevices devices, int limitSeconds) {
  std::ofstream(folder / "script.txt") << script;
  return RunProgramIn(
      folder, program,
      [&] {
        if (devices == RunDevices::NoDisplay) {
          for (const char* variable : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
            unsetenv(variable);
        } else {
          setenv("SDL_VIDEODRIVER", "dummy", 1);
          setenv("SDL_AUDIODRIVER", devices == RunDevices::NoSoundCard ? "alsa" : "dummy", 1);
        }
        if (devices == RunDevices::NoSoundCard) {
          std::ofstream(folder / "no-sound-card.conf");
          setenv("ALSA_CONFIG_PATH", (folder / "no-sound-card.conf").c_str(), 1);
        }
        setenv("VARN_SCRIPT", "script.txt", 1);
      },
      limitSeconds);
}

// Runs the program (winQXZUV unless named) of the build folder in the folder
// with the script; a run that has not ended after two minutes (or the
// seconds given) is stopped and counts as failed.
inline RunResult RunGame(const std::filesystem::path& folder, const std::string& script,
                         RunDevices devices = RunDevices::Dummy, int limitSeconds = 120,
                         const char* name = "winQXZUV") {
  return RunScripted(folder, std::string(VARN_BINARY_DIR) + "/" + name, script, devices, limitSeconds);
}
