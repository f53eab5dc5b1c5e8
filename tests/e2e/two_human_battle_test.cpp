// A battle of two human players through the real game, headless, from the
// set-up screen to the report, on a 20 by 20 map: Russia and the USA in
// 1987, each buying its headquarters, an off-map battery and tanks; player
// 1 sets the game length to five turns on the purchase screen's map. Player
// 2 saves at the deployment menu; from that save the test aims both
// deployments: player 1 sets one of its tanks forward, player 2 up to two,
// near the deployment lines where they see the enemy best (the Russian one
// on the high ground east, in sight of a U.S. tank on the open road). Every
// side turn is one start of the program: it loads the auto-save of the
// side's orders phase. In the turns before the limit a unit that lists a
// target fires at it (the target screen's t, then f) until a save shows
// that its rounds went down. Player 1, who moves first, holds its fire in
// turn 1: its tanks in sight drive two hexes or more to hexes from which
// they still see the enemy and where it would spot them (a tank standing
// higher than its observer counts as in cover; one that drove that far is
// easier to make out), so that player 2 has a target in its turn 1 and its
// shot shows the firer to player 1 in turn 2. A side that lists none steps
// a tank to the nearest hex from which it would spot an enemy by the
// game's own spotting figures (its spotting value against the enemy's
// concealment, and a line of sight) and fires from there. Each side's own
// fire is checked: a unit it told to fire had fewer rounds after its turn.
// Tanks that see no enemy drive up, unseen, in turns 1 and 2 and on until
// the side has fired, from turn 3 on into sight or next to the enemy. In
// turn 2 the side plots its battery's bombardment on the enemy
// headquarters through the mission screen, and once that has landed (at the
// end of an enemy turn, on the units around the hex) it cancels it. The
// turn is ended, the next side's orders phase started (which saves the
// game) and the window closed. The test reads each save to aim the next
// turn's clicks and to follow the battle. Turns at the limit are only
// ended, and passed on through the BATTLE REPORT and the outcome text to
// the start menu should the end test end the battle with them (a battle
// that ends sooner plays its last turn again, from the same save). Nothing
// is lost in that last turn, so the report's losses are those of the last
// save. The scripts wait for the game, on the virtual clock. Snapshots of
// every phase stay in two-human-battle/ of the build folder for a person to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/map_screen_points.h"
#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "combat/fire_classes.h"
#include "combat/line_of_sight.h"
#include "combat/rate_of_fire.h"
#include "combat/spotting.h"
#include "combat/tables.h"
#include "flow/battle_report.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "platform/image_file.h"
#include "saves/save_container.h"
#include "screens/deploy_map.h"
#include "screens/tables.h"
#include "screens/target_screen.h"
#include "core/hex_geometry.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

namespace fs = std::filesystem;

// Each action waits for what it brings about (the game at rest, the screen
// it opens, the turn that begins), never for a time: the shots and the
// reaction fire a click or a key sets off play out before the game is at
// rest again.

// On the maps the pointer rests over the map for a snapshot.
std::string MapSnapshot(const std::string& name) { return SnapshotAt(300, 300, name); }
std::string WindowClick(const std::string& at) {
  return "move " + at + "\n" + AwaitIdle() + "click " + at + "\n" + AwaitIdle() + "move 300 300\n" + AwaitIdle();
}

// A buy page (ARMOUR, ARTILLERY), a formation of its list, BUY and EXIT.
constexpr int kArmourPage[2] = {302, 193}, kArtilleryPage[2] = {406, 193};
std::string Buy(const int page[2], int line) {
  return PageClick(page[0], page[1]) + PageClick(70, 59 + 14 * line) + PageClick(73, 44) + PageClick(170, 44) +
         AwaitScreen("SELECT FORMATION");
}
// Lines of the starter lists: corps artillery on both artillery pages; the
// tank platoon on the Russian and the U.S. armour pages.
constexpr int kCorpsArtilleryLine = 11, kRussianTankLine = 5, kUsTankLine = 4;
std::string BuyTheForce(int tankLine) {
  return AwaitScreen("SELECT FORMATION") + Buy(kArtilleryPage, kCorpsArtilleryLine) + Buy(kArmourPage, tankLine);
}
// On the save list: row 3, its name typed anew, saved, and the program
// closed.
std::string SaveIntoSlot3Awaiting() { return SaveIntoRowAwaiting(3, "Hill 112") + "quit\n"; }
// From the start menu: the saved-game list, a row of it and START.
std::string ResumeSlotAwaiting(int row) {
  return "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(140, 70 + 10 * row) +
         PageClick(118, 424);
}
// The turn menu's START TURN: the orders map, which saves the game as it
// opens.
std::string StartTurn() { return PageButton(250, 144) + AwaitScreen("ORDERS MAP"); }

