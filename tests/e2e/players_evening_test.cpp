// A player's evening with the real game, headless, every step a fresh start
// of the program as a player would make it, on 40 by 40 maps with a fixed
// seed:
// - a generated campaign against the computer: set up and saved at turn 1,
//   then each of three battles from the save the last one left, played by
//   the computer to its report and saved, the program closed on the
//   campaign summary;
// - an e-mail battle between two game folders, with a password on each
//   side: the hand-over file is copied between the folders after every
//   step; once it is refused, with the game's message, because player 2's
//   order of battle changed in player 1's folder, and goes on unharmed when
//   the file is put back; both players then play turn 1;
// - a tournament scenario made in the scenario editor (forces bought and
//   placed, map sides locked, player 2's initial password) and played by two
//   players from its start through turn 1.
// The snapshots stay in players-evening/ of the build folder for a person to
// look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/campaign_saves.h"
#include "../support/generated_campaign_script.h"
#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/snapshot_picture.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;
using namespace campaign_script;

constexpr int kMapSize = 40;

using Folder = TempGameFolder;

void StarterWithQuickSettings(const Folder& f) {
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(f.path(), &error)) << error;
  QuickSettings(f.path(), kMapSize);
}

void Keep(const Folder& f, const std::string& prefix) {
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "players-evening";
  fs::create_directories(keep);
  for (const auto& entry : fs::directory_iterator(f.path()))
    if (entry.path().extension() == ".png")
      fs::copy_file(entry.path(), keep / (prefix + entry.path().filename().string()),
                    fs::copy_options::overwrite_existing);
}

std::string FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pixels of a w by h block of the page that are not the colour of its
// first pixel.
int Marked(const Picture& a, int x0, int y0, int w, int h) {
  if (a.px.empty()) return -1;
  int n = 0;
  const uint32_t ground = a.At(x0 + 80, y0 + 60);
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += a.At(x + 80, y + 60) != ground;
  return n;
}

// A game file of a folder read into the tables, as the game reads it.
bool ReadGame(const Folder& f, int kind, int slot) {
  SetGameFolderRoot(f.path().string());
  ResetGameTables();
  return ReadSaveFile(kind, slot, 0, nullptr);
}

struct SideCount {
  int units[2] = {0, 0};
  int placed[2] = {0, 0};
};
SideCount CountSides() {
  SideCount c;
  for (int u = 0; u < UnitRowLimit(); ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.side > 1) continue;
    ++c.units[unit.side];
    if (gLoc[u].column >= 0) ++c.placed[unit.side];
  }
  return c;
}

// ---- The generated campaign ------------------------------------------------

// Each action of these runs waits for what it brings about: the game at rest,
// the screen it opens, a battle played by the computer for its report.

// Start menu CAMPAIGNS and GENERATE; player 1 the U.S.Army, players 2 to 4
// Russia; five battles; CONTINUE; one armour formation bought; the first
// battle's purchase DONE; AUTO DEPLOY, QUIT DEPLOY; SAVE GAME at turn 1 into
// row 3; EXIT GAME.
std::string GeneratedCampaignFirstRunAwaiting() {
  std::string s = AwaitScreen("START MENU") + PageClick(387, 359) + PageClick(387, 359);
  s += PageClick(70, 49);
  for (int p = 0; p < 3; ++p) s += PageClick(120, 333 + 40 * p) + PageClick(295, 49);
  for (int i = 0; i < 5; ++i) s += PageClick(226, 403);
  s += PageSnapshot("setup.png") + PageClick(542, 426) + AwaitScreen("SELECT FORMATION") + PageSnapshot("purchase.png");
  s += PageClick(302, 193) + PageClick(70, 59) + PageClick(73, 44) + PageClick(170, 44);
  // The first battle's purchase is a screen of the same name: its support
  // points tell it from the one before.
  s += PageClickOnly(406, 173) + AwaitText("SUPPORT POINTS") + AwaitScreen("SELECT FORMATION");
  s += PageSnapshot("battle-purchase.png") + PageClick(406, 173);
  s += AwaitScreen("DEPLOYMENT MENU") + PageSnapshot("deploy-menu.png") + AutoDeployAwaiting();
  s += AwaitScreen("TURN MENU") + PageSnapshot("turn-menu.png") + PageButton(250, 186);
  s += SaveIntoRowAwaiting(3, "Campaign turn 1") + AwaitScreen("TURN MENU");
  return s + PageButton(250, 336) + KeyAndSettle("y") + "quit\n";
}

