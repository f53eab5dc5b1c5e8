/*
 * Runs the scenario slot functions on files in a temporary folder: titles come from a slot's .cmt
 * file, and delete, move and copy act on its .dat, .cmt and .txt files together. The fixture gives
 * slot 3 a briefing and slot 5 none, so copying one over the other shows whether the target's own
 * briefing is replaced or removed. Container bytes read before an operation are compared with
 * those found afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenario_fixture.h"
#include "scenutil/slot_files.h"

namespace {

using Slots = ScenarioFolder;

TEST_F(Slots, TitlesTakeTheFirstLineOrMarkTheSlotUnused) {
  EXPECT_EQ(ScenarioSlotTitle(3), "Border Clash");
  EXPECT_EQ(ScenarioSlotTitle(5), "Broken Patrol");
  EXPECT_EQ(ScenarioSlotTitle(7), "7 - UNUSED - ");  // no comment file
  // An empty title file counts as unused, just like slot 7, which has no title file at all.
  folder.Write("scenarios/QXSCN008.CMT", "");
  EXPECT_EQ(ScenarioSlotTitle(8), "8 - UNUSED - ");
  // The first character is kept even when it ends a line.
  folder.Write("scenarios/qxscn009.cmt", "\nNorth\r\nSouth");
  EXPECT_EQ(ScenarioSlotTitle(9), "\nNorth");
  EXPECT_TRUE(IsUnusedTitle(ScenarioSlotTitle(999)));
  EXPECT_FALSE(IsUnusedTitle(ScenarioSlotTitle(3)));
}

// The slot is padded to three digits, so slot 3 with ".dat" asks for scenarios/qxscn003.dat.
bool Exists(const TempGameFolder& folder, int slot, const char* extension) {
  char name[64];
  std::snprintf(name, sizeof name, "scenarios/qxscn%3.3d%s", slot, extension);
  return GameFileExists(name);
}

// Installed as GameWriteFault; returning true whatever the arguments makes the copy end as Failed.
bool FailEveryWrite(GameWriteStep, uint64_t, size_t) { return true; }

TEST_F(Slots, DeleteMoveAndCopyKeepEverySlotWhole) {
  struct Case {
    const char* what;
    bool move;
    int source, target;
    // Runs after the folder is rebuilt, so the damage it does is still there when the operation
    // starts.
    void (*prepare)(const TempGameFolder&);
    bool (*fault)(GameWriteStep, uint64_t, size_t);
    SlotFileResult result;
  };
  const Case cases[] = {
      {"copy onto an empty slot", false, 3, 7, nullptr, nullptr, SlotFileResult::Done},
      {"move onto an occupied slot", true, 3, 5, nullptr, nullptr, SlotFileResult::Done},
      {"copy without a briefing removes the target's", false, 5, 3, nullptr, nullptr, SlotFileResult::Done},
      {"same slot", true, 3, 3, nullptr, nullptr, SlotFileResult::SameSlot},
      {"empty source", false, 9, 3, nullptr, nullptr, SlotFileResult::NoSource},
      {"source without a title file", true, 3, 7,
       [](const TempGameFolder& f) { std::filesystem::remove(f.path() / "scenarios/qxscn003.cmt"); }, nullptr,
       SlotFileResult::NoTitleFile},
      {"copy whose writes fail", false, 3, 5, nullptr, FailEveryWrite, SlotFileResult::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases move and overwrite slots 3 and 5, so each case needs both written again.
    Fresh();
    if (c.prepare) c.prepare(folder);
    // Taken before the operation, because a move takes the source's briefing away.
    const bool briefing = Exists(folder, c.source, ".txt");
    // Compared only when the result is Done, so it does not matter that the empty source 9 reads
    // slot 5's container here.
    const std::string before = folder.Read("scenarios/qxscn" + std::string(c.source == 3 ? "003" : "005") + ".dat");
    const std::string targetBefore = folder.Read(
        "scenarios/qxscn" + std::string(c.target == 3 ? "003" : c.target == 5 ? "005" : "007") + ".dat");
    // Set only after Fresh, which itself writes both scenarios and would fail with the fault in
    // place.
    GameWriteFault = c.fault;
    const SlotFileResult result = c.move ? MoveScenarioFiles(c.source, c.target) : CopyScenarioFiles(c.source, c.target);
    GameWriteFault = nullptr;
    EXPECT_EQ(result, c.result);
    char target[64];
    std::snprintf(target, sizeof target, "scenarios/qxscn%3.3d.dat", c.target);
    if (result == SlotFileResult::Done) {
      EXPECT_EQ(folder.Read(target), before);
      EXPECT_TRUE(Exists(folder, c.target, ".cmt"));
      EXPECT_EQ(Exists(folder, c.target, ".txt"), briefing);
      EXPECT_EQ(Exists(folder, c.source, ".dat"), !c.move);
      EXPECT_EQ(ScenarioSlotTitle(c.target), c.source == 3 ? "Border Clash" : "Broken Patrol");
    } else {
      // Nothing changed: both slots hold what they held.
      EXPECT_EQ(folder.Read(target), targetBefore);
      EXPECT_TRUE(Exists(folder, 3, ".dat") || c.source == 9);
    }
  }
  // A whole move leaves no file of the old spelling behind.
  Fresh();
  // Slot 5 has no briefing of its own, so this upper-case one is the only target file that slot
  // 3's lower-case names might miss.
  folder.Write("scenarios/QXSCN005.TXT", "old");
  ASSERT_EQ(MoveScenarioFiles(3, 5), SlotFileResult::Done);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "scenarios"))
    files += entry.path().filename().string().rfind("qxscn005", 0) == 0 ||
             entry.path().filename().string().rfind("QXSCN005", 0) == 0;
  // Container, title and briefing; a surviving QXSCN005.TXT would make four where file names are
  // case-sensitive.
  EXPECT_EQ(files, 3);
  std::vector<uint8_t> briefing;
  ASSERT_TRUE(ReadGameFileBytes("scenarios/qxscn005.txt", &briefing));
  EXPECT_EQ(std::string(briefing.begin(), briefing.end()), "A briefing.\r\n");
}

TEST_F(Slots, DeleteRemovesTheCompanionsOnlyWithTheContainer) {
  EXPECT_TRUE(DeleteScenarioFiles(3));
  EXPECT_FALSE(Exists(folder, 3, ".dat"));
  EXPECT_FALSE(Exists(folder, 3, ".cmt"));
  EXPECT_FALSE(Exists(folder, 3, ".txt"));
  // A title without a container: the delete must report failure and leave the title in place.
  folder.Write("scenarios/qxscn012.cmt", "Orphan");
  EXPECT_FALSE(DeleteScenarioFiles(12));
  EXPECT_TRUE(Exists(folder, 12, ".cmt"));
}

}  // namespace
