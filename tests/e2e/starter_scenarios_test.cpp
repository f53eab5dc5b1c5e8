// The starter folder's scenarios and tournament scenario, as a new player
// meets them:
// - each scenario of the start menu's SCENARIOS list shows its briefing
//   when its row is chosen, starts with START, and its first turn opens on
//   the orders map (whose auto-save holds the scenario's battle), through
//   the real game;
// - each plays its first turn, both sides commanded by the computer, from
//   the start menu's own loader through the battle's phase controller, with
//   the tables in play checked after every side's turn; a picture of its
//   whole map as the game draws it, with both forces marked, is kept before
//   and after;
// - the tournament scenario starts by e-mail: player 1 starts it from the
//   TOURNAMENTS list and sends it, player 2 proves the initial password
//   the list names and sets his own;
// - the program that makes them gives the same bytes from the same sources,
//   and refuses a source it cannot carry out with a message naming its line,
//   before it writes anything.
// The pictures stay in starter-scenarios-check/ of the build folder for a
// person to look at.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/generated_campaign_script.h"
#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/battle_flow.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "flow/unit_upkeep.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "movement/reinforcements.h"
#include "platform/gamepath.h"
#include "platform/image_file.h"
#include "platform/window.h"
#include "saves/game_loading.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/tables.h"
#include "soak/battle_player.h"

namespace {

namespace fs = std::filesystem;
using namespace campaign_script;

constexpr int kScenarios = 6;
constexpr int kTournamentSlot = 1;

fs::path CheckFolder() {
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "starter-scenarios-check";
  fs::create_directories(keep);
  return keep;
}

void Keep(const fs::path& folder, const std::string& prefix, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (fs::exists(folder / n))
      fs::copy_file(folder / n, CheckFolder() / (prefix + n), fs::copy_options::overwrite_existing);
}

std::string FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The nations of a scenario slot of the folder, as its file holds them.
bool ScenarioNations(const fs::path& folder, int slot, int nations[2]) {
  SetGameFolderRoot(folder.string());
  ResetGameTables();
  if (!ReadSaveFile(kSaveKindScenario, slot, 0, nullptr)) return false;
  nations[0] = gScenario.Nation[0];
  nations[1] = gScenario.Nation[1];
  return true;
}

// ---- From the start menu's list ---------------------------------------------

// The first line of a scenario slot's briefing, the title its text box
// shows first.
std::string BriefingTitle(const fs::path& folder, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "scenarios/qxscn%.3d.txt", slot);
  std::ifstream in(folder / name, std::ios::binary);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// The list (SCENARIOS is the list the menu opens with), the slot's row and
// its briefing, START, the player-control screen left as it comes (player 1
// human, player 2 the computer), the turn menu's START TURN: the orders map.
// Each action waits for what it brings about (the game at rest, the
// briefing's title drawn, or the screen it opens), never for a time.
std::string FromTheListToTheFirstTurn(int slot, const std::string& title) {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageSnapshot("menu.png");
  s += PageClickOnly(140, 73 + 10 * slot) + AwaitText(title) + AwaitIdle() + PageSnapshot("briefing.png");
  s += PageClick(118, 424) + AwaitScreen("SET PLAYER CONTROL") + PageSnapshot("control.png") + PageButton(447, 396);
  s += AwaitScreen("TURN MENU") + PageSnapshot("turn-menu.png") + PageButton(250, 144) + AwaitScreen("ORDERS MAP");
  return s + "move 400 330\n" + AwaitIdle() + "snapshot first-turn.png\nquit\n";
}

struct StarterScenario : ::testing::TestWithParam<int> {};

TEST_P(StarterScenario, ItsBriefingShowsAndItStartsFromTheList) {
  const int slot = GetParam();
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  QuickSettings(folder.path());
  int nations[2];
  ASSERT_TRUE(ScenarioNations(folder.path(), slot, nations));
  // The orders map auto-saves as it opens: the sign that the first turn
  // began.
  const std::string title = BriefingTitle(folder.path(), slot);
  ASSERT_FALSE(title.empty()) << "slot " << slot << " has no briefing";
  const RunResult r = RunGameAwaiting(folder.path(), FromTheListToTheFirstTurn(slot, title));
  const std::string prefix = "scenario" + std::to_string(slot) + "-";
  Keep(folder.path(), prefix, {"menu.png", "briefing.png", "control.png", "turn-menu.png", "first-turn.png"});
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  SetGameFolderRoot(folder.path().string());
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 0, 0, nullptr)) << "the orders map of the first turn wrote no auto-save";
  EXPECT_EQ(int{gScenario.IsScenario}, 1);
  EXPECT_EQ(int{gScenario.CurrentTurn}, 1);
  EXPECT_EQ(int{gScenario.Nation[0]}, nations[0]);
  EXPECT_EQ(int{gScenario.Nation[1]}, nations[1]);
}

