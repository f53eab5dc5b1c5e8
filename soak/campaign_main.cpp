// Plays seeded generated campaigns of the computer against itself, one line
// a campaign (seed, nations, dates, each battle with its result, turns,
// seconds) and the faults found below it. Exit code 0 when every campaign
// reached its end with its tables whole, 1 otherwise, 2 for a bad command
// line.
//
//   computer_campaigns [--battles N] SEED...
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
  std::fprintf(stderr, "usage: %s [--battles N] SEED...\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  CampaignOptionsRec options;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--battles") == 0) {
    unsigned long long battles = 0;
    if (!Number(argv[2], &battles) || battles < 1 || battles > 200) return Usage(argv[0]);
    options.battles = static_cast<int>(battles);
    first = 3;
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
  for (int i = first; i < argc; ++i) {
    const CampaignRunRec run = PlayComputerCampaign(CampaignSpecOfSeed(std::strtoull(argv[i], nullptr, 10)), options);
    std::printf("%s\n", CampaignLine(run).c_str());
    for (const std::string& f : run.faults) std::printf("    %s\n", f.c_str());
    std::fflush(stdout);
    if (!run.faults.empty()) ++failed;
  }
  StopBattleShell();
  return failed ? 1 : 0;
}
