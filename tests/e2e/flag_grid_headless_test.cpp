// The allied nation screen of the real game, headless: its grid of every
// nation's flag at two dates, checked for a few flags a player knows and
// kept in the build folder ("flag-check/allies-YEAR.png").
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "screens/change_units.h"
#include "platform/image_file.h"
#include "platform/profile.h"

namespace {

// BATTLE, CONTINUE on the set-up screen, a key for the battle summary, ALLIES
// on the purchase screen, a snapshot of the grid, then EXIT, DONE (the
// computer buys for player 2) and out. Each action waits for what it brings
// about (the game at rest, or the screen it opens), never for a time; the
// grid's snapshot waits for the game at rest after the mouse is moved again.
std::string AlliesScript() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 392) + AwaitScreen("BATTLE SET-UP");
  s += PageClick(500, 431) + KeyAndSettle("Space") + AwaitScreen("SELECT FORMATION");
  s += PageClick(302, 233) + SnapshotAt(302 + 80, 233 + 60, "allies.png");
  s += PageClick(380, 401) + AwaitScreen("SELECT FORMATION") + PageClick(406, 173) + AwaitScreen("DEPLOYMENT MENU");
  return s + "quit\n";
}

// The colour family of a screen pixel.
char Looks(uint32_t argb) {
  const int r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  if (r > 200 && g > 200 && b > 200) return 'w';
  if (r < 60 && g < 60 && b < 60) return 'k';
  if (r > 150 && g < 90 && b < 90) return 'r';
  if (r > 190 && g > 140 && b < 90) return 'y';
  if (b > r + 30 && b >= g) return 'b';
  if (g > r + 20 && g > b) return 'g';
  return '?';
}

TEST(FlagGridHeadless, TheAlliedScreenShowsTheFlagsOfTheDate) {
  struct Point {
    int nation;
    double x, y;  // on the flag's face
    char looks;
  };
  struct Case {
    const char* year;
    std::vector<Point> points;
  } cases[] = {
      {"60", {{6, 0.15, 0.5, 'b'}, {6, 0.85, 0.5, 'r'}, {44, 0.5, 0.15, 'k'}, {44, 0.5, 0.85, 'y'},
              {11, 0.7, 0.7, 'r'}, {30, 0.3, 0.8, 'r'}, {5, 0.5, 0.5, 'r'}}},
      {"100", {{11, 0.5, 0.15, 'w'}, {11, 0.5, 0.5, 'b'}, {30, 0.1, 0.5, 'r'}, {30, 0.3, 0.2, 'w'},
               {40, 0.5, 0.5, 'g'}, {4, 0.1, 0.5, 'w'}}},
  };
  for (const Case& c : cases) {
    const std::string year = std::to_string(1900 + std::stoi(c.year));
    SCOPED_TRACE("in " + year);
    TempGameFolder folder;
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    const char* ini = "\\game data\\Varngame.ini";
    ASSERT_TRUE(WritePrivateProfileString("game", "QXVPlayer0", "4", ini));
    ASSERT_TRUE(WritePrivateProfileString("game", "QXVScenarioYear", c.year, ini));
    RunResult r = RunGameAwaiting(folder.path(), AlliesScript());
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(ReadPngRgba((folder.path() / "allies.png").string(), &w, &h, &px));
    for (const Point& p : c.points) {
      int x = 0, y = 0;
      ASSERT_TRUE(NationGridPlace(p.nation, &x, &y)) << p.nation;
      const int sx = 80 + x + 3 + static_cast<int>(p.x * 33), sy = 60 + y + 3 + static_cast<int>(p.y * 19);
      EXPECT_EQ(Looks(px[sy * w + sx]), p.looks) << "nation " << p.nation << " at " << sx << "," << sy;
    }
    const std::filesystem::path keep = std::filesystem::path(VARN_BINARY_DIR) / "flag-check";
    std::filesystem::create_directories(keep);
    std::filesystem::copy_file(folder.path() / "allies.png", keep / ("allies-" + year + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
