// starter_scenarios: writes the starter folder's scenarios and tournament
// scenarios into a game folder the datakit has written, from the sources of
// datakit/scenarios (a table and a briefing for each, see
// scenario_source.h): "scenarios/qxscnNNN.dat" with its comment and
// briefing, "Tournaments/QxTScnNNN.dat" with its comment. Each is made with
// the scenario editor's own operations and saved as the editor saves it.
// Every source is read and checked before anything is written; every draw
// comes from the source's seed, so the same sources give the same bytes.
//
//   starter_scenarios GAME_FOLDER [SOURCE_FOLDER]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "programs/starter_scenarios/scenario_builder.h"
#include "programs/starter_scenarios/scenario_source.h"
#include "core/pool.h"
#include "core/random.h"
#include "shell/tables.h"

namespace {

constexpr uint32_t kPoolBytes = 64u << 20;

// The tables of the folder, in name order: scenarios and tournaments alike.
std::vector<std::string> SourceTables(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".csv") paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: starter_scenarios GAME_FOLDER [SOURCE_FOLDER]\n");
    return 2;
  }
  const std::string sources = argc == 3 ? argv[2] : VARN_SCENARIO_SOURCES;
  SetGameFolderRoot(argv[1]);
  if (!PoolInit(kPoolBytes)) {
    std::fprintf(stderr, "starter_scenarios: no memory pool\n");
    return 1;
  }
  ClockSeedingOn = 0;
  ResetGameTables();
  const std::vector<std::string> paths = SourceTables(sources);
  if (paths.empty()) {
    std::fprintf(stderr, "starter_scenarios: %s holds no scenario tables\n", sources.c_str());
    return 1;
  }
  std::vector<ScenarioSource> scenarios(paths.size());
  std::string error;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!ReadScenarioSource(paths[i], &scenarios[i], &error)) {
      std::fprintf(stderr, "starter_scenarios: %s\n", error.c_str());
      return 1;
    }
    for (size_t k = 0; k < i; ++k)
      if (scenarios[k].tournament == scenarios[i].tournament && scenarios[k].slot == scenarios[i].slot) {
        std::fprintf(stderr, "starter_scenarios: %s and %s take the same slot %d\n", paths[k].c_str(),
                     paths[i].c_str(), scenarios[i].slot);
        return 1;
      }
  }
  for (const ScenarioSource& s : scenarios) {
    if (!BuildScenario(s, &error) || !SaveBuiltScenario(s, &error)) {
      std::fprintf(stderr, "starter_scenarios: %s\n", error.c_str());
      return 1;
    }
  }
  PoolRelease();
  return 0;
}
