/*
 * Runs one battle at a time by filling gPlay, putting wrappers in the BattleCalls table and
 * handing control to RunBattle, which calls the wrappers back. They pass the work to the default
 * calls, then check the unit, place, formation and leader tables and report through NoteFault into
 * the run record that gPlay.run points to. Saves are tested by a round trip through two slots and
 * by loading copies that DamagedSaveCopy has spoiled. StartBattleShell has to succeed before a
 * battle is played, and StopBattleShell releases its folder afterwards. A seed fixes the battle's
 * specification, the game's random numbers and the damage done to the copies.
 */
#include "game/game_tables.h"
#include "soak/battle_player.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <set>

#include "datakit/starter_oobs.h"
#include "flow/battle_flow.h"
#include "flow/battle_report.h"
#include "flow/battle_setup.h"
#include "core/scenario_record.h"
#include "flow/service_dates.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_links.h"
#include "core/unit_classes.h"
#include "location/battle_location.h"
#include "platform/gamepath.h"
#include "platform/window.h"
#include "saves/preferences.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/input_state.h"
#include "core/settings.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"
#include "tests/support/headless_shell.h"
#include "tests/support/save_state.h"
#include "tests/support/starter_copy.h"
#include "tests/support/temp_folder.h"

namespace {

// Saved-game slots the player leaves alone here: the round trip's two
// files, the damaged copy and the final save.
constexpr int kFirstSlot = 240, kSecondSlot = 241, kDamagedSlot = 242, kFinalSlot = 243;

// Owned from StartBattleShell to StopBattleShell; GameFolder holds a copy of its path, so the two
// are set and cleared together.
std::unique_ptr<TempGameFolder> gFolder;

struct BlockAt {
  size_t header;  // offset of the block's header
  SaveBlockHeader h;
};
// Declared early because SaveLoadSaveFault uses it above its definition further down.
std::vector<BlockAt> BlocksOf(const std::vector<uint8_t>& file);

// The battle being played: its options, what it has found, and the turn at
// which the damaged copies are loaded.
struct PlayStateRec {
  BattleSpecRec spec;
  BattleOptionsRec options;
  // Points at the local record of PlayComputerBattle and is null outside it. NoteFault and the
  // wrappers use it without a test, so they may run only while a battle is being played.
  BattleRunRec* run = nullptr;
  int damageTurn = 0;
  // Counts repeats of a known kind as well as new kinds that came after the list was full.
  int lostFaults = 0;
  std::set<std::string> kinds;
  // Men and rounds at the last check: a value that jumps from a few to
  // nearly 255 went below zero.
  uint8_t men[kUnitRows];
  // The 4 by 4 table of rounds laid flat: index 6 is slot 1, kind 2.
  uint8_t rounds[kUnitRows][16];
};
PlayStateRec gPlay;


// The first fault of each kind is kept (a kind is its text without its
// numbers); the others are counted.
void NoteFault(const std::string& when, const std::string& what) {
  // Each digit becomes one #, so "unit 12 carries itself" and "unit 47 carries itself" are one
  // kind, while "unit 7 carries itself", with one digit fewer, is another.
  std::string kind = what;
  for (char& c : kind)
    if (c >= '0' && c <= '9') c = '#';
  // The kind is inserted before the list's size is looked at, so a kind first met when the list is
  // full is remembered too, and counts as lost.
  if (!gPlay.kinds.insert(kind).second || static_cast<int>(gPlay.run->faults.size()) >= gPlay.options.maxFaults)
    ++gPlay.lostFaults;
  else
    gPlay.run->faults.push_back(when + ": " + what);
}

bool OnMap(int column, int row) { return column >= 0 && column < gMaxX && row >= 0 && row < gMaxY; }
// Both coordinates must be -1. A place with just one of them at -1 is neither off the map nor on
// it, and is reported as standing outside.
bool OffTheMap(const LocRec& at) { return at.column == -1 && at.row == -1; }
bool RowOrNone(int v, int rows) { return v == -1 || (v >= 0 && v < rows); }

// Where a unit in play may be: on a hex of the map, or off it while it is
// carried, held back, an off-map battery or aircraft, or out of the fight.
bool AllowedOffMap(const UnitRec& u) {
  return u.carrier >= 0 || u.offMap || u.offMapType || u.status >= kStatusAbandoned || u.reinforcementTurn > 0;
}

// Works in two passes, because a unit's stack numbers can be judged only once all units on its hex
// are counted. The counting array is static and so must be cleared on each call. It is indexed by
// any position OnMap accepts, so gMaxX and gMaxY must stay within kMapColumns and kMapRows.
void CheckUnitPlaces(std::vector<std::string>* out, bool inBattle) {
  static uint8_t stack[kMapColumns][kMapRows];
  std::memset(stack, 0, sizeof stack);
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay && OnMap(gLoc[u].column, gLoc[u].row)) ++stack[gLoc[u].column][gLoc[u].row];
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& x = gUnit[u];
    const LocRec& at = gLoc[u];
    if (!x.inPlay) continue;
    if (OffTheMap(at)) {
      if (inBattle && !AllowedOffMap(x)) out->push_back(SoakFormat("unit %d (%.15s, status %d) is off the map", u, x.name, x.status));
      continue;
    }
    if (!OnMap(at.column, at.row)) {
      out->push_back(SoakFormat("unit %d (%.15s) stands at %d,%d outside the %dx%d map", u, x.name, at.column, at.row,
                            static_cast<int>(gMaxX), static_cast<int>(gMaxY)));
      continue;
    }
    const int count = stack[at.column][at.row];
    // With three units on a hex, each must say 3 for the count and have an index below 3.
    if (at.stackCount != count || at.stackIndex >= count)
      out->push_back(SoakFormat("unit %d at %d,%d is %d of %d on a hex of %d units", u, at.column, at.row, at.stackIndex,
                            at.stackCount, count));
    if (at.ownerSide != x.side) out->push_back(SoakFormat("unit %d of side %d is filed for side %d", u, x.side, at.ownerSide));
  }
  // Every other place is on the map or on none.
  for (int r = kUnitRows; r < kLocRows; ++r) {
    const LocRec& at = gLoc[r];
    if (!OffTheMap(at) && !OnMap(at.column, at.row))
      out->push_back(SoakFormat("place row %d stands at %d,%d outside the map", r, at.column, at.row));
  }
}

