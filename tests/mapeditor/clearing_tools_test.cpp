// The clearing tools on a 20 x 16 map: what each takes away and what stays.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "flow/tables.h"
#include "mapeditor/clearing_tools.h"
#include "mapeditor/selection.h"

namespace {

class ClearingToolsTest : public EditorFixture {
 protected:
  // The order matters: the anchor is taken from the cursor's hex, so it must be set before the
  // cursor moves to the opposite corner. The corners may come in either order, as (9, 9) to (3, 3)
  // does below.
  static void Zone(int ax, int ay, int cx, int cy) {
    CursorHex = {static_cast<int16_t>(ax), static_cast<int16_t>(ay)};
    SetSelectionAnchor();
    CursorHex = {static_cast<int16_t>(cx), static_cast<int16_t>(cy)};
    MarkSelectionZone();
  }
};

TEST_F(ClearingToolsTest, HexDamageTakesTheCraterAndThePlacedObjects) {
  // The picture counts as well as the row: with 1450 the rough bit goes too, with 5000 it stays.
  // The removed value is the expected return, 1 only when an object went; the crater bit is
  // cleared even when it is 0.
  struct Case {
    int x, y;
    int objectRow;  // -1 none
    int16_t picture;
    uint8_t removed;
    bool smokeGone, roughGone;
    const char* why;
  };
  const Case cases[] = {
      {5, 5, -1, 0, 0, false, false, "no objects: only the crater bit goes, the smoke stays"},
      {6, 5, 1201, 5000, 1, true, false, "the first damage row goes, with the hex's smoke"},
      {7, 5, 1200, 5000, 0, false, false, "a wreck row below 1201 stays"},
      {8, 5, 1400, 1450, 1, true, true, "an object that brings rough takes the rough bit with it"},
      {0, 0, 1500, 5000, 1, true, false, "the border corner counts"},
      {19, 15, 1501, 5000, 1, true, false, "so does the last hex of the map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    HexRec& h = gBlock[c.x][c.y];
    // Every case starts with crater, rough and smoke all present, so whatever is still there
    // afterwards was left on purpose and not missing from the start.
    h.flags = kHexHole | kHexRough;
    h.smokeLevel = 40;
    gSmoke[c.x][c.y] = 123;
    if (c.objectRow >= 0) PlaceObject(c.objectRow, c.x, c.y, c.picture);
    EXPECT_EQ(RemoveHexDamage(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)), c.removed);
    EXPECT_EQ(+h.flags & kHexHole, 0u);
    EXPECT_EQ((+h.flags & kHexRough) == 0, c.roughGone);
    EXPECT_EQ(gSmoke[c.x][c.y] == kNoTile, c.smokeGone);
    EXPECT_EQ(+h.smokeLevel == 0, c.smokeGone);
    if (c.objectRow >= 0) EXPECT_EQ(+gLoc[c.objectRow].column == -1, c.removed == 1);
  }
  // Off the map nothing is touched.
  PlaceObject(1600, 20, 3);
  // Column 20 is one past the last of the 20 in play, while row 3 is valid, so the column alone
  // must stop the call.
  gBlock[20][3].flags = kHexHole;
  EXPECT_EQ(RemoveHexDamage(20, 3), 0);
  EXPECT_EQ(+gBlock[20][3].flags, uint32_t{kHexHole});
  EXPECT_EQ(+gLoc[1600].column, 20);
}

TEST_F(ClearingToolsTest, ZapLevelsTheZoneAndKeepsItsTextLinks) {
  // The dressed square starts one column and row before the zone, which leaves hexes such as (2,
  // 2) to show that nothing outside is levelled. Its height of 14 is 10 plus the 2 + 2 passed in.
  for (int x = 2; x <= 9; ++x)
    for (int y = 2; y <= 9; ++y) Dress(x, y, static_cast<int16_t>(x + y));
  PlaceObject(1700, 4, 4);
  PlaceObject(1701, 12, 12);
  Zone(9, 9, 3, 3);
  ClearSelectionTerrain();
  for (int x = 3; x <= 9; ++x)
    for (int y = 3; y <= 9; ++y) {
      const HexRec& h = gBlock[x][y];
      EXPECT_GE(+h.height, 0);
      EXPECT_LE(+h.height, 2);
      EXPECT_EQ(+h.obstacleHeight, 0);
      // The slope bit may be set or clear, as heights from 0 to 2 are accepted; every other flag
      // must be gone.
      EXPECT_EQ(+h.flags & ~uint32_t{kHexSlope}, 0u);
      EXPECT_EQ(+h.mapTextSlot, (x + y) % 99 + 1) << "the descriptive text stays linked";
      EXPECT_EQ(gTerId[x][y], GroundCover);
      EXPECT_EQ(gRoad[x][y], kNoTile);
      EXPECT_EQ(gSmoke[x][y], kNoTile);
    }
  EXPECT_EQ(+gBlock[2][2].height, 14) << "outside the zone";
  EXPECT_EQ(+gLoc[1700].column, -1);
  EXPECT_EQ(+gLoc[1701].column, 12);

  // Without a complete zone neither selection command does anything.
  Dress(5, 5, 7);
  gBlock[5][5].flags |= kHexHole;
  // Both corners on one hex make no complete zone. The height of 17 (10 plus 7) and the crater bit
  // would not both survive if either command ran.
  Zone(5, 5, 5, 5);
  ClearSelectionTerrain();
  RemoveSelectionDamage();
  EXPECT_EQ(+gBlock[5][5].height, 17);
  EXPECT_NE(+gBlock[5][5].flags & kHexHole, 0u);
}

TEST_F(ClearingToolsTest, TheWholeMapLosesEveryObjectButKeepsItsVictoryHexes) {
  gScenario.VictoryHexColumn[0] = 7;
  gScenario.VictoryHexRow[0] = 8;
  // Row 1000 is a wreck row below 1201, the kind that clearing a single hex leaves in place.
  // Clearing the whole map takes it too and resets its stack values to 0 and 1.
  gLoc[1000] = LocRec{3, 3, 0, 1, -1, 5, -1, 0, 0, 2, 4};  // a wreck
  gLoc[2000].column = 7;                                  // a victory flag
  gLoc[2000].row = 8;
  PlaceObject(9000, 10, 10);
  gBlock[10][10].flags = kHexHole;
  // Removing damage must not level the ground, so this height has to survive, unlike under the
  // zap.
  gBlock[10][10].height = 20;
  RemoveAllDamage();
  for (int r : {1000, 2000, 9000}) EXPECT_EQ(+gLoc[r].column, -1) << r;
  EXPECT_EQ(+gLoc[1000].stackIndex, 0);
  EXPECT_EQ(+gLoc[1000].stackCount, 1);
  EXPECT_EQ(+gBlock[10][10].flags & kHexHole, 0u);
  EXPECT_EQ(+gBlock[10][10].height, 20);
  EXPECT_EQ(gScenario.VictoryHexColumn[0], 7);
  EXPECT_EQ(gScenario.VictoryHexRow[0], 8);
  // Column 019 is the last of the 20, so this progress line shows that the scan got across the
  // map.
  EXPECT_TRUE(Printed("Checking hex 019,000"));
  EXPECT_TRUE(Printed("Checking for surplus trenches 30000 of 31000"));
  EXPECT_TRUE(Printed("Task completed!"));
}

// Unlike the zap, this leaves height exactly 0, no slope bit and no link to a descriptive text.
TEST_F(ClearingToolsTest, ClearingAHexToGroundLeavesNothingOnIt) {
  Dress(6, 6, 3);
  PlaceObject(1250, 6, 6);
  ClearHexToGround(6, 6);
  const HexRec& h = gBlock[6][6];
  EXPECT_EQ(+h.height, 0);
  EXPECT_EQ(+h.flags, 0u);
  EXPECT_EQ(+h.mapTextSlot, 0);
  EXPECT_EQ(gTerId[6][6], GroundCover);
  EXPECT_EQ(gField[6][6], kNoTile);
  EXPECT_EQ(+gLoc[1250].column, -1);
}

}  // namespace
