// The first inputs of the fuzz targets, made from the starter folder: every
// target has some, those that are files are the starter's own bytes, and the
// game files made for the save readers read whole as the kind they stand for
// (a seed that is refused at once would teach the fuzzer nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datakit/fuzz_seeds.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "core/pool.h"
#include "core/turn_events.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzSeeds, EveryTargetStartsFromTheStarterFolder) {
  // Every target of fuzz/ is known.
  std::vector<std::string> targets;
  for (const auto& e : fs::directory_iterator(fs::path(VARN_SOURCE_DIR) / "fuzz"))
    if (e.path().filename().string().ends_with("_fuzz.cpp")) targets.push_back(e.path().stem().string());
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets, FuzzSeedTargets());

  TempGameFolder corpus;
  for (const std::string& t : targets) {
    std::string error;
    ASSERT_TRUE(WriteFuzzSeeds(t, VARN_STARTER_TEMPLATE, (corpus.path() / t).string(), &error)) << t << ": " << error;
    EXPECT_FALSE(fs::is_empty(corpus.path() / t)) << t;
  }
  std::string error;
  EXPECT_FALSE(WriteFuzzSeeds("no_such_fuzz", VARN_STARTER_TEMPLATE, corpus.path().string(), &error));
  EXPECT_NE(error.find("no_such_fuzz"), std::string::npos);

  // An order of battle is offered whole, as the starter folder holds it.
  const fs::path oobs = fs::path(VARN_STARTER_TEMPLATE) / "game data" / "oobs";
  int compared = 0;
  for (const auto& e : fs::directory_iterator(oobs))
    if (e.is_regular_file()) {
      EXPECT_EQ(ReadAll(corpus.path() / "obat_image_fuzz" / ("seed-" + e.path().filename().string())),
                ReadAll(e.path()))
          << e.path();
      ++compared;
    }
  EXPECT_GT(compared, 0);

  // The starter campaign's battle as a saved game and as a PBEM game (after
  // the save reader's byte that picks the kind), and for the turn's end.
  ResetGameTables();
  ASSERT_TRUE(PoolInit(40000000));
  RecorderEnabled = 1;
  const fs::path game = corpus.path() / "game";
  for (const char* d : {"saved games", "PBEM Games"}) fs::create_directories(game / d);
  SetGameFolderRoot(game.string());
  struct Case {
    const char* seed;
    size_t skip;  // the choice bytes before the file
    int kind;
    const SaveBlockList* list;
  } cases[] = {
      {"save_file_fuzz/seed-00-C001s000.dat", 1, kSaveKindGame, &SavedGameBlockList},
      {"save_file_fuzz/seed-01-C001s000.dat", 1, kSaveKindPbem, &PbemBlockList},
      {"turn_end_fuzz/seed-C001s000.dat", 0, kSaveKindGame, &SavedGameBlockList},
  };
  for (const Case& c : cases) {
    const std::string bytes = ReadAll(corpus.path() / c.seed);
    ASSERT_GT(bytes.size(), c.skip) << c.seed;
    std::ofstream(game / SaveFileName(c.kind, 1, 0), std::ios::binary) << bytes.substr(c.skip);
    EXPECT_TRUE(ReadSaveFile(c.kind, 1, 0, c.list)) << c.seed << ": " << SaveFileError();
  }
  ReleaseRecorderStreams();
  FreePackBuffer();
  PoolRelease();
}

}  // namespace