// Compares with the values of the previous call, then stores the present ones for the next. With
// compare false it still checks links and row count, but uses the stored values for nothing and
// just replaces them.
void CheckUnitValues(std::vector<std::string>* out, bool compare) {
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& x = gUnit[u];
    if (x.inPlay > 1) out->push_back(SoakFormat("unit row %d has inPlay %d", u, x.inPlay));
    if (!x.inPlay) continue;
    if (const char* bad = BadUnitLink(x)) out->push_back(SoakFormat("unit %d (%.15s) has its %s out of range", u, x.name, bad));
    else if (!gForm[x.formation].inUse) out->push_back(SoakFormat("unit %d belongs to formation %d, not in use", u, x.formation));
    if (x.carrier >= 0 && !gUnit[x.carrier].inPlay) out->push_back(SoakFormat("unit %d rides in unit %d, not in play", u, x.carrier));
    if (x.carrier == u) out->push_back(SoakFormat("unit %d carries itself", u));
    // A byte that drops below zero wraps round: 3 men less 5 gives 254, which is caught because 3
    // is at most 10 and 254 at least 246. The limits leave ordinary losses alone, and also a
    // deeper wrap, such as 3 less 14, which gives 245.
    if (compare && gPlay.men[u] <= 10 && x.men >= 246)
      out->push_back(SoakFormat("unit %d went from %d men to %d", u, gPlay.men[u], x.men));
    for (int i = 0; i < 16; ++i) {
      const uint8_t now = (&x.rounds[0][0])[i];
      if (compare && gPlay.rounds[u][i] <= 10 && now >= 246)
        out->push_back(SoakFormat("unit %d slot %d kind %d went from %d rounds to %d", u, i / 4, i % 4, gPlay.rounds[u][i], now));
    }
  }
  // Must follow the comparisons above, or each value would be compared with itself. Rows not in
  // play are stored as well.
  for (int u = 0; u < kUnitRows; ++u) {
    gPlay.men[u] = gUnit[u].men;
    std::memcpy(gPlay.rounds[u], &gUnit[u].rounds[0][0], 16);
  }
  // One more than the last row in play, or 0 with none. Units in rows 0 and 7 give 8, so a row
  // count from 8 up to kUnitRows passes; gaps between the rows are allowed.
  int highest = 0;
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay) highest = u + 1;
  if (gUnitRowCount < highest || gUnitRowCount > kUnitRows)
    out->push_back(SoakFormat("the row count is %d with row %d in play", gUnitRowCount, highest - 1));
}