// BATTLE; Russia against the USA; player 2 made human (who commands, buys
// and deploys); 1987; visibility raised; CONTINUE and the battle summary.
// Player 1 views the map and sets the game length, buys, DONE, and the
// security menu's Continue without a password: the saved-game list.
std::string Player1Buys() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageSnapshot("start.png");
  s += PageButton(58, 381) + AwaitScreen("BATTLE SET-UP") + PageClick(253, 323) + PageClick(295, 49);
  s += AwaitScreen("BATTLE SET-UP") + PageClick(381, 323) + PageClick(70, 49) + AwaitScreen("BATTLE SET-UP");
  for (int y : {363, 402, 439}) s += PageClick(367, y);
  s += PageClick(556, 307) + PageClick(556, 307);  // Next Decade twice
  for (int i = 0; i < 30; ++i) s += PageClick(329, 317);
  s += PageSnapshot("setup.png") + PageButton(440, 420) + KeyAndSettle("Space") + AwaitScreen("SELECT FORMATION");
  s += PageSnapshot("purchase1.png") + PageClick(399, 231) + AwaitScreen("DEPLOY MAP");  // View map
  s += "text .\n" + AwaitMessage("Enter Game Length") + AwaitIdle() + "text 5\n" + AwaitIdle() + KeyAndSettle("Enter");
  s += MapSnapshot("length.png") + "key q\n" + AwaitScreen("SELECT FORMATION");
  s += BuyTheForce(kRussianTankLine) + PageSnapshot("bought1.png") + PageClick(406, 173) + AwaitScreen("SECURITY MENU");
  return s + PageSnapshot("security.png") + PageClick(330, 299) + SaveIntoSlot3Awaiting();
}
// Player 2 buys; the deployment menu's SAVE GAME keeps the staged units for
// the test to read before the two sides deploy.
std::string Player2Buys() {
  return ResumeSlotAwaiting(3) + AwaitScreen("SELECT FORMATION") + PageSnapshot("purchase2.png") +
         BuyTheForce(kUsTankLine) + PageSnapshot("bought2.png") + PageClick(406, 173) + AwaitScreen("DEPLOYMENT MENU") +
         PageSnapshot("deploy-menu2.png") + PageButton(250, 234) + SaveIntoSlot3Awaiting();
}

// The map panes of the 800 by 600 window: the orders map's, and the mission
// screen's, 200 pixels narrower for its wider panel, whose left edge it is.
constexpr int kOrdersPaneWidth = 694, kMissionPaneWidth = 494, kPaneHeight = 540;

std::string HexPoint(int16_t centreColumn, int16_t centreRow, int16_t column, int16_t row, int paneWidth,
                     int zoom = kZoomFullSize) {
  const int columns = gMaxX, rows = gMaxY;
  std::string at = MapScreenPoint(columns, rows, centreColumn, centreRow, column, row, paneWidth, kPaneHeight, zoom);
  gMaxX = columns;
  gMaxY = rows;
  return at;
}
// The map is larger than either map pane: before a click the arrow keys
// push the view to the map's corner nearest the hex (a view held at a corner
// stands there however it was centred before), and the hex is found there.
std::string ToCorner(int16_t column, int16_t row) {
  std::string s;
  // More presses than the widest way needs, each once the view is drawn.
  for (int i = 0; i < 12; ++i) s += KeyAndSettle(column < gMaxX / 2 ? "Left" : "Right");
  for (int i = 0; i < 12; ++i) s += KeyAndSettle(row < gMaxY / 2 ? "Up" : "Down");
  return s;
}
std::string CornerClick(int16_t column, int16_t row, int paneWidth) {
  const int16_t c = static_cast<int16_t>(column < gMaxX / 2 ? -100 : 300);
  const int16_t r = static_cast<int16_t>(row < gMaxY / 2 ? -100 : 300);
  return ToCorner(column, row) + WindowClick(HexPoint(c, r, column, row, paneWidth));
}
std::string OrdersClick(int unit) { return CornerClick(gLoc[unit].column, gLoc[unit].row, kOrdersPaneWidth); }
std::string OrdersClick(int16_t column, int16_t row) { return CornerClick(column, row, kOrdersPaneWidth); }

bool OnMap(int u) {
  const UnitRec& x = gUnit[u];
  return x.inPlay && x.status < kStatusAbandoned && x.carrier < 0 && !x.offMap && !x.offMapType &&
         !HexOffMap(gLoc[u].column, gLoc[u].row);
}
bool Playable(int column, int row) { return column >= 1 && column <= gMaxX - 2 && row >= 1 && row <= gMaxY - 2; }

// What the test follows of a side from save to save.
struct SideRec {
  int battery = -1;     // the battery given the bombardment
  int spotter = -1;     // the unit that gave it, which cancels it too
  int16_t aimColumn = -1, aimRow = -1;
  std::vector<int> aimed;  // the enemy units on that hex when it was given
  int turnPlotted = -1;
  int roundsPlotted = 0;  // the battery's HE rounds when it was given
  bool landed = false, cancelled = false;
  int landedTurn = -1, struck = 0;  // enemy units suppressed or hit where it landed
  int moved = 0;
  std::vector<std::pair<int, int>> firers;  // the units told to fire this turn, their rounds then
  int fireOrders = 0, shots = 0;    // times told to fire, times its rounds went down
};