// ---- Both sides by the computer ------------------------------------------------

// The whole map as the game's map view draws it at its smallest zoom, view
// by view, with each unit marked in its side's colour (player 1 orange,
// player 2 blue, a reinforcement at its entry hex pink) and each objective
// framed in cyan.
bool WriteWholeMap(const fs::path& path) {
  SetZoom(0);
  ViewCellsFromPane(kPaneMapView);
  const uint8_t* g = CurrentZoomGeometry();
  const int colStep = g[0], rowStep = g[3], shift = g[6];
  const PaneSlotRec& pane = PaneTable[kPaneMapView];
  const int paneW = pane.x1 - pane.x0, paneH = pane.y1 - pane.y0;
  const int w = gMaxX * colStep + shift, h = gMaxY * rowStep + rowStep;
  std::vector<uint32_t> canvas(static_cast<size_t>(w * h), 0xFF000000u);
  const fs::path frame = path.string() + ".part.png";
  const int stepCols = MapViewState.width - 2, stepRows = MapViewState.height - 2;
  for (int oy = 0; oy < gMaxY; oy += stepRows)
    for (int ox = 0; ox < gMaxX; ox += stepCols) {
      ClearScreen(0);
      MapViewState.originCol = static_cast<int16_t>(ox);
      MapViewState.originRow = static_cast<int16_t>(oy);
      DrawMapView(false, 0);
      FlipScreen();
      int fw = 0, fh = 0;
      std::vector<uint32_t> f;
      if (!SaveDisplayedFrame(frame.string()) || !ReadPngRgba(frame.string(), &fw, &fh, &f)) return false;
      // The cells of the view's last row and column are only partly drawn.
      const int useW = std::min(paneW, stepCols * colStep), useH = std::min(paneH, stepRows * rowStep);
      for (int y = 0; y < useH; ++y)
        for (int x = 0; x < useW; ++x) {
          const int cx = ox * colStep + x, cy = oy * rowStep + y;
          if (cx < w && cy < h && pane.x0 + x < fw && pane.y0 + y < fh)
            canvas[static_cast<size_t>(cy * w + cx)] = f[static_cast<size_t>((pane.y0 + y) * fw + pane.x0 + x)];
        }
    }
  fs::remove(frame);
  auto box = [&](int c, int r, int size, uint32_t colour, bool filled) {
    const int x0 = c * colStep + (r & 1) * shift + (colStep - size) / 2, y0 = r * rowStep + (rowStep - size) / 2;
    for (int y = y0; y < y0 + size; ++y)
      for (int x = x0; x < x0 + size; ++x)
        if (x >= 0 && y >= 0 && x < w && y < h && (filled || y == y0 || y == y0 + size - 1 || x == x0 || x == x0 + size - 1))
          canvas[static_cast<size_t>(y * w + x)] = colour;
  };
  for (int u = 0; u < UnitRowLimit(); ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.carrier >= 0) continue;
    const bool arriving = unit.reinforcementTurn > 0;
    const int c = arriving ? unit.entryColumn : gLoc[u].column, r = arriving ? unit.entryRow : gLoc[u].row;
    if (c < 0 || r < 0 || c >= gMaxX || r >= gMaxY) continue;
    box(c, r, 5, arriving ? 0xFFFF40C0u : unit.side == 0 ? 0xFFFF6020u : 0xFF2020FFu, true);
  }
  for (int i = 0; i < 21; ++i)
    if (gScenario.VictoryHexValue[i] > 0) box(gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i], 9, 0xFF00FFFFu, false);
  return WritePngRgba(path.string(), w, h, canvas);
}

