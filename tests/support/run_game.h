// Starts the real game program headless in a game folder with an input
// script and waits for it to end.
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

// How the program finds its display and sound: SDL's dummy drivers, or (as a
// newcomer's machine without a display would have it) no display at all and
// no driver asked for.
enum class RunDisplay { Dummy, None };

// Runs winQXZUV in the folder with the script; a run that has not ended after
// two minutes is stopped and counts as failed.
inline RunResult RunGame(const std::filesystem::path& folder, const std::string& script,
                         RunDisplay display = RunDisplay::Dummy) {
  std::ofstream(folder / "script.txt") << script;
  std::string program = std::string(VARN_BINARY_DIR) + "/winQXZUV";
  std::string errPath = (folder / "stderr.txt").string();
  std::string outPath = (folder / "stdout.txt").string();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (display == RunDisplay::Dummy) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else {
      for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    }
    setenv("VARN_SCRIPT", "script.txt", 1);
    if (!freopen(errPath.c_str(), "w", stderr)) _exit(126);
    if (!freopen(outPath.c_str(), "w", stdout)) _exit(126);
    execl(program.c_str(), "winQXZUV", static_cast<char*>(nullptr));
    _exit(127);
  }
  RunResult r;
  int status = 0;
  for (int i = 0; i < 1200; ++i) {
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

