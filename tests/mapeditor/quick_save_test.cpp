// The quick save into map slot 999 and the timing of the auto-save.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_folder.h"
#include "editor_fixture.h"
#include "mapeditor/quick_save.h"
#include "mapeditor/undo_ring.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"

namespace {

// AutoSaveDue gets two readings of a 32-bit millisecond counter. The time between them has to be
// taken modulo 2^32 to stay right once the counter starts again at 0.
TEST(AutoSaveClock, DueAfterFiveMinutesAlsoAcrossTheCountersWrap) {
  struct Case {
    uint32_t now, last;
    bool due;
    const char* why;
  };
  constexpr uint32_t kBeforeWrap = 0xFFFFFF00u;  // 256 ms before the counter wraps
  // With the last save 256 ms before the wrap, now = 299744 gives 299744 + 256 = 300000 ms, which
  // is due; now = 0x100 gives 256 + 256 = 512 ms, which is not.
  const Case cases[] = {
      {300000, 0, true, "five minutes exactly"},
      {299999, 0, false, "one millisecond short"},
      {300000 - 256, kBeforeWrap, true, "five minutes that straddle the wrap"},
      {300000 - 257, kBeforeWrap, false, "one millisecond short of them"},
      {0x100, kBeforeWrap, false, "just past the wrap: a signed or wide comparison would say due"},
  };
  for (const Case& c : cases) EXPECT_EQ(AutoSaveDue(c.now, c.last), c.due) << c.why;
}

class QuickSaveTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    std::filesystem::create_directories(folder.path() / "maps");
  }
  void TearDown() override {
    // The fault hook is global, so it is taken out here, even after a test stopped at a failed
    // ASSERT; left in place it would make later writes fail too.
    GameWriteFault = nullptr;
    EditorFixture::TearDown();
  }
  TempGameFolder folder;
};

TEST_F(QuickSaveTest, TheSlotReadsBackAsTheMapWithItsObjects) {
  for (int x = 1; x < 19; ++x) gBlock[x][7].height = static_cast<int16_t>(x * 3);
  gTerrain[4][4] = 4321;
  gLoc[1400].column = 6;
  gLoc[1400].row = 9;
  std::snprintf(gMapText[3], sizeof gMapText[3], "%s", "Hill 112");
  // Copied before the save, so the read is compared with the map as edited and not with what the
  // save may leave in the tables.
  MapCopyRec* edited = new MapCopyRec;
  CopyMapInto(edited);

  ASSERT_TRUE(EditorQuickSave());
  EXPECT_TRUE(Printed("AUTO Saved Map to save slot 999..."));
  EXPECT_EQ(folder.Read("maps/qxmap999.cmt").substr(0, 17), "AUTO-SAVE MAP 999");
  EXPECT_EQ(folder.Read("maps/qxmap999.cmt").size(), 200u);

  // The map, its width and its texts are spoilt first, so a read that brought nothing back could
  // not pass.
  ClearMap();
  gMaxX = 40;
  std::memset(gMapText, 0, sizeof gMapText);
  ASSERT_TRUE(ReadSaveFile(kSaveKindMap, kQuickSaveSlot, 0, &MapReadBlockList)) << SaveFileError();
  EXPECT_TRUE(MapEqualsCopy(*edited)) << "the game's map reader gives the edited map back";
  EXPECT_STREQ(gMapText[3], "Hill 112");
  delete edited;
}

TEST_F(QuickSaveTest, AFailedWriteKeepsTheSlotAndItsComment) {
  const std::string oldMap = folder.Write("maps/qxmap999.dat", "an older map");
  const std::string oldComment = folder.Write("maps/qxmap999.cmt", "Somebody's river");
  GameWriteFault = [](GameWriteStep, uint64_t, size_t) { return true; };
  EXPECT_FALSE(EditorQuickSave());
  // Both files must stay as they were: a new comment beside the older map would describe the wrong
  // one.
  EXPECT_EQ(folder.Read("maps/qxmap999.dat"), "an older map");
  EXPECT_EQ(folder.Read("maps/qxmap999.cmt"), "Somebody's river");
  EXPECT_TRUE(Printed(" *** AUTO Save to map save slot 999 - FAILED !! *** "));
  EXPECT_TRUE(Printed("Could not write maps/qxmap999.dat: the previous file is kept"));
  EXPECT_FALSE(Printed("AUTO Saved Map"));
}

TEST(QuickSaveBlocks, TheListIsTheMapListWithThePlaces) {
  const int32_t expected[] = {2, 3, 4, 5, 6, 7, 8, 16, 17, 20, 28, 29, 38, 39, 47, 48, 54};
  size_t n = 0;
  // Zeros are padding and are not counted. Comparing the first 17 entries afterwards also catches
  // a zero between the ids or a changed order.
  for (int32_t id : EditorQuickSaveBlockList)
    if (id != 0) ++n;
  ASSERT_EQ(n, std::size(expected));
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(EditorQuickSaveBlockList[i], expected[i]);
}

}  // namespace