// The phase controller's calls with the computer's side turns logged and
// the tables checked after each; the battle ends after side 1's first
// turn, and no report is shown.
// The soak's checks of the tables in play. A designed scenario keeps the
// flags of the objectives it does not use where the editor's random map put
// those objectives, at 222,222, beyond any map: no fault of the play.
std::vector<std::string> TableFaults() {
  std::vector<std::string> faults;
  for (const std::string& f : CheckBattleTables()) {
    bool unusedFlag = false;
    for (int i = 0; i < kLocVictoryFlags; ++i)
      unusedFlag = unusedFlag || (gScenario.VictoryHexValue[i] == 0 &&
                                  f == "place row " + std::to_string(kLocVictoryFlagFirst + i) + " stands at 222,222 outside the map");
    if (!unusedFlag) faults.push_back(f);
  }
  return faults;
}

struct TurnLog {
  std::vector<std::string> turns;
  std::vector<std::string> faults;
  bool side1Done = false;
};
TurnLog gLog;

void LoggedComputerTurn(int side) {
  kDefaultBattleCalls.ComputerSideTurn(side);
  gLog.turns.push_back("side " + std::to_string(side) + " turn " + std::to_string(gScenario.CurrentTurn));
  for (const std::string& f : TableFaults()) gLog.faults.push_back(gLog.turns.back() + ": " + f);
}
void EndingTurnEnd(int side) {
  kDefaultBattleCalls.EndSideTurn(side);
  if (side == 1 && gScenario.CurrentTurn == 1) gLog.side1Done = true;
}
uint8_t EndAfterTheFirstTurn() { return gLog.side1Done ? 0 : kDefaultBattleCalls.BattleEndTest(); }

struct ComputerScenario : ::testing::TestWithParam<int> {
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(StartBattleShell(&error)) << error;
  }
  void TearDown() override {
    BattleCalls = kDefaultBattleCalls;
    StopBattleShell();
  }
};

TEST_P(ComputerScenario, BothSidesPlayTheFirstTurn) {
  const int slot = GetParam();
  StartFreshSoakGame();
  // What START does with a scenario of the list, the player-control screen
  // left with both players given to the computer.
  ASSERT_TRUE(LoadScenarioForPlay(slot)) << SaveFileError();
  PlayerControl = kControlBothComputer;
  SideIsComputer[0] = SideIsComputer[1] = 1;
  KeepPlayerControl();
  gScenario.IsScenario = 1;
  PrepareUnitsForPlay();
  HoldBackReinforcements();
  const std::string name = "scenario" + std::to_string(slot);
  ASSERT_TRUE(WriteWholeMap(CheckFolder() / (name + "-map.png")));
  EXPECT_EQ(TableFaults(), std::vector<std::string>{}) << "as the scenario loads";
  std::vector<LocRec> before(gLoc, gLoc + kUnitRows);

  gLog = TurnLog{};
  BattleCalls = kDefaultBattleCalls;
  BattleCalls.ComputerSideTurn = LoggedComputerTurn;
  BattleCalls.EndSideTurn = EndingTurnEnd;
  BattleCalls.BattleEndTest = EndAfterTheFirstTurn;
  BattleCalls.TallyBattleEnd = [] {};
  UsePresenter(QuietPresenter());
  RunBattle();
  UsePresenter(ScreenPresenter());
  BattleCalls = kDefaultBattleCalls;
  ASSERT_TRUE(WriteWholeMap(CheckFolder() / (name + "-after-turn-1.png")));

  EXPECT_EQ(gLog.turns, (std::vector<std::string>{"side 0 turn 1", "side 1 turn 1"}));
  EXPECT_TRUE(gLog.side1Done);
  EXPECT_EQ(gLog.faults, std::vector<std::string>{});
  // Whoever attacks or advances has set off.
  for (int side = 0; side < 2; ++side) {
    if (gScenario.Mission[side] > kMissionAdvance) continue;
    int moved = 0;
    for (int u = 0; u < kUnitRows; ++u)
      if (gUnit[u].inPlay && gUnit[u].side == side &&
          (gLoc[u].column != before[u].column || gLoc[u].row != before[u].row))
        ++moved;
    EXPECT_GT(moved, 0) << "player " << side + 1 << " moved";
  }
}

