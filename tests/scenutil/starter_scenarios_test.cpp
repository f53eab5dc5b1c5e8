// The starter folder's scenarios as the scenario utility opens them: each
// slot loads, names its units, and the problem units list holds nothing
// but its title, as a designer finds it before touching anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "platform/gamepath.h"
#include "saves/recorder.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "scenutil/slot_files.h"
#include "scenutil/unit_report.h"
#include "core/pool.h"
#include "game/startup.h"
#include "shell/tables.h"

namespace {

struct StarterScenarioReport : ::testing::TestWithParam<int> {
  TempGameFolder folder;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    SetGameFolderRoot(folder.path().string());
    InitGameTables();
  }
  void TearDown() override {
    ReleaseRecorderStreams();
    FreePackBuffer();
    PoolRelease();
  }
};

TEST_P(StarterScenarioReport, OpensWithNoProblemUnit) {
  const int slot = GetParam();
  const std::string title = ScenarioSlotTitle(slot);
  ASSERT_FALSE(IsUnusedTitle(title)) << "slot " << slot << " has a title";
  ReportGrid grid = EmptyReport();
  ASSERT_TRUE(LoadScenarioSlot(slot));
  FillUnitReport(&grid);
  EXPECT_FALSE(gFixer.problemFound);
  int units[2] = {0, 0};
  for (int n = 0; n < kUnitRows; ++n)
    if (gUnit[n].inPlay && gUnit[n].side <= 1) ++units[gUnit[n].side];
  EXPECT_GT(units[0], 10) << "player 1's force";
  EXPECT_GT(units[1], 10) << "player 2's force";
  const std::vector<std::string> lines = ProblemListLines(grid, title);
  EXPECT_EQ(lines.size(), 3u) << (lines.size() > 3 ? lines[3] : "") << " is a problem unit";
}

INSTANTIATE_TEST_SUITE_P(Slots, StarterScenarioReport, ::testing::Range(1, 7));

}  // namespace
