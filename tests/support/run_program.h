// Starts one of the real programs in a folder, headless, and waits for it to
// end: the game and the map editor with an input script (run_game.h), the
// form tools with the probe that drives their widgets (RunFormTool).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

struct RunResult {
  int exitCode = -1;
  std::string stderrText;
  std::string stdoutText;
};

// Runs the program file in the folder (its working folder), with what
// `prepare` sets in the child's environment first; standard error and output
// are kept in the folder's "stderr.txt" and "stdout.txt". A run that has not
// ended after the seconds given is stopped and counts as failed.
inline RunResult RunProgramIn(const std::filesystem::path& folder, const std::string& program,
                              const std::function<void()>& prepare, int limitSeconds) {
  const std::string errPath = (folder / "stderr.txt").string();
  const std::string outPath = (folder / "stdout.txt").string();
  const std::string name = std::filesystem::path(program).filename().string();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (prepare) prepare();
    if (!freopen(errPath.c_str(), "w", stderr)) _exit(126);
    if (!freopen(outPath.c_str(), "w", stdout)) _exit(126);
    execl(program.c_str(), name.c_str(), static_cast<char*>(nullptr));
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

// A form tool's program on Qt's offscreen platform, driven by the probe's
// script (its commands are listed in tests/forms/probe/qt_probe.cpp), which
// is written into the folder as "probe-script.txt".
inline RunResult RunFormTool(const std::filesystem::path& folder, const std::string& program,
                             const std::string& script, int limitSeconds = 120) {
  const std::filesystem::path scriptPath = folder / "probe-script.txt";
  std::ofstream(scriptPath) << script;
  return RunProgramIn(
      folder, program,
      [&] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_PLUGIN_PATH", VARN_BINARY_DIR "/qt-probe", 1);
        setenv("QT_QPA_GENERIC_PLUGINS", "varnprobe", 1);
        setenv("VARN_QT_SCRIPT", scriptPath.c_str(), 1);
      },
      limitSeconds);
}
