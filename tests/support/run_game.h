// Starts the real game program (or the map editor program) headless in a
// game folder with an input script and waits for it to end.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct RunResult {
  int exitCode = -1;
  std::string stderrText;
  std::string stdoutText;
};

// How the program finds its display and sound: SDL's dummy drivers; no
// display at all and no driver asked for, as on a newcomer's machine without
// one; or the dummy display and a sound system that finds no sound card
// (ALSA with an empty configuration, which fails the same way everywhere).
enum class RunDevices { Dummy, NoDisplay, NoSoundCard };

// Runs the program (winQXZUV unless named) in the folder with the script; a
// run that has not ended after two minutes (or the seconds given) is stopped
// and counts as failed.
inline RunResult RunGame(const std::filesystem::path& folder, const std::string& script,
                         RunDevices devices = RunDevices::Dummy, int limitSeconds = 120,
                         const char* name = "winQXZUV") {
  std::ofstream(folder / "script.txt") << script;
  std::string program = std::string(VARN_BINARY_DIR) + "/" + name;
  std::string errPath = (folder / "stderr.txt").string();
  std::string outPath = (folder / "stdout.txt").string();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (devices == RunDevices::NoDisplay) {
      for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    } else {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", devices == RunDevices::NoSoundCard ? "alsa" : "dummy", 1);
    }
    if (devices == RunDevices::NoSoundCard) {
      std::ofstream(folder / "no-sound-card.conf");
      setenv("ALSA_CONFIG_PATH", (folder / "no-sound-card.conf").c_str(), 1);
    }
    setenv("VARN_SCRIPT", "script.txt", 1);
    if (!freopen(errPath.c_str(), "w", stderr)) _exit(126);
    if (!freopen(outPath.c_str(), "w", stdout)) _exit(126);
    execl(program.c_str(), name, static_cast<char*>(nullptr));
    _exit(127);
  }
  RunResult r;
  int status = 0;
  for (int i = 0; i < limitSeconds * 10; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    usleep(100000);
  }
  if (r.exitCode == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  std::ifstream err(errPath);
  r.stderrText.assign(std::istreambuf_iterator<char>(err), {});
  std::ifstream out(outPath);
  r.stdoutText.assign(std::istreambuf_iterator<char>(out), {});
  return r;
}

