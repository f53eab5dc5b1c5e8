// The build screen's commands: what each spends and refunds, and what it
// refuses without changing anything.
#include <gtest/gtest.h>

#include <cstring>

#include "../ai/deploy_fixture.h"
#include "ai/defensive_obstacles.h"
#include "movement/obstacles.h"
#include "screens/build_screen.h"
#include "core/hex_map.h"

namespace {

// Sets up a 100 by 80 map with side 0 building at hex 20,20, inside its own half, with ten points
// to spend. Commands act on the state in s and on the global map tables, and return whether they
// did anything. Tests call SetUp again to start over within one test.
struct Build : DeployFixture {
  BuildStateRec s;
  void SetUp() override {
    DeployFixture::SetUp();
    Map(100, 80);
    ActiveSide = 0;
    gScenario.HomeEdge[0] = 0;
    gMineBuy2[0] = 10;
    s.column = 20, s.row = 20;
  }
  bool Run(int id) { return RunBuildCommand(s, id); }
  // Finds the marker on a hex, of mines or of wire, since both use this range of rows; -1 means
  // the hex has none.
  static int MineRow(int c, int r) {
    for (int m = kFirstObstacleRow; m <= kLastObstacleRow; ++m)
      if (gLoc[m].column == c && gLoc[m].row == r) return m;
    return -1;
  }
};

// Each case spoils one condition of an otherwise valid build, so a refusal can only come from that
// condition.
TEST_F(Build, RefusedCommandsChangeNothing) {
  struct Case {
    const char* why;
    void (*prepare)(BuildStateRec&);
    int id;
  } cases[] = {
      {"no build hex yet", [](BuildStateRec& s) { s.column = s.row = -1; }, kBuildSubtractMine},
      {"no build hex yet", [](BuildStateRec& s) { s.column = s.row = -1; }, kBuildSubtractTeeth},
      {"no build hex yet", [](BuildStateRec& s) { s.column = s.row = -1; }, kBuildRemoveWire},
      {"no build hex yet", [](BuildStateRec& s) { s.column = s.row = -1; }, kBuildAddTeeth},
      {"the border row", [](BuildStateRec& s) { s.row = 0; }, kBuildAddMine},
      {"the other half", [](BuildStateRec& s) { s.column = 60; }, kBuildAddMine},
      {"no points", [](BuildStateRec&) { gMineBuy2[0] = 0; }, kBuildAddMine},
      {"no points", [](BuildStateRec&) { gMineBuy2[0] = 0; }, kBuildAddWire},
      {"no points", [](BuildStateRec&) { gMineBuy2[0] = 0; }, kBuildAddTeeth},
      {"no points", [](BuildStateRec&) { gMineBuy2[0] = -3; }, kBuildTrenchMode},
      {"a mine on wire", [](BuildStateRec& s) { gWire[s.column][s.row] = 1; }, kBuildAddMine},
      {"wire on a mine", [](BuildStateRec& s) { gMine[s.column][s.row] = 1; }, kBuildAddWire},
      {"a trench takes no mine", [](BuildStateRec& s) { gBlock[s.column][s.row].flags = kHexTrench; }, kBuildAddMine},
      {"a trench takes no wire", [](BuildStateRec& s) { gBlock[s.column][s.row].flags = kHexTrench; }, kBuildAddWire},
      {"a trench takes no teeth", [](BuildStateRec& s) { gBlock[s.column][s.row].flags = kHexTrench; },
       kBuildAddTeeth},
      {"wire in a building", [](BuildStateRec& s) { gBlock[s.column][s.row].flags = kHexStoneBuilding; },
       kBuildAddWire},
      {"nothing to take up", [](BuildStateRec&) {}, kBuildSubtractMine},
      {"nothing to take up", [](BuildStateRec&) {}, kBuildSubtractTeeth},
      {"nothing to take up", [](BuildStateRec&) {}, kBuildRemoveWire},
      {"nothing to take up", [](BuildStateRec&) {}, kBuildRemoveTrench},
      {"every marker row taken",
       [](BuildStateRec&) {
         // Parks all the marker rows on a distant hex, leaving none free for a new one.
         for (int m = kFirstObstacleRow; m <= kLastObstacleRow; ++m) gLoc[m].column = 70, gLoc[m].row = 5;
       },
       kBuildAddMine},
      {"every marker row taken",
       [](BuildStateRec&) {
         for (int m = kFirstObstacleRow; m <= kLastObstacleRow; ++m) gLoc[m].column = 70, gLoc[m].row = 5;
       },
       kBuildAddWire},
      {"every teeth row taken",
       [](BuildStateRec&) {
         // Teeth take their markers from a separate range of rows, so that range has to be filled
         // instead.
         for (int m = kFirstTeethRow; m <= kLastTeethRow; ++m) gLoc[m].column = 70, gLoc[m].row = 5;
       },
       kBuildAddTeeth},
  };
  for (const Case& c : cases) {
    // Clears what the previous case put on the map and restores the ten points and the build hex.
    SetUp();
    c.prepare(s);
    const int16_t points = gMineBuy2[0];
    const int16_t col = s.column, row = s.row;
    // With no build hex the coordinates are -1 and must not be used as array indexes.
    const bool onMap = col >= 0 && row >= 0;
    // Read after prepare, because some cases lay the wire or mine themselves and it must still be
    // there afterwards.
    const uint8_t mine = onMap ? gMine[col][row] : 0, wire = onMap ? gWire[col][row] : 0;
    EXPECT_FALSE(Run(c.id)) << c.why << " (command " << c.id << ")";
    EXPECT_EQ(gMineBuy2[0], points) << c.why;
    if (onMap) {
      EXPECT_EQ(gMine[col][row], mine) << c.why;
      EXPECT_EQ(gWire[col][row], wire) << c.why;
      // None of the cases prepares teeth, so any found here were laid by the refused command.
      EXPECT_EQ(gDragon[col][row], 0) << c.why;
    }
  }
}

TEST_F(Build, AMinefieldGrowsToNineHundredAndIsTakenUpForARefund) {
  gMineBuy2[0] = 100;
  // Results are not checked, since the last five calls are refused. Each successful one costs a
  // point and adds ten mines, so 90 of them reach 900.
  for (int i = 0; i < 95; ++i) Run(kBuildAddMine);
  const int m = MineRow(20, 20);
  ASSERT_GE(m, 0);
  EXPECT_EQ(+gLoc[m].direction2, 900);
  EXPECT_EQ(+gLoc[m].picture1, 1429) << "the picture stops changing at 40";
  EXPECT_EQ(gMineBuy2[0], 10) << "90 points spent, the rest refused";
  EXPECT_EQ(gLoc[m].hidden, 1);
  // 89 steps of ten bring 900 down to 10, which keeps the marker in place with its first picture.
  for (int i = 0; i < 89; ++i) EXPECT_TRUE(Run(kBuildSubtractMine));
  EXPECT_EQ(+gLoc[m].direction2, 10);
  EXPECT_EQ(+gLoc[m].picture1, 1426);
  EXPECT_TRUE(Run(kBuildSubtractMine));
  // Taking up the last ten mines frees the marker row, shown by a negative column, and brings the
  // refund to the full 90 points.
  EXPECT_LT(+gLoc[m].column, 0);
  EXPECT_EQ(gMine[20][20], 0);
  EXPECT_EQ(gMineBuy2[0], 100);
}

TEST_F(Build, DragonsTeethDemolishABuilding) {
  gBlock[20][20].flags = kHexWoodenBuilding | kHexTrees;
  gPaved[20][20] = 77;
  ASSERT_TRUE(Run(kBuildAddTeeth));
  EXPECT_EQ(gDragon[20][20], 1);
  // The slope flag replaces the building and the trees; it is not added to them.
  EXPECT_EQ(+gBlock[20][20].flags, kHexSlope);
  // The paving goes with the building: -1 stands where 77 was.
  EXPECT_EQ(+gPaved[20][20], -1);
  EXPECT_EQ(gMineBuy2[0], 9);
  ASSERT_TRUE(Run(kBuildSubtractTeeth));
  EXPECT_EQ(gDragon[20][20], 0);
  EXPECT_EQ(gMineBuy2[0], 10);
}

TEST_F(Build, WireIsLaidAndRemoved) {
  ASSERT_TRUE(Run(kBuildAddWire));
  const int m = MineRow(20, 20);
  ASSERT_GE(m, 0);
  EXPECT_EQ(+gLoc[m].picture1, kWirePicture);
  // Either value is accepted. Both lie above 900, the most a minefield stores in the same field.
  EXPECT_TRUE(+gLoc[m].direction2 == 1004 || +gLoc[m].direction2 == 1005);
  EXPECT_EQ(gMineBuy2[0], 9);
  EXPECT_FALSE(Run(kBuildAddMine)) << "mines cannot go on wire";
  ASSERT_TRUE(Run(kBuildRemoveWire));
  EXPECT_EQ(gWire[20][20], 0);
  EXPECT_EQ(gMineBuy2[0], 10);
  EXPECT_EQ(+gLoc[m].picture1, -1);
}

// On a map 160 wide, column 80 belongs to both halves: edge 0 owns up to it and edge 1 from it on.
// On a map 8 wide, column 5 is still own ground, so the line is not simply half the width. The
// scenario editor lifts the limit, as column 2 shows for edge 1.
TEST_F(Build, TheOwnHalfEndsAtTheDeploymentLine) {
  struct Case {
    int width, homeEdge, editor, column;
    bool own;
  } cases[] = {
      {160, 0, 0, 80, true},  {160, 0, 0, 81, false}, {160, 1, 0, 80, true},
      {160, 1, 0, 79, false}, {8, 0, 0, 5, true},     {160, 1, 1, 2, true},
  };
  for (const Case& c : cases) {
    gMaxX = c.width;
    gScenario.HomeEdge[0] = static_cast<uint8_t>(c.homeEdge);
    ScenarioEditorActive = static_cast<uint8_t>(c.editor);
    EXPECT_EQ(InOwnHalf(c.column), c.own) << "width " << c.width << " column " << c.column;
  }
  // The flag is global, so it is cleared here to keep later tests from running as if in the
  // editor.
  ScenarioEditorActive = 0;
}

TEST_F(Build, ATrenchOfOneHexSpendsOnePoint) {
  ASSERT_TRUE(Run(kBuildTrenchMode));
  EXPECT_TRUE(s.trenchMode);
  // The first click only starts the line. The second ends it and leaves trench mode; on the same
  // hex, that makes a trench one hex long.
  TrenchClick(s, 20, 20);
  EXPECT_TRUE(s.lineStarted);
  TrenchClick(s, 20, 20);
  EXPECT_FALSE(s.trenchMode);
  EXPECT_EQ(+gBlock[20][20].flags, kHexTrench);
  // The point goes for the one hex dug, although two clicks were made.
  EXPECT_EQ(gMineBuy2[0], 9);
  ASSERT_TRUE(Run(kBuildRemoveTrench));
  EXPECT_EQ(+gBlock[20][20].flags & kHexTrench, 0u);
  // Removing the trench also leaves the river entry of the hex at -1.
  EXPECT_EQ(+gRiver[20][20], -1);
  EXPECT_EQ(gMineBuy2[0], 10);
}

}  // namespace