// From the start menu: the saved-game list, a row (10 pixels each), START
// and the player-control screen.
std::string ResumeAwaiting(int row) {
  return AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(140, 70 + 10 * row + 3) + PageClick(118, 424) +
         AwaitScreen("SET PLAYER CONTROL");
}
// A battle played by the computer to its report (the bound is for a loaded
// machine with the sanitisers, not a time the battle is given); then the
// outcome text and the save list, where the game is saved into the row; the
// campaign summary.
std::string BattleToItsSaveAwaiting(const std::string& tag, int row) {
  std::string s = "await screen BATTLE REPORT within 900\n" + PageSnapshot(tag + "-report.png") + PageClick(113, 411);
  s += AwaitScreen("SCENARIO TEXT") + PageSnapshot(tag + "-outcome.png") + PageClick(185, 431);
  s += AwaitScreen("SAVE GAME LIST");
  s += PageSnapshot(tag + "-save-list.png") + SaveIntoRowAwaiting(row, "Campaign " + tag);
  return s + AwaitScreen("CAMPAIGN SUMMARY");
}
// The battle choice may make the next battle special: its interlude then
// stands where the rebuild menu would. The interlude's Continue (or "Don't
// attack", which leads to the rebuild menu) lies where the rebuild menu has
// nothing, so both are clicked in turn: then the purchase's DONE, the
// deployment, and the interlude again of a battle in which player 1 must
// hold as it starts.
std::string NextBattleAwaiting(const std::string& tag) {
  std::string s = PageSnapshot(tag + "-rebuild.png") + PageClick(335, 431) + PageSnapshot(tag + "-rebuild-2.png");
  s += PageClick(529, 407) + AwaitScreen("SELECT FORMATION") + PageSnapshot(tag + "-purchase.png");
  s += PageClick(406, 173) + AwaitScreen("DEPLOYMENT MENU") + PageSnapshot(tag + "-deploy-menu.png");
  return s + AutoDeployAwaiting() + PageSnapshot(tag + "-start.png") + PageClick(335, 431);
}

// The save of the battle before and START; the player-control screen's
// Continue (player 1 stays with the computer); the summary of the battles
// so far, the next battle set up, played and saved into the next row; the
// program closed on the new summary.
std::string CampaignBattleRun(int battle) {
  const std::string tag = "battle" + std::to_string(battle);
  std::string s = ResumeAwaiting(battle + 2) + PageClick(507, 407) + AwaitScreen("CAMPAIGN SUMMARY");
  s += PageSnapshot(tag + "-resumed-summary.png") + PageClick(322, 421) + NextBattleAwaiting(tag);
  return s + BattleToItsSaveAwaiting(tag, battle + 3) + PageSnapshot(tag + "-summary.png") + "quit\n";
}
// Battle 1 from the turn-1 save, player 1 given to the computer.
std::string FirstBattleRun() {
  return ResumeAwaiting(3) + PageClick(165, 200) + PageClick(507, 407) + BattleToItsSaveAwaiting("battle1", 4) +
         PageSnapshot("battle1-summary.png") + "quit\n";
}

void PlayAwaiting(const Folder& f, const std::string& script) {
  const RunResult r = RunGameAwaiting(f.path(), script, 1800);
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
}

// The campaign summary's text, between its picture columns.
int SummaryDifference(const Picture& a, const Picture& b) { return PageDifference(a, b, 190, 60, 270, 200); }