int HeRounds(int u) {
  int n = 0;
  for (int slot = 0; slot < 4; ++slot) n += gUnit[u].rounds[slot][kAmmoHe];
  return n;
}
int AllRounds(int u) {
  int n = 0;
  for (const auto& slot : gUnit[u].rounds)
    for (uint8_t kind : slot) n += kind;
  return n;
}
// The units destroyed and the men lost on each side so far, as the report
// counts them.
struct Losses {
  int destroyed[2] = {0, 0}, men[2] = {0, 0};
  bool Any() const { return destroyed[0] + destroyed[1] + men[0] + men[1] > 0; }
};
Losses CountLosses() {
  Losses lost;
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& x = gUnit[u];
    const int owner = gLoc[u].ownerSide;
    if (!x.inPlay || (owner != 0 && owner != 1)) continue;
    if (!x.airborne && !x.offMapType && gLoc[u].column >= gMaxX && x.crewed && x.carrier < 0) continue;
    if (x.status >= kStatusDestroyed) ++lost.destroyed[owner];
    // A vehicle's men lost count its crew's, which fight on as a unit of
    // their own (left out here) once they bail out.
    if (x.unitClass != 54 && x.typeRow >= 0)
      lost.men[owner] += x.casualties + (x.crewLink >= 0 && x.crewLink < kUnitRows ? gUnit[x.crewLink].casualties : 0);
  }
  return lost;
}
bool Enemy(int u, int side) { return OnMap(u) && gUnit[u].side != side; }
bool Empty(int16_t column, int16_t row) {
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay && gLoc[u].column == column && gLoc[u].row == row) return false;
  return true;
}
// The enemy unit on the map nearest the unit, -1 for none.
int NearestEnemy(int u) {
  int nearest = -1, best = 1000;
  for (int e = 0; e < kUnitRows; ++e) {
    if (!Enemy(e, gUnit[u].side)) continue;
    const int d = HexDistance(gLoc[u].column, gLoc[u].row, gLoc[e].column, gLoc[e].row);
    if (d < best) nearest = e, best = d;
  }
  return nearest;
}
// The side's units the script works with, found in the save.
struct TurnUnits {
  int spotter = -1, firer = -1, mover = -1, battery = -1, batteryLine = -1;
};
TurnUnits FindTurnUnits(int side) {
  TurnUnits t;
  for (int u = 0; u < kUnitRows && t.spotter < 0; ++u)
    if (OnMap(u) && gUnit[u].side == side && CanCallArtillery(u)) t.spotter = u;
  // A unit with shots of its first weapon and a target to fire at, a
  // vehicle if one has: the target list is built from the save as the
  // target screen builds it once the unit is picked (which forgets the
  // enemies it has lost sight of since).
  auto hasTarget = [&](int u) {
    if (!OnMap(u) || gUnit[u].side != side || u == t.spotter || gUnit[u].status > kStatusPinned ||
        RateOfFire(u, 0, 0) <= 0)
      return false;
    HitChancePreview = 1;
    BuildTargetList(u);
    HitChancePreview = 0;
    return TargetList[0] >= 0;
  };
  for (int u = 0; u < kUnitRows && t.firer < 0; ++u)
    if (gUnit[u].vehicle && hasTarget(u)) t.firer = u;
  for (int u = 0; u < kUnitRows && t.firer < 0; ++u)
    if (!gUnit[u].vehicle && hasTarget(u)) t.firer = u;
  for (int u = 0; u < kUnitRows && t.mover < 0; ++u)
    if (OnMap(u) && gUnit[u].side == side && u != t.spotter && u != t.firer && gUnit[u].vehicle &&
        gUnit[u].speed > 0 && gUnit[u].status == kStatusReady)
      t.mover = u;
  int line = 0;
  for (int u = 0; u < kUnitRows && t.battery < 0; ++u) {
    if (!gUnit[u].inPlay || gUnit[u].side != side || !gUnit[u].supportFire) continue;
    if (gUnit[u].offMapType == 1) {
      t.battery = u;
      t.batteryLine = line;
    }
    ++line;
  }
  return t;
}
// Whether an enemy unit on the map would see the unit at a hex (unseen
// sees true: the unit looks from there instead).
bool EnemySight(int u, int16_t column, int16_t row, bool unseen = false) {
  const int16_t c0 = gLoc[u].column, r0 = gLoc[u].row;
  gLoc[u].column = column;
  gLoc[u].row = row;
  bool sight = false;
  for (int e = 0; e < kUnitRows && !sight; ++e)
    sight = Enemy(e, gUnit[u].side) &&
            (unseen ? LineOfSight(u, e, SightRange(u)) : LineOfSight(e, u, SightRange(e))) < 999;
  gLoc[u].column = c0;
  gLoc[u].row = r0;
  return sight;
}

// A free hex up to four hexes from the unit (two when hidden, and then one
// no enemy sees) that brings it nearest the nearest enemy but no nearer
// than closest hexes (next to it both sides' reaction fire runs long), none
// of those already taken by this turn's moves; false when the unit stands
// that near already or no hex is nearer.
bool StepTowardsEnemy(int u, const std::vector<std::pair<int16_t, int16_t>>& taken, int closest, bool hidden,
                      int16_t* column, int16_t* row) {
  const int e = NearestEnemy(u);
  if (e < 0) return false;
  const int16_t c0 = gLoc[u].column, r0 = gLoc[u].row, ec = gLoc[e].column, er = gLoc[e].row;
  int best = HexDistance(c0, r0, ec, er), bestDrive = 0;
  if (best <= closest) return false;
  bool found = false;
  for (int dc = -4; dc <= 4; ++dc)
    for (int dr = -4; dr <= 4; ++dr) {
      const int16_t c = static_cast<int16_t>(c0 + dc), r = static_cast<int16_t>(r0 + dr);
      const int drive = HexDistance(c0, r0, c, r);
      if (drive < 1 || drive > (hidden ? 2 : 4) || !Playable(c, r) || !Empty(c, r) ||
          (gBlock[c][r].flags & (kHexWater | kHexImpassable)))
        continue;
      if (std::find(taken.begin(), taken.end(), std::make_pair(c, r)) != taken.end()) continue;
      const int d = HexDistance(c, r, ec, er);
      if (d < closest || d > best || (d == best && (!found || drive >= bestDrive))) continue;
      if (hidden && EnemySight(u, c, r)) continue;
      best = d;
      bestDrive = drive;
      *column = c;
      *row = r;
      found = true;
    }
  return found;
}