void CheckFormationsAndLeaders(std::vector<std::string>* out) {
  for (int f = 0; f < kFormationRows; ++f) {
    const FormationRec& x = gForm[f];
    if (!x.inUse) continue;
    if (!RowOrNone(x.head, kUnitRows) || !RowOrNone(x.commander, kUnitRows) || !RowOrNone(x.referenceUnit, kUnitRows))
      out->push_back(SoakFormat("formation %d links units %d, %d, %d", f, x.head, x.commander, x.referenceUnit));
    if (x.side != 0 && x.side != 1) out->push_back(SoakFormat("formation %d has side %d", f, x.side));
  }
  for (int l = 0; l < kLeaderRows; ++l) {
    const LeaderRec& x = gLeader[l];
    if (x.inUse && !RowOrNone(x.unit, kUnitRows)) out->push_back(SoakFormat("leader %d belongs to unit %d", l, x.unit));
  }
}

// Each call also moves the stored men and rounds forward, so a wrapped value is reported at the
// first check after it happened and the label names that moment.
void CheckNow(const std::string& when) {
  for (const std::string& f : CheckBattleTables()) NoteFault(when, f);
}

// Save, load, save again: the two files must be the same bytes.
void RoundTrip() {
  // The load inside this call replaces the tables in play, so the battle goes on from the loaded
  // game, and anything the save fails to carry can show in later turns as well.
  const std::string fault = SaveLoadSaveFault();
  if (fault.empty())
    ++gPlay.run->roundTrips;
  else
    NoteFault(SoakFormat("turn %d round trip", gScenario.CurrentTurn), fault);
}

// Three damaged copies of the current game: each is refused with the game's
// message and leaves every table as it was.
void DamagedLoads() {
  const std::string when = SoakFormat("turn %d damaged loads", gScenario.CurrentTurn);
  std::vector<uint8_t> file;
  if (!WriteSaveFile(kSaveKindGame, kFirstSlot, 0, &SavedGameBlockList) ||
      !ReadGameFileBytes(SaveFileName(kSaveKindGame, kFirstSlot, 0), &file)) {
    NoteFault(when, "the save failed: " + SaveFileError());
    return;
  }
  // A generator of its own keeps these picks from drawing on the game's random numbers, so that
  // the damage does not change the course of the battle, and the same seed damages the same
  // places.
  std::mt19937 pick(static_cast<uint32_t>(gPlay.spec.seed * 7919u + 13u));
  for (SaveDamage d : {SaveDamage::CutShort, SaveDamage::LengthTooLarge, SaveDamage::UnitLinkOutOfRange}) {
    const std::vector<uint8_t> damaged = DamagedSaveCopy(file, d, pick());
    if (damaged.empty()) {
      NoteFault(when, SoakFormat("no block to damage (kind %d)", static_cast<int>(d)));
      continue;
    }
    const std::string name = SaveFileName(kSaveKindGame, kDamagedSlot, 0);
    if (!ReplaceGameFile(name, damaged.data(), damaged.size())) {
      NoteFault(when, "the damaged copy cannot be written");
      continue;
    }
    // Taken anew for each copy, just before its load. The map's size is held apart and compared by
    // itself.
    const std::vector<uint8_t> before = SaveStateBytes(&SavedGameBlockList);
    const int16_t columns = static_cast<int16_t>(gMaxX), rows = static_cast<int16_t>(gMaxY);
    if (ReadSaveFile(kSaveKindGame, kDamagedSlot, 0, &SavedGameBlockList)) {
      NoteFault(when, SoakFormat("a damaged copy (kind %d) was loaded", static_cast<int>(d)));
      continue;
    }
    if (SaveFileError().empty()) NoteFault(when, "a damaged copy was refused without a message");
    gPlay.run->refusals.push_back(SaveFileError());
    if (SaveStateBytes(&SavedGameBlockList) != before || gMaxX != columns || gMaxY != rows)
      NoteFault(when, "a refused copy changed the tables: " + SaveFileError());
  }
}

