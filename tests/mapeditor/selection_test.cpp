// The selection rectangle and the map paste buffer on a 20 x 16 map.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "mapeditor/selection.h"
#include "screens/unit_helpers.h"

namespace {

// What a paste must carry over and the whole-map passes after it leave
// alone (the edges and the slope bit are rebuilt from the terrain).
struct HexLook {
  TileCode terrain, field, smoke;
  int16_t terId, height, obstacle, density;
  uint32_t flags;
  uint8_t textSlot;
  // The defaulted comparison takes in each member, so a field added here is compared as soon as
  // LookOf fills it.
  bool operator==(const HexLook&) const = default;
};
HexLook LookOf(int x, int y) {
  const HexRec& h = gBlock[x][y];
  return {gTerrain[x][y], gField[x][y], gSmoke[x][y], gTerId[x][y], h.height, h.obstacleHeight, h.density,
          h.flags & ~uint32_t{kHexSlope}, h.mapTextSlot};
}

class SelectionTest : public EditorFixture {
 protected:
  // Every playable hex dressed differently, with flags the line passes do
  // not act on.
  void DressMap() {
    for (int x = 1; x < gMaxX - 1; ++x)
      for (int y = 1; y < gMaxY - 1; ++y) {
        // Rows stay below 20, so x * 20 + y differs for each hex: (3, 4) gives 64 and (4, 4) gives
        // 84. The terrain, field and smoke codes carry the whole seed, so a hex copied to the
        // wrong place shows, although heights and densities repeat.
        const int16_t seed = static_cast<int16_t>(x * 20 + y);
        gTerrain[x][y] = static_cast<TileCode>(1000 + seed);
        gTerId[x][y] = GroundCover;  // one kind: no transitions move the heights
        gField[x][y] = static_cast<TileCode>(5000 + seed);
        gSmoke[x][y] = static_cast<TileCode>(6000 + seed);
        HexRec& h = gBlock[x][y];
        h.height = static_cast<int16_t>(seed % 40);
        h.obstacleHeight = static_cast<int16_t>(seed % 7);
        h.density = static_cast<int16_t>(seed % 11);
        // x * 20 is even, so the seed is odd just on odd rows: those get mud and the even rows
        // grass.
        h.flags = kHexTrees | (seed % 2 ? kHexMud : kHexGrass);
        // Runs from 1 to 99, so a dressed hex never has slot 0, the value the cut test expects on
        // an emptied hex.
        h.mapTextSlot = static_cast<uint8_t>(seed % 99 + 1);
      }
  }
  // The anchor and the far corner are both taken from CursorHex, so the cursor is moved before
  // each call, and the anchor has to be set before the zone is marked.
  static void Select(int ax, int ay, int cx, int cy) {
    CursorHex.col = static_cast<int16_t>(ax);
    CursorHex.row = static_cast<int16_t>(ay);
    SetSelectionAnchor();
    CursorHex.col = static_cast<int16_t>(cx);
    CursorHex.row = static_cast<int16_t>(cy);
    MarkSelectionZone();
  }
};

TEST_F(SelectionTest, AZoneCopiesTheSameBlockFromEitherCornerAndTellsItsParity) {
  struct Case {
    int ax, ay, cx, cy;
    const char* why;
  };
  const Case cases[] = {
      {3, 4, 7, 9, "top-left to bottom-right"},
      {7, 9, 3, 4, "bottom-right to top-left: the corners are ordered"},
      {7, 4, 3, 9, "top-right to bottom-left"},
  };
  DressMap();
  std::vector<HexLook> block;
  for (int x = 3; x <= 7; ++x)
    for (int y = 4; y <= 9; ++y) block.push_back(LookOf(x, y));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    printed.clear();
    Select(c.ax, c.ay, c.cx, c.cy);
    ASSERT_TRUE(SelectionZone.complete);
    EXPECT_EQ(+gBlock[5][6].mark, 1) << "the zone is shown by its marks";
    EXPECT_EQ(+gBlock[8][6].mark, 0);
    ASSERT_TRUE(CopySelectionToBuffer(0));
    EXPECT_EQ(SelectionZone.anchorCol, 3);
    EXPECT_EQ(SelectionZone.anchorRow, 4);
    EXPECT_EQ(SelectionZone.cornerCol, 7);
    EXPECT_EQ(SelectionZone.cornerRow, 9);
    // Both corners count: 7 - 3 + 1 = 5 columns and 9 - 4 + 1 = 6 rows.
    EXPECT_EQ(MapPasteBuffer.width, 5);
    EXPECT_EQ(MapPasteBuffer.height, 6);
    EXPECT_EQ(MapPasteBuffer.filled, 1);
    // The parity is that of the top row, 4, whichever corner was the anchor; the second case is
    // anchored on row 9 and still gives 0.
    EXPECT_EQ(MapPasteBuffer.rowParity, 0);
    EXPECT_TRUE(Printed("Y hex was EVEN - can only paste to an EVEN Y hex"));
    for (int bx = 0; bx < 5; ++bx)
      for (int by = 0; by < 6; ++by) {
        const PasteCellRec& cell = MapPasteCells[bx][by];
        // The looks were stored column by column, six rows to a column, so cell (2, 3) is entry 2
        // * 6 + 3 = 15, the look of hex (5, 7).
        const HexLook& was = block[static_cast<size_t>(bx * 6 + by)];
        EXPECT_EQ(cell.terrain, was.terrain);
        EXPECT_EQ(cell.field, was.field);
        EXPECT_EQ(+cell.hex.height, was.height);
        EXPECT_EQ(+cell.hex.mapTextSlot, was.textSlot);
      }
  }
  Select(2, 5, 4, 6);
  ASSERT_TRUE(CopySelectionToBuffer(0));
  EXPECT_EQ(MapPasteBuffer.rowParity, 1);
  EXPECT_TRUE(Printed("Y hex was ODD - can only paste to an ODD Y hex"));
}