// Whether the observer would spot the target where both stand, by the
// game's own figures: its spotting value reaches the target's concealment
// and a line of sight exists. The largest moves the two values note on the
// units are put back.
bool WouldSpot(int observer, int target) {
  const uint8_t marks[2] = {gUnit[observer].spotMark, gUnit[target].spotMark};
  const bool spots = SpotValue(observer, target) >= Concealment(observer, target) &&
                     LineOfSight(observer, target, SightRange(observer)) < 999;
  gUnit[observer].spotMark = marks[0];
  gUnit[target].spotMark = marks[1];
  return spots;
}
// The unit set on a hex as a drive of that many hexes leaves it (its hull
// turned the way it drove, the turret as it was), for a look from there;
// Restore puts it back.
struct DriveTrial {
  int u;
  LocRec at;
  UnitRec was;
  DriveTrial(int unit, int16_t column, int16_t row) : u(unit), at(gLoc[unit]), was(gUnit[unit]) {
    const int drive = HexDistance(at.column, at.row, column, row);
    gUnit[u].hullFacing = static_cast<int16_t>(HexBearing(at.column, at.row, column, row) + 17);
    gUnit[u].hexesMoved = static_cast<uint8_t>(drive);
    gUnit[u].spotMark = std::max<uint8_t>(gUnit[u].spotMark, static_cast<uint8_t>(drive));
    gLoc[u].column = column;
    gLoc[u].row = row;
  }
  ~DriveTrial() {
    gLoc[u] = at;
    gUnit[u] = was;
  }
};
// Whether the unit, driven to the hex, would spot an enemy still in the
// fight from there; and whether an enemy would spot it there.
bool SpotsFrom(int u, int16_t column, int16_t row) {
  const DriveTrial trial(u, column, row);
  for (int e = 0; e < kUnitRows; ++e)
    if (Enemy(e, gUnit[u].side) && gUnit[e].status <= kStatusRouted && WouldSpot(u, e)) return true;
  return false;
}
bool SpottedAt(int u, int16_t column, int16_t row) {
  const DriveTrial trial(u, column, row);
  for (int e = 0; e < kUnitRows; ++e)
    if (Enemy(e, gUnit[u].side) && gUnit[e].status <= kStatusRouted && WouldSpot(e, u)) return true;
  return false;
}

// A free hex up to four hexes from the unit from which it would spot an
// enemy still in the fight, by the game's spotting figures (a line of sight
// alone is not enough: a tank standing higher than its observer counts as
// in cover, and one that stood still is hard to make out), the shortest
// drive first (the shorter the drive, the less reaction fire may stop it
// short, and the less it shows itself), one where no enemy would spot it
// before one where some would; none of those already taken by this turn's
// moves.
bool StepIntoSight(int u, const std::vector<std::pair<int16_t, int16_t>>& taken, bool show, int16_t* column,
                   int16_t* row) {
  const int16_t c0 = gLoc[u].column, r0 = gLoc[u].row;
  int best = 1000;
  for (int dc = -4; dc <= 4; ++dc)
    for (int dr = -4; dr <= 4; ++dr) {
      const int16_t c = static_cast<int16_t>(c0 + dc), r = static_cast<int16_t>(r0 + dr);
      const int drive = HexDistance(c0, r0, c, r);
      if (drive < 1 || drive > 4 || 2 * drive >= best || !Playable(c, r) || !Empty(c, r) ||
          (gBlock[c][r].flags & (kHexWater | kHexImpassable)))
        continue;
      if (std::find(taken.begin(), taken.end(), std::make_pair(c, r)) != taken.end()) continue;
      if (!SpotsFrom(u, c, r)) continue;
      const bool spotted = SpottedAt(u, c, r);
      if (show && (drive < 2 || !spotted)) continue;
      const int score = 2 * drive + (spotted && !show ? 1 : 0);
      if (score >= best) continue;
      best = score;
      *column = c;
      *row = r;
    }
  return best < 1000;
}

