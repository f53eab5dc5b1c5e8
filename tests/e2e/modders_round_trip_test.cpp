// A modder's round trip through the programs' files, each step the real
// program run headless on one game folder (the game and the map editor by an
// input script, the data editor and the scenario utility by the probe that
// drives their widgets): a scenario saved from the game's scenario editor;
// the data editor renames, cheapens and speeds up the U.S. Army's armoured
// car and erases the vehicle of its forward observers; the game's purchase
// offers the changed car and a battle with it is saved; the scenario utility
// finds the scenario's observer vehicle a problem unit and rebuilds it as a
// forward observer team; the game plays the repaired scenario into its second
// turn; the map editor makes a random map, raises a hill on it and saves it
// into map slot 5; and the game's set-up screen takes that map for a battle,
// which is saved. The pictures and the tools' window texts are kept in
// build/test/modders-round-trip-check/.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/installed_programs.h"
#include "../support/map_screen_points.h"
#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/snapshot_picture.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "game/game_tables.h"
#include "oobfiles/obat_image.h"
#include "saves/save_container.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUsArmy = 12;
constexpr int kArmouredCar = 53;     // the M114 of the first armour formation
constexpr int kObserverVehicle = 98;  // the M113 of the scenario editor's purchase
constexpr int kObserverTeam = 78;     // "Fwd Observer", row 35 of the utility's type list
constexpr int kScenarioSlot = 4, kMapSlot = 5, kGameSlot = 3;
const char kNewName[] = "M114 Scout Mod";

// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.

// Scenario editor: EDITOR, the first formation of the first page bought for
// each side, the scenario saved into slot 4 under a typed name, EXIT.
std::string BuyFirstFormation() {
  return AwaitScreen("SELECT FORMATION") + PageClick(302, 193) + PageClick(70, 59) + PageClick(73, 44) +
         PageClick(170, 44) + PageClick(286, 171) + AwaitScreen("SCENARIO EDITOR");
}
std::string ScenarioEditorScript() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(514, 392) + AwaitScreen("SCENARIO EDITOR");
  s += PageClick(268, 358) + BuyFirstFormation() + PageClick(367, 358) + BuyFirstFormation();
  s += PageClick(167, 428) + AwaitScreen("SCENARIO SAVE LIST") + PageClick(400, 131) + TypedAndSettled("Modder Check");
  s += KeyAndSettle("Enter") + AwaitScreen("SCENARIO EDITOR");
  return s + PageSnapshot("editor-saved.png") + PageClick(500, 430) + AwaitScreen("START MENU") + "quit\n";
}

// BATTLE with player 2 human too (who commands, buys and deploys), the map
// type chosen, CONTINUE, the battle's place and the map, and player 1's look
// at the first formation of the armour page (with what `shows` awaits of
// it); then, when `save`, it is bought, DONE, no password, and the game
// saved into slot 3.
std::string PurchaseScript(const std::string& shot, bool save, const std::string& mapType = "",
                           const std::string& mapSlot = "", const std::string& shows = "") {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 392) + AwaitScreen("BATTLE SET-UP");
  for (int y : {363, 402, 439}) s += PageClick(367, y);
  s += mapType + PageClick(500, 431) + KeyAndSettle("Space") + mapSlot + AwaitScreen("SELECT FORMATION");
  s += PageClick(302, 193) + PageClickOnly(70, 59) + shows + AwaitIdle() + PageSnapshot(shot);
  if (!save) return s + "quit\n";
  s += PageClick(73, 44) + PageClick(170, 44) + PageClick(406, 173) + AwaitScreen("SECURITY MENU");
  return s + PageClick(330, 299) + SaveIntoRowAwaiting(3, "Hill 112") + "quit\n";
}

// The data editor: the U.S. Army's file opened, the armoured car renamed,
// made cheaper and faster, the observers' vehicle erased, the file saved.
const char kDataEditorScript[] = R"(show TSDIAppForm
line KobListBox 11
click OpenBtn
line UnitListBox 52
type UnitnameEdit M114 Scout Mod
type UnitCostEdit 44
type UnitSpeedEdit 31
click CommitButton
snapshot tolvane-changed.png
line UnitListBox 97
click EraseButton
click CommitButton
snapshot tolvane-erased.png
tab Viewer Load/Save
click SaveBtn
wait 300
dump tolvane.txt
quit
)";

