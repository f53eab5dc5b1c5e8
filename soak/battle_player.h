// Seeded battles of the computer against itself, played through the real
// battle phase controller without a window or any input: the seed picks the
// two nations, the date, the battle type, the map region and size; both
// sides buy, deploy and play by the computer, and the report screens are
// left as a player would leave them. After every side turn the tables in
// play are checked; every tenth turn the game is saved, loaded and saved
// again and the two files compared; at one turn a damaged copy of the save
// must be refused with the game's message and change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BattleSpecRec {
  uint64_t seed = 0;
  uint8_t nation[2] = {12, 11};
  uint8_t month = 6, year = 80;  // year - 1900; the set-up moves it into both nations' service
  uint8_t battleType = 2;        // 0..4 as on the set-up screen
  int16_t region = -1;           // -1: the battle location's own region
  int16_t columns = 60, rows = 40;
  uint16_t points[2] = {0, 0};  // purchase points; 0: as the rules give them
};
BattleSpecRec BattleSpecOfSeed(uint64_t seed);

struct BattleRunRec {
  BattleSpecRec spec;
  uint8_t month = 0, year = 0;  // the date the battle was fought at
  int16_t region = 0;
  int turns = 0;       // the last turn played
  int sideTurns = 0;   // side turns played, the first turn's two passes not counted
  int units[2] = {0, 0};
  int lost[2] = {0, 0};  // units destroyed or abandoned at the end
  bool ended = false;    // the report was reached
  std::string result;    // how the battle ended and who won
  std::vector<std::string> faults;
  std::vector<std::string> report;  // the texts the report screens drew
  std::vector<uint8_t> finalSave;   // the game saved after the report
  int roundTrips = 0;
  std::vector<std::string> refusals;  // the game's messages for the damaged copies
  double seconds = 0;
};

struct BattleOptionsRec {
  bool roundTrips = true;    // save, load, save again every tenth turn
  bool damagedLoads = true;  // at one turn of the seed, three damaged copies
  int maxFaults = 30;        // later faults are counted, not kept
  bool screen = false;       // shown as it is played, with every pause
  int turns = 0;             // the battle's length in turns; 0: as the rules roll it
  uint16_t points[2] = {0, 0};  // each side's purchase points; 0: as the rules give them
  void (*beforeComputerTurn)(int side) = nullptr;  // called as each computer side turn begins
};

// What the soak's programs share: printf into a string; a fresh game (the
// tables at their start, the player's preferences read, a quick pace with
// no animations, sound or pauses); a screen that a player leaves with Esc
// (the tally and the report screens) run with Esc pressed for him; and the
// game saved, loaded and saved again, "" when the two files are the same
// bytes, else where they differ.
std::string SoakFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
void StartFreshSoakGame();
void PassWithEscape(void (*screen)());
std::string SaveLoadSaveFault();

// Copies the starter folder into a fresh temporary folder and starts the
// game's window layer, screen and start-up loading headless over it.
bool StartBattleShell(std::string* error);
void StopBattleShell();

BattleRunRec PlayComputerBattle(const BattleSpecRec& spec, const BattleOptionsRec& options = {});

// One line of the soak: seed, nations, date, turns, result, seconds.
std::string BattleLine(const BattleRunRec& run);

// What does not hold together in the tables in play, one line a fault;
// between the battles of a campaign its force waits off the map.
std::vector<std::string> CheckBattleTables(bool inBattle = true);

// The kinds of damage a copy of a save is given.
enum class SaveDamage { CutShort, LengthTooLarge, UnitLinkOutOfRange };
// The save file's bytes with one block damaged, the block chosen by pick;
// empty when the file has no block the damage can be done to.
std::vector<uint8_t> DamagedSaveCopy(const std::vector<uint8_t>& file, SaveDamage damage, uint32_t pick);