TEST_F(SelectionTest, ASingleHexIsNoZoneAndCopiesNothing) {
  Select(6, 6, 6, 6);
  EXPECT_FALSE(SelectionZone.complete);
  EXPECT_EQ(+gBlock[6][6].mark, 1);
  EXPECT_FALSE(CopySelectionToBuffer(0));
  EXPECT_EQ(MapPasteBuffer.filled, 0);
  // Without an anchor "Set" marks nothing.
  ResetSelectionZone();
  // Selecting is switched on, so the missing anchor alone must keep the zone from being marked.
  SelectionZone.selecting = 1;
  CursorHex = {8, 8};
  MarkSelectionZone();
  EXPECT_FALSE(SelectionZone.complete);
  EXPECT_EQ(+gBlock[8][8].mark, 0);
}

TEST_F(SelectionTest, APasteOnTheOtherParityMovesOneRowDown) {
  DressMap();
  Select(2, 2, 4, 4);
  ASSERT_TRUE(CopySelectionToBuffer(0));
  const HexLook topLeft = LookOf(2, 2), bottomRight = LookOf(4, 4);
  struct Case {
    int row, landsAt;
    bool told;
  };
  // The block was copied from even row 2, so a paste at row 7 lands on row 8 with the notice, and
  // one at row 10 stays there without it. The same buffer serves both: a paste does not use it up.
  for (const Case c : {Case{7, 8, true}, Case{10, 10, false}}) {
    printed.clear();
    PasteBufferAtCursor(12, static_cast<int16_t>(c.row));
    EXPECT_TRUE(LookOf(12, c.landsAt) == topLeft) << "row " << c.row;
    EXPECT_TRUE(LookOf(14, c.landsAt + 2) == bottomRight) << "row " << c.row;
    EXPECT_EQ(Printed("Y hex was out of synch - Target Y incremented"), c.told);
  }
}