// How well a unit at a hex would see the enemy: an enemy unit in sight
// scores 1000, more on a hex without cover (where the enemy spots it back
// soonest) and the nearer it is, less next to it; else the count of hexes
// of the enemy's side up to four columns from the line that it would see
// (a stand-in enemy unit is set on each in turn).
int SightScore(int u, int16_t column, int16_t row, int line) {
  const int16_t c0 = gLoc[u].column, r0 = gLoc[u].row;
  gLoc[u].column = column;
  gLoc[u].row = row;
  const int range = SightRange(u);
  int score = 0, standIn = -1;
  for (int e = 0; e < kUnitRows; ++e) {
    if (!Enemy(e, gUnit[u].side)) continue;
    if (standIn < 0) standIn = e;
    if (LineOfSight(u, e, range) >= 999) continue;
    const int d = HexDistance(column, row, gLoc[e].column, gLoc[e].row);
    score = std::max(score, d > 1 ? 1100 - d : 500);
  }
  if (score >= 1000 && !(gBlock[column][row].flags & kUnitCover)) score += 100;
  if (score == 0 && standIn >= 0) {
    const int16_t ec = gLoc[standIn].column, er = gLoc[standIn].row;
    for (int c = line - 4; c <= line + 4; ++c)
      for (int r = 1; r <= gMaxY - 2; ++r) {
        if (!Playable(c, r) || (c < line) == (column < line) || c == line) continue;
        gLoc[standIn].column = static_cast<int16_t>(c);
        gLoc[standIn].row = static_cast<int16_t>(r);
        score += LineOfSight(u, standIn, range) < 999;
      }
    gLoc[standIn].column = ec;
    gLoc[standIn].row = er;
  }
  gLoc[u].column = c0;
  gLoc[u].row = r0;
  return score;
}

// The deploy map: one of player 1's tanks and up to two of player 2's are
// set forward (a second Russian tank in sight of the U.S. one would answer
// its reaction fire and destroy it before its turn), at most three
// columns from the side's deployment line, on the free hexes from which
// they would see the enemy best (SightScore; a tank may not stand in a
// building), so that both sides have targets in the first turns; the
// other units stay at the edge. Their places in the tables follow the
// clicks. Then q and QUIT DEPLOY.
constexpr int kForwardTanks[2] = {1, 2};
std::string DeployForward(int side, const std::string& shot) {
  std::string s = AwaitScreen("DEPLOYMENT MENU") + PageButton(250, 150) + AwaitScreen("DEPLOY MAP") +
                  MapSnapshot(shot + ".png");
  const int line = DeploymentLine(side);
  const uint8_t edge = gScenario.HomeEdge[side] == 0 ? 0 : 1;
  int sent = 0;
  for (int u = 0; u < kUnitRows && sent < kForwardTanks[side]; ++u) {
    if (!OnMap(u) || gUnit[u].side != side || !gUnit[u].vehicle || gUnit[u].speed == 0 || CanCallArtillery(u))
      continue;
    // A tank sharing its hex might not be the one a click picks.
    int here = 0;
    for (int o = 0; o < kUnitRows; ++o)
      here += gUnit[o].inPlay && gLoc[o].column == gLoc[u].column && gLoc[o].row == gLoc[u].row;
    if (here != 1) continue;
    int best = -1;
    int16_t column = 0, row = 0;
    for (int c = line - 3; c <= line + 3; ++c)
      for (int r = 1; r <= gMaxY - 2; ++r) {
        const int16_t hc = static_cast<int16_t>(c), hr = static_cast<int16_t>(r);
        if (!Playable(c, r) || !InDeploymentZone(edge, c, line) || !Empty(hc, hr) ||
            (gBlock[c][r].flags & (kHexWater | kHexImpassable | kHexStoneBuilding | kHexWoodenBuilding)))
          continue;
        const int score = SightScore(u, hc, hr, line);
        if (score > best) best = score, column = hc, row = hr;
      }
    if (best < 0) continue;
    s += OrdersClick(u) + OrdersClick(column, row);
    gLoc[u].column = column;
    gLoc[u].row = row;
    ++sent;
  }
  return s + MapSnapshot(shot + "-forward.png") + "key q\n" + AwaitScreen("DEPLOYMENT MENU") + PageButton(250, 192);
}

// A list button of the BOMBARD list: its line and its place on the line
// (0 the unit's name, 1 information, 2 bombard, 3 smoke, 4 cancel). The
// lines stand 14 apart from y 30 in the panel from x 494: the name button
// 130 wide from 14, then the icons 22 wide.
constexpr int kListX[5] = {573, 649, 671, 693, 715};
std::string ListPoint(int line, int button) {
  return std::to_string(kListX[button]) + " " + std::to_string(37 + 14 * line);
}
struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};
Picture Read(const fs::path& file) {
  Picture p;
  EXPECT_TRUE(ReadPngRgba(file.string(), &p.w, &p.h, &p.px)) << file;
  return p;
}
// Pixels of the 640 by 480 page that differ between two pictures.
int Difference(const Picture& a, const Picture& b) {
  if (a.px.size() != b.px.size() || a.w < 720 || a.h < 540) return -1;
  int n = 0;
  for (int y = 60; y < 540; ++y)
    for (int x = 80; x < 720; ++x) n += a.px[static_cast<size_t>(y * a.w + x)] != b.px[static_cast<size_t>(y * a.w + x)];
  return n;
}