INSTANTIATE_TEST_SUITE_P(Slots, StarterScenario, ::testing::Range(1, kScenarios + 1));
INSTANTIATE_TEST_SUITE_P(Slots, ComputerScenario, ::testing::Range(1, kScenarios + 1));

// ---- The tournament by e-mail --------------------------------------------------

// Each action of these runs waits for what it brings about: the game at
// rest or the screen it opens.

// The left list button three times: the tournament list; its row and
// START; player 1's password; the game into PBEM slot 3.
std::string Player1StartsTheTournament() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(118, 359) +
                  PageClick(118, 359);
  s += PageSnapshot("tournaments.png") + PageClick(140, 73 + 10 * kTournamentSlot) + PageClick(118, 424);
  return s + SetPasswordAwaiting("alpha") + SaveIntoRowAwaiting(3, "Kirchwalde", "PBEM GAME LIST") + "quit\n";
}
// The PBEM list (the left button twice), row 3, START; the initial
// password proved, player 2's own set.
std::string Player2JoinsTheTournament() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(118, 359) +
                  PageClick(140, 100);
  s += PageClick(118, 424) + AwaitScreen("PLAYER 2 INITIAL PASSWORD") + PageSnapshot("prove.png") +
       PasswordAwaiting("varn") + SetPasswordAwaiting("bravo");
  return s + PageSnapshot("joined.png") + "quit\n";
}

void Mail(const fs::path& from, const fs::path& to) {
  for (const char* name : {"PBEM Games/QxEml003.dat", "PBEM Games/QxEml003.cmt"})
    fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
}

TEST(StarterTournament, StartsByEmailWithTheInitialPasswordItsListNames) {
  TempGameFolder p1, p2;
  std::string error;
  for (const TempGameFolder* f : {&p1, &p2}) {
    ASSERT_TRUE(CopyStarterFolder(f->path(), &error)) << error;
    QuickSettings(f->path());
  }
  // The list names player 2's initial password.
  EXPECT_NE(FileBytes(p1.path() / "Tournaments/QxTScn001.cmt").find("pw: varn"), std::string::npos);
  SetGameFolderRoot(p1.path().string());
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindTournament, kTournamentSlot, 0, nullptr)) << SaveFileError();
  EXPECT_TRUE(PlayerHasPassword(1));
  EXPECT_FALSE(PlayerHasPassword(0));
  int designed[2] = {0, 0};
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay && gUnit[u].side <= 1 && gLoc[u].column >= 0) ++designed[gUnit[u].side];
  ASSERT_GT(designed[0], 0);
  ASSERT_GT(designed[1], 0);

  const FixedSeed seed("3");
  RunResult r = RunGameAwaiting(p1.path(), Player1StartsTheTournament());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  ASSERT_TRUE(fs::exists(p1.path() / "PBEM Games/QxEml003.dat")) << "player 1 saved the game to send it";
  Mail(p1.path(), p2.path());
  r = RunGameAwaiting(p2.path(), Player2JoinsTheTournament());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  Keep(p1.path(), "tournament-p1-", {"tournaments.png"});
  Keep(p2.path(), "tournament-p2-", {"prove.png", "joined.png"});

  // What player 2 sends back: both passwords, the designer's forces, the
  // first turn still to come.
  SetGameFolderRoot(p2.path().string());
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, 3, 0, nullptr)) << SaveFileError();
  EXPECT_TRUE(PlayerHasPassword(0));
  EXPECT_TRUE(PlayerHasPassword(1));
  EXPECT_EQ(int{gScenario.IsScenario}, 1);
  EXPECT_LE(int{gScenario.CurrentTurn}, 1);
  int placed[2] = {0, 0};
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay && gUnit[u].side <= 1 && gLoc[u].column >= 0) ++placed[gUnit[u].side];
  EXPECT_EQ(placed[0], designed[0]);
  EXPECT_EQ(placed[1], designed[1]);
}

// ---- The program that makes them ---------------------------------------------------

