// The scenario editor of the real game, headless, by an input script: EDITOR
// and a date, the map edited (a hill by right click, trees, a paved road by
// two clicks, water by fill, a map text) and saved into map slot 5, a force
// bought for both sides, player 1 deployed with objective 0 placed and
// valued, the scenario saved into slot 4 under a typed name and EXIT. A
// second run lists slot 4 by its name and starts it. The snapshots stay in
// the build folder (scenario-editor-check/) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/await_script.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Window pixels of the 800 by 600 window the starter settings open. Each
// action waits for what it brings about (the game at rest, or the screen it
// opens), never for a time.
std::string Click(int x, int y) { return ClickAndSettle(x, y); }
std::string RightClick(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\n" + AwaitIdle() + "rclick " + at + "\n" + AwaitIdle();
}
std::string Key(const std::string& name) { return KeyAndSettle(name); }
// The line editors read one key a pass: the letters go one at a time.
std::string Typed(const std::string& text) {
  std::string keys;
  for (char c : text) keys += Key(std::string(1, c));
  return keys;
}

std::string Snapshot(const fs::path& out, const char* name) { return "snapshot " + (out / name).string() + "\n"; }

// The first formation of the artillery page bought once, then DONE.
std::string BuyOneFormation() {
  return AwaitScreen("SELECT FORMATION") + Click(382, 253) + Click(150, 119) + Click(153, 104) + Click(250, 104) +
         Click(366, 231) + AwaitScreen("SCENARIO EDITOR");
}

std::string EditorScript(const fs::path& out) {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + Click(594, 452) + AwaitScreen("SCENARIO EDITOR");  // EDITOR
  s += Click(648, 367) + Snapshot(out, "setup.png");                                // next year
  s += Click(200, 378) + AwaitScreen("MAP EDIT") + Snapshot(out, "map-edit.png");  // EDIT
  s += Key("6") + Typed("2") + Key("Enter");                                      // fill range 2
  s += Key("w") + Click(150, 130) + Key("7");                                     // water and its fill
  s += Key("1") + RightClick(338, 268);                                           // a hill
  s += Key("t") + Click(450, 200);                                                // trees
  s += Key("p") + Click(150, 440) + Click(550, 440);                              // a paved road
  s += Key("i") + Click(600, 300) + Typed("Ford") + Key("Enter");
  s += Snapshot(out, "painted.png");
  s += "key e\n" + AwaitScreen("SAVE MAP LIST") + Click(480, 205) + Key("Enter");  // map slot 5
  s += Key("q") + "key y\n" + AwaitScreen("SCENARIO EDITOR") + Snapshot(out, "edited.png");
  s += Click(348, 418) + BuyOneFormation() + Snapshot(out, "bought-1.png");
  s += Click(447, 418) + BuyOneFormation() + Snapshot(out, "bought-2.png");
  s += Click(348, 453) + AwaitScreen("DEPLOY MAP") + Snapshot(out, "deploy.png");  // DEPLOY player 1
  s += Key("z") + Click(300, 300) + Key("a") + Key("a") + Key("a");
  // The objectives are left by their panel's return button here; their q
  // key has a check of its own (objective_edit_headless_test.cpp).
  s += Snapshot(out, "objective.png") + Click(712, 124) + AwaitScreen("DEPLOY MAP");
  s += "key q\n" + AwaitScreen("SCENARIO EDITOR");
  s += Click(247, 488) + AwaitScreen("SCENARIO SAVE LIST") + Snapshot(out, "save-list.png");  // Save
  s += Click(480, 191) + Typed("Remagen") + Key("Enter") + AwaitScreen("SCENARIO EDITOR");
  s += Snapshot(out, "saved.png") + Click(580, 490) + AwaitScreen("START MENU");  // EXIT
  s += Snapshot(out, "start-menu.png") + "quit\n";
  return s;
}

std::string PlayScript(const fs::path& out) {
  std::string s = "key Esc\n" + AwaitScreen("START MENU");
  s += Click(330, 419) + Snapshot(out, "scenario-list.png");  // SCENARIOS
  s += Click(240, 170) + Click(198, 484);                     // row 4, START
  s += AwaitScreen("SET PLAYER CONTROL") + Snapshot(out, "started.png");
  s += Click(591, 466) + AwaitScreen("TURN MENU") + Snapshot(out, "turn-menu.png");  // Continue
  s += Click(395, 214) + AwaitScreen("ORDERS MAP") + Snapshot(out, "orders-map.png") + "quit\n";  // START TURN
  return s;
}

std::string FileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ScenarioEditorHeadless, ADesignerBuildsSavesAndStartsAScenario) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  const fs::path out = fs::path(VARN_BINARY_DIR) / "scenario-editor-check";
  fs::create_directories(out);
  const RunResult edit = RunGameAwaiting(folder.path(), EditorScript(out));
  EXPECT_EQ(edit.exitCode, 0) << RunFailure(edit);
  EXPECT_TRUE(fs::exists(folder.path() / "maps" / "qxmap05.dat")) << "the edited map in map slot 5";
  EXPECT_TRUE(fs::exists(folder.path() / "scenarios" / "qxscn004.dat")) << "the scenario in slot 4";
  EXPECT_NE(FileText(folder.path() / "scenarios" / "qxscn004.cmt").find("Remagen"), std::string::npos)
      << "under the name typed";
  EXPECT_TRUE(fs::exists(folder.path() / "scenarios" / "qxscn999.dat")) << "EXIT's auto-save";
  EXPECT_EQ(FileText(folder.path() / "scenarios" / "qxscn999.cmt").substr(0, 18), "AUTOSAVED SCENARIO");
  for (const char* name : {"setup.png", "map-edit.png", "painted.png", "bought-1.png", "objective.png", "saved.png"})
    EXPECT_TRUE(fs::exists(out / name)) << name;
  const RunResult play = RunGameAwaiting(folder.path(), PlayScript(out));
  EXPECT_EQ(play.exitCode, 0) << RunFailure(play);
  EXPECT_TRUE(fs::exists(out / "started.png"));
  EXPECT_TRUE(fs::exists(out / "turn-menu.png"));
  EXPECT_TRUE(fs::exists(out / "orders-map.png"));
}

}  // namespace
