// Script pieces of a generated campaign through the real game that wait for
// the game instead of for a time (the pieces of generated_campaign_script.h,
// each action followed by the await of what it brings about): its set-up and
// first battle saved at turn 1, a saved game resumed, a battle played by the
// computer to its save, and the next battle's rebuild, purchase and
// deployment. For runs on the virtual clock (RunGameAwaiting), with the
// quick settings of generated_campaign_script.h.
#pragma once

#include <string>

#include "await_script.h"

namespace campaign_awaits {

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
inline std::string Click(int x, int y) { return ClickAndSettle(x + 80, y + 60); }
// The middle of a 120 by 22 menu button at x, y.
inline std::string MenuButton(int x, int y) { return Click(x + 60, y + 11); }
// The mouse at x, y at rest and a click there, with nothing awaited after
// it: for an await of what the click brings, which may come before the game
// is at rest again.
inline std::string ClickOnly(int x, int y) {
  const std::string at = std::to_string(x + 80) + " " + std::to_string(y + 60);
  return "move " + at + "\n" + AwaitIdle() + "click " + at + "\n";
}
inline std::string Snapshot(const std::string& name) { return SnapshotAt(5, 595, name); }
// The line editors read a key a pass of their loops: each key waits for the
// game at rest.
inline std::string Typed(const std::string& text) {
  std::string s;
  for (char c : text) s += c == ' ' ? KeyAndSettle("Space") : "text " + std::string(1, c) + "\n" + AwaitIdle();
  return s;
}
// A save list's row (14 pixels each), its name typed over the one offered,
// and Enter.
inline std::string SaveIntoRow(int row, const std::string& name) {
  std::string s = AwaitScreen("SAVE GAME LIST") + Click(340, 70 + 14 * row + 6);
  for (int i = 0; i < 35; ++i) s += KeyAndSettle("Backspace");
  return s + Typed(name) + KeyAndSettle("Enter");
}
// AUTO DEPLOY, the deploy map left with q, and QUIT DEPLOY, after which the
// battle begins: its first turn (of a battle without an interlude).
inline std::string AutoDeploy() {
  return MenuButton(250, 108) + AwaitScreen("DEPLOY MAP") + KeyAndSettle("q") + AwaitScreen("DEPLOYMENT MENU") +
         ClickOnly(310, 203) + AwaitTurn(1, 0);
}

// From the start menu: the saved-game list, a row (10 pixels each), START,
// and the player-control screen.
inline std::string Resume(int row) {
  return AwaitScreen("START MENU") + Click(118, 359) + Click(140, 70 + 10 * row + 3) + Click(118, 424) +
         AwaitScreen("SET PLAYER CONTROL");
}

// Start menu CAMPAIGNS and GENERATE; player 1 the U.S.Army, players 2 to 4
// Russia; five battles; CONTINUE; one armour formation bought; the first
// battle's purchase DONE; AUTO DEPLOY, QUIT DEPLOY; SAVE GAME at turn 1 into
// row 3; EXIT GAME, to the start menu.
inline std::string GeneratedCampaignFirstRun() {
  std::string s = AwaitScreen("START MENU") + Click(387, 359) + Click(387, 359) + AwaitScreen("CAMPAIGN SET UP");
  s += Click(70, 49);
  for (int p = 0; p < 3; ++p) s += Click(120, 333 + 40 * p) + Click(295, 49);
  for (int i = 0; i < 5; ++i) s += Click(226, 403);
  s += Snapshot("setup.png") + Click(542, 426) + AwaitScreen("SELECT FORMATION") + Snapshot("purchase.png");
  s += Click(302, 193) + Click(70, 59) + Click(73, 44) + Click(170, 44);
  // The first battle's purchase is a screen of the same name: its support
  // points tell it from the one before.
  s += ClickOnly(406, 173) + AwaitText("SUPPORT POINTS") + AwaitScreen("SELECT FORMATION");
  s += Snapshot("battle-purchase.png") + Click(406, 173) + AwaitScreen("DEPLOYMENT MENU") + Snapshot("deploy-menu.png");
  s += AutoDeploy() + AwaitScreen("TURN MENU") + Snapshot("turn-menu.png") + MenuButton(250, 186);
  s += SaveIntoRow(3, "Campaign turn 1") + AwaitScreen("TURN MENU");
  return s + MenuButton(250, 336) + KeyAndSettle("y") + AwaitScreen("START MENU") + "quit\n";
}

// A battle played by the computer to its report (the bound is for a loaded
// machine with the sanitisers, not a time the battle is given); then the
// outcome text and the save list, where the game is saved into the row; and
// the campaign summary.
inline std::string BattleToItsSave(const std::string& tag, int row) {
  std::string s = "await screen BATTLE REPORT within 900\n" + Snapshot(tag + "-report.png") + Click(113, 411);
  s += Snapshot(tag + "-outcome.png") + Click(185, 431) + AwaitScreen("SAVE GAME LIST") + Snapshot(tag + "-save-list.png");
  return s + SaveIntoRow(row, "Campaign " + tag) + AwaitScreen("CAMPAIGN SUMMARY");
}

// The battle choice may make the next battle special: its interlude then
// stands where the rebuild menu would. The interlude's Continue (or "Don't
// attack", which leads to the rebuild menu) lies where the rebuild menu has
// nothing, so both are clicked in turn: then the purchase's DONE, to the
// deployment menu.
inline std::string PastRebuild(const std::string& tag) {
  std::string s = Snapshot(tag + "-rebuild.png") + Click(335, 431) + Snapshot(tag + "-rebuild-2.png");
  s += Click(529, 407) + AwaitScreen("SELECT FORMATION") + Snapshot(tag + "-purchase.png");
  return s + Click(406, 173) + AwaitScreen("DEPLOYMENT MENU");
}
// The purchase and the deployment of the next battle, and the battle's
// start (a battle without an interlude as it starts): the map as player 1's
// first turn ends, while the computer plays on.
inline std::string NextBattle(const std::string& tag) {
  return PastRebuild(tag) + Snapshot(tag + "-deploy-menu.png") + AutoDeploy() + AwaitTurn(1, 1) + "snapshot " + tag +
         "-start.png\n";
}

}  // namespace campaign_awaits