// --- The controller's calls for a computer-only battle ---

void SeededSetupScreen() {
  // The values are written between entering and leaving the set-up. Nations and date must be in
  // gScenario before FitDateToNations, which may move the date; the run record therefore takes its
  // month and year from gScenario after the battle and not from the specification. The remainder
  // by kBattleTypes keeps a hand-made battle type inside the mission table.
  BattleSetupStateRec st;
  EnterBattleSetup(&st);
  const BattleSpecRec& s = gPlay.spec;
  gScenario.Nation[0] = s.nation[0];
  gScenario.Nation[1] = s.nation[1];
  gScenario.Month = s.month;
  gScenario.Year = s.year;
  FitDateToNations(true);
  gScenario.Mission[0] = BattleTypeMissions[s.battleType % kBattleTypes][0];
  gScenario.Mission[1] = BattleTypeMissions[s.battleType % kBattleTypes][1];
  gMaxX = s.columns;
  gMaxY = s.rows;
  st.controlIndex = 3;
  SideIsComputer[0] = SideIsComputer[1] = 1;
  gCompBuy[0] = gCompBuy[1] = 1;
  gCompDeploy[0] = gCompDeploy[1] = 1;
  LeaveBattleSetup(&st);
}

// The default call goes first and the region is replaced after it, since the other way round its
// choice could overwrite the seed's. A region of -1 keeps that choice.
void SeededLocation() {
  kDefaultBattleCalls.ChooseBattleLocation();
  if (gPlay.spec.region >= 0) gScenario.MapRegionCode = static_cast<uint8_t>(gPlay.spec.region);
}

// A length the caller asked for replaces the region's extra turns.
int16_t FixedBattleTurns(int16_t region) {
  // With 20 turns asked for and a TurnCount of 12 this returns 8, so that the two add up to 20. A
  // request below TurnCount gives a negative number. Zero or less leaves the matter to the default
  // rule.
  if (gPlay.options.turns <= 0) return kDefaultBattleCalls.ComputeBattleTurns(region);
  return static_cast<int16_t>(gPlay.options.turns - gScenario.TurnCount);
}

void CheckedComputerTurn(int side) {
  if (gPlay.options.beforeComputerTurn) gPlay.options.beforeComputerTurn(side);
  kDefaultBattleCalls.ComputerSideTurn(side);
  ++gPlay.run->sideTurns;
  CheckNow(SoakFormat("turn %d side %d computer turn", gScenario.CurrentTurn, side));
}

void CheckedTurnEnd(int side) {
  kDefaultBattleCalls.EndSideTurn(side);
  const int turn = gScenario.CurrentTurn;
  gPlay.run->turns = std::max(gPlay.run->turns, turn);
  CheckNow(SoakFormat("turn %d side %d turn end", turn, side));
  if (side != 1) return;
  // Turn 0 needs its own test because 0 % 10 is also 0. Both save tests wait for side 1, so they
  // run at most once a turn.
  if (gPlay.options.roundTrips && turn > 0 && turn % 10 == 0) RoundTrip();
  // Comes after the round trip, since both write the first slot and the two can fall on the same
  // turn, as when damageTurn is 10.
  if (gPlay.options.damagedLoads && turn == gPlay.damageTurn) DamagedLoads();
}


void RecordReportText(const PaneRec*, int, int, const uint8_t*, const char* text) {
  if (text && *text) gPlay.run->report.emplace_back(text);
}

// The tally and the report screens, left with Esc as a player would.
void TallyAndLeaveReport() {
  // Set before the screens run, so it records that the battle flow got as far as the tally. The
  // text hook is in place for the tally alone, which keeps other screens' texts out of the report.
  gPlay.run->ended = true;
  SetTextHook(RecordReportText);
  PassWithEscape(kDefaultBattleCalls.TallyBattleEnd);
  SetTextHook(nullptr);
}

