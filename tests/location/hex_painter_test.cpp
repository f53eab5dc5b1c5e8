#include "game/game_tables.h"
#include "location/hex_painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../support/line_pieces.h"
#include "flow/tables.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/fixups.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/line_tiles.h"
#include "terrain/streams_roads.h"
#include "terrain/tables.h"

namespace {

// What the text entry hands the map text tool.
std::string gTyped;
// Reads gTyped at the moment of the call, so a test can change the text between two paint calls.
// Longer text is cut to fit the entry buffer, terminator included.
void TypeFixedText(char* text) { std::snprintf(text, kMapTextEntrySize, "%s", gTyped.c_str()); }

// A 12 x 10 summer map of plain ground at height 0, in the editor.
struct PainterTest : ::testing::Test {
  void SetUp() override { Reset(); }
  // EnterMapText is a global pointer that outlives the fixture; left alone, later tests in the
  // same program would still get the fixed text.
  void TearDown() override {
    EnterMapText = TypeMapText;
    ResetGameTables();
  }
  // Static and separate from SetUp because the tests also call it between cases, so that one
  // case's hexes, season or seed cannot affect the next.
  static void Reset() {
    ResetGameTables();
    gMaxX = 12;
    gMaxY = 10;
    gScenario.Season = 1;
    gScenario.Month = 6;
    gScenario.Climate = 2;
    ClearMap();
    // Clears the whole array and not just the 12 x 10 part in use, since MapBytes compares all of
    // it.
    for (int x = 0; x < kMapColumns; ++x)
      for (int y = 0; y < kMapRows; ++y) gBlock[x][y] = HexRec{};
    ScenarioEditorActive = 1;
    EnterMapText = TypeFixedText;
    gTyped = "Hill 112";
    // A fixed seed makes whatever the painter draws at random repeat from run to run.
    SeedRandom(5);
  }
  // Every table the painter writes, as bytes.
  static std::vector<uint8_t> MapBytes() {
    std::vector<uint8_t> out;
    auto add = [&](const void* p, size_t n) {
      const auto* b = static_cast<const uint8_t*>(p);
      out.insert(out.end(), b, b + n);
    };
    add(gBlock, sizeof gBlock);
    add(gTerrain, sizeof gTerrain);
    add(gRiver, sizeof gRiver);
    add(gRoad, sizeof gRoad);
    add(gPaved, sizeof gPaved);
    add(gField, sizeof gField);
    add(gSmoke, sizeof gSmoke);
    add(gTerId, sizeof gTerId);
    add(gMapText, sizeof gMapText);
    add(gLoc, sizeof gLoc);
    return out;
  }
};

constexpr int16_t kX = 5, kY = 5;
// Returns a reference into the map, so the set-up steps can write through it as well as read.
HexRec& Hex() { return gBlock[kX][kY]; }
uint32_t Flags() { return Hex().flags; }
int Height() { return Hex().height; }

// On a 12 x 10 map the border is columns 0 and 11 and rows 0 and 9, which leaves 1 to 10 by 1 to 8
// to paint. The last two positions lie off the map altogether and must be ignored too.
TEST_F(PainterTest, TheBorderIsNeverPainted) {
  const std::vector<uint8_t> before = MapBytes();
  gMineBuy2[0] = 5;
  // Runs past 85, the last code with a name, and over the gaps between codes, so unknown tools are
  // tried as well.
  for (int16_t tool = 0; tool <= 90; ++tool) {
    for (const auto& [x, y] : std::vector<std::pair<int16_t, int16_t>>{{0, 5}, {11, 5}, {5, 0}, {5, 9}, {-1, 3}, {200, 3}})
      PaintHex(x, y, tool);
    PaintHexRange(0, 0, tool, 0);
  }
  EXPECT_TRUE(MapBytes() == before);
}

TEST_F(PainterTest, ToolsOnOneHex) {
  // The two functions run around the paint call: the first prepares the hex at kX, kY and the
  // second checks it. They need no captures because everything they touch is global.
  struct Case {
    const char* what;
    int16_t tool;
    std::function<void()> before;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"clear takes the objects off and keeps their row", kToolClear,
       [] {
         Hex().flags = kHexTrees;
         Hex().height = 40;
         gLoc[3000].column = kX, gLoc[3000].row = kY;
         gLoc[500].column = kX, gLoc[500].row = kY;  // a unit stays
       },
       [] {
         EXPECT_EQ(Flags(), 0u);
         EXPECT_EQ(Height(), 0);
         EXPECT_EQ(gTerId[kX][kY], GroundCover);
         // An object is taken off the map by setting its column to -1 alone. Entry 500 on the same
         // hex is a unit and must keep its place.
         EXPECT_EQ(int{gLoc[3000].column}, -1);
         EXPECT_EQ(int{gLoc[3000].row}, kY);
         EXPECT_EQ(int{gLoc[500].column}, kX);
       }},
      {"water becomes exactly water", kToolWater, [] { Hex().flags = kHexTrees | kHexRough; },
       [] {
         EXPECT_EQ(Flags(), kHexWater);
         EXPECT_EQ(Height(), -3);
         EXPECT_EQ(gTerId[kX][kY], 40);
       }},
      {"trees on a road do nothing", kToolTrees, [] { Hex().flags = kHexSecondaryRoad; },
       [] {
         // The flags and the tree tile live in separate tables, so both are checked to show that
         // the refusal left neither half done.
         EXPECT_EQ(Flags(), kHexSecondaryRoad);
         EXPECT_EQ(gField[kX][kY], kNoTile);
       }},
      {"trees on a stream do nothing", kToolTrees, [] { Hex().flags = kHexStream; },
       [] { EXPECT_EQ(gField[kX][kY], kNoTile); }},
      {"orchard on a building does nothing", kToolOrchard, [] { Hex().flags = kHexStoneBuilding; },
       [] { EXPECT_EQ(gField[kX][kY], kNoTile); }},
      {"trees gain the tree bit and cover", kToolTrees, [] { Hex().flags = kHexField; },
       [] {
         EXPECT_EQ(Flags(), kHexField | kHexTrees);
         EXPECT_GE(int{Hex().obstacleHeight}, 8);
         EXPECT_GE(int{Hex().density}, 25);
         EXPECT_NE(gField[kX][kY], kNoTile);
       }},
      {"a road over water is a wooden bridge and keeps the cover", kToolSecondaryRoad,
       [] {
         // Water is recognised by more than its flag. This hex has the flag and height -3, the
         // paved road case has only terrain tile 40, and the tramline case only a height of -1;
         // each one must get a bridge.
         Hex().height = -3;
         Hex().flags = kHexWater;
         Hex().obstacleHeight = 7;
         Hex().density = 9;
       },
       [] {
         EXPECT_EQ(Flags(), kHexWater | kHexWoodenBridge);
         EXPECT_EQ(int{Hex().obstacleHeight}, 7);
         EXPECT_EQ(int{Hex().density}, 9);
       }},
      {"a road on land clears the cover", kToolSecondaryRoad, [] { Hex().obstacleHeight = 7; },
       [] {
         // On land the old cover of 7 is wiped, whereas the bridge above left 7 and 9 as they
         // were.
         EXPECT_EQ(Flags(), kHexSecondaryRoad);
         EXPECT_EQ(int{Hex().obstacleHeight}, 0);
       }},
      {"a paved road over water is a stone bridge", kToolPavedRoad, [] { gTerId[kX][kY] = 40; },
       [] { EXPECT_EQ(Flags(), kHexStoneBridge); }},
      {"a tramline over water gains the railway bit with its bridge", kToolTramline, [] { Hex().height = -1; },
       [] { EXPECT_EQ(Flags(), kHexWoodenBridge | kHexRailway); }},
      {"a hedgerow becomes exactly a hedgerow", kToolHedgerow, [] { Hex().flags = kHexTrees; },
       [] { EXPECT_EQ(Flags(), kHexHedgerow); }},
      {"thick ice outside mid-winter only takes the objects off", kToolThickIce,
       [] { gLoc[7000].column = kX, gLoc[7000].row = kY; },
       [] {
         EXPECT_EQ(int{gLoc[7000].column}, -1);
         EXPECT_NE(gTerId[kX][kY], 431);
       }},
      {"thick ice in January of a winter map", kToolThickIce,
       [] {
         gScenario.Season = 2;
         gScenario.Month = 1;
         Hex().flags = kHexWater | kHexStream;
       },
       [] {
         // Ice replaces the water but not the stream: the water bit goes, the stream bit stays and
         // the hex lies at -2.
         EXPECT_EQ(gTerId[kX][kY], 431);
         EXPECT_EQ(Flags(), kHexStream);
         EXPECT_EQ(Height(), -2);
       }},
      {"a beach hex without a stream", kToolBeach, [] { Hex().flags = kHexTrees; },
       [] {
         EXPECT_EQ(Flags(), kHexSlope);
         EXPECT_EQ(gTerId[kX][kY], 466);
       }},
      {"a beach hex keeps its stream", kToolBeach,
       [] {
         Hex().flags = kHexStream;
         gRiver[kX][kY] = 1234;
       },
       [] {
         // With a stream the hex does not get the slope bit that a plain beach hex gets, and the
         // stream's own tile is untouched.
         EXPECT_EQ(Flags(), kHexStream);
         EXPECT_EQ(gRiver[kX][kY], 1234);
       }},
      {"desert wheat is soft sand", kToolWheat, [] { gScenario.Season = 0; },
       [] { EXPECT_EQ(Flags(), kHexSoftSand); }},
      {"summer wheat is a field", kToolWheat, [] {}, [] { EXPECT_EQ(Flags(), kHexField); }},
      {"hill 1 of the ground cover", kToolHill1, [] { Hex().flags = kHexRough; },
       [] {
         // Each hill level is 10 high, so level 1 gives 10 and level 8, tool 40, gives 80. A hill
         // also wipes the old flags, here the rough bit.
         EXPECT_EQ(Height(), 10);
         EXPECT_EQ(Flags(), 0u);
         EXPECT_EQ(gTerId[kX][kY], GroundCover + 1);
       }},
      {"hill 8", static_cast<int16_t>(40), [] {}, [] { EXPECT_EQ(Height(), 80); }},
      {"pavement of the paving type", kToolPavement, [] { PavingType = 47; },
       [] {
         EXPECT_EQ(Flags(), kHexPavedClear);
         EXPECT_EQ(gTerId[kX][kY], 47);
       }},
      {"a tilled field is flattened to its level", kToolTilledField, [] { Hex().height = 27; },
       [] {
         // Only a multiple of ten is required, so 27 may end at 20 or at 30.
         EXPECT_EQ(Height() % 10, 0);
         EXPECT_EQ(int{Hex().obstacleHeight}, 0);
       }},
      {"swamp gains the swamp bit", kToolSwamp, [] { Hex().flags = kHexTrees; },
       [] {
         // Swamp adds its bit to what is there, so the trees stay, unlike under water, hedgerow or
         // hill, which replace the flags.
         EXPECT_EQ(Flags(), kHexTrees | kHexSwamp);
         EXPECT_EQ(Height(), -2);
         EXPECT_EQ(gTerId[kX][kY], 10);
       }},
      {"rough gains the rough bit", kToolRough, [] {},
       [] {
         EXPECT_TRUE(Flags() & kHexRough);
         EXPECT_GE(int{Hex().density}, 17);
       }},
      {"no tool", kToolNone, [] { Hex().flags = kHexTrees; }, [] { EXPECT_EQ(Flags(), kHexTrees); }},
      {"code 20 is no tool", static_cast<int16_t>(20), [] { Hex().flags = kHexTrees; },
       [] { EXPECT_EQ(Flags(), kHexTrees); }},
  };
  // Reset has to come before the set-up step, or it would wipe the hex that the step has just
  // prepared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    c.before();
    PaintHex(kX, kY, c.tool);
    c.check();
  }
}