struct TwoHumanBattle : ::testing::Test {
  static constexpr int kSeed = 28;
  // Picks one battle of the many the turn seeds give: one that ends at the
  // limit soon after it, with both bombardments landing on enemy units.
  static constexpr int kTurnSalt = 3;
  // The seed of a side turn's start. The game reseeds from the seed it is
  // given, so with one seed for every start the turns that do the same
  // things (those at the limit) would roll the same end-test draws and
  // lengthen the battle for ever: each side turn takes a seed of its own,
  // spread over the whole range by a hash of its turn and side.
  static int TurnSeed(int turn, int side) {
    uint64_t x = (static_cast<uint64_t>(kTurnSalt) << 32) ^ static_cast<uint64_t>(2 * turn + side);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return static_cast<int>((x ^ (x >> 31)) & 0x7FFFFFFF);
  }
  TempGameFolder folder;
  fs::path keep = fs::path(VARN_BINARY_DIR) / "two-human-battle";
  std::vector<std::string> shots;
  SideRec sides[2];

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    // A small map, no music: the settings a player gives the game folder.
    std::ofstream(folder.path() / "game data/Game Preferences.ini")
        << "[PREFERENCES]\nPREF_MAP_WIDTH=20\nPREF_MAP_HEIGHT=20\nPREF_MUSIC=0\nPREF_SOUND=0\n";
    fs::remove_all(keep);
    fs::create_directories(keep);
  }
  void TearDown() override { unsetenv("VARN_RANDOM_SEED"); }

    // One side turn from the auto-save in the tables, its snapshots named
  // tT-sS-*.png; after the end of the turn comes the next side's orders
  // phase (which saves the game), or the report, its outcome text and the
  // start menu.
  std::string SideTurn(int side, int turn, bool report) {
    const std::string p = "t" + std::to_string(turn) + "-s" + std::to_string(side) + "-";
    auto shot = [&](const std::string& what, bool map = true) {
      return map ? MapSnapshot(p + what + ".png") : PageSnapshot(p + what + ".png");
    };
    const TurnUnits t = FindTurnUnits(side);
    SideRec& me = sides[side];
    std::string s = ResumeSlotAwaiting(0) + AwaitTurn(turn, side) + AwaitScreen("TURN MENU") + shot("menu", false) +
                    StartTurn() + shot("orders");
    // Units fire and drive only in turns the end test cannot end the battle
    // after, so that the last turn loses nobody; they fire until a shot is
    // seen in a save and the battle has cost something (a shot may miss),
    // and drive in turns 1 and 2 and then until they have fired.
    const bool act = turn < gScenario.TurnCount;
    const bool costless = !CountLosses().Any();
    // Player 1 moves first: in turn 1 it holds its fire, or it would pin or
    // destroy the U.S. tank set forward before that could answer (a pinned
    // tank spots a quarter as well).
    if (act && t.firer >= 0 && (me.shots == 0 || costless) && (side == 1 || turn > 1)) {
      // Esc leaves the target screen if it stayed (the orders map ignores it).
      // The shot and the reaction fire it draws play out before the next
      // clicks, which a screen still busy with them would eat.
      s += OrdersClick(t.firer) + KeyAndSettle("t") + shot("target") + KeyAndSettle("f") + shot("fired") + "key Esc\n" +
           AwaitScreen("ORDERS MAP");
      me.firers.emplace_back(t.firer, AllRounds(t.firer));
      ++me.fireOrders;
    }
    const int enemyHq = FindTurnUnits(1 - side).spotter;
    // Only the unit that called the bombardment cancels it: a unit that
    // calls none (a routed crew) opens no mission screen.
    const bool plot = turn == 2 && enemyHq >= 0, cancel = me.landed && !me.cancelled && t.spotter == me.spotter;
    if ((plot || cancel) && t.spotter >= 0 && t.battery >= 0) {
      s += OrdersClick(t.spotter) + "key b\n" + AwaitScreen("MISSION SCREEN") + shot("mission");
      if (turn == 2) {
        me.aimColumn = gLoc[enemyHq].column;
        me.aimRow = gLoc[enemyHq].row;
        me.aimed.clear();
        for (int e = 0; e < kUnitRows; ++e)
          if (Enemy(e, side) && gLoc[e].column == me.aimColumn && gLoc[e].row == me.aimRow) me.aimed.push_back(e);
        me.battery = t.battery;
        me.spotter = t.spotter;
        me.turnPlotted = turn;
        me.roundsPlotted = HeRounds(t.battery);
        s += CornerClick(me.aimColumn, me.aimRow, kMissionPaneWidth) + shot("aimed");
        s += WindowClick(ListPoint(t.batteryLine, 2)) + shot("plotted");
      } else {
        s += WindowClick(ListPoint(t.batteryLine, 4)) + shot("cancelled");
        me.cancelled = true;
      }
      s += "key x\n" + AwaitScreen("ORDERS MAP");
    }
    if (act && (turn <= 2 || me.shots == 0)) {
      // Two hexes off in woods and towns the tanks may not see each other:
      // after turn 2 a side that has not fired yet drives where it would see
      // the enemy, or else next to it.
      // A side that may fire but lists no target (an enemy unit that stands
      // still, above all one standing higher, is hard to make out) steps a
      // tank to the nearest hex from which it would spot one by the game's
      // own figures, and fires from there.
      // Player 1's tanks that see the enemy in turn 1, holding their fire,
      // drive two hexes or more to a hex from which they still see it and
      // where it would spot them (a tank that drove that far is easier to
      // make out), to show themselves to it.
      const bool seek = (side == 1 || turn > 1) && me.shots == 0 && t.firer < 0;
      const bool show = side == 0 && turn == 1;
      const int closest = turn > 2 && seek ? 1 : 2;
      std::vector<std::pair<int16_t, int16_t>> taken;
      for (int u = 0; u < kUnitRows; ++u) {
        if (!OnMap(u) || gUnit[u].side != side || u == t.spotter || !gUnit[u].vehicle || gUnit[u].speed == 0 ||
            gUnit[u].status != kStatusReady)
          continue;
        // Until then a tank that sees the enemy holds its place, and the
        // others drive up where no enemy sees them, so that the forces'
        // losses stay small enough for the battle to last to its limit.
        const bool sees = closest == 2 && EnemySight(u, gLoc[u].column, gLoc[u].row, true);
        if (sees && !seek && !show) continue;
        int16_t column = 0, row = 0;
        const bool sight = (closest == 1 || sees) && StepIntoSight(u, taken, show, &column, &row);
        if (!sight && (sees || !StepTowardsEnemy(u, taken, closest, closest == 2, &column, &row))) continue;
        taken.emplace_back(column, row);
        const std::string n = std::to_string(taken.size());
        const int e = NearestEnemy(u);
        s += OrdersClick(u) + shot("selected" + n) + OrdersClick(column, row) + shot("moved" + n);
        ++me.moved;
        if ((sight && seek) || (closest == 1 && HexDistance(column, row, gLoc[e].column, gLoc[e].row) == 1)) {
          // In sight of the enemy or next to it the unit, still picked,
          // fires at what it sees.
          s += KeyAndSettle("t") + shot("target" + n) + KeyAndSettle("f") + shot("fired" + n) + "key Esc\n" +
               AwaitScreen("ORDERS MAP");
          me.firers.emplace_back(u, AllRounds(u));
          ++me.fireOrders;
        }
      }
    }
    // The end of the turn: the other side's bombardment lands meanwhile;
    // its pictures are taken every 0.3 s of the game's time. The game comes
    // to rest again at either the next side's turn menu or, the battle over,
    // the report: the script cannot know which, and waits for the game at
    // rest. In a turn the end test may end the battle with, the report's
    // Continue and the outcome's Go On follow: they lie where the turn menu
    // has nothing, and the turn menu's START TURN where those screens and
    // the start menu have nothing. The window is closed at the start menu
    // then, as at the orders map: an EXIT there would end the game before
    // the awaits that follow it for the turn menu's side.
    s += "key q\n" + AwaitMessage("end your turn") + AwaitIdle() + "key y\n";
    for (int i = 0; i < 20; ++i) s += "wait 300\nsnapshot " + p + "end-" + std::to_string(100 + i).substr(1) + ".png\n";
    s += AwaitIdle();
    if (report) {
      s += shot("report", false) + PageButton(48, 400) + shot("outcome", false) + PageClick(185, 431);
      s += shot("after", false);
    }
    return s + PageButton(250, 144) + shot("next") + "quit\n";
  }

  // Runs one part, the game's draws from the seed; its snapshots are moved
  // to the build folder.
  void RunPart(const std::string& script, int seed = kSeed) {
    setenv("VARN_RANDOM_SEED", std::to_string(seed).c_str(), 1);
    RunResult r = RunGameAwaiting(folder.path(), script);
    for (const fs::directory_entry& e : fs::directory_iterator(folder.path())) {
      if (e.path().extension() != ".png") continue;
      fs::copy_file(e.path(), keep / e.path().filename(), fs::copy_options::overwrite_existing);
      shots.push_back(e.path().filename().string());
      fs::remove(e.path());
    }
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  }
  // The auto-save of the last orders phase (slot 0), or the hand-over save
  // of slot 3, read into the tables.
  void LoadAutoSave(int slot = 0) {
    SetGameFolderRoot(folder.path().string());
    ResetGameTables();
    ASSERT_TRUE(ReadSaveFile(kSaveKindGame, slot, 0, nullptr)) << SaveFileError();
  }
};

