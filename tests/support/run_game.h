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
};

// Runs winQXZUV in the folder with the script; a run that has not ended after
// two minutes is stopped and counts as failed.
inline RunResult RunGame(const std::filesystem::path& folder, const std::string& script) {
  std::ofstream(folder / "script.txt") << script;
  std::string program = std::string(VARN_BINARY_DIR) + "/winQXZUV";
  std::string errPath = (folder / "stderr.txt").string();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VARN_SCRIPT", "script.txt", 1);
    if (!freopen(errPath.c_str(), "w", stderr)) _exit(126);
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
  return r;
}