TEST(PlayersEvening, AGeneratedCampaignOfThreeBattlesResumedBetweenThem) {
  Folder f;
  ASSERT_NO_FATAL_FAILURE(StarterWithQuickSettings(f));
  const FixedSeed seed("11");
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(f, GeneratedCampaignFirstRunAwaiting()));
  SetGameFolderRoot(f.path().string());
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(f, FirstBattleRun()));
  ASSERT_TRUE(SavedInPhase(4, 5, 0)) << "battle 1 saved";
  for (int battle = 2; battle <= 3; ++battle) {
    ASSERT_NO_FATAL_FAILURE(PlayAwaiting(f, CampaignBattleRun(battle)));
    ASSERT_TRUE(SavedInPhase(battle + 3, 5, battle - 1)) << "battle " << battle << " saved";
  }
  Keep(f, "campaign-");

  // Each battle's save holds it played to its end and tallied, with the
  // battles before it fought.
  for (int battle = 1; battle <= 3; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    ASSERT_TRUE(ReadGame(f, kSaveKindGame, battle + 3)) << SaveFileError();
    const ScenarioRec& s = gScenario;
    EXPECT_EQ(int{s.CampaignStarted}, 1);
    EXPECT_EQ(int{s.Phase}, 5) << "tallied";
    EXPECT_GT(s.CurrentTurn, s.TurnCount) << "played to its last turn";
    EXPECT_EQ(int{s.BattlesFought}, battle - 1);
    EXPECT_EQ(s.DecisiveDefeats[0] + s.MarginalDefeats[0] + s.Draws[0] + s.MarginalVictories[0] +
                  s.DecisiveVictories[0],
              battle - 1);
  }
  // The core force carried over from each battle to the next.
  std::vector<CoreForce> forces;
  for (int battle = 1; battle <= 3; ++battle) forces.push_back(CoreForceSaved(battle + 3));
  for (int battle = 1; battle <= 2; ++battle) {
    SCOPED_TRACE("from battle " + std::to_string(battle) + " to battle " + std::to_string(battle + 1));
    ExpectCarriedOver(forces[battle - 1], forces[battle], false);
  }
  // The program started again shows the summary the player closed it on;
  // each battle changes it.
  std::vector<Picture> closed, resumed;
  for (int battle = 1; battle <= 3; ++battle)
    closed.push_back(Read(f.path(), ("battle" + std::to_string(battle) + "-summary.png").c_str()));
  for (int battle = 2; battle <= 3; ++battle)
    resumed.push_back(Read(f.path(), ("battle" + std::to_string(battle) + "-resumed-summary.png").c_str()));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(SummaryDifference(closed[i], resumed[i]), 0) << "after battle " << i + 1;
    EXPECT_GT(SummaryDifference(closed[i], closed[i + 1]), 20) << "battle " << i + 2 << " counted";
  }
}

// ---- The e-mail battle -----------------------------------------------------

// The hand-over file goes to the other folder as a player would mail it.
void Mail(const Folder& from, const Folder& to) {
  for (const char* name : {"PBEM Games/QxEml003.dat", "PBEM Games/QxEml003.cmt"})
    fs::copy_file(from.path() / name, to.path() / name, fs::copy_options::overwrite_existing);
}

// Each action of these runs waits for what it brings about: the game at
// rest, the screen it opens, the start menu again once a side's turn is
// over and the game saved for the other player.

// ARMOUR, its first formation, BUY, EXIT and DONE.
std::string BuyAFormation() {
  return AwaitScreen("SELECT FORMATION") + PageClick(302, 193) + PageClick(70, 59) + PageClick(73, 44) +
         PageClick(170, 44) + PageClick(406, 173);
}
// Past the title picture: the PBEM list (the left button twice), its row 3
// and START, and what START brings awaited (the game at rest unless given).
std::string LoadPbemSlot3(const std::string& listShot = "", const std::string& brings = AwaitIdle()) {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(118, 359);
  if (!listShot.empty()) s += PageSnapshot(listShot);
  return s + PageClick(140, 100) + PageClickOnly(118, 424) + brings;
}
// The turn menu's password, START TURN, the orders map, and the turn ended
// with q and yes: the end of the turn runs (the bound is for a loaded
// machine with the sanitisers, not a time the turn is given) and the game
// is saved for the other player, who finds it in his start menu.
std::string PlayTurn(const std::string& word, const std::string& tag) {
  return PasswordAwaiting(word) + AwaitScreen("TURN MENU") + PageButton(250, 144) + AwaitScreen("ORDERS MAP") +
         "move 400 300\n" + AwaitIdle() + "snapshot " + tag + "-orders.png\n" + KeyAndSettle("q") + "key y\n" +
         "await screen START MENU within 600\n" + PageSnapshot(tag + "-after.png") + "quit\n";
}

// BATTLE, player 2 made human (who commands, buys and deploys), CONTINUE,
// the battle summary, player 1's purchase and password: the PBEM list.
std::string Player1Buys() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 392) + AwaitScreen("BATTLE SET-UP");
  for (int y : {363, 402, 439}) s += PageClick(367, y);
  s += PageClick(500, 431) + KeyAndSettle("Space") + BuyAFormation();
  return s + SetPasswordAwaiting("alpha") + SaveIntoRowAwaiting(3, "Evening", "PBEM GAME LIST") + "quit\n";
}
std::string Player2BuysAndDeploys() {
  return LoadPbemSlot3() + AwaitScreen("SELECT FORMATION") + PageSnapshot("purchase2.png") + BuyAFormation() +
         SetPasswordAwaiting("bravo") + PasswordAwaiting("bravo") + AwaitScreen("DEPLOYMENT MENU") +
         PageSnapshot("deploy2.png") + AutoDeployAwaiting() + "quit\n";
}
std::string Player1DeploysAndPlays() {
  return LoadPbemSlot3() + PasswordAwaiting("alpha") + AwaitScreen("DEPLOYMENT MENU") + AutoDeployAwaiting() +
         PlayTurn("alpha", "turn1-player1");
}