TEST_F(TwoHumanBattle, PlayedByScriptUntilTheEndTestEndsIt) {
  ASSERT_NO_FATAL_FAILURE(RunPart(Player1Buys()));
  ASSERT_NO_FATAL_FAILURE(RunPart(Player2Buys()));
  // Both deployments are aimed from that save, player 2's units staged at
  // their edge. Resumed there, player 2 deploys, and player 1 at once after
  // (the test's tables follow player 2's clicks), then starts turn 1: the
  // orders map saves the game.
  ASSERT_NO_FATAL_FAILURE(LoadAutoSave(3));
  ASSERT_EQ(+gScenario.Phase, kPhaseHotSeatSecondDeploy);
  const std::string deploy2 = DeployForward(1, "deploy2");
  ASSERT_NO_FATAL_FAILURE(RunPart(ResumeSlotAwaiting(3) + AwaitScreen("DEPLOYMENT MENU") +
                                  PageSnapshot("deploy-menu2b.png") + deploy2 + AwaitScreen("DEPLOYMENT MENU") +
                                  PageSnapshot("deploy-menu1.png") + DeployForward(0, "deploy1") + AwaitTurn(1, 0) +
                                  AwaitScreen("TURN MENU") + PageSnapshot("turn1-menu.png") + StartTurn() +
                                  MapSnapshot("turn1-side0.png") + "quit\n"));
  bool over = false;
  int lastTurn = 0, lastTurnCount = 0;
  std::string last;
  for (int run = 0; run < 20 && !over; ++run) {
    ASSERT_NO_FATAL_FAILURE(LoadAutoSave());
    const int turn = gScenario.CurrentTurn, phase = gScenario.Phase;
    const int side = phase == kPhaseSide1Turn ? 1 : 0;
    const std::vector<UnitRec> unitsBefore(gUnit, gUnit + kUnitRows);
    // The report is passed only in a turn at the limit or past it; a battle
    // that ends before (a side broken) plays its turn again from the same
    // save, with the same draws, on to the report. Every start draws from
    // the same seed, and those turns do the same things: each takes a seed
    // of its own, or the end test would lengthen the battle turn after turn.
    const bool mayEnd = turn >= gScenario.TurnCount;
    const int seed = TurnSeed(turn, side);
    const SideRec followed[2] = {sides[0], sides[1]};
    ASSERT_NO_FATAL_FAILURE(RunPart(SideTurn(side, turn, mayEnd), seed));
    ASSERT_NO_FATAL_FAILURE(LoadAutoSave());
    if (!mayEnd && gScenario.CurrentTurn == turn && gScenario.Phase == phase) {
      std::copy(followed, followed + 2, sides);
      ASSERT_NO_FATAL_FAILURE(RunPart(SideTurn(side, turn, true), seed));
      ASSERT_NO_FATAL_FAILURE(LoadAutoSave());
    }
    // Only the side that played fired: its firer spent rounds if it did.
    SideRec& me = sides[side];
    for (const auto& [firer, rounds] : me.firers)
      if (AllRounds(firer) < rounds) {
        ++me.shots;
        break;
      }
    me.firers.clear();
    for (int k = 0; k < 2; ++k) {
      SideRec& x = sides[k];
      if (x.battery < 0 || x.landed || HeRounds(x.battery) >= x.roundsPlotted) continue;
      // The bombardment landed at the end of this turn, on the other side's
      // units around the hex the mission screen took.
      x.landed = true;
      x.landedTurn = turn;
      const UnitRec& b = gUnit[x.battery];
      for (int e = 0; e < kUnitRows; ++e) {
        if (!gUnit[e].inPlay || gUnit[e].side == k || gLoc[e].column < 0) continue;
        if (HexDistance(gLoc[e].column, gLoc[e].row, b.missionColumn, b.missionRow) > 3) continue;
        const UnitRec& then = unitsBefore[static_cast<size_t>(e)];
        if (gUnit[e].suppression > then.suppression || gUnit[e].men < then.men || gUnit[e].status > then.status)
          ++x.struck;
      }
    }
    over = gScenario.CurrentTurn == turn && gScenario.Phase == phase;
    if (over) {
      // No orders phase followed: the battle ended at the end of this turn.
      lastTurn = turn;
      lastTurnCount = gScenario.TurnCount;
      last = "t" + std::to_string(turn) + "-s" + std::to_string(side) + "-";
    }
  }
  ASSERT_TRUE(over) << "the battle did not end";
  // Each side fired directly through the target screen in a turn of its
  // own: a unit it told to fire there had fewer rounds in the next save.
  for (int k = 0; k < 2; ++k) {
    EXPECT_GT(sides[k].fireOrders, 0) << "side " << k << " told to fire";
    EXPECT_GT(sides[k].shots, 0) << "side " << k << " fired directly in its turns";
  }
  std::printf("two-human battle: side 0 told to fire %d times, fired in %d turns; side 1 told %d, fired in %d\n",
              sides[0].fireOrders, sides[0].shots, sides[1].fireOrders, sides[1].shots);
  // It ended by the rules: the turn limit of the last save was reached (the
  // end test may add a turn at the limit), or a side broke.
  EXPECT_TRUE(lastTurn >= lastTurnCount || ForceBroken[0] || ForceBroken[1]) << lastTurn << " of " << lastTurnCount;
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(sides[k].moved, 0) << "the side moved units";
    EXPECT_TRUE(sides[k].landed) << "the side's bombardment landed";
    EXPECT_GT(sides[k].struck, 0) << "the bombardment suppressed or hit enemy units";
    EXPECT_TRUE(sides[k].cancelled);
  }
  // The last turn lost nobody (nothing fired, moved or landed in it), so
  // the report's losses are those of the last save: the units destroyed and
  // the men lost on each side, as counted here from the units.
  const Losses lost = CountLosses();
  CountBattleScores();
  for (int k = 0; k < 2; ++k) {
    // The scenario record is packed: its counts are copied out first.
    int32_t kinds[sizeof gScenario.BattleLossesByKind[0] / sizeof(int32_t)];
    std::memcpy(kinds, gScenario.BattleLossesByKind[k], sizeof kinds);
    int byKind = 0;
    for (int32_t n : kinds) byKind += n;
    EXPECT_EQ(byKind, lost.destroyed[k]) << "side " << k;
    EXPECT_EQ(+gScenario.BattleMenLost[k], lost.men[k]) << "side " << k;
  }
  EXPECT_TRUE(lost.Any()) << "the battle cost units or men";
  // The report, the outcome text over it and the start menu differ from the
  // turn menu the run began with and from each other.
  const Picture menu = Read(keep / (last + "menu.png")), report = Read(keep / (last + "report.png")),
                outcome = Read(keep / (last + "outcome.png")), after = Read(keep / (last + "after.png"));
  EXPECT_GT(Difference(menu, report), 10000);
  EXPECT_GT(Difference(report, outcome), 5000);
  EXPECT_GT(Difference(outcome, after), 5000);
}

}  // namespace