std::string ResultText() {
  static const char* const kResults[5] = {"decisive defeat", "defeat", "draw", "victory", "decisive victory"};
  // The clamp keeps the index within the five names: a result of -1 reads entry 1, "defeat". Side
  // 1 is asked about first, so if both forces are broken the text names side 1.
  const int r = std::clamp<int>(gScenario.LastResult[0], -2, 2);
  std::string why = ForceBroken[1] ? "side 1 broken" : ForceBroken[0] ? "side 0 broken" : "turn limit";
  return SoakFormat("%s, player 1 %s (%u:%u)", why.c_str(), kResults[r + 2], gScenario.VictoryHexTotal[0],
                gScenario.VictoryHexTotal[1]);
}

void CountUnits() {
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& x = gUnit[u];
    if (!x.inPlay || x.side > 1) continue;
    ++gPlay.run->units[x.side];
    if (x.status >= kStatusAbandoned) ++gPlay.run->lost[x.side];
  }
}

}  // namespace

BattleSpecRec BattleSpecOfSeed(uint64_t seed) {
  // The order of the draws is part of what a seed means: adding, dropping or moving one changes
  // the values drawn after it, and an old seed no longer gives the same battle. The multiplication
  // wraps at 64 bits, which is well defined for unsigned numbers.
  std::mt19937_64 r(seed * 0x9E3779B97F4A7C15ull + 1);
  BattleSpecRec s;
  s.seed = seed;
  s.nation[0] = static_cast<uint8_t>(kStarterNations[r() % kStarterNationCount]);
  do s.nation[1] = static_cast<uint8_t>(kStarterNations[r() % kStarterNationCount]);
  while (s.nation[1] == s.nation[0]);
  s.year = static_cast<uint8_t>(46 + r() % 75);
  s.month = static_cast<uint8_t>(1 + r() % 12);
  s.battleType = static_cast<uint8_t>(r() % kBattleTypes);
  // Half the battles keep the region the location rules give.
  s.region = r() % 2 ? static_cast<int16_t>(r() % kRegionCount) : -1;
  // Mostly small and middle maps, now and then the largest.
  static const int16_t kSizes[][2] = {{30, 30}, {40, 40}, {60, 40}, {60, 60}, {80, 60}, {100, 80}, {160, 200}};
  // One draw in twenty takes entry 6, the 160 by 200 map; otherwise a second draw picks among
  // entries 0 to 5.
  const size_t size = r() % 20 == 0 ? 6 : r() % 6;
  s.columns = kSizes[size][0];
  s.rows = kSizes[size][1];
  // One battle in four with the points the rules roll (an assault may bring
  // 500 units and more); the others with forces of a few hundred to some
  // thousand points a side, so that a hundred battles fit in an hour.
  if (r() % 4 != 0)
    for (uint16_t& p : s.points) p = static_cast<uint16_t>(1500 + r() % 4500);
  return s;
}

