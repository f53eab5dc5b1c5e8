// The game program started headless over a copy of the starter folder
// (without the splash picture) to its start menu and closed there, as a
// player who starts the game and closes its window: the time of the whole
// run and the most memory the process held (resident, in MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_game.h"

namespace {

namespace fs = std::filesystem;

// The copy of the starter folder with the splash picture off and a script
// that closes the window once the start menu has drawn.
const fs::path& StartUpFolder() {
  static const fs::path folder = [] {
    const fs::path f = fs::temp_directory_path() / ("varn-start-up-bench-" + std::to_string(getpid()));
    fs::remove_all(f);
    fs::copy(BenchGameFolder(), f, fs::copy_options::recursive);
    const fs::path ini = f / "game data" / "Varngame.ini";
    std::ifstream in(ini);
    std::string text((std::istreambuf_iterator<char>(in)), {}), out;
    in.close();
    size_t at = text.find("ShowIntro=");
    if (at != std::string::npos) text.replace(at, text.find('\n', at) - at, "ShowIntro=0");
    std::ofstream(ini) << text;
    std::ofstream(f / "quit.txt") << "wait 1\nquit\n";
    return f;
  }();
  return folder;
}

void StartUpToTheStartMenuAndOut(benchmark::State& state) {
  const fs::path& folder = StartUpFolder();
  const std::string program = std::string(VARN_BINARY_DIR) + "/winQXZUV";
  long peakKb = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(folder.c_str()) != 0) _exit(126);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("VARN_SCRIPT", "quit.txt", 1);
      execl(program.c_str(), "winQXZUV", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game did not end with code 0");
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  state.counters["resident_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(StartUpToTheStartMenuAndOut)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
