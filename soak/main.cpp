// Plays seeded battles of the computer against itself, one line a battle
// (seed, nations, date, turns, result, seconds) and the faults found below
// it; with --campaigns seeded generated campaigns instead, of N battles each
// (3 unless --battles says), one line a campaign (seed, nations, dates,
// each battle with its result, turns, seconds). Exit code 0 when every
// battle or campaign reached its end with its tables whole, 1 otherwise, 2
// for a bad command line.
//
//   computer_battles SEED...
//   computer_battles --campaigns [--battles N] SEED...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "soak/battle_player.h"
#include "soak/campaign_player.h"

namespace {

bool Number(const char* text, unsigned long long* value) {
  char* end = nullptr;
  *value = std::strtoull(text, &end, 10);
  return *text && end && !*end;
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--campaigns [--battles N]] SEED...\n", program);
  return 2;
}

// The line and the faults of one seed's battle or campaign; false when it
// found faults.
bool Play(uint64_t seed, bool campaign, const CampaignOptionsRec& options) {
  std::string line;
  std::vector<std::string> faults;
  if (campaign) {
    const CampaignRunRec run = PlayComputerCampaign(CampaignSpecOfSeed(seed), options);
    line = CampaignLine(run);
    faults = run.faults;
  } else {
    const BattleRunRec run = PlayComputerBattle(BattleSpecOfSeed(seed));
    line = BattleLine(run);
    faults = run.faults;
  }
  std::printf("%s\n", line.c_str());
  for (const std::string& f : faults) std::printf("    %s\n", f.c_str());
  std::fflush(stdout);
  return faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
  CampaignOptionsRec options;
  bool campaigns = false;
  int first = 1;
  if (first < argc && std::strcmp(argv[first], "--campaigns") == 0) {
    campaigns = true;
    ++first;
    unsigned long long battles = 0;
    if (first + 1 < argc && std::strcmp(argv[first], "--battles") == 0) {
      if (!Number(argv[first + 1], &battles) || battles < 1 || battles > 200) return Usage(argv[0]);
      options.battles = static_cast<int>(battles);
      first += 2;
    }
  }
  if (first >= argc) return Usage(argv[0]);
  for (int i = first; i < argc; ++i) {
    unsigned long long seed = 0;
    if (!Number(argv[i], &seed)) {
      std::fprintf(stderr, "not a seed: %s\n", argv[i]);
      return 2;
    }
  }
  std::string error;
  if (!StartBattleShell(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  int failed = 0;
  for (int i = first; i < argc; ++i)
    if (!Play(std::strtoull(argv[i], nullptr, 10), campaigns, options)) ++failed;
  StopBattleShell();
  return failed ? 1 : 0;
}
