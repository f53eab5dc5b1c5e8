// The undo ring and the user snapshot: which copy each step brings back.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "mapeditor/undo_ring.h"

namespace {

class UndoRingTest : public EditorFixture {
 protected:
  // A map told apart by one cell.
  static void Mark(int16_t n) { gTerrain[5][5] = n; }
  static int16_t Marked() { return gTerrain[5][5]; }
  // A change as the edit loop makes one: the push first.
  static void Change(int16_t n) {
    PushUndoCopy();
    Mark(n);
  }
};

TEST_F(UndoRingTest, NothingHappensWithoutACopy) {
  Mark(1);
  UndoMapEdit();
  RedoMapEdit();
  EXPECT_EQ(Marked(), 1);
  EXPECT_TRUE(printed.empty());
}

TEST_F(UndoRingTest, WithOneCopyBothWaysRestoreIt) {
  Mark(1);
  PushUndoCopy();  // as on entering the edit screen
  UndoMapEdit();
  EXPECT_EQ(Marked(), 1);
  EXPECT_TRUE(Printed("At Undo point 1"));
  RedoMapEdit();
  EXPECT_EQ(Marked(), 1);
  EXPECT_TRUE(Printed("Advance to Redo point 1"));
}

// The ring held only the maps before each change, so Redo after Undo
// walked round to the oldest copy instead of the undone edit.
TEST_F(UndoRingTest, RedoBringsBackTheEditThatUndoTookAway) {
  Mark(1);
  PushUndoCopy();  // entry
  Change(2);
  Change(3);
  UndoMapEdit();
  EXPECT_EQ(Marked(), 2);
  UndoMapEdit();
  EXPECT_EQ(Marked(), 1);
  RedoMapEdit();
  EXPECT_EQ(Marked(), 2);
  RedoMapEdit();
  EXPECT_EQ(Marked(), 3) << "the latest edit comes back";
  // A change after an undo goes on from there, and is kept as well.
  UndoMapEdit();
  Change(4);
  UndoMapEdit();
  EXPECT_EQ(Marked(), 2);
  RedoMapEdit();
  EXPECT_EQ(Marked(), 4);
}

TEST_F(UndoRingTest, TheThirteenthPushOverwritesTheOldestSlot) {
  for (int16_t n = 0; n < 13; ++n) {
    Mark(static_cast<int16_t>(100 + n));
    PushUndoCopy();
  }
  EXPECT_EQ(UndoCopies[0].terrain[5][5], 112);
  EXPECT_EQ(UndoCopies[1].terrain[5][5], 101);
  EXPECT_EQ(UndoRing.pushIndex, 1);
  EXPECT_EQ(UndoRing.cursor, 1);
  // Walking back past the oldest copy wraps round.
  UndoMapEdit();
  EXPECT_EQ(Marked(), 112);
  UndoMapEdit();
  EXPECT_EQ(Marked(), 111);
  EXPECT_TRUE(Printed("At Undo point 12"));
}

TEST_F(UndoRingTest, ACopyOfAnotherSizeBringsItsSizeAndBorderBack) {
  UseMap(20, 16);
  Mark(1);
  PushUndoCopy();
  // Another map is loaded and the edit screen entered again.
  UseMap(30, 24);
  Mark(2);
  PushUndoCopy();
  UndoMapEdit();
  EXPECT_EQ(Marked(), 2) << "the first undo after entering gives the map as entered";
  UndoMapEdit();
  EXPECT_EQ(gMaxX, 20);
  EXPECT_EQ(gMaxY, 16);
  EXPECT_EQ(Marked(), 1);
  EXPECT_EQ(gTerrain[19][7] / kFramesPerTileSet, TerrainValue(kBorderType, kTtTileSet))
      << "the restored size has its border";
  RedoMapEdit();
  EXPECT_EQ(gMaxX, 30);
  EXPECT_EQ(gMaxY, 24);
  EXPECT_EQ(Marked(), 2);
  EXPECT_NE(gTerrain[19][7] / kFramesPerTileSet, TerrainValue(kBorderType, kTtTileSet));
}

TEST_F(UndoRingTest, TheSnapshotKeepsItsMapAndItsObjects) {
  Mark(1);
  gLoc[2000].column = 4;
  SaveUserSnapshot();
  EXPECT_EQ(SnapshotTaken, 1);
  Mark(2);
  gLoc[2000].column = 9;
  gBlock[3][3].mark = 1;
  RestoreUserSnapshot();
  EXPECT_EQ(Marked(), 1);
  EXPECT_EQ(+gLoc[2000].column, 4);
  EXPECT_EQ(+gBlock[3][3].mark, 0) << "a restore clears the hex marks";
  EXPECT_TRUE(Printed("Saving User Snapshot of Map"));
  EXPECT_TRUE(Printed("Restoring User Snapshot of Map"));
}

}  // namespace
