// Plays seeded battles of the computer against itself, one line a battle
// (seed, nations, date, turns, result, seconds) and the faults found below
// it. Exit code 0 when every battle reached its report with its tables
// whole, 1 otherwise, 2 for a bad command line.
//
//   computer_battles SEED...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/battle_player.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEED...\n", argv[0]);
    return 2;
  }
  std::string error;
  if (!StartBattleShell(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(argv[i], &end, 10);
    if (!end || *end) {
      std::fprintf(stderr, "not a seed: %s\n", argv[i]);
      return 2;
    }
    const BattleRunRec run = PlayComputerBattle(BattleSpecOfSeed(seed));
    std::printf("%s\n", BattleLine(run).c_str());
    for (const std::string& f : run.faults) std::printf("    %s\n", f.c_str());
    std::fflush(stdout);
    if (!run.faults.empty()) ++failed;
  }
  StopBattleShell();
  return failed ? 1 : 0;
}
