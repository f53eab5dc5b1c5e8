// Script pieces of a generated campaign through the real game: its set-up
// and first battle saved at turn 1, a saved game resumed, a battle played by
// the computer to its save, and the next battle's rebuild, purchase and
// deployment; and the quick settings these runs play with.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "campaign_script.h"

namespace campaign_script {

// From the start menu: the saved-game list, a row (10 pixels each) and
// START.
inline std::string Resume(int row) {
  return "wait 800\n" + Click(118, 359, 600) + Click(140, 70 + 10 * row + 3, 300) + Click(118, 424, 3000);
}

// Start menu CAMPAIGNS and GENERATE; player 1 the U.S.Army, players 2 to 4
// Russia; five battles; CONTINUE; one armour formation bought; the first
// battle's purchase DONE; AUTO DEPLOY, QUIT DEPLOY; SAVE GAME at turn 1 into
// row 3; EXIT GAME.
inline std::string GeneratedCampaignFirstRun() {
  std::string s = "wait 500\n" + Click(387, 359, 800) + Click(387, 359, 1500);
  s += Click(70, 49);
  for (int p = 0; p < 3; ++p) s += Click(120, 333 + 40 * p) + Click(295, 49);
  for (int i = 0; i < 5; ++i) s += Click(226, 403, 200);
  s += Snapshot("setup.png") + Click(542, 426, 6000) + Snapshot("purchase.png");
  s += Click(302, 193) + Click(70, 59) + Click(73, 44) + Click(170, 44) + Click(406, 173, 8000);
  s += Snapshot("battle-purchase.png") + Click(406, 173, 4000) + Snapshot("deploy-menu.png") + AutoDeploy();
  s += Snapshot("turn-menu.png") + MenuButton(250, 186, 1500) + SaveIntoRow(3, "Campaign turn 1");
  return s + MenuButton(250, 336, 600) + "key y\nwait 2000\nquit\n";
}

// A battle played by the computer, given the milliseconds it takes, to its
// report; then the outcome text and the save list, where the game is saved
// into the row.
inline std::string BattleToItsSave(const std::string& tag, int row, int battleMs) {
  std::string s = "wait " + std::to_string(battleMs) + "\n" + Snapshot(tag + "-report.png") + Click(113, 411, 2500);
  s += Snapshot(tag + "-outcome.png") + Click(185, 431, 2500) + Snapshot(tag + "-save-list.png");
  return s + SaveIntoRow(row, "Campaign " + tag);
}

// The battle choice may make the next battle special: its interlude then
// stands where the rebuild menu would. The interlude's Continue (or "Don't
// attack", which leads to the rebuild menu) lies where the rebuild menu has
// nothing, so both are clicked in turn: then the purchase's DONE.
inline std::string PastRebuild(const std::string& tag) {
  return Snapshot(tag + "-rebuild.png") + Click(335, 431, 1500) + Snapshot(tag + "-rebuild-2.png") +
         Click(529, 407, 9000) + Snapshot(tag + "-purchase.png") + Click(406, 173, 4000);
}
// The purchase and the deployment of the next battle; a battle in which
// player 1 must hold shows its interlude again as it starts.
inline std::string NextBattle(const std::string& tag) {
  return PastRebuild(tag) + Snapshot(tag + "-deploy-menu.png") + AutoDeploy() + Snapshot(tag + "-start.png") +
         Click(335, 431, 1000);
}

// No intro, no animations and no delays (the battle pauses at their floor);
// with a map size, battles are set up on maps of that many hexes each way
// (the starter folder has no preferences file, so the size goes into a new
// one).
inline void QuickSettings(const std::filesystem::path& folder, int mapSize = 0) {
  if (mapSize > 0)
    std::ofstream(folder / "game data/Game Preferences.ini", std::ios::binary)
        << "[PREFERENCES]\r\nPREF_MAP_WIDTH=" << mapSize << "\r\nPREF_MAP_HEIGHT=" << mapSize
        << "\r\nPREF_ANIMATION=0\r\n";
  const std::filesystem::path ini = folder / "game data/Varngame.ini";
  std::ifstream in(ini, std::ios::binary);
  std::string settings((std::istreambuf_iterator<char>(in)), {});
  in.close();
  for (const char* key : {"ShowIntro", "Graphdelay", "UnitMoveDelay"})
    settings = std::regex_replace(settings, std::regex(std::string(key) + "=\\d+"), std::string(key) + "=0");
  if (settings.find("DelayAdjust=") == std::string::npos)
    settings = std::regex_replace(settings, std::regex("\\[game\\]\r?\n"), "$&DelayAdjust=-1250\r\n");
  std::ofstream(ini, std::ios::binary) << settings;
}

}  // namespace campaign_script
