// The deploy map of the real game, headless: the purchase's map view opened,
// zoomed and left; then, after a tank formation was bought, HUMAN DEPLOY, the view
// on the deployment line by a minimap click, a formation deployed with key a
// at a clicked hex inside the zone, the headquarters placed by a click, a
// click beyond the line refused and Quit. The snapshots are kept in
// deploy-check/ of the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/await_script.h"
#include "../support/headless_game.h"
#include "../support/run_game.h"
#include "../support/snapshot_picture.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"

namespace {

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.
std::string Click(int x, int y) { return ClickAndSettle(x + 80, y + 60); }
std::string Button(int x, int y) { return Click(x + 60, y + 11); }
std::string Snapshot(const char* name) { return SnapshotAt(5, 595, name); }

// The map screens fill the window: their points are window pixels. The
// mouse rests inside the map between commands, away from the scrolling
// edges.
std::string MapClick(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\nawait idle\nclick " + at + "\nmove 300 300\nawait idle\n";
}
std::string MapSnapshot(const char* name) { return SnapshotAt(300, 300, name); }

// The 100-column map's minimap fills the window's bottom right corner one
// pixel a hex: this point is column 72, row 50, two columns inside player
// 1's zone (Russia from the right edge on Advance: the line at 50 + 20).
constexpr int kMinimapX = 770, kMinimapY = 568;
// The centre of the hex dc columns and dr rows from that one once the view
// is centred there (full-size hexes 52 pixels apart, rows 44 apart, odd rows
// half a hex to the right; row 50 is even).
struct Point {
  int x, y;
};
constexpr Point HexCentre(int dc, int dr) { return {365 + 52 * dc + (dr % 2 != 0 ? 26 : 0), 265 + 44 * dr}; }
// Inside the zone, and beyond the line (column 67).
constexpr Point kFormation = HexCentre(2, -3), kUnit = HexCentre(4, 3), kBeyond = HexCentre(-5, 1);

std::string DeployScript() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU");
  s += Button(58, 381) + AwaitScreen("BATTLE SET-UP");  // BATTLE
  s += Click(253, 323) + Click(295, 49);                 // player 1's flag, then Russia
  s += Click(381, 323) + Click(70, 49);                  // player 2's flag, then the USA
  s += AwaitScreen("BATTLE SET-UP") + Button(440, 420);  // CONTINUE
  s += KeyAndSettle("Space") + AwaitScreen("SELECT FORMATION") + Snapshot("purchase.png");
  s += Click(398, 231) + MapSnapshot("mapview.png");          // View map
  s += "text +\n" + AwaitIdle() + MapSnapshot("mapview-zoomed.png");  // zoom in
  s += "text -\n" + AwaitIdle() + KeyAndSettle("q") + AwaitScreen("SELECT FORMATION") + Snapshot("purchase-again.png");
  s += Click(302, 193) + Click(70, 59);  // ARMOUR, its first formation
  s += Click(73, 44) + Click(170, 44);   // BUY, EXIT
  s += Click(406, 173) + AwaitScreen("DEPLOYMENT MENU");  // DONE: the computer buys for player 2
  s += Snapshot("deploy-menu.png");
  s += Button(250, 150) + AwaitScreen("DEPLOY MAP") + MapSnapshot("deploy.png");  // HUMAN DEPLOY
  s += MapClick(kMinimapX, kMinimapY) + MapSnapshot("line.png");
  s += KeyAndSettle("g") + MapClick(kFormation.x, kFormation.y);  // the tank formation's head there
  s += KeyAndSettle("a") + MapSnapshot("formation.png");          // and the formation around it
  s += KeyAndSettle("g") + MapClick(kUnit.x, kUnit.y) + MapSnapshot("unit.png");  // the headquarters
  s += MapClick(kBeyond.x, kBeyond.y) + MapSnapshot("refused.png");
  s += "key b\n" + AwaitScreen("MISSION SCREEN") + MapSnapshot("mission.png");  // the mission screen
  s += MapClick(kUnit.x - 200, kUnit.y) + MapClick(755, 349) + MapSnapshot("mission-spotters.png");  // a target, Switch
  s += "key x\n" + AwaitScreen("DEPLOY MAP") + MapSnapshot("mission-left.png");
  s += "key q\n" + AwaitScreen("DEPLOYMENT MENU") + Snapshot("after.png");
  s += "quit\n";
  return s;
}