std::string SoakFormat(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  // Text beyond 511 characters is cut off and still ends in a zero. Longer lines have to be joined
  // from several calls, as SaveLoadSaveFault does.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

void StartFreshSoakGame() {
  ResetGameTables();
  ReadPreferences();
  ClearMap();
  // These follow ReadPreferences so that the player's own settings cannot bring the pauses back.
  gPref[kPrefAnimation] = 0;
  gPref[kPrefSound] = gPref[kPrefMusic] = 0;
  gPref[kPrefDelay] = 0;
  gPref[kPrefFastArt] = 1;
  gScenario = {};
  gScenario.Season = 1;
}

namespace {

// Esc typed at the moment a person would type it: when the screen waits for
// input with nothing else to do. A screen that takes it and returns does not
// wait again, so no Esc is ever left over for what comes after (a clock that
// typed one every few milliseconds left one behind whenever a pass of the
// screen ran long).
bool PressEscape() {
  // A key or press still waiting is left alone, so at most one Esc is outstanding.
  if (InputState.lastKey != 0 || InputState.pressPending) return false;
  InputState.lastKey = kKeyEsc;
  return true;
}

}  // namespace

void PassWithEscape(void (*screen)()) {
  PresenterScope shown(ScreenPresenter());
  // The former hook is kept and put back, and the input cleared last, so that nothing typed for
  // this screen reaches the next one.
  const IdleHook before = SetIdleHook(PressEscape);
  screen();
  SetIdleHook(before);
  ResetInput();
}

std::string SaveLoadSaveFault() {
  const std::string first = SaveFileName(kSaveKindGame, kFirstSlot, 0);
  const std::string second = SaveFileName(kSaveKindGame, kSecondSlot, 0);
  std::vector<uint8_t> a, b;
  if (!WriteSaveFile(kSaveKindGame, kFirstSlot, 0, &SavedGameBlockList) || !ReadGameFileBytes(first, &a))
    return "the first save failed: " + SaveFileError();
  // The load overwrites these tables, so copies are needed to tell afterwards what it changed. The
  // finding is used only as a hint: it is added when the two files differ, and dropped when they
  // are the same.
  std::vector<uint8_t> places(sizeof gLoc), units(sizeof gUnit);
  std::memcpy(places.data(), gLoc, sizeof gLoc);
  std::memcpy(units.data(), gUnit, sizeof gUnit);
  if (!ReadSaveFile(kSaveKindGame, kFirstSlot, 0, &SavedGameBlockList)) return "the save does not load: " + SaveFileError();
  // Where the load changed a place or a unit, to name in the fault.
  std::string changed;
  // Stops at the first changed byte. Dividing its offset by the record size gives the row, and the
  // remainder the byte in it: with records of 100 bytes, offset 250 would be row 2, byte 50.
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i] != reinterpret_cast<const uint8_t*>(gLoc)[i]) {
      changed += SoakFormat("; the load moved place row %zu byte %zu", i / sizeof(LocRec), i % sizeof(LocRec));
      break;
    }
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i] != reinterpret_cast<const uint8_t*>(gUnit)[i]) {
      changed += SoakFormat("; the load changed unit %zu byte %zu from %d to %d", i / sizeof(UnitRec), i % sizeof(UnitRec),
                        units[i], reinterpret_cast<const uint8_t*>(gUnit)[i]);
      break;
    }
  if (!WriteSaveFile(kSaveKindGame, kSecondSlot, 0, &SavedGameBlockList) || !ReadGameFileBytes(second, &b))
    return "the second save failed: " + SaveFileError();
  if (a == b) return "";
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // Ends as the id of the last block starting at or before the difference, as the blocks come in
  // file order. It stays 0 for a difference in the file's own header.
  int block = 0;
  for (const BlockAt& x : BlocksOf(a))
    if (x.header <= at) block = x.h.id;
  return SoakFormat("the saves differ from byte %zu in block %d (%zu and %zu bytes)", at, block, a.size(), b.size()) + changed;
}

// The folder is filled and GameFolder set before the shell starts, because its start-up loading
// reads from there. With ClockSeedingOn at 0 the seed given to SeedRandom is what decides a
// battle. On false, error holds the reason.
bool StartBattleShell(std::string* error) {
  gFolder = std::make_unique<TempGameFolder>();
  if (!CopyStarterFolder(gFolder->path(), error)) return false;
  std::snprintf(GameFolder, sizeof GameFolder, "%s", gFolder->path().c_str());
  ClockSeedingOn = 0;
  if (!StartHeadlessShell("computer battles", true)) {
    *error = "the window layer does not start";
    return false;
  }
  return true;
}

void StopBattleShell() {
  // Stopped first, while the folder its files are in still exists.
  StopHeadlessShell();
  GameFolder[0] = '\0';
  gFolder.reset();
}

