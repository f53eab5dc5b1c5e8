/*
 * Checks the words TerrainNameText gives for a hex, and the empty text that it and GroundWord give
 * outside the map array. A table row describes one hex by its flags, height, type, marks and date;
 * Place writes it at (kX, kY), and the resulting text is compared whole. Many rows set several
 * features at once, so the expected word also fixes which of them wins. The tables are shared
 * globals, so the rows stay independent only because Place resets them before it writes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/scenario_record.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "shell/terrain_names.h"
#include "core/hex_map.h"

namespace {

// Two different numbers, so a lookup with the indexes swapped reads [34][12], which Place never
// writes, and fails.
constexpr int kX = 12, kY = 34;

// The defaults alone read as "Clear  ", so a row needs to name only what it changes.
struct Hex {
  uint32_t flags = 0;
  int16_t height = 0;
  int16_t type = 1;
  // Decides the word for a stone building: 25 * 250 + 5 = 6255 gives "A.Building", while 25 * 250
  // + 30 = 6280, 29 * 250 + 5 = 7255 and the default -1 give "S. Building".
  int16_t paved = -1;
  uint8_t wire = 0, dragon = 0, minesFound = 0, minesLaid = 0;
  uint8_t season = 1, climate = 1, month = 6;
};

struct Case {
  const char* what;
  Hex hex;
  // Compared character for character, blanks included. "Frozen Stream" has none behind it, so a
  // slope on the same hex runs straight on as "Frozen StreamSlope  ".
  const char* words;
};

// Puts one hex at (kX, kY) and a battle date around it on tables as at
// start (no victory hexes).
void Place(const Hex& h) {
  // Has to come first: it removes what the previous row left behind, and run later it would wipe
  // the hex being placed.
  ResetGameTables();
  HexRec& r = gBlock[kX][kY];
  r.flags = h.flags;
  r.height = h.height;
  gTerId[kX][kY] = h.type;
  gPaved[kX][kY] = h.paved;
  gWire[kX][kY] = h.wire;
  gDragon[kX][kY] = h.dragon;
  // The word "Mines" depends on this table; a hex with only gMine set still reads "Clear  ".
  gMineDetect[kX][kY] = h.minesFound;
  gMine[kX][kY] = h.minesLaid;
  gScenario.Season = h.season;
  gScenario.Climate = h.climate;
  gScenario.Month = h.month;
}

Hex Flags(uint32_t f) {
  Hex h;
  h.flags = f;
  return h;
}
Hex Type(int16_t t, uint32_t f = 0) {
  Hex h;
  h.type = t;
  h.flags = f;
  return h;
}
// Height picks the word: -1 is shallow water or a ford, -2 a plain stream, -3 deep water, and a
// water hex at 0 or 2 gets no ground word.
Hex Water(uint32_t f, int16_t height) {
  Hex h;
  h.flags = f;
  h.height = height;
  return h;
}
// A stream is frozen with season 2, climate 1 and month 1; month 3, climate 3 or season 1 each
// turn it back into "Stream  ".
Hex Dated(uint32_t f, uint8_t season, uint8_t climate, uint8_t month) {
  Hex h;
  h.flags = f;
  h.season = season;
  h.climate = climate;
  h.month = month;
  return h;
}

// Rows often pair a feature with the next one in precedence, such as mud with snowdrifts and then
// snowdrifts with soft sand, so swapping two neighbours in the order breaks a row.
TEST(TerrainNames, GroundWordsInTheirOrder) {
  Hex building = Flags(kHexStoneBuilding);
  building.paved = 25 * 250 + 5;
  Hex regionalWooden = Flags(kHexStoneBuilding);
  regionalWooden.paved = 25 * 250 + 30;
  Hex otherStone = Flags(kHexStoneBuilding);
  otherStone.paved = 29 * 250 + 5;
  // Marks follow the ground word and add up, whereas trees and buildings are written in front of
  // it.
  Hex marks = Flags(kHexTrench | kHexHole | kHexSlope);
  marks.wire = marks.dragon = marks.minesFound = 1;
  Hex hidden = Hex{};
  hidden.minesLaid = 1;
  const Case cases[] = {
      {"plain clear", Hex{}, "Clear  "},
      {"tram over wood", Flags(kHexTramline | kHexWoodenBridge), "W. Rail Bridge "},
      {"rail over stone", Flags(kHexRailway | kHexStoneBridge), "S. Rail Bridge "},
      {"rail over both", Flags(kHexRailway | kHexWoodenBridge | kHexStoneBridge), "W. Rail Bridge "},
      {"tramline", Flags(kHexTramline | kHexRailway), "Tramlines "},
      {"railway", Flags(kHexRailway), "Railway "},
      {"wood bridge", Flags(kHexWoodenBridge | kHexSecondaryRoad), "Wood Bridge  "},
      {"stone bridge", Flags(kHexStoneBridge | kHexPavedRoad), "Stone Bridge  "},
      {"road over a field", Type(230, kHexSecondaryRoad | kHexField), "Secondary Road  "},
      {"paved road", Flags(kHexPavedRoad | kHexPavedClear), "Paved Road  "},
      {"impassable", Flags(kHexImpassable | kHexField), "Impassable "},
      {"paddy", Type(230, kHexField), "Rice Paddies "},
      {"wheat head", Type(55, kHexField), "Wheat Field "},
      {"wheat level", Type(198, kHexField), "Wheat Field "},
      {"light snow", Type(31, kHexField), "Light snow "},
      {"light snow level", Type(213, kHexField), "Light snow "},
      {"tilled", Type(316, kHexField), "Tilled Field "},
      {"snow-covered", Type(317, kHexField), "Snow-covered  "},
      {"stubble", Type(430, kHexField), "Crop Stubble  "},
      {"other field", Type(9, kHexField), "Field  "},
      {"shallow", Water(kHexWater | kHexSwamp, -1), "Shallow Water "},
      {"deep", Water(kHexWater, -3), "Deep Water "},
      {"dry water hex", Water(kHexWater | kHexSwamp, 0), ""},
      {"ford", Water(kHexStream, -1), "Ford "},
      {"stream", Water(kHexStream, -2), "Stream  "},
      {"frozen stream", Dated(kHexStream | kHexSlope, 2, 1, 1), "Frozen StreamSlope  "},
      {"stream in March", Dated(kHexStream, 2, 1, 3), "Stream  "},
      {"stream in the jungle", Dated(kHexStream, 2, 3, 1), "Stream  "},
      {"stream in summer", Dated(kHexStream, 1, 1, 1), "Stream  "},
      {"swamp", Flags(kHexSwamp | kHexMud), "Swamp  "},
      {"mud", Flags(kHexMud | kHexSnowdrifts), "Mud "},
      {"snowdrifts", Flags(kHexSnowdrifts | kHexSoftSand), "Snowdrifts "},
      {"soft sand", Flags(kHexSoftSand | kHexRough), "Soft Sand "},
      {"rough", Flags(kHexRough | kHexHedgerow), "Rough  "},
      {"hedgerow", Flags(kHexHedgerow | kHexVolcanicSand), "Hedgerow "},
      {"volcanic", Flags(kHexVolcanicSand | kHexWinterClear), "Volcanic Sand "},
      {"winter clear", Flags(kHexWinterClear | kHexGrass), "Clear "},
      {"grass bit", Flags(kHexGrass | kHexTallGrass), "Grass "},
      {"tall grass", Dated(kHexTallGrass, 1, 2, 6), "Tall grass "},
      {"jungle grass", Dated(kHexTallGrass, 1, 3, 6), "Jungle grass "},
      {"tall grass beyond the jungle", [] { Hex h = Dated(kHexTallGrass, 1, 4, 6); h.type = 484; return h; }(), "Grass  "},
      {"bare earth", Type(450), "Earth  "},
      {"red earth", Type(549), "Earth  "},
      {"grass kinds", Type(515), "Grass  "},
      {"beach sand", Type(466), "Sand  "},
      {"leaves", Type(533, kHexPavedClear), "Leaves  "},
      {"brick", Type(482, kHexPavedClear), "Brick  "},
      {"cobbles on paved clear", Type(483, kHexPavedClear), "Cobblestones  "},
      {"paved clear", Type(47, kHexPavedClear), "Paved Clear "},
      {"thick ice", Type(431), "Thick Ice  "},
      {"type beyond the table", Type(900), "Clear  "},
      {"trees and both buildings", Flags(kHexTrees | kHexStoneBuilding | kHexWoodenBuilding),
       "Trees  S. Building  W.Building  Clear  "},
      {"regional stone", building, "A.Building Clear  "},
      {"regional wooden", regionalWooden, "S. Building  Clear  "},
      {"other stone", otherStone, "S. Building  Clear  "},
      {"all marks in order", marks, "Clear  Trench Barbed Wire Dragons Teeth Mines Hole  Slope  "},
      {"marks on dry water", [] { Hex h = Water(kHexWater | kHexHole, 2); h.wire = 1; return h; }(),
       "Barbed Wire Hole  "},
      {"mines nobody found", hidden, "Clear  "},
  };
  for (const Case& c : cases) {
    Place(c.hex);
    EXPECT_EQ(TerrainNameText(kX, kY), c.words) << c.what;
  }
}

TEST(TerrainNames, VictoryValueIsTheSumOfTheEntriesOnTheHex) {
  struct Entry {
    int column, row, value;
  };
  struct VCase {
    const char* what;
    // The lists are initialised inside the braces of cases, so the arrays behind them live as long
    // as cases does.
    std::initializer_list<Entry> entries;
    const char* words;
  };
  // An entry of value 0 still prints "Value 0", so a match decides whether the value appears, not
  // the sum. In the summed row 20 + 35 = 55, and the 7 one column further on stays out.
  const VCase cases[] = {
      {"none", {}, "Clear  "},
      {"one of value 0", {{kX, kY, 0}}, "Clear  Value 0"},
      {"two summed", {{kX, kY, 20}, {kX, kY, 35}, {kX + 1, kY, 7}}, "Clear  Value 55"},
      {"same column other row", {{kX, kY + 1, 9}}, "Clear  "},
      {"column beyond the array", {{200, kY, 9}}, "Clear  "},
  };
  for (const VCase& c : cases) {
    // Also empties the victory entries of the previous case, which would otherwise be added to
    // this one.
    Place(Hex{});
    int i = 0;
    for (const Entry& e : c.entries) {
      // Column 200 fits the byte although the map array ends at 160, so such an entry can be
      // stored but must match no hex.
      gScenario.VictoryHexColumn[i] = uint8_t(e.column);
      gScenario.VictoryHexRow[i] = uint8_t(e.row);
      gScenario.VictoryHexValue[i] = uint8_t(e.value);
      ++i;
    }
    EXPECT_EQ(TerrainNameText(kX, kY), c.words) << c.what;
  }
}

TEST(TerrainNames, HexOutsideTheArrayHasNoWords) {
  // Each pair has one coordinate just past an edge and the other at 0, so the four bounds are
  // tested one by one: x runs 0..159 and y 0..199.
  for (auto [x, y] : {std::pair{-1, 0}, {160, 0}, {0, 200}, {0, -1}}) {
    EXPECT_EQ(TerrainNameText(x, y), "") << x << "," << y;
    // EXPECT_STREQ fails on a null pointer, so GroundWord has to return an empty string here.
    EXPECT_STREQ(GroundWord(x, y), "") << x << "," << y;
  }
}

}  // namespace