TEST_F(SelectionTest, APasteDropsWhatFallsOffTheMapAndClearsTheTargets) {
  DressMap();
  Select(2, 2, 6, 6);
  ASSERT_TRUE(CopySelectionToBuffer(0));
  const HexLook corner = LookOf(2, 2);
  PlaceObject(1300, 19, 15);  // on a target hex: goes
  PlaceObject(1301, 5, 5);    // outside the block: stays
  PlaceObject(1302, 20, 15);  // beyond the map, where the block would reach: stays
  const TileCode beyond = gTerrain[20][16] = 777;
  // The 5 x 5 block would reach columns 18 to 22 and rows 14 to 18, of which columns 18 and 19 and
  // rows 14 and 15 are on the map. Hex (20, 16) lies inside that block but off the map, so it must
  // keep its 777.
  PasteBufferAtCursor(18, 14);
  EXPECT_TRUE(LookOf(18, 14) == corner);
  EXPECT_EQ(gTerrain[20][16], beyond) << "cells off the map are dropped";
  EXPECT_EQ(+gLoc[1300].column, -1);
  EXPECT_EQ(+gLoc[1301].column, 5);
  EXPECT_EQ(+gLoc[1302].column, 20);
}

TEST_F(SelectionTest, TheWholeMapCopiesAndACutPastedBackRestoresIt) {
  SelectionZone.selecting = 1;
  SelectWholeMap();
  ASSERT_TRUE(CopySelectionToBuffer(0));
  // The whole map includes its border, hence 20 by 16 and not the 18 by 14 hexes that DressMap
  // fills.
  EXPECT_EQ(MapPasteBuffer.width, 20);
  EXPECT_EQ(MapPasteBuffer.height, 16);

  DressMap();
  PlaceObject(1500, 4, 4);
  std::vector<HexLook> before;
  for (int x = 3; x <= 8; ++x)
    for (int y = 3; y <= 8; ++y) before.push_back(LookOf(x, y));
  Select(3, 3, 8, 8);
  // The argument 1 makes this a cut: the block goes to the buffer and its hexes are emptied, where
  // 0 leaves them as they are.
  ASSERT_TRUE(CopySelectionToBuffer(1));
  for (int x = 3; x <= 8; ++x)
    for (int y = 3; y <= 8; ++y) {
      EXPECT_EQ(gTerId[x][y], GroundCover);
      EXPECT_EQ(+gBlock[x][y].height, 0);
      EXPECT_EQ(+gBlock[x][y].mapTextSlot, 0);
      EXPECT_EQ(gField[x][y], kNoTile);
    }
  EXPECT_EQ(+gLoc[1500].column, -1) << "a cut takes the objects off its hexes";
  // Row 3 has the parity of the block's top row, so the paste is not moved down and the hexes line
  // up with those stored before the cut.
  PasteBufferAtCursor(3, 3);
  std::vector<HexLook> after;
  for (int x = 3; x <= 8; ++x)
    for (int y = 3; y <= 8; ++y) after.push_back(LookOf(x, y));
  EXPECT_TRUE(before == after);
}

TEST_F(SelectionTest, EmptyingTheBufferLeavesTheCellsSpareBytes) {
  MapPasteCells[4][4].hex.reserved1 = 9;
  MapPasteCells[4][4].edge.count = 3;
  MapPasteCells[4][4].river = 55;
  MapPasteBuffer.filled = 1;
  ClearMapPasteBuffer();
  EXPECT_EQ(MapPasteBuffer.filled, 0);
  EXPECT_EQ(MapPasteBuffer.width, -1);
  EXPECT_EQ(MapPasteCells[4][4].river, kNoTile);
  EXPECT_EQ(MapPasteCells[4][4].terId, GroundCover);
  EXPECT_EQ(+MapPasteCells[4][4].hex.reserved1, 9);
  EXPECT_EQ(MapPasteCells[4][4].edge.count, 3);
  // An empty buffer pastes nothing.
  const TileCode kept = gTerrain[5][5];
  PasteBufferAtCursor(5, 5);
  EXPECT_EQ(gTerrain[5][5], kept);
}

}  // namespace