BattleRunRec PlayComputerBattle(const BattleSpecRec& spec, const BattleOptionsRec& options) {
  BattleRunRec run;
  run.spec = spec;
  gPlay.spec = spec;
  gPlay.options = options;
  gPlay.run = &run;
  gPlay.lostFaults = 0;
  gPlay.kinds.clear();
  // Gives a turn from 1 to 15: seed 31 leaves 1, so turn 2. A battle that ends earlier has no
  // damaged loads.
  gPlay.damageTurn = 1 + static_cast<int>(spec.seed % 15);
  const auto start = std::chrono::steady_clock::now();

  StartFreshSoakGame();
  SeedRandom(spec.seed);
  // Starting from the full default table leaves the calls not replaced below as the game has them.
  BattleCalls = kDefaultBattleCalls;
  BattleCalls.BattleSetupScreen = SeededSetupScreen;
  BattleCalls.ChooseBattleLocation = SeededLocation;
  BattleCalls.ComputerSideTurn = CheckedComputerTurn;
  BattleCalls.EndSideTurn = CheckedTurnEnd;
  BattleCalls.TallyBattleEnd = TallyAndLeaveReport;
  BattleCalls.ComputeBattleTurns = FixedBattleTurns;
  for (int side = 0; side < 2; ++side) {
    // The caller's points win over the seed's. If both are 0 the preference read by
    // StartFreshSoakGame stays, which is why this comes after it.
    const uint16_t points = options.points[side] ? options.points[side] : spec.points[side];
    if (points > 0) gPref[kPrefPoint0 + side] = static_cast<int16_t>(points);
  }
  // The summary box of the location only holds the screen for a while.
  void (*summary)(int) = BattleSummaryBox;
  BattleSummaryBox = [](int) {};
  // Writes straight into the list and not through NoteFault, so clearing the list leaves no kind
  // marked as seen.
  CheckUnitValues(&run.faults, false);  // the first values to compare with
  run.faults.clear();
  gScenario.Phase = kPhaseNewBattle;
  // The battle runs unseen: no pause waits and nothing is shown.
  UsePresenter(options.screen ? ScreenPresenter() : QuietPresenter());
  RunBattle();
  UsePresenter(ScreenPresenter());
  BattleCalls = kDefaultBattleCalls;
  BattleSummaryBox = summary;

  run.month = gScenario.Month;
  run.year = gScenario.Year;
  run.region = gScenario.MapRegionCode;
  CountUnits();
  if (!run.ended) NoteFault("the end", "the battle did not reach its report");
  run.result = ResultText();
  CheckNow("after the report");
  if (WriteSaveFile(kSaveKindGame, kFinalSlot, 0, &SavedGameBlockList))
    ReadGameFileBytes(SaveFileName(kSaveKindGame, kFinalSlot, 0), &run.finalSave);
  else
    NoteFault("the end", "the final save failed: " + SaveFileError());
  // Added directly, past the limit, so the list can hold one line more than maxFaults.
  if (gPlay.lostFaults > 0 && !run.faults.empty()) run.faults.push_back(SoakFormat("and %d faults more", gPlay.lostFaults));
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  gPlay.run = nullptr;
  return run;
}

std::vector<std::string> CheckBattleTables(bool inBattle) {
  std::vector<std::string> out;
  CheckUnitValues(&out, true);
  CheckUnitPlaces(&out, inBattle);
  CheckFormationsAndLeaders(&out);
  return out;
}

std::string BattleLine(const BattleRunRec& run) {
  const BattleSpecRec& s = run.spec;
  return SoakFormat("seed %llu: %s vs %s, %d/%d, region %d, %dx%d, %d units; %d turns (%d side turns), %s; %s; %.1f s",
                static_cast<unsigned long long>(s.seed), NationShortNames[s.nation[0]], NationShortNames[s.nation[1]],
                run.month, 1900 + run.year, run.region, s.columns, s.rows, run.units[0] + run.units[1], run.turns,
                run.sideTurns, run.result.c_str(), run.faults.empty() ? "ok" : "FAILED", run.seconds);
}