// Outside the editor a new trench costs the active side one build point: with 0 nothing is dug,
// with 2 one is dug and 1 is left. Painting the same hex again is free, so the later steps move to
// hex 6, 6, which has no trench yet.
TEST_F(PainterTest, TrenchBudgetOutsideTheEditor) {
  ScenarioEditorActive = 0;
  ActiveSide = 1;
  gMineBuy2[1] = 0;
  PaintHex(kX, kY, kToolTrench);
  EXPECT_EQ(Flags(), 0u) << "no build points, no trench";
  gMineBuy2[1] = 2;
  PaintHex(kX, kY, kToolTrench);
  EXPECT_EQ(Flags(), kHexTrench);
  EXPECT_EQ(gMineBuy2[1], 1);
  PaintHex(kX, kY, kToolTrench);
  EXPECT_EQ(gMineBuy2[1], 1) << "a hex that has a trench costs nothing";
  // The budget must be above zero, not merely other than zero, or a negative count would allow
  // digging without end.
  gMineBuy2[1] = -3;
  PaintHex(6, 6, kToolTrench);
  EXPECT_EQ(uint32_t{gBlock[6][6].flags}, 0u) << "a damaged negative count buys nothing";
  ScenarioEditorActive = 1;
  gMineBuy2[1] = 0;
  PaintHex(6, 6, kToolTrench);
  EXPECT_EQ(uint32_t{gBlock[6][6].flags}, kHexTrench) << "the editor digs for free";
}