const char* const kBattleSeed = "12345";

// Pixels of a w by h block of window pixels that differ between two shots.
int Difference(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

TEST(DeployMapHeadless, MapViewZoomThenAFormationAUnitAndARefusal) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("DeployMapHeadless"));
  const std::filesystem::path& folder = game.folder();
  // The clicks and the pictures compared are those of one battle map: the
  // game's draws are seeded from a fixed number, not the clock.
  setenv("VARN_RANDOM_SEED", kBattleSeed, 1);
  RunResult r = RunGameAwaiting(folder, DeployScript());
  unsetenv("VARN_RANDOM_SEED");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const char* names[] = {"purchase.png", "mapview.png", "mapview-zoomed.png", "purchase-again.png",
                         "deploy-menu.png", "deploy.png", "line.png", "formation.png",
                         "unit.png", "refused.png", "after.png", "mission.png", "mission-spotters.png", "mission-left.png"};
  std::vector<Picture> shots;
  for (const char* n : names) shots.push_back(Read(folder, n));
  ASSERT_EQ(shots[0].w, 800);
  const Picture &purchase = shots[0], &mapview = shots[1], &zoomed = shots[2], &again = shots[3], &menu = shots[4],
                &deploy = shots[5], &line = shots[6], &formation = shots[7], &unit = shots[8], &refused = shots[9],
                &after = shots[10];
  // The map view replaced the purchase screen, zooming drew the map anew,
  // and its exit brought the purchase back as it was.
  EXPECT_GT(Difference(purchase, mapview, 0, 0, 690, 550), 100000);
  EXPECT_GT(Difference(mapview, zoomed, 0, 20, 690, 530), 50000);
  EXPECT_EQ(Difference(purchase, again, 390, 280, 230, 120), 0) << "the purchase's buttons";
  // HUMAN DEPLOY opened the map (the script awaited the deploy map); the
  // minimap click moved the view.
  EXPECT_GT(Difference(deploy, line, 0, 20, 690, 530), 50000);
  // The formation stands around the clicked hex; the headquarters went to
  // its hex and the next unit became current (the status line changed).
  EXPECT_GT(Difference(line, formation, kFormation.x - 60, kFormation.y - 80, 120, 160), 800);
  EXPECT_GT(Difference(formation, unit, kUnit.x - 12, kUnit.y - 10, 24, 20), 30) << "the unit's picture";
  EXPECT_GT(Difference(formation, unit, 0, 562, 200, 12), 10) << "another current unit";
  // Beyond the line nothing is placed: only the cursor ring went there, and
  // the current unit stayed.
  EXPECT_EQ(Difference(unit, refused, kBeyond.x - 12, kBeyond.y - 10, 24, 20), 0);
  EXPECT_EQ(Difference(unit, refused, 0, 562, 200, 12), 0);
  EXPECT_EQ(Difference(unit, refused, kUnit.x - 12, kUnit.y - 10, 24, 20), 0);
  // The mission screen's wide panel took 200 pixels of the map; Switch
  // changed its list; Exit gave the deploy map its panel back.
  const Picture &mission = shots[11], &spotters = shots[12], &left = shots[13];
  EXPECT_GT(Difference(refused, mission, 500, 20, 190, 400), 20000);
  EXPECT_GT(Difference(mission, spotters, 500, 0, 300, 100), 100) << "SPOTTERS and its entry turn";
  EXPECT_EQ(Difference(refused, left, 700, 0, 100, 300), 0) << "the deploy map's buttons";
  // Quit went back to the deployment menu.
  EXPECT_EQ(Difference(menu, after, 330, 200, 160, 200), 0);
  const std::filesystem::path keep = std::filesystem::path(VARN_BINARY_DIR) / "deploy-check";
  std::filesystem::create_directories(keep);
  for (const char* n : names)
    std::filesystem::copy_file(folder / n, keep / n, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
