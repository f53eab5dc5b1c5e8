/*
 * Checks the per-hex tables and the terrain type table through the global arrays themselves. The
 * layout tests compare raw bytes and addresses. A reset test sets a size with MapSize, usually
 * fills the tables with Scribble, runs one reset and then looks for cells that changed or survived
 * wrongly. MapSize has to come before the test's own values, because it starts with
 * ResetGameTables. The later tests give the accessors out-of-range values and check the terrain
 * rows one by one, then by rules that span the table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/map_objects.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

// --- Record layouts -------------------------------------------------------

TEST(HexMapLayout, HexRecFieldsSitAtTheirOffsetsLittleEndian) {
  // The record is 15 bytes with no padding: three 16-bit fields, the mark at offset 6, the 32-bit
  // flags at offset 7 and four single bytes from offset 11. Padding before flags would shift the
  // rest and fail the comparison.
  HexRec r{};
  r.height = -2;             // FE FF
  r.obstacleHeight = 0x0102; // 02 01
  r.density = 17;            // 11 00
  r.mark = 1;
  r.flags = 0x40000811;      // 11 08 00 40
  r.reserved1 = 0xA1;
  r.reserved2 = 0xA2;
  r.smokeLevel = 101;
  r.mapTextSlot = 99;
  const uint8_t want[15] = {0xFE, 0xFF, 0x02, 0x01, 0x11, 0x00, 0x01, 0x11,
                            0x08, 0x00, 0x40, 0xA1, 0xA2, 101, 99};
  uint8_t got[15];
  std::memcpy(got, &r, sizeof got);
  EXPECT_EQ(0, std::memcmp(want, got, sizeof want));
}

TEST(HexMapLayout, EdgeRecHoldsCountThenSixUnalignedTiles) {
  EdgeRec e{};
  e.count = 2;
  // 250 * 35 + 30 is 8780, stored low byte first at offsets 1 and 2. Tile 5 starts at 1 + 2 * 5 =
  // 11, so its -1 fills the last two of the 13 bytes.
  e.tiles[0] = 250 * 35 + 30;  // 0x224C
  e.tiles[5] = -1;
  uint8_t got[13];
  std::memcpy(got, &e, sizeof got);
  EXPECT_EQ(got[0], 2);
  EXPECT_EQ(got[1], 0x4C);
  EXPECT_EQ(got[2], 0x22);
  EXPECT_EQ(got[11], 0xFF);
  EXPECT_EQ(got[12], 0xFF);
}

// Every per-hex table is column-major with 200 cells a column.
TEST(HexMapLayout, TablesAreStoredColumnByColumn) {
  struct Case {
    const char* table;
    const void* base;
    const void* cell;  // the cell of (x, y) = (7, 13)
    long offset;
  };
  // Cell (7, 13) is number 7 * 200 + 13 = 1413, so its 15-byte gBlock record starts at byte 21195.
  // gMapText is indexed by text slot and character instead, with 64 bytes a slot, hence its own
  // formula.
  const long cell = 7 * 200 + 13;
  const Case cases[] = {
      {"gBlock", gBlock, &gBlock[7][13], cell * 15},
      {"gEdge", gEdge, &gEdge[7][13], cell * 13},
      {"gTerrain", gTerrain, &gTerrain[7][13], cell * 2},
      {"gSmoke", gSmoke, &gSmoke[7][13], cell * 2},
      {"gTerId", gTerId, &gTerId[7][13], cell * 2},
      {"gMine", gMine, &gMine[7][13], cell},
      {"gMineDetect", gMineDetect, &gMineDetect[7][13], cell},
      {"gMapText", gMapText, &gMapText[7][13], 7 * 64 + 13},
  };
  // Subtracting char pointers gives a distance in bytes, which lets one loop serve tables of
  // different element sizes.
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<const char*>(c.cell) - static_cast<const char*>(c.base), c.offset)
        << c.table;
}

// --- Whole-map operations -------------------------------------------------

// Fills every table with values no reset writes, so each test sees what a
// reset changed and what it left.
void Scribble() {
  // Each byte becomes 0x5A, so an untouched flags field reads 0x5A5A5A5A and the reserved bytes
  // read 0x5A. Later tests look for exactly these values.
  std::memset(gBlock, 0x5A, sizeof gBlock);
  for (auto* layer : {gTerrain, gRiver, gRoad, gPaved, gField, gSmoke, gTerId})
    for (int x = 0; x < kMapColumns; ++x)
      for (int y = 0; y < kMapRows; ++y) layer[x][y] = 777;
  // The loop variable is a pointer to a column, so sizeof would not give the table's size. The
  // cell count serves as the byte count because these tables hold one byte a cell.
  for (auto* layer : {gMine, gWire, gDragon, gMineDetect, gCityHex}) std::memset(layer, 1, kMapCells);
  for (auto& column : gEdge)
    for (EdgeRec& e : column) {
      // A count of 4 with tile 1234 marks a record nobody rebuilt; a rebuilt one in these tests
      // ends with count 0.
      e.count = 4;
      e.tiles[0] = 1234;
    }
  std::memset(gMapText, 'q', sizeof gMapText);
  for (int r = 0; r < kLocRows; ++r) gLoc[r].column = gLoc[r].row = 5;
}

// Sets the size as given, without clamping, so a test can pass values such as 5000 or -7. There is
// no destructor: the size stays in the globals after the test.
struct MapSize {
  MapSize(int32_t x, int32_t y) {
    ResetGameTables();
    gMaxX = x;
    gMaxY = y;
  }
};

// A tile code is tile set * 250 + frame, and plain frames start at 31. Type 57 has set 1 and 35
// variants, so codes 281 to 315 pass, whichever variant was painted. A type with 0 variants still
// owns one code, which is why the count is raised to 1.
bool IsPlainTileOf(TileCode code, int type) {
  const int first = TerrainTypeTable[type][kTtTileSet] * 250 + 31;
  const int count = std::max<int>(TerrainTypeTable[type][kTtVariants], 1);
  return code >= first && code < first + count;
}

// The bounds at the end matter because the whole array is scanned, not just the map. On a 40 by 30
// map, cell (0, 100) has x == 0 but lies below the map and is not on the ring.
bool OnRing(int x, int y, int w, int h) {
  return (x == 0 || x == w - 1 || y == 0 || y == h - 1) && x < w && y < h;
}

// The type and base tile must be set in all 160 by 200 cells, while the border picture follows the
// 40 by 30 size.
TEST(HexMapReset, ClearMapResetsEveryCellAndPaintsTheRingOfTheCurrentSize) {
  MapSize size(40, 30);
  Scribble();
  GroundCover = 484;
  ClearMap();
  // Faults are collected and capped at 10, so that one broken reset does not report up to 32000
  // failed cells.
  std::vector<std::string> faults;
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      const HexRec& h = gBlock[x][y];
      const bool ring = OnRing(x, y, 40, 30);
      auto fault = [&](const char* what) {
        if (faults.size() < 10) faults.push_back(std::to_string(x) + "," + std::to_string(y) + " " + what);
      };
      if (gTerId[x][y] != 484) fault("type");
      // Only the picture differs on the ring: the check above expects type 484 there too, while
      // the tile must come from kBorderType.
      if (!IsPlainTileOf(gTerrain[x][y], ring ? kBorderType : 484)) fault("base tile");
      if (gRiver[x][y] != -1 || gRoad[x][y] != -1 || gPaved[x][y] != -1 || gField[x][y] != -1 ||
          gSmoke[x][y] != -1)
        fault("overlay layer");
      if (gMine[x][y] || gWire[x][y] || gDragon[x][y] || gMineDetect[x][y] || gCityHex[x][y])
        fault("byte layer");
      if (h.height || h.obstacleHeight || h.density || h.mark || h.flags || h.smokeLevel ||
          h.mapTextSlot)
        fault("record");
      // The reserved bytes must survive, so clearing the record with one memset over its whole
      // size would fail here.
      if (h.reserved1 != 0x5A || h.reserved2 != 0x5A) fault("reserved bytes");
      // Inside the map the overlays are rebuilt (one kind everywhere: none);
      // beyond it the records stay as they were.
      const bool onMap = x < 40 && y < 30;
      if (gEdge[x][y].count != (onMap ? 0 : 4) || (!onMap && gEdge[x][y].tiles[0] != 1234))
        fault("edge");
    }
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_EQ(gMapText[1][0], 'q');
  EXPECT_EQ(int(gLoc[999].column), 5) << "unit rows stay";
  // The reset starts at row 1000: the rows below it hold units and keep their 5, while those from
  // 1000 to 31999 go to -1.
  EXPECT_EQ(int(gLoc[1000].column), -1);
  EXPECT_EQ(int(gLoc[31999].row), -1);
}

TEST(HexMapReset, ClearMapForBattleClearsTheSameWay) {
  // With the largest size the ring runs along the edge of the arrays, so (159, 199) is both a
  // border hex and the last cell.
  MapSize size(160, 200);
  Scribble();
  GroundCover = 1;
  ClearMapForBattle();
  EXPECT_EQ(gTerId[80][100], 1);
  EXPECT_TRUE(IsPlainTileOf(gTerrain[80][100], 1));
  EXPECT_TRUE(IsPlainTileOf(gTerrain[159][199], kBorderType));
  // The cast makes a copy, because EXPECT_EQ takes its arguments by reference and flags, at offset
  // 7 of a 15-byte record, can be unaligned.
  EXPECT_EQ(uint32_t(gBlock[80][100].flags), 0u);
  EXPECT_EQ(gMine[80][100], 0);
}

TEST(HexMapReset, ATypeWithoutVariantsAlwaysGetsFrame31) {
  MapSize size(20, 20);
  GroundCover = 16;  // no variants, tile set 24
  ClearMap();
  // With no variants the code is exact: 24 * 250 + 31 = 6031. None of the nine cells is on the
  // ring of the 20 by 20 map, and all but (1, 1) lie beyond it, so cells off the map must be
  // painted as well.
  for (int x : {1, 50, 159})
    for (int y : {1, 100, 199}) EXPECT_EQ(gTerrain[x][y], 24 * 250 + 31) << x << "," << y;
}

TEST(HexMapReset, BorderTakesItsInnerNeighboursTypeAndKeepsItsRecords) {
  MapSize size(10, 8);
  Scribble();
  // Each cell gets a type number of its own, so a copied value tells where it came from. The
  // largest, 159 * 200 + 199 = 31999, still fits in int16_t.
  for (int x = 0; x < kMapColumns; ++x)
    for (int y = 0; y < kMapRows; ++y) gTerId[x][y] = int16_t(x * 200 + y);
  ResetMapBorder();
  // (x, y) is a border hex and (fromX, fromY) the hex whose type it must end up with. Corner (9,
  // 7) has to hold 8 * 200 + 6 = 1606, the number of its diagonal neighbour.
  struct Case {
    int x, y, fromX, fromY;
  };
  // Columns are done first, so the corners take the value their row
  // neighbour received from the inner column.
  const Case cases[] = {
      {0, 4, 1, 4}, {9, 4, 8, 4}, {5, 0, 5, 1}, {5, 7, 5, 6},
      {0, 0, 1, 1}, {9, 0, 8, 1}, {0, 7, 1, 6}, {9, 7, 8, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gTerId[c.x][c.y], c.fromX * 200 + c.fromY) << c.x << "," << c.y;
    EXPECT_TRUE(IsPlainTileOf(gTerrain[c.x][c.y], kBorderType));
    EXPECT_EQ(gRoad[c.x][c.y], -1);
    EXPECT_EQ(gPaved[c.x][c.y], -1);
    EXPECT_EQ(gRiver[c.x][c.y], -1);
    EXPECT_EQ(gField[c.x][c.y], -1);
    EXPECT_EQ(gEdge[c.x][c.y].count, 0);
    EXPECT_EQ(gSmoke[c.x][c.y], 777) << "smoke is not the border's";
    EXPECT_EQ(gMine[c.x][c.y], 1);
    EXPECT_EQ(uint32_t(gBlock[c.x][c.y].flags), 0x5A5A5A5Au);
  }
  // Inside the ring and beyond the map the pictures and types stay; the
  // overlays are rebuilt only inside the map.
  for (auto [x, y] : {std::pair{1, 1}, {8, 6}, {10, 4}, {159, 199}, {4, 8}}) {
    EXPECT_EQ(gTerId[x][y], x * 200 + y) << x << "," << y;
    EXPECT_EQ(gTerrain[x][y], 777);
    // The edge records of (1, 1) and (8, 6) are not compared, since those hexes are on the map and
    // have theirs rebuilt.
    if (x >= 10 || y >= 8) {
      EXPECT_EQ(gEdge[x][y].count, 4) << x << "," << y;
    }
  }
}

TEST(HexMapReset, OversizedLoadedMapSizeIsTreatedAsTheLargest) {
  // 5000 columns count as 160 and -7 rows as 3, so the ring is columns 0 and 159 and rows 0 and 2.
  // That makes (100, 2) a border hex and leaves (159, 100) off the map.
  MapSize size(5000, -7);
  Scribble();
  ResetMapBorder();  // must stay inside the arrays (the sanitizers watch)
  EXPECT_TRUE(IsPlainTileOf(gTerrain[159][1], kBorderType));
  EXPECT_EQ(gTerrain[159][100], 777) << "only the rows of the clamped size";
  EXPECT_TRUE(IsPlainTileOf(gTerrain[100][2], kBorderType)) << "rows below 3 become 3";
  ClampMapSize();
  EXPECT_EQ(gMaxX, 160);
  EXPECT_EQ(gMaxY, 3);
}

TEST(HexMapReset, UnknownGroundCoverPaintsSummerClear) {
  MapSize size(20, 20);
  // 9999 has no row in the type table. The fallback to type 1 must reach both the stored type and
  // the picture, or the two would disagree.
  GroundCover = 9999;
  ClearMap();
  EXPECT_EQ(gTerId[5][5], 1);
  EXPECT_TRUE(IsPlainTileOf(gTerrain[5][5], 1));
}

// --- Checked access -------------------------------------------------------

TEST(HexMapChecks, ValuesFromFilesAreClampedOrTakenAsNone) {
  struct Case {
    const char* what;
    int got, want;
  };
  MapSize size(40, 30);
  // The case table below calls the accessors while it is being built, so the size, cells and
  // records must be set before it. The numbers straddle the limits: 549 is the last type and 99
  // the last text slot.
  gTerId[3][4] = 550;
  gTerId[3][5] = -3;
  gTerId[3][6] = 549;
  gBlock[3][4].mapTextSlot = 100;
  gBlock[3][5].mapTextSlot = 255;
  gBlock[3][6].mapTextSlot = 99;
  EdgeRec seven{}, wild{}, three{};
  seven.count = 7;
  wild.count = 255;
  three.count = 3;
  // Bad types read row 0, whose tile set is 23. Variants are clamped to the type's count: type 57
  // has 35, so 500 gives the last code, 250 + 31 + 34 = 315. HexAt checks the array and OnMap the
  // current size, so (159, 199) is a valid hex even on a 40 by 30 map; the playable area also
  // leaves out the ring.
  const Case cases[] = {
      {"columns 161", ClampMapColumns(161), 160},
      {"columns 160", ClampMapColumns(160), 160},
      {"columns 40", ClampMapColumns(40), 40},
      {"columns 0", ClampMapColumns(0), 3},
      {"rows 201", ClampMapRows(201), 200},
      {"rows 200", ClampMapRows(200), 200},
      {"rows -1", ClampMapRows(-1), 3},
      {"type 550 at hex", TerrainTypeAt(3, 4), 0},
      {"type -3 at hex", TerrainTypeAt(3, 5), 0},
      {"type 549 at hex", TerrainTypeAt(3, 6), 549},
      {"type of hex off the array", TerrainTypeAt(160, 0), 0},
      {"row of type 550", TerrainValue(550, kTtTileSet), 23},
      {"row of type -1", TerrainValue(-1, kTtVariants), 0},
      {"edge count 7", EdgeCount(seven), 6},
      {"edge count 255", EdgeCount(wild), 6},
      {"edge count 3", EdgeCount(three), 3},
      {"text slot 100", MapTextSlotAt(3, 4), 0},
      {"text slot 255", MapTextSlotAt(3, 5), 0},
      {"text slot 99", MapTextSlotAt(3, 6), 99},
      {"text slot off the array", MapTextSlotAt(-1, 0), 0},
      {"text of slot 0", int(MapText(0).size()), 0},
      {"text of slot 100", int(MapText(100).size()), 0},
      {"text of slot -1", int(MapText(-1).size()), 0},
      {"hex -1,0", HexAt(-1, 0) != nullptr, 0},
      {"hex 160,0", HexAt(160, 0) != nullptr, 0},
      {"hex 0,200", HexAt(0, 200) != nullptr, 0},
      {"hex 159,199", HexAt(159, 199) == &gBlock[159][199], 1},
      {"variant beyond the count", VariantTile(57, 500), 1 * 250 + 31 + 34},
      {"negative variant", VariantTile(57, -4), 1 * 250 + 31},
      {"variant of a type without any", VariantTile(16, 3), 24 * 250 + 31},
      {"on map 39,29", OnMap(39, 29), 1},
      {"on map 40,0", OnMap(40, 0), 0},
      {"playable 38,28", InPlayArea(38, 28), 1},
      {"playable 39,5", InPlayArea(39, 5), 0},
      {"playable 5,0", InPlayArea(5, 0), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(HexMapChecks, MapTextNeedsNoTerminator) {
  std::memset(gMapText[7], 'z', 64);
  // The next slot holds other letters, so a read past the 64 bytes of slot 7 would bring in a 'y'
  // and fail.
  std::memset(gMapText[8], 'y', 64);
  EXPECT_EQ(MapText(7), std::string(64, 'z'));
  // The copy ends with a zero after 8 characters and the rest of the slot is still 'z', so the
  // text must stop at that zero.
  std::strcpy(gMapText[7], "Hill 112");
  EXPECT_EQ(MapText(7), "Hill 112");
}

TEST(HexMapChecks, HeightLevels) {
  // The level is the height divided by 10, held within 0 to 15: 94 gives 9, and 160 would give 16
  // but stays at 15. Negative heights give 0.
  const std::pair<int, int> cases[] = {{-3, 0}, {-30, 0}, {0, 0}, {9, 0}, {10, 1},
                                       {94, 9}, {159, 15}, {160, 15}, {32767, 15}};
  for (auto [height, level] : cases) EXPECT_EQ(HeightLevel(height), level) << height;
}

// --- The terrain type table -----------------------------------------------

TEST(TerrainTypes, RowsCarryTheValuesOfTheirKinds) {
  // A head of -1 means that the row names none. A row can lack one and still be the head of
  // others: type 9 has -1, yet 169 and 183 name 9.
  struct Case {
    int type, rank, variants, head, level, set;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 23},       {1, 22, 35, 1, 0, 0},       {4, 22, 35, 1, 3, 1},
      {57, 22, 35, 1, 4, 1},     {68, 22, 35, 1, 15, 1},     {5, 62, 15, 5, 0, 2},
      {80, 62, 15, 5, 15, 3},    {9, 95, 5, -1, 0, 4},       {169, 95, 5, 9, 1, 39},
      {183, 95, 5, 9, 15, 39},   {10, 79, 5, 10, 0, 5},      {11, -1, 0, 11, 0, 6},
      {12, 44, 20, 12, 0, 7},    {92, 44, 20, 12, 15, 8},    {16, -1, 0, -1, 0, 24},
      {17, -1, 18, -1, 0, 9},    {18, 53, 20, 18, 0, 10},    {104, 53, 20, 18, 15, 11},
      {30, 73, 5, 30, 0, 16},    {31, 85, 5, -1, 0, 17},     {213, 85, 5, 31, 15, 41},
      {36, 17, 35, 36, 0, 20},   {129, 17, 35, 36, 4, 21},   {141, 65, 15, 32, 4, 19},
      {40, 120, 5, 40, 0, 22},   {43, 120, 5, 40, 3, 22},    {44, 0, 0, -1, 0, 25},
      {45, -1, 9, -1, 45, 26},   {46, -1, 23, -1, 46, 27},   {47, 50, 5, 47, 0, 28},
      {50, 50, 5, 47, 3, 28},    {51, -1, 100, -1, 0, 29},   {54, -1, 30, -1, 0, 32},
      {55, 98, 5, -1, 0, 33},    {198, 98, 5, 55, 15, 40},   {56, 110, 5, 26, 0, 34},
      {153, 56, 15, 153, 0, 35}, {168, 56, 15, 153, 15, 36}, {230, 88, 5, -1, 0, 42},
      {231, 88, 5, 230, 1, 43},  {283, -1, 0, -1, 0, 54},    {284, -1, 0, -1, 0, 53},
      {301, 92, 5, -1, 0, 58},   {317, 101, 5, -1, 0, 60},   {333, 76, 5, -1, 0, 62},
      {415, 103, 40, -1, 0, 74}, {416, 103, 30, 415, 1, 75}, {431, 119, 10, 431, 0, 76},
      {432, -1, 0, -1, 0, 77},   {433, 109, 5, 431, 0, 78},  {482, 48, 5, -1, 0, 85},
      {483, 49, 5, -1, 0, 86},   {516, -1, 36, -1, 0, 91},   {534, 10, 35, 534, 0, 95},
      {549, 10, 35, 534, 15, 96},
  };
  for (const Case& c : cases) {
    const TerrainRow& r = TerrainTypeTable[c.type];
    EXPECT_EQ(r[kTtRank], c.rank) << c.type;
    EXPECT_EQ(r[kTtVariants], c.variants) << c.type;
    EXPECT_EQ(r[kTtHead], c.head) << c.type;
    EXPECT_EQ(r[kTtLevel], c.level) << c.type;
    EXPECT_EQ(r[kTtTileSet], c.set) << c.type;
  }
}

TEST(TerrainTypes, TableWideRules) {
  for (int t = 0; t < kTerrainTypes; ++t) {
    const TerrainRow& r = TerrainTypeTable[t];
    EXPECT_EQ(r[kTtZero], 0) << t;
    EXPECT_GE(r[kTtSerial], 0) << t;
    EXPECT_LE(r[kTtSerial], 5508) << t;
    EXPECT_GE(r[kTtVariants], 0) << t;
    EXPECT_LE(r[kTtVariants], 100) << t;
    // Every tile set named is one the starter folder ships (0..96), the
    // railway set is never a terrain, and the variants fit in a tile set.
    EXPECT_GE(r[kTtTileSet], 0) << t;
    EXPECT_LE(r[kTtTileSet], 96) << t;
    EXPECT_NE(r[kTtTileSet], 57) << t;
    EXPECT_LT(kFirstVariantFrame + r[kTtVariants], kFramesPerTileSet) << t;
    // Types 45 and 46 carry their own number in the level column, so the range 0 to 15 does not
    // hold for them.
    if (t != 45 && t != 46) {
      EXPECT_GE(r[kTtLevel], 0) << t;
      EXPECT_LE(r[kTtLevel], 15) << t;
    }
    // A head names a level-0 row of the same rank, itself its own head or
    // standing apart.
    const int head = r[kTtHead];
    // Types 56 and 433 name a head without sharing its rank: 433 has rank 109, while its head 431
    // has 119.
    if (head >= 0 && t != 56 && t != 433) {
      // This must stop the test on failure, because the lines below use head as an index into the
      // table.
      ASSERT_TRUE(ValidTerrainType(head)) << t;
      EXPECT_EQ(TerrainTypeTable[head][kTtLevel], 0) << t;
      EXPECT_EQ(TerrainTypeTable[head][kTtRank], r[kTtRank]) << t;
      const int headOfHead = TerrainTypeTable[head][kTtHead];
      EXPECT_TRUE(headOfHead == head || headOfHead == -1) << t;
    }
  }
}

// Each sixteen-level kind has exactly one row for every level 0..15.
TEST(TerrainTypes, EveryKindCoversAllSixteenLevels) {
  for (int head : {1, 5, 9, 12, 18, 22, 26, 31, 32, 36, 55, 153, 214, 230, 246, 264, 285, 301,
                   317, 334, 350, 366, 383, 399, 415, 434, 450, 466, 484, 500, 518, 534}) {
    int seen[16] = {};
    for (int t = 0; t < kTerrainTypes; ++t) {
      const TerrainRow& r = TerrainTypeTable[t];
      // The first condition counts a head whose own head column is -1, such as 9. The level is
      // used as an index unchecked, which works because 45 and 46, the two rows with larger
      // levels, belong to none of the listed kinds.
      if (t == head || (r[kTtHead] == head && t != 56 && t != 433)) ++seen[r[kTtLevel]];
    }
    for (int level = 0; level < 16; ++level) EXPECT_EQ(seen[level], 1) << head << " level " << level;
  }
}

}  // namespace