// The scenario utility: slot 4 loaded, the change dialog showing only the
// problem units, unit 1 rebuilt as a forward observer team, the scenario
// saved.
const char kScenarioUtilityScript[] = R"(show TFormScenutilMain
line ListBoxScennames 4
click ButtonTest
click SpeedButtonCUD
click CheckBoxShowProblemUnits
dump plotwick-problems.txt
line ListBoxTargetTypes 35
line CheckListBoxUnit 1
tick CheckListBoxUnit 1
snapshot plotwick-change.png CheckListBoxUnit
click BitBtnOK
snapshot plotwick-changed.png CheckListBoxUnit
click SpeedButtonSave
press OK
wait 300
snapshot plotwick-saved.png SpeedButtonSave
quit
)";

// The scenario from the start menu's list: START, Continue, START TURN,
// the turn ended at once and the second turn's orders map.
std::string PlayScenarioScript() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(250, 359);  // the list shows the scenarios
  s += PageClick(160, 110) + PageClick(118, 424) + AwaitScreen("SET PLAYER CONTROL") + PageClick(511, 406);
  s += AwaitScreen("TURN MENU") + PageClick(315, 154) + AwaitScreen("ORDERS MAP");
  s += SnapshotAt(400, 300, "play-turn-1.png");
  s += KeyAndSettle("q") + "key y\n" + AwaitMessage("Turn 2") + AwaitTurn(2, 0) + AwaitScreen("ORDERS MAP");
  return s + "snapshot play-turn-2.png\nquit\n";
}

// The map editor: Edit map, a random map, a hill of level 3 on hex 47, 38,
// the map saved into slot 5, quit and EXIT.
std::string MapEditorScript() {
  const std::string hex = MapScreenPoint(100, 80, 50, 40, 47, 38, 694, 540);
  std::string s = AwaitScreen("MAIN MENU") + ClickAndSettle(390, 360) + "text =\n" + AwaitIdle();
  s += "move " + hex + "\n" + AwaitIdle() + "snapshot mapedit-random.png\n" + KeyAndSettle("3");
  s += "click " + hex + "\n" + AwaitIdle() + "snapshot mapedit-hill.png\n";
  s += "key e\n" + AwaitScreen("SAVE MAP LIST") + ClickAndSettle(480, 205) + KeyAndSettle("Enter");
  s += "snapshot mapedit-saved.png\n";
  return s + "key q\n" + AwaitScreen("MAIN MENU") + "click 390 400\n" + "await exit\n";
}

void Keep(const fs::path& folder) {
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "modders-round-trip-check";
  fs::create_directories(keep);
  for (const fs::path& from : {folder, folder / "tolvane"})
    for (const auto& entry : fs::directory_iterator(from))
      if (entry.path().extension() == ".png" || entry.path().extension() == ".txt")
        fs::copy_file(entry.path(), keep / entry.path().filename(), fs::copy_options::overwrite_existing);
}

std::vector<int> UnitsOfType(int side, int slot) {
  std::vector<int> rows;
  for (int n = 0; n < kUnitRows; ++n)
    if (gUnit[n].inPlay && gUnit[n].side == side && gUnit[n].oobSlot == slot) rows.push_back(n);
  return rows;
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ModdersRoundTrip : public ::testing::Test {
 protected:
  TempGameFolder folder;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    InstallPrograms(folder.path());
  }
  void TearDown() override { Keep(folder.path()); }
  void Game(const std::string& script, const char* program = "winQXZUV") {
    const RunResult r = RunGameAwaiting(folder.path(), script, 300, program);
    ASSERT_EQ(r.exitCode, 0) << program << ": " << RunFailure(r);
  }
  void Tool(const fs::path& where, const char* program, const char* script) {
    const RunResult r = RunFormTool(where, (folder.path() / program).string(), script);
    ASSERT_EQ(r.exitCode, 0) << program << ": " << r.stderrText;
  }
  void Load(int kind, int slot, const SaveBlockList* list = nullptr) {
    SetGameFolderRoot(folder.path().string());
    ResetGameTables();
    ASSERT_TRUE(ReadSaveFile(kind, slot, 0, list)) << SaveFileError();
  }
  Picture Shot(const char* name) { return Read(folder.path(), name); }
};

