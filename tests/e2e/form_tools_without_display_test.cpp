// The three form tools started where there is no display, as on a machine
// without one or over a shell without its display forwarded: each says that
// no display could be opened and ends with the code the game gives for it,
// not with Qt's abort and its advice to reinstall.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../support/run_program.h"
#include "../support/temp_folder.h"
#include "game/startup.h"

namespace {

TEST(FormToolsWithoutADisplay, SayNoDisplayCouldBeOpenedAndEndWithTheGamesCode) {
  struct Case {
    const char* why;
    const char* platform;  // QT_QPA_PLATFORM, nullptr: not set
  } cases[] = {
      {"no platform asked for and no display", nullptr},
      {"the X platform asked for and no display", "xcb"},
  };
  for (const char* tool : {"Prefdeck", "PlotwickZUV", "tolvanezuv"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(tool) + ", " + c.why);
      TempGameFolder folder;
      const RunResult r = RunProgramIn(
          folder.path(), std::string(VARN_BINARY_DIR) + "/" + tool,
          [&] {
            for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(variable);
            if (c.platform) setenv("QT_QPA_PLATFORM", c.platform, 1);
          },
          60);
      EXPECT_EQ(r.exitCode, kNoWindowExitCode) << r.stderrText;
      EXPECT_EQ(r.stderrText.rfind("No display could be opened (", 0), 0u) << r.stderrText;
      EXPECT_EQ(r.stderrText.find("Reinstalling"), std::string::npos) << r.stderrText;
    }
}

}  // namespace