TEST_F(PainterTest, MapText) {
  PaintHex(kX, kY, kToolMapText);
  // Slot 0 means no text, so the first slot handed out is 1. This is an ASSERT because the rest of
  // the test relies on that slot.
  ASSERT_EQ(Hex().mapTextSlot, 1);
  EXPECT_STREQ(gMapText[1], "Hill 112");
  // A second text on the same hex reuses its slot; an empty one unlinks it
  // but still overwrites the slot.
  gTyped = "";
  PaintHex(kX, kY, kToolMapText);
  EXPECT_EQ(Hex().mapTextSlot, 0);
  EXPECT_EQ(gMapText[1][0], 0);
  // A slot byte that names no slot counts as none.
  gTyped = "Ford";
  // The stored number is past the last slot, so it must not be used as an index. The search for a
  // free slot finds 1 again, because the empty text above cleared it.
  Hex().mapTextSlot = 140;
  PaintHex(kX, kY, kToolMapText);
  EXPECT_EQ(Hex().mapTextSlot, 1);
  // With all 99 slots taken a hex without text gets none.
  for (int s = 1; s < kMapTextSlots; ++s) gMapText[s][0] = 'x';
  gTyped = "Lost";
  PaintHex(6, 6, kToolMapText);
  EXPECT_EQ(gBlock[6][6].mapTextSlot, 0);
}

