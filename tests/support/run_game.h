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

// Which clock the program runs on: the real one, or the virtual clock that
// moves only when the game waits (for scripts that wait with "await").
enum class RunClock { Real, Virtual };

// Runs the program file in the folder with the script (kept there as
// "script.txt").
inline RunResult RunScripted(const std::filesystem::path& folder, const std::string& program,
                             const std::string& script, RunDevices devices, int limitSeconds,
                             RunClock clock = RunClock::Real) {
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
        if (clock == RunClock::Virtual) setenv("VARN_CLOCK", "virtual", 1);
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

// The same for a script that waits for the game with "await" commands: on the
// virtual clock, so that the game's pauses cost no wall-clock time. The limit
// only bounds a run that hangs; an await not met ends the program itself
// (RunFailure says which).
inline RunResult RunGameAwaiting(const std::filesystem::path& folder, const std::string& script,
                                 int limitSeconds = 300, const char* name = "winQXZUV") {
  return RunScripted(folder, std::string(VARN_BINARY_DIR) + "/" + name, script, RunDevices::Dummy, limitSeconds,
                     RunClock::Virtual);
}

// What went wrong with a run, for a failed check's message: a script whose
// await was not met (exit code 9) names its line, what it awaited and what
// the game showed; any other run gives its exit code and standard error.
inline std::string RunFailure(const RunResult& r) {
  constexpr int kScriptFailed = 9;
  if (r.exitCode == kScriptFailed) {
    const size_t at = r.stderrText.find("VARN_SCRIPT line ");
    if (at != std::string::npos) {
      const size_t end = r.stderrText.find('\n', at);
      return "the script failed at " + r.stderrText.substr(at + 12, end == std::string::npos ? end : end - at - 12);
    }
  }
  if (r.exitCode == -1) return "the program did not end in its time\n" + r.stderrText;
  return "exit code " + std::to_string(r.exitCode) + "\n" + r.stderrText;
}