TEST_F(ModdersRoundTrip, DataEditorGameScenarioUtilityAndMapEditorMeetInOneFolder) {
  // The scenario, before anything changed.
  Game(ScenarioEditorScript());
  Load(kSaveKindScenario, kScenarioSlot);
  ASSERT_EQ(UnitsOfType(0, kObserverVehicle), std::vector<int>{1});
  Game(PurchaseScript("purchase-starter.png", false));

  // The data editor's changes reach the file.
  Tool(folder.path() / "tolvane", "tolvane/tolvanezuv", kDataEditorScript);
  SetGameFolderRoot(folder.path().string());
  ForgetLoadedOob();
  const uint8_t* image = LoadOobFile(kUsArmy);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(ObatName(image, ObatUnitColumns::kName, kArmouredCar), kNewName);
  EXPECT_EQ(ObatWord(image, ObatUnitColumns::kCost, kArmouredCar), 44);
  EXPECT_EQ(ObatName(image, ObatUnitColumns::kName, kObserverVehicle), "");

  // The purchase offers the changed car: its name and figures, its photo
  // as before; the battle saved with it holds three of them at the new cost.
  Game(PurchaseScript("purchase-changed.png", true, "", "", AwaitText(kNewName)));
  const Picture before = Shot("purchase-starter.png"), after = Shot("purchase-changed.png");
  EXPECT_EQ(BlockDifference(before, after, 350, 235, 160, 80), 0) << "the photo";
  EXPECT_GT(BlockDifference(before, after, 440, 425, 40, 70), 20) << "its speed and cost";
  EXPECT_GT(BlockDifference(before, after, 455, 140, 80, 30), 40) << "the formation's three cars";
  Load(kSaveKindGame, kGameSlot);
  const std::vector<int> cars = UnitsOfType(0, kArmouredCar);
  ASSERT_EQ(cars.size(), 3u);
  for (int n : cars) {
    EXPECT_STREQ(gUnit[n].name, kNewName);
    EXPECT_EQ(int(gUnit[n].cost), 44);
  }

  // The scenario utility finds the erased type and rebuilds the unit.
  Tool(folder.path(), "PlotwickZUV", kScenarioUtilityScript);
  const std::string problems = folder.Read("plotwick-problems.txt");
  EXPECT_TRUE(Holds(problems, "[1] 001 - B0 - M113 FO Vehicle - OOB index: 098")) << problems.substr(0, 600);
  EXPECT_TRUE(Holds(problems, "[0] 000 -Non Problem Unit-"));
  Load(kSaveKindScenario, kScenarioSlot);
  EXPECT_EQ(UnitsOfType(0, kObserverVehicle), std::vector<int>{});
  ASSERT_EQ(UnitsOfType(0, kObserverTeam), std::vector<int>{1});
  EXPECT_STREQ(gUnit[1].name, "Fwd Observer");

  // The game plays it: both sides' first turn, the second turn's number
  // shown, and the auto-save of the second holds the rebuilt unit.
  Game(PlayScenarioScript());
  const Picture turn1 = Shot("play-turn-1.png"), turn2 = Shot("play-turn-2.png");
  EXPECT_EQ(BlockDifference(turn1, turn2, 697, 50, 103, 300), 0) << "the orders buttons";
  Load(kSaveKindGame, 0);
  EXPECT_EQ(int(gScenario.CurrentTurn), 2);
  EXPECT_EQ(UnitsOfType(0, kObserverTeam), std::vector<int>{1});

  // The map editor's map in slot 5, with its hill.
  Game(MapEditorScript(), "VarnMapEdit");
  const Picture random = Shot("mapedit-random.png"), hill = Shot("mapedit-hill.png"),
                saved = Shot("mapedit-saved.png");
  EXPECT_GT(BlockDifference(random, hill, 155, 150, 50, 50), 200) << "the hill on the cursor's hex";
  EXPECT_EQ(BlockDifference(hill, saved, 697, 380, 103, 135), 0) << "the panel drawn again whole after the list";
  Load(kSaveKindMap, kMapSlot, &MapReadBlockList);
  EXPECT_GE(+gBlock[47][38].height, 30);
  const int columns = gMaxX, rows = gMaxY;
  std::vector<int16_t> heights;
  std::vector<TileCode> terrain;
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      heights.push_back(+gBlock[x][y].height);
      terrain.push_back(gTerrain[x][y]);
    }

  // The set-up screen's custom map: the battle is fought on it.
  Game(PurchaseScript("purchase-custom-map.png", true, PageClick(82, 349), PageClick(400, 145)));
  Load(kSaveKindGame, kGameSlot);
  ASSERT_EQ(int(gMaxX), columns);
  ASSERT_EQ(int(gMaxY), rows);
  int differ = 0;
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      const size_t i = size_t(x * rows + y);
      differ += gBlock[x][y].height != heights[i] || gTerrain[x][y] != terrain[i];
    }
  EXPECT_EQ(differ, 0) << "hexes unlike the map editor's";
  EXPECT_EQ(UnitsOfType(0, kArmouredCar).size(), 3u);
}

}  // namespace
