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

#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Window pixels of the 800 by 600 window the starter settings open.
std::string Click(int x, int y, int ms = 1500) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\nclick " + std::to_string(x) + " " +
         std::to_string(y) + "\nwait " + std::to_string(ms) + "\n";
}
std::string RightClick(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\nrclick " + std::to_string(x) + " " +
         std::to_string(y) + "\nwait 1500\n";
}
std::string Key(const std::string& name, int ms = 600) { return "key " + name + "\nwait " + std::to_string(ms) + "\n"; }
// The line editors read one key a pass: the letters go one at a time.
std::string Typed(const std::string& text) {
  std::string keys;
  for (char c : text) keys += Key(std::string(1, c), 250);
  return keys;
}

std::string Snapshot(const fs::path& out, const char* name) { return "snapshot " + (out / name).string() + "\n"; }

// The first formation of the artillery page bought once, then DONE.
std::string BuyOneFormation() {
  return Click(382, 253) + Click(150, 119) + Click(153, 104) + Click(250, 104) + Click(366, 231, 3000);
}

std::string EditorScript(const fs::path& out) {
  std::string s = Key("Esc", 2000) + Click(594, 452, 3000);  // EDITOR
  s += Click(648, 367) + Snapshot(out, "setup.png");          // next year
  s += Click(200, 378, 3000) + Snapshot(out, "map-edit.png");  // EDIT
  s += Key("6", 1000) + Typed("2") + Key("Enter");             // fill range 2
  s += Key("w") + Click(150, 130) + Key("7", 2000);             // water and its fill
  s += Key("1") + RightClick(338, 268);                        // a hill
  s += Key("t") + Click(450, 200);                             // trees
  s += Key("p") + Click(150, 440) + Click(550, 440, 2000);     // a paved road
  s += Key("i") + Click(600, 300, 2000) + Typed("Ford") + Key("Enter", 1500);
  s += Snapshot(out, "painted.png");
  s += Key("e", 3000) + Click(480, 205, 2000) + Key("Enter", 3000);  // map slot 5
  s += Key("q") + Key("y", 3000) + Snapshot(out, "edited.png");
  s += Click(348, 418, 3000) + BuyOneFormation() + Snapshot(out, "bought-1.png");
  s += Click(447, 418, 3000) + BuyOneFormation() + Snapshot(out, "bought-2.png");
  s += Click(348, 453, 3000) + Snapshot(out, "deploy.png");  // DEPLOY player 1
  s += Key("z", 2000) + Click(300, 300, 2000) + Key("a") + Key("a") + Key("a");
  s += Snapshot(out, "objective.png") + Key("q", 2000) + Key("q", 3000);
  s += Click(247, 488, 3000) + Snapshot(out, "save-list.png");  // Save
  s += Click(480, 191, 2000) + Typed("Remagen") + Key("Enter", 3000);
  s += Snapshot(out, "saved.png") + Click(580, 490, 5000);  // EXIT
  s += Snapshot(out, "start-menu.png") + "quit\n";
  return s;
}

std::string PlayScript(const fs::path& out) {
  std::string s = Key("Esc", 2000) + Click(330, 419, 2000) + Snapshot(out, "scenario-list.png");  // SCENARIOS
  s += Click(240, 170, 2000) + Click(198, 484, 8000) + Snapshot(out, "started.png");  // row 4, START
  s += Click(591, 466, 8000) + Snapshot(out, "turn-menu.png");                       // Continue
  s += Click(395, 214, 8000) + Snapshot(out, "orders-map.png") + "quit\n";           // START TURN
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
  const RunResult edit = RunGame(folder.path(), EditorScript(out), RunDevices::Dummy, 300);
  EXPECT_EQ(edit.exitCode, 0) << edit.stderrText;
  EXPECT_TRUE(fs::exists(folder.path() / "maps" / "qxmap05.dat")) << "the edited map in map slot 5";
  EXPECT_TRUE(fs::exists(folder.path() / "scenarios" / "qxscn004.dat")) << "the scenario in slot 4";
  EXPECT_NE(FileText(folder.path() / "scenarios" / "qxscn004.cmt").find("Remagen"), std::string::npos)
      << "under the name typed";
  EXPECT_TRUE(fs::exists(folder.path() / "scenarios" / "qxscn999.dat")) << "EXIT's auto-save";
  EXPECT_EQ(FileText(folder.path() / "scenarios" / "qxscn999.cmt").substr(0, 18), "AUTOSAVED SCENARIO");
  for (const char* name : {"setup.png", "map-edit.png", "painted.png", "bought-1.png", "objective.png", "saved.png"})
    EXPECT_TRUE(fs::exists(out / name)) << name;
  const RunResult play = RunGame(folder.path(), PlayScript(out), RunDevices::Dummy, 200);
  EXPECT_EQ(play.exitCode, 0) << play.stderrText;
  EXPECT_TRUE(fs::exists(out / "started.png"));
  EXPECT_TRUE(fs::exists(out / "turn-menu.png"));
  EXPECT_TRUE(fs::exists(out / "orders-map.png"));
}

}  // namespace
