// Starts the real game program headless on a starter folder, drives it with
// an input script and checks what it showed and how it ended.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../support/temp_folder.h"
#include "datakit/starter_folder.h"
#include "platform/image_file.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string stderrText;
};

// Runs winQXZUV in the folder with the script; a run that has not ended after
// two minutes is stopped and counts as failed.
RunResult RunGame(const std::filesystem::path& folder, const std::string& script) {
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

struct GameHeadless : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(WriteStarterFolder(folder.path().string(), &error)) << error;
  }
};

TEST_F(GameHeadless, StartsShowsThePaletteAndEndsOnEsc) {
  RunResult r = RunGame(folder.path(), "wait 300\nsnapshot shot.png\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  ASSERT_TRUE(ReadPngRgba((folder.path() / "shot.png").string(), &w, &h, &px));
  // The starter settings ask for 800 pixels wide.
  ASSERT_EQ(w, 800);
  ASSERT_EQ(h, 600);
  // The stand-in start menu shows the palette as a 16 by 16 swatch of
  // 20-pixel cells centred on the screen; colour 12 is the prompt blue and
  // colour 14 the highlight yellow.
  auto cell = [&](int colour) { return px[(140 + (colour / 16) * 20 + 10) * w + 240 + (colour % 16) * 20 + 10]; };
  EXPECT_EQ(cell(12), 0xFF4B4B97u);
  EXPECT_EQ(cell(14), 0xFFFFDC00u);
  EXPECT_EQ(px[0], 0xFF000000u);
  // Start-up left the PBEM log and the record store behind.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "PBEMPaths.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "DxVistas.dll"));
}

TEST_F(GameHeadless, ClosingTheWindowEndsTheGame) {
  RunResult r = RunGame(folder.path(), "wait 100\nquit\n");
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
}

TEST_F(GameHeadless, MissingPaletteIsFatal) {
  std::filesystem::remove(folder.path() / "game data/pictures/interface/palette.lbm");
  RunResult r = RunGame(folder.path(), "wait 100\nkey Esc\n");
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_NE(r.stderrText.find("Fatal Error"), std::string::npos) << r.stderrText;
  EXPECT_NE(r.stderrText.find("palette.lbm not loaded"), std::string::npos) << r.stderrText;
}

TEST_F(GameHeadless, DebugFileIsEmptiedAtStartWhenSwitchedOn) {
  folder.Write("debug.txt", "left from an earlier run");
  {
    std::ofstream ini(folder.path() / "game data/Varngame.ini", std::ios::app);
    ini << "[debug]\r\nFLAGDebugFileOn=1\r\n";
  }
  RunResult r = RunGame(folder.path(), "wait 300\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_EQ(folder.Read("debug.txt"), "");
}

}  // namespace