namespace {

// Steps from header to header by the stored lengths and stops at the first block that does not fit
// in the file, returning those before it. The test for a negative length must come before the
// cast, which would turn -1 into a huge size. Headers are copied out because they may lie at any
// offset.
std::vector<BlockAt> BlocksOf(const std::vector<uint8_t>& file) {
  std::vector<BlockAt> blocks;
  size_t at = kSaveHeaderSize;
  while (at + sizeof(SaveBlockHeader) <= file.size()) {
    BlockAt b;
    b.header = at;
    std::memcpy(&b.h, file.data() + at, sizeof b.h);
    if (b.h.length < 0 || at + sizeof b.h + static_cast<size_t>(b.h.length) > file.size()) break;
    blocks.push_back(b);
    at += sizeof b.h + static_cast<size_t>(b.h.length);
  }
  return blocks;
}

// The unit block raw, one in-play unit's link set out of range.
std::vector<uint8_t> WithBadUnitLink(const std::vector<uint8_t>& file, const BlockAt& b, uint32_t pick) {
  std::vector<uint8_t> units(sizeof gUnit);
  const uint8_t* stored = file.data() + b.header + sizeof b.h;
  if (b.h.packed)
    UnpackRuns(stored, static_cast<size_t>(b.h.length), units.data(), units.size());
  else
    std::memcpy(units.data(), stored, std::min(units.size(), static_cast<size_t>(b.h.length)));
  // Only rows marked in play are candidates; with none there is nothing to damage and the result
  // is empty.
  std::vector<int> inPlay;
  for (int u = 0; u < kUnitRows; ++u)
    if (units[u * sizeof(UnitRec) + offsetof(UnitRec, inPlay)] == 1) inPlay.push_back(u);
  if (inPlay.empty()) return {};
  UnitRec x;
  const size_t at = static_cast<size_t>(inPlay[pick % inPlay.size()]) * sizeof(UnitRec);
  std::memcpy(&x, units.data() + at, sizeof x);
  // One number serves several choices. With ten units in play, a pick of 768 takes index 768 % 10
  // = 8, the ninth of them; 768 >> 8 is 3, so its crewLink becomes -2 - 68 = -70. The values start
  // just past the last row or at -2, because -1 stands for no link.
  switch ((pick >> 8) % 5) {
    case 0: x.formation = static_cast<uint16_t>(kFormationRows + pick % 600); break;
    case 1: x.carrier = static_cast<int16_t>(kUnitRows + pick % 3000); break;
    case 2: x.leader = -2; break;
    case 3: x.crewLink = static_cast<int16_t>(-2 - static_cast<int>(pick % 100)); break;
    default: x.weapons[pick % 4] = static_cast<int16_t>(kWeaponRows + pick % 100); break;
  }
  std::memcpy(units.data() + at, &x, sizeof x);
  std::vector<uint8_t> out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(b.header));
  // The table goes back unpacked, so length and packed are changed to match. The link is then the
  // thing wrong with the block, and a refusal has to come from checking it.
  SaveBlockHeader h = b.h;
  h.length = static_cast<int32_t>(units.size());
  h.packed = 0;
  const auto* hp = reinterpret_cast<const uint8_t*>(&h);
  out.insert(out.end(), hp, hp + sizeof h);
  out.insert(out.end(), units.begin(), units.end());
  // Uses the old stored length, not the new one in h, since it finds the next block in the
  // original file.
  const size_t next = b.header + sizeof b.h + static_cast<size_t>(b.h.length);
  out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(next), file.end());
  return out;
}

}  // namespace

std::vector<uint8_t> DamagedSaveCopy(const std::vector<uint8_t>& file, SaveDamage damage, uint32_t pick) {
  const std::vector<BlockAt> blocks = BlocksOf(file);
  // A block needs at least two bytes so that a cut can leave one and lose one; with a length of 1
  // the remainder below would divide by zero.
  std::vector<BlockAt> sized;
  for (const BlockAt& b : blocks)
    if (b.h.length > 1) sized.push_back(b);
  if (sized.empty()) return {};
  const BlockAt& b = sized[pick % sized.size()];
  std::vector<uint8_t> out = file;
  switch (damage) {
    // A block of 10 bytes keeps 1 to 9 of them, and whatever followed it is gone too.
    case SaveDamage::CutShort:
      // Inside the block's bytes, never at a boundary.
      out.resize(b.header + sizeof b.h + 1 + (pick >> 8) % static_cast<uint32_t>(b.h.length - 1));
      return out;
    case SaveDamage::LengthTooLarge: {
      // Adds 1 to 1,000,000 to the length in the header and leaves the data as it is.
      const int32_t length = b.h.length + 1 + static_cast<int32_t>((pick >> 8) % 1000000);
      std::memcpy(out.data() + b.header + offsetof(SaveBlockHeader, length), &length, sizeof length);
      return out;
    }
    // Passes over the block chosen above and looks for id 1, the block WithBadUnitLink reads as
    // the unit table.
    case SaveDamage::UnitLinkOutOfRange:
      for (const BlockAt& u : blocks)
        if (u.h.id == 1) return WithBadUnitLink(file, u, pick);
      return {};
  }
  return {};
}