TEST_F(PainterTest, FillRanges) {
  // Counts over the whole 12 x 10 map, border included, so a painted border hex would push the
  // full fill above 80.
  auto waterHexes = [] {
    int n = 0;
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 10; ++y) n += gBlock[x][y].flags == kHexWater;
    return n;
  };
  PaintHexRange(kX, kY, kToolWater, 1);
  EXPECT_EQ(waterHexes(), 1);
  EXPECT_EQ(Flags(), kHexWater);
  Reset();
  PaintHexRange(kX, kY, kToolWater, 0);
  EXPECT_EQ(waterHexes(), 0);
  Reset();
  PaintHexRange(kX, kY, kToolWater, -1);
  EXPECT_EQ(waterHexes(), 10 * 8) << "every playable hex, no border hex";
  Reset();
  // Range 2 is the hex and its six neighbours, hence 7. Range 1 is the hex alone, 0 paints nothing
  // and -1 fills the map.
  PaintHexRange(kX, kY, kToolWater, 2);
  EXPECT_EQ(waterHexes(), 7);
}

TEST(SeasonKinds, FirstMatchingSituation) {
  struct Case {
    int season, month, climate, region, arid, savannah, jungle;
    SeasonKindsRec kinds;
  };
  // The order of the tests decides the result. An arid winter in May gets the same kinds as a
  // plain June, but in January mid-winter is matched first and aridity no longer matters. In
  // February the tree kind is 382, and jungle turns it into 53 while savannah leaves it alone.
  const Case cases[] = {
      {0, 6, 0, 20, 0, 0, 0, {434, 53, 12, 12}},   // tropical desert
      {0, 6, 0, 1, 0, 0, 0, {32, 53, 26, 26}},
      {0, 6, 3, 1, 0, 0, 0, {32, 53, 26, 55}},     // a hot climate's crops
      {2, 5, 2, 1, 0, 0, 0, {22, 382, 31, 31}},
      {2, 5, 2, 1, 1, 0, 0, {5, 17, 55, 9}},       // arid winter falls through
      {2, 12, 2, 1, 0, 0, 0, {22, 52, 317, 317}},
      {2, 1, 2, 1, 1, 0, 0, {22, 52, 317, 317}},   // mid-winter, arid or not
      {1, 2, 2, 1, 0, 0, 0, {5, 382, 55, 9}},
      {1, 10, 2, 1, 0, 0, 0, {5, 516, 55, 9}},
      {1, 11, 2, 1, 0, 0, 0, {5, 382, 55, 9}},
      {1, 2, 2, 1, 0, 0, 1, {5, 53, 55, 9}},       // jungle in the cold months
      {1, 2, 2, 1, 0, 1, 0, {5, 382, 55, 9}},      // savannah does not stop the month rows
      {1, 6, 2, 1, 0, 0, 0, {5, 17, 55, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.season << "/" << c.month << " region " << c.region << " arid " << c.arid
                                    << " jungle " << c.jungle);
    // No fixture is used here, so each case clears the tables itself; otherwise an arid or jungle
    // setting would carry over into the next row.
    ResetGameTables();
    gScenario.Season = static_cast<uint8_t>(c.season);
    gScenario.Month = static_cast<uint8_t>(c.month);
    gScenario.Climate = static_cast<uint8_t>(c.climate);
    gScenario.MapRegionCode = static_cast<uint16_t>(c.region);
    GenArid = static_cast<uint8_t>(c.arid);
    GenSavannah = static_cast<uint8_t>(c.savannah);
    GenJungle = static_cast<uint8_t>(c.jungle);
    const SeasonKindsRec k = SeasonKinds();
    EXPECT_EQ(k.rough, c.kinds.rough);
    EXPECT_EQ(k.tree, c.kinds.tree);
    EXPECT_EQ(k.wheat, c.kinds.wheat);
    EXPECT_EQ(k.crop, c.kinds.crop);
  }
  ResetGameTables();
}

// Codes 6 to 85 make the eighty entries. Names are compared with their padding spaces, and a code
// without a name, inside the table or outside it, must give an empty string and not a null
// pointer, which EXPECT_STREQ would reject.
TEST(MapEditToolNames, TableOfEighty) {
  EXPECT_STREQ(MapEditToolName(6), "..........");
  EXPECT_STREQ(MapEditToolName(40), "Level 8 Hill ");
  EXPECT_STREQ(MapEditToolName(47), "Level 15 Hill");
  EXPECT_STREQ(MapEditToolName(61), "Tramlines");
  EXPECT_STREQ(MapEditToolName(69), " Grey Rough Terrain");
  EXPECT_STREQ(MapEditToolName(73), "Crop Stubble");
  EXPECT_STREQ(MapEditToolName(85), "Earth");
  EXPECT_STREQ(MapEditToolName(20), "");
  EXPECT_STREQ(MapEditToolName(86), "");
  EXPECT_STREQ(MapEditToolName(5), "");
}

// Line pieces laid by the tracers already join: relinking the whole map
// changes nothing, a second run neither; a piece spoilt by hand is chosen
// afresh from its neighbours.
TEST_F(PainterTest, RelinkLineTilesKeepsJoinedLinesAndMendsBrokenPieces) {
  gMaxX = 30;
  gMaxY = 30;
  // The map has just grown from the fixture's 12 x 10 to 30 x 30, so it is cleared and given fresh
  // hexes again at the new size before any line is laid.
  ClearMap();
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      gBlock[x][y] = HexRec{};
      gBlock[x][y].height = 20;
    }
  TraceStream(2, 3, 25, 4, -1);
  TraceHedgerow(2, 8, 25, 9, -1);
  TraceTrench(2, 12, 25, 12, -1);
  TraceTramline(2, 16, 25, 17, -1);
  TraceRailway(2, 20, 25, 20, -1);
  TracePavedRoad(2, 24, 25, 26, -1);
  RelinkLineTiles();
  // The snapshot is taken after the first run, so the comparison below sets the second run against
  // the first.
  const std::vector<uint8_t> once = MapBytes();
  RelinkLineTiles();
  EXPECT_TRUE(MapBytes() == once) << "a second run changes nothing";
  // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
  // sides that do not join.
  EXPECT_EQ(line_pieces::UnjoinedSides(), std::vector<std::string>{});
  // The stream runs from row 3 to row 4, so at column 12 it may lie in either; the tile found
  // there tells which. The tramline is looked up the same way in rows 16 and 17. Stream and trench
  // tiles share gRiver.
  const TileCode stream = gRiver[12][3] != kNoTile ? gRiver[12][3] : gRiver[12][4];
  const int16_t sy = gRiver[12][3] != kNoTile ? 3 : 4;
  const TileCode trench = gRiver[12][12], tram = gRoad[12][16] != kNoTile ? gRoad[12][16] : gRoad[12][17];
  const int16_t ty = gRoad[12][16] != kNoTile ? 16 : 17;
  // Only column 12 is spoilt. The pieces on both sides still point at it, and that is enough for
  // relinking to arrive at the same tile as before.
  gRiver[12][sy] = gRiver[12][12] = gRoad[12][ty] = 1;
  RelinkLineTiles();
  EXPECT_EQ(gRiver[12][sy], stream);
  EXPECT_EQ(gRiver[12][12], trench);
  EXPECT_EQ(gRoad[12][ty], tram);
}

}  // namespace