TEST(PlayersEvening, AnEmailBattleBetweenTwoFoldersWithPasswords) {
  Folder a, b;
  ASSERT_NO_FATAL_FAILURE(StarterWithQuickSettings(a));
  ASSERT_NO_FATAL_FAILURE(StarterWithQuickSettings(b));
  const FixedSeed seed("5");
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(a, Player1Buys()));
  Mail(a, b);
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(b, Player2BuysAndDeploys()));
  Mail(b, a);

  // Player 2's order of battle in player 1's folder is not the one the game
  // was played with: the file is refused and left as it came.
  ASSERT_TRUE(ReadGame(a, kSaveKindPbem, 3)) << SaveFileError();
  char oobName[48];
  std::snprintf(oobName, sizeof oobName, "game data/oobs/obat%.3d.obf", gScenario.Nation[1]);
  const fs::path oob = a.path() / oobName, game = a.path() / "PBEM Games/QxEml003.dat";
  const std::string oobBytes = FileBytes(oob), received = FileBytes(game);
  ASSERT_FALSE(oobBytes.empty());
  std::string changed = oobBytes;
  changed.back() = static_cast<char>(changed.back() + 1);
  std::ofstream(oob, std::ios::binary) << changed;
  // START: the notice that refuses it, then the start menu again.
  const std::string refusal = AwaitMessage("Player 2 Obat file different or corrupt");
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(a, LoadPbemSlot3("list.png", refusal) + PageSnapshot("refused.png") +
                                              KeyAndSettle("Space") + AwaitScreen("START MENU") +
                                              PageSnapshot("after-refused.png") + "quit\n"));
  EXPECT_EQ(FileBytes(game), received) << "nothing lost";
  std::ofstream(oob, std::ios::binary) << oobBytes;

  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(a, Player1DeploysAndPlays()));
  Mail(a, b);
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(b, LoadPbemSlot3() + PlayTurn("bravo", "turn1-player2")));
  Keep(a, "email-a-");
  Keep(b, "email-b-");

  const Picture list = Read(a.path(), "list.png"), after = Read(a.path(), "after-refused.png");
  EXPECT_EQ(PageDifference(list, after, 60, 106, 300, 210), 0) << "the list again, below the chosen row";
  const Picture orders1 = Read(a.path(), "turn1-player1-orders.png"), orders2 = Read(b.path(), "turn1-player2-orders.png");
  EXPECT_GT(PageDifference(orders1, orders2, 640, -60, 30, 18), 50) << "each player's own flag over his orders map";

  // The game player 2 sends back: turn 2 is player 1's, both passwords and
  // both forces on the map.
  ASSERT_TRUE(ReadGame(b, kSaveKindPbem, 3)) << SaveFileError();
  EXPECT_EQ(int{gScenario.Phase}, int{kPhaseSide0Turn});
  EXPECT_EQ(int{gScenario.CurrentTurn}, 2);
  EXPECT_TRUE(PlayerHasPassword(0));
  EXPECT_TRUE(PlayerHasPassword(1));
  const SideCount c = CountSides();
  EXPECT_GT(c.placed[0], 0);
  EXPECT_GT(c.placed[1], 0);
}

// ---- The tournament scenario ----------------------------------------------

// The scenario editor's 800 by 600 window: its points are window pixels.
// The first formation of the artillery page bought once, then DONE.
std::string EditorBuys() {
  return AwaitScreen("SELECT FORMATION") + ClickAndSettle(382, 253) + ClickAndSettle(150, 119) +
         ClickAndSettle(153, 104) + ClickAndSettle(250, 104) + ClickAndSettle(366, 231) +
         AwaitScreen("SCENARIO EDITOR");
}
// A side's forces placed by AUTO, and the deploy map left with q.
std::string EditorDeploys(int x) {
  return ClickAndSettle(x, 488) + AwaitScreen("DEPLOY MAP") + KeyAndSettle("q") + AwaitScreen("SCENARIO EDITOR");
}
// The tournament password screen's Password, the word, Continue.
std::string SetInitialPassword(const std::string& word) {
  return AwaitScreen("SETTING P2 INITIAL PASSWORD") + PageClick(330, 189) + PasswordAwaiting(word) +
         PageClick(330, 299);
}