const char* const kMadeFiles[] = {
    "scenarios/qxscn001.dat", "scenarios/qxscn001.cmt", "scenarios/qxscn001.txt", "scenarios/qxscn002.dat",
    "scenarios/qxscn002.cmt", "scenarios/qxscn002.txt", "scenarios/qxscn003.dat", "scenarios/qxscn003.cmt",
    "scenarios/qxscn003.txt", "scenarios/qxscn004.dat", "scenarios/qxscn004.cmt", "scenarios/qxscn004.txt",
    "scenarios/qxscn005.dat", "scenarios/qxscn005.cmt", "scenarios/qxscn005.txt", "scenarios/qxscn006.dat",
    "scenarios/qxscn006.cmt", "scenarios/qxscn006.txt", "Tournaments/QxTScn001.dat", "Tournaments/QxTScn001.cmt",
};

RunResult MakeScenarios(const fs::path& folder, const fs::path& sources) {
  const std::string program = std::string(VARN_BINARY_DIR) + "/starter_scenarios";
  const std::string args = folder.string() + "\" \"" + sources.string();
  RunResult r;
  const std::string command = "\"" + program + "\" \"" + args + "\" 2>\"" + (folder / "make-stderr.txt").string() + "\"";
  const int status = std::system(command.c_str());
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.stderrText = FileBytes(folder / "make-stderr.txt");
  return r;
}

TEST(StarterScenariosProgram, TheSameSourcesGiveTheSameBytes) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  for (const char* name : kMadeFiles) fs::remove(folder.path() / name);
  const fs::path sources = fs::path(VARN_SOURCE_DIR) / "datakit/scenarios";
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "into a folder without them" : "over the files of the first run");
    const RunResult r = MakeScenarios(folder.path(), sources);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    for (const char* name : kMadeFiles) {
      const std::string made = FileBytes(folder.path() / name);
      EXPECT_FALSE(made.empty()) << name;
      EXPECT_TRUE(made == FileBytes(fs::path(VARN_STARTER_TEMPLATE) / name)) << name << " differs from the build's";
    }
  }
}

// Each case changes one line of a copy of the sources; the program refuses
// the copy, names the file and line, and writes none of the scenarios.
TEST(StarterScenariosProgram, ASourceItCannotCarryOutIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* file;
    const char* line;     // the line of the source
    const char* changed;  // what it becomes
    const char* message;  // a part of the message
  } cases[] = {
      // A tool the edit screens do not have.
      {"scenario001.csv", "area,Water,1,3,62,5", "area,Lava,1,3,62,5", "no map edit tool is called \"Lava\""},
      // A formation the nation's order of battle does not hold at the date.
      {"scenario002.csv", "buy,1,Mortars,1,Hvy Mortar Sect", "buy,1,Mortars,1,Jet Pack Squad",
       "has no formation \"Jet Pack Squad\""},
      // A type out of service at the date: T-34s in 1989.
      {"tournament001.csv", "buy,2,T-80s,2,Tank Platoon,T-80B", "buy,2,T-80s,2,Tank Platoon,T-34-85",
       "no unit type \"T-34-85\" in service"},
      // A hex off the map.
      {"scenario004.csv", "place,Scouts,36,18", "place,Scouts,36,48", "\"48\" is no number from 1 to 38"},
      // A label nothing was bought as.
      {"scenario006.csv", "hold,MELLS,2", "hold,Milan,2", "nothing was bought as \"Milan\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changed);
    TempGameFolder folder;
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    for (const char* name : kMadeFiles) fs::remove(folder.path() / name);
    const fs::path sources = folder.path() / "sources";
    fs::copy(fs::path(VARN_SOURCE_DIR) / "datakit/scenarios", sources);
    std::string text = FileBytes(sources / c.file);
    const size_t at = text.find(std::string(c.line) + "\n");
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    text.replace(at, std::strlen(c.line), c.changed);
    std::ofstream(sources / c.file, std::ios::binary) << text;
    const RunResult r = MakeScenarios(folder.path(), sources);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.stderrText.find(std::string(c.file) + ":" + std::to_string(line) + ": "), std::string::npos)
        << r.stderrText;
    EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << r.stderrText;
    for (const char* name : kMadeFiles) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  }
}

}  // namespace