// EDITOR, a RANDOM map, both sides' forces bought and placed by AUTO (the
// deploy map left with q), the map sides locked, Tourney: tournament slot 4
// under a typed name, player 2's initial password; EXIT, whose scenario
// auto-save a password game refuses with a notice that waits for a key.
std::string DesignerMakesATournament() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + ClickAndSettle(594, 452) + AwaitScreen("SCENARIO EDITOR");
  s += ClickAndSettle(150, 361) + AwaitScreen("SCENARIO EDITOR");
  s += ClickAndSettle(348, 418) + EditorBuys() + ClickAndSettle(447, 418) + EditorBuys();
  s += EditorDeploys(348) + EditorDeploys(447);
  s += ClickAndSettle(167, 453) + ClickAndSettle(167, 488) + AwaitScreen("TOURNAMENT SCENARIO SAVE LIST");
  s += PageSnapshot("tourney-list.png") + SaveIntoRowAwaiting(4, "Hill 203", "TOURNAMENT SCENARIO SAVE LIST");
  s += AwaitScreen("SETTING P2 INITIAL PASSWORD") + PageSnapshot("initial-password.png") + SetInitialPassword("gate5");
  return s + ClickAndSettle(580, 490) + KeyAndSettle("Space") + PageSnapshot("designed.png") + "quit\n";
}
// The left button three times (the tournament list), row 4, START; player
// 1's password; the game saved into PBEM slot 3 for player 2.
std::string Player1StartsTheTournament() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(118, 359) +
                  PageClick(118, 359);
  s += PageSnapshot("tournaments.png") + PageClick(140, 70 + 10 * 4 + 3) + PageClick(118, 424);
  return s + SetPasswordAwaiting("alpha") + SaveIntoRowAwaiting(3, "Tourney", "PBEM GAME LIST") + "quit\n";
}
// Player 2 proves the designer's password, then sets his own.
std::string Player2JoinsTheTournament() {
  return LoadPbemSlot3() + AwaitScreen("PLAYER 2 INITIAL PASSWORD") + PageSnapshot("prove.png") +
         PasswordAwaiting("gate5") + SetPasswordAwaiting("bravo") + PageSnapshot("joined.png") + "quit\n";
}

TEST(PlayersEvening, ATournamentScenarioFromTheEditorThroughTurnOne) {
  Folder designer, p1, p2;
  for (const Folder* f : {&designer, &p1, &p2}) ASSERT_NO_FATAL_FAILURE(StarterWithQuickSettings(*f));
  const FixedSeed seed("7");
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(designer, DesignerMakesATournament()));
  for (const char* name : {"Tournaments/QxTScn004.dat", "Tournaments/QxTScn004.cmt"})
    ASSERT_TRUE(fs::copy_file(designer.path() / name, p1.path() / name, fs::copy_options::overwrite_existing));
  ASSERT_TRUE(ReadGame(p1, kSaveKindTournament, 4)) << SaveFileError();
  const SideCount designed = CountSides();
  ASSERT_GT(designed.placed[0], 0);
  ASSERT_GT(designed.placed[1], 0);

  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(p1, Player1StartsTheTournament()));
  Mail(p1, p2);
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(p2, Player2JoinsTheTournament()));
  Mail(p2, p1);
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(p1, LoadPbemSlot3() + PlayTurn("alpha", "turn1-player1")));
  Mail(p1, p2);
  ASSERT_NO_FATAL_FAILURE(PlayAwaiting(p2, LoadPbemSlot3() + PlayTurn("bravo", "turn1-player2")));
  Keep(designer, "tournament-designer-");
  Keep(p1, "tournament-p1-");
  Keep(p2, "tournament-p2-");

  // The proof screen's title stands on the page below the password prompt,
  // not over the pictures' rows.
  const Picture prove = Read(p2.path(), "prove.png");
  EXPECT_GT(Marked(prove, 170, 57, 300, 12), 200) << "the proof screen's title";
  EXPECT_EQ(Marked(prove, 220, 110, 200, 18), 0) << "nothing where the title stood twice in";

  // After turn 1 of both players the forces are the designer's: nobody
  // bought or deployed again.
  ASSERT_TRUE(ReadGame(p2, kSaveKindPbem, 3)) << SaveFileError();
  EXPECT_EQ(int{gScenario.IsScenario}, 1);
  EXPECT_EQ(int{gScenario.Phase}, int{kPhaseSide0Turn});
  EXPECT_EQ(int{gScenario.CurrentTurn}, 2);
  EXPECT_TRUE(PlayerHasPassword(0));
  EXPECT_TRUE(PlayerHasPassword(1));
  const SideCount played = CountSides();
  EXPECT_EQ(played.units[0], designed.units[0]);
  EXPECT_EQ(played.units[1], designed.units[1]);
}

}  // namespace
