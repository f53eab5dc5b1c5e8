/*
 * Checks how the rows of gLoc, the table of places on the map, follow the units they belong to:
 * stack numbers, id tags, pictures, target markers and entrenchments. A typical test fills gUnit
 * and gLoc through PlaceUnit, calls a routine and reads the shared tables back. Those tables are
 * global, so SetUp wipes them before a fixture test, and several tests that loop over cases call
 * it again for each case. One long test mixes moves, removals, saves and loads and compares the
 * stack counts with a plain scan of the units.
 */
#include "core/map_objects.h"
#include "forces/unit_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "core/scenario_record.h"
#include "forces/nation_tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "screens/tables.h"
#include "core/icon_pictures.h"
#include "shell/map_view.h"
#include "core/pool.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

struct MapObjectFixture : ::testing::Test {
  void SetUp() override {
    ResetGameTables();
    std::memset(gLoc, 255, sizeof gLoc);  // every place off the map, every field -1
  }

  // A unit of a side in play, standing on (c, r) through SetObjectHex.
  static void PlaceUnit(int u, int c, int r, int side = 0, int status = 0) {
    UnitRec& unit = gUnit[u];
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(side);
    unit.status = static_cast<uint8_t>(status);
    // -1 means carried by nobody. RefreshIdTags shows no tag for a carried unit, so a zeroed field
    // would read as a ride on unit 0.
    unit.carrier = -1;
    unit.unitClass = 1;
    // Owner and hidden flag are set before the unit is placed, because SetObjectHex copies both to
    // the unit's id tag.
    gLoc[u].ownerSide = static_cast<int16_t>(side);
    gLoc[u].hidden = 0;
    // The row count must cover the unit before SetObjectHex numbers the hex, since rows at or past
    // the count are not counted. It only grows here: placing unit 999 makes it 1000, and placing
    // unit 0 afterwards leaves it there.
    gUnitRowCount = static_cast<int16_t>(std::max<int>(gUnitRowCount, u + 1));
    SetObjectHex(u, c, r);
  }
};

// --- Stacks ------------------------------------------------------------------

struct Move {
  // A column and row of -1 take the row off the map.
  int row, c, r;
};
struct StackExpect {
  // The index is the unit's place in its stack from 0, the count the number of units on the hex,
  // so the last of three has index 2 and count 3.
  int row, c, r, index, count;
};
struct StackCase {
  const char* name;
  std::vector<Move> placed;  // units put on the map, in this order
  std::vector<Move> moves;   // then these SetObjectHex calls
  std::vector<StackExpect> expect;
};

using MapObjectStacks = MapObjectFixture;

// Plays the placements and then the moves of each case, and checks the numbers left on the hex a
// unit came from as well as on the one it joined. When unit 1 leaves units 0 and 2 on 5, 5, unit 0
// keeps index 0, unit 2 drops from index 2 to 1, both get count 2, and unit 1 starts on 6, 5 as 0
// of 1.
TEST_F(MapObjectStacks, SequencesNumberBothHexes) {
  const StackCase cases[] = {
      {"three arriving out of order are numbered in row order",
       {{2, 5, 5}, {0, 5, 5}, {1, 5, 5}}, {},
       {{0, 5, 5, 0, 3}, {1, 5, 5, 1, 3}, {2, 5, 5, 2, 3}}},
      {"the second of three leaves: the rest close up, the new hex starts fresh",
       {{0, 5, 5}, {1, 5, 5}, {2, 5, 5}}, {{1, 6, 5}},
       {{0, 5, 5, 0, 2}, {2, 5, 5, 1, 2}, {1, 6, 5, 0, 1}}},
      {"joining an occupied hex counts on both",
       {{0, 7, 7}, {3, 8, 8}, {5, 8, 8}}, {{3, 7, 7}},
       {{0, 7, 7, 0, 2}, {3, 7, 7, 1, 2}, {5, 8, 8, 0, 1}}},
      {"a unit leaving the map keeps its old stack fields",
       {{0, 5, 5}, {1, 5, 5}}, {{1, -1, -1}},
       {{0, 5, 5, 0, 1}, {1, -1, -1, 1, 2}}},
      {"a unit moving onto the border ring is not renumbered there",
       {{0, 5, 5}, {1, 5, 5}}, {{0, 0, 5}},
       {{0, 0, 5, 0, 2}, {1, 5, 5, 0, 1}}},
      {"a wreck row on the hex counts for nothing",
       {{0, 9, 9}, {1, 9, 9}}, {{1000, 9, 9}, {6300, 9, 9}},
       {{0, 9, 9, 0, 2}, {1, 9, 9, 1, 2}}},
      {"moving within the same hex keeps the numbers",
       {{4, 3, 3}, {6, 3, 3}}, {{6, 3, 3}},
       {{4, 3, 3, 0, 2}, {6, 3, 3, 1, 2}}},
      {"the last unit of a hex leaves, the hex it joins renumbers",
       {{0, 2, 2}, {1, 4, 4}, {2, 4, 4}}, {{0, 4, 4}},
       {{0, 4, 4, 0, 3}, {1, 4, 4, 1, 3}, {2, 4, 4, 2, 3}}},
  };
  for (const StackCase& t : cases) {
    SCOPED_TRACE(t.name);
    // Units of the case before would still stand on the hexes and be counted, so the tables are
    // wiped for each case.
    SetUp();
    for (const Move& m : t.placed) PlaceUnit(m.row, m.c, m.r);
    for (const Move& m : t.moves) SetObjectHex(m.row, m.c, m.r);
    for (const StackExpect& e : t.expect) {
      SCOPED_TRACE("row " + std::to_string(e.row));
      const LocRec& place = gLoc[e.row];
      // The unary plus turns a narrow field into an int, so that a failure prints a number and not
      // a character. The same is done throughout these tests.
      EXPECT_EQ(+place.column, e.c);
      EXPECT_EQ(+place.row, e.r);
      EXPECT_EQ(+place.stackIndex, e.index);
      EXPECT_EQ(+place.stackCount, e.count);
      // The tag follows a unit in the fight wherever it goes.
      const LocRec& tag = gLoc[IdTagRow(e.row)];
      EXPECT_EQ(+tag.column, e.c);
      EXPECT_EQ(+tag.row, e.r);
    }
  }
}

// Unit 1 leaves play by its flag alone and keeps its place in gLoc. The recount has to pass over
// it and close the gap, which moves unit 2 from index 2 to index 1.
TEST_F(MapObjectStacks, RecountSkipsUnitsOutOfPlayAndOffTheMap) {
  PlaceUnit(0, 10, 10);
  PlaceUnit(1, 10, 10);
  PlaceUnit(2, 10, 10);
  gUnit[1].inPlay = 0;
  EXPECT_EQ(+RecountHexStack(10, 10), 2);
  EXPECT_EQ(+gLoc[0].stackIndex, 0);
  EXPECT_EQ(+gLoc[2].stackIndex, 1);
  EXPECT_EQ(+gLoc[2].stackCount, 2);

  struct OffCase {
    int c, r;
  };
  // The map is 160 by 200 and its outermost ring does not count, so columns 1 to 158 and rows 1 to
  // 198 hold stacks. Column 159 and row 199 are refused just like 0 and -1.
  const OffCase off[] = {{-1, -1}, {0, 10}, {10, 0}, {159, 10}, {10, 199}, {-5, 10}};
  for (const OffCase& o : off) {
    SCOPED_TRACE(std::to_string(o.c) + "," + std::to_string(o.r));
    // The place is written straight into the row, so unit 0 really has these coordinates. The
    // count of 0 then comes from the hex being refused and not from its being empty.
    gLoc[0].column = static_cast<int16_t>(o.c);
    gLoc[0].row = static_cast<int16_t>(o.r);
    // No recount of a lone unit would give 7, so finding it afterwards shows that the row was not
    // written.
    gLoc[0].stackIndex = 7;
    EXPECT_EQ(+RecountHexStack(o.c, o.r), 0);
    EXPECT_EQ(+gLoc[0].stackIndex, 7);
  }
}

// The id tag follows a unit with status 0 to 3 and stays behind from status 4 on. Where it
// follows, only column, row, hidden and ownerSide are copied.
TEST_F(MapObjectStacks, TagMirrorsOnlyUnitsStillInTheFight) {
  struct Case {
    int status;
    bool follows;
  };
  const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, true},
                        {4, false}, {5, false}, {6, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE("status " + std::to_string(t.status));
    SetUp();
    PlaceUnit(7, 20, 20, 1, t.status);
    LocRec& tag = gLoc[IdTagRow(7)];
    // PlaceUnit may already have moved the tag. Zeroing it here makes the zeros below mean that
    // the second SetObjectHex left it alone.
    tag = {};
    tag.picture1 = 9743;
    tag.direction1 = 5;
    tag.stackIndex = 3;
    // Changed after the unit was placed, so the tag can only get this value from the move below.
    gLoc[7].hidden = 1;
    gLoc[7].ownerSide = 1;
    SetObjectHex(7, 21, 22);
    if (t.follows) {
      EXPECT_EQ(+tag.column, 21);
      EXPECT_EQ(+tag.row, 22);
      EXPECT_EQ(+tag.hidden, 1);
      EXPECT_EQ(+tag.ownerSide, 1);
    } else {
      EXPECT_EQ(+tag.column, 0);
      EXPECT_EQ(+tag.row, 0);
      EXPECT_EQ(+tag.hidden, 0);
      EXPECT_EQ(+tag.ownerSide, 0);
    }
    // Its other fields are the tag's own.
    EXPECT_EQ(+tag.picture1, 9743);
    EXPECT_EQ(+tag.direction1, 5);
    EXPECT_EQ(+tag.stackIndex, 3);
  }
}

// Taking unit 0 off must also renumber the hex it leaves: unit 1 goes from index 1 of 2 to index 0
// of 1. The id tag leaves the map with its unit.
TEST_F(MapObjectStacks, ClearObjectHexTakesTheRowOff) {
  PlaceUnit(0, 12, 12);
  PlaceUnit(1, 12, 12);
  ClearObjectHex(0);
  EXPECT_EQ(+gLoc[0].column, -1);
  EXPECT_EQ(+gLoc[0].row, -1);
  EXPECT_EQ(+gLoc[1].stackIndex, 0);
  EXPECT_EQ(+gLoc[1].stackCount, 1);
  EXPECT_EQ(+gLoc[IdTagRow(0)].column, -1);
}

// The stacks a full scan of every unit row gives: what RecountHexStack did
// before it walked only the units filed under the hex.
struct FullCount {
  int count = 0;
  std::vector<int> rows;  // in row order
};
FullCount CountByScanning(int c, int r) {
  FullCount full;
  // The smaller of the two limits keeps the scan inside the unit rows. The scan knows nothing of
  // the border ring and would count units standing on column 0, so the caller handles that ring
  // itself.
  for (int u = 0; u < std::min<int>(gUnitRowCount, kUnitRows); ++u)
    if (gUnit[u].inPlay && gLoc[u].column == c && gLoc[u].row == r) full.rows.push_back(u);
  full.count = static_cast<int>(full.rows.size());
  return full;
}

// Moves, removals, units leaving and rejoining the fight, a shrinking and
// growing row count, places replaced by a load and rows of other ranges on
// the same hexes: after each step every hex of the area counts what a full
// scan finds.
TEST_F(MapObjectStacks, CountsKeptMatchAFullRecountThroughMovesLoadsAndRemovals) {
  TempGameFolder folder;
  std::filesystem::create_directories(folder.path() / "saved games");
  ASSERT_TRUE(PoolInit(40000000));
  constexpr int kUnits = 60, kArea = 8;  // a small area, so that stacks form
  // The fixed seed repeats the same draws on every run, so a failing step can be reached again. A
  // plain remainder is used because the results of the standard distributions differ between
  // libraries.
  std::mt19937 rng(17);
  // Gives 0 to n - 1, and n must be above 0.
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  for (int u = 0; u < kUnits; ++u) PlaceUnit(u, 1 + pick(kArea), 1 + pick(kArea), u % 2);
  bool saved = false;
  for (int step = 0; step < 2000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Out of 100 draws about 60 move a unit, 10 move a row that is no unit, 5 remove a unit, 7
    // bring one back, 3 change the row count, 2 save, 3 load and 10 refresh the tags.
    const int what = pick(100), u = pick(kUnits);
    if (what < 60) {
      // Mostly onto the area, sometimes off the map or onto its border.
      const int c = what < 55 ? 1 + pick(kArea) : what < 58 ? -1 : 0;
      SetObjectHex(u, c, c < 0 ? -1 : 1 + pick(kArea));
    } else if (what < 70) {
      // These rows share the hexes of the units but must not show up in any stack count.
      SetObjectHex(pick(2) ? WreckRow(u) : kLocOtherFirst + u, 1 + pick(kArea), 1 + pick(kArea));
    } else if (what < 75) {
      RemoveUnit(u);
    } else if (what < 82) {
      gUnit[u].inPlay = 1;  // back in the fight where it stood, until its hex is counted
    } else if (what < 85) {
      // Gives 30 to 60. Units at or past the count drop out of their stacks and come back when it
      // grows again, without any call that moves them.
      gUnitRowCount = static_cast<int16_t>(kUnits / 2 + pick(kUnits / 2 + 1));
    } else if (what < 87) {
      saved = WriteSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList);
      ASSERT_TRUE(saved);
    } else if (what < 90 && saved) {
      // Loading needs a save from an earlier step. Until there is one, these draws fall through to
      // RefreshIdTags.
      ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList));
    } else {
      RefreshIdTags();
    }
    // Units are put on columns and rows 1 to 8, so 0 to 9 also covers the border beside the area
    // and the empty hexes beyond it.
    for (int c = 0; c <= kArea + 1; ++c)
      for (int r = 0; r <= kArea + 1; ++r) {
        const bool border = c == 0 || r == 0;
        const FullCount full = CountByScanning(c, r);
        // This call also writes the stack numbers read below. It has to come first, because the
        // steps that only flip inPlay or change the row count leave the old numbers standing.
        ASSERT_EQ(RecountHexStack(c, r), border ? 0 : full.count) << c << "," << r;
        // Units on the border ring are not renumbered, so their stack fields hold whatever they
        // had before.
        if (border) continue;
        for (int k = 0; k < full.count; ++k) {
          ASSERT_EQ(+gLoc[full.rows[k]].stackIndex, k) << c << "," << r;
          ASSERT_EQ(+gLoc[full.rows[k]].stackCount, full.count) << c << "," << r;
        }
      }
  }
  FreePackBuffer();
  PoolRelease();
}

// --- Mends: rows and icons outside their tables --------------------------------

using MapObjectMends = MapObjectFixture;

// The whole table is compared byte for byte, so a stray write to a neighbouring row or to an id
// tag would show too.
TEST_F(MapObjectMends, RowsOutsideTheTableChangeNothing) {
  PlaceUnit(0, 5, 5);
  PlaceUnit(1, 5, 5);
  std::vector<unsigned char> before(reinterpret_cast<unsigned char*>(gLoc),
                                    reinterpret_cast<unsigned char*>(gLoc) + sizeof gLoc);
  // Row 32000 is the first past the table. For -4221, adding the first id tag row, 4221, would
  // land on row 0, so a check made only after that sum would miss it.
  for (int row : {-1, -2, -4221, -32768, 32000, 40000}) {
    SCOPED_TRACE(row);
    SetObjectHex(row, 5, 5);
    ClearObjectHex(row);
    EXPECT_EQ(+std::memcmp(before.data(), gLoc, sizeof gLoc), 0);
  }
}

TEST_F(MapObjectMends, DamagedRowCountStaysInsideTheUnits) {
  PlaceUnit(0, 5, 5);
  PlaceUnit(999, 5, 5);
  for (int16_t count : {int16_t{30000}, int16_t{1001}, int16_t{-3}}) {
    SCOPED_TRACE(count);
    gUnitRowCount = count;
    // There are 1000 unit rows, numbered 0 to 999. A count above that is cut to them and finds
    // both units, and a negative one finds none.
    const int expected = count < 0 ? 0 : 2;
    EXPECT_EQ(+RecountHexStack(5, 5), expected);
    // No value is checked for these calls. They have to get through their walks over the units
    // with the damaged count still in place.
    SetUnitIcon(0, 999);
    RefreshIdTags();
    ShowSupportTargetMarkers();
    EntrenchSide(0);
  }
}

TEST_F(MapObjectMends, SetUnitIconIgnoresBadSidesAndRows) {
  PlaceUnit(0, 5, 5);
  PlaceUnit(1, 5, 6);
  // Icon 4 has pictures of its own, so a call that got past the checks would change the table and
  // fail the comparison.
  gUnit[0].icon = 4;
  gUnit[1].icon = 4;
  struct Case {
    int side, unit;
  };
  // Only units 0 and 1 are placed, so the row count is 2. Units 2 and 999 lie inside the table but
  // past the count, and are refused like 1000, which is past the table.
  const Case cases[] = {{2, 0}, {-1, 0}, {0, -1}, {0, -1000}, {0, 2}, {1, 999}, {0, 1000}};
  std::vector<unsigned char> before(reinterpret_cast<unsigned char*>(gLoc),
                                    reinterpret_cast<unsigned char*>(gLoc) + sizeof gLoc);
  for (const Case& t : cases) {
    SCOPED_TRACE(std::to_string(t.side) + " " + std::to_string(t.unit));
    SetUnitIcon(t.side, t.unit);
    EXPECT_EQ(+std::memcmp(before.data(), gLoc, sizeof gLoc), 0);
  }
}

// Season, climate and the unit's three icons decide which pictures land in its row. Icon 4 gives 8
// and 6976, icon 10 gives 19 and icon 23 gives 700, so the result tells which icon was chosen. A
// winter or desert icon of 0 falls back to the plain icon, while one past the table gives no
// picture at all.
TEST_F(MapObjectMends, SetUnitIconPicksBySeasonAndBoundsTheIcon) {
  struct Case {
    const char* name;
    int season, climate, icon, winter, desert;
    int16_t hull, turret;
  };
  const Case cases[] = {
      {"summer: the icon", 1, 1, 4, 10, 23, 8, 6976},
      {"summer of climate 0: the desert icon", 1, 0, 4, 10, 23, 700, -1},
      {"desert season: the desert icon", 0, 2, 4, 10, 23, 700, -1},
      {"winter: the winter icon", 2, 1, 4, 10, 23, 19, -1},
      {"jungle winter: the icon", 2, 3, 4, 10, 23, 8, 6976},
      {"winter without a winter icon: the icon", 2, 0, 0, 0, 23, 0, 1},
      {"desert without a desert icon: the icon", 0, 0, 10, 4, 0, 19, -1},
      {"blank entries at the top of the table", 1, 1, 8300, 0, 0, 0, 0},
      {"last icon of the table", 1, 1, 8383, 0, 0, 0, 0},
      {"negative icon: no picture", 1, 1, -5, 0, 0, -1, -1},
      {"icon past the table: no picture", 1, 1, 8384, 0, 0, -1, -1},
      {"winter icon past the table: no picture", 2, 0, 4, 65535, 0, -1, -1},
      {"desert icon past the table: no picture", 0, 0, 4, 0, 9000, -1, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    SetUp();
    PlaceUnit(3, 5, 5);
    gScenario.Season = static_cast<uint8_t>(t.season);
    gScenario.Climate = static_cast<uint8_t>(t.climate);
    gUnit[3].icon = static_cast<int16_t>(t.icon);
    gUnit[3].winterIcon = static_cast<uint16_t>(t.winter);
    gUnit[3].desertIcon = static_cast<uint16_t>(t.desert);
    SetUnitIcon(1, 3);
    // PlaceUnit put the unit on side 0, so the 1 comes from the side passed to SetUnitIcon.
    EXPECT_EQ(+gLoc[3].ownerSide, 1);
    EXPECT_EQ(+gLoc[3].picture1, t.hull);
    EXPECT_EQ(+gLoc[3].picture2, t.turret);
  }
}

TEST_F(MapObjectMends, IconPicturesNeverReadBelowNone) {
  // Runs two past each end of the table, so the answers for icons outside it are held to the same
  // lower bound of -1.
  for (int icon = -2; icon <= kIconCount + 1; ++icon) {
    const IconPicturesRec p = IconPictures(icon);
    ASSERT_GE(+p.hull, -1) << icon;
    ASSERT_GE(+p.turret, -1) << icon;
  }
}

// --- Row ranges --------------------------------------------------------------------

TEST(MapObjectRows, RangesAndTheirUnits) {
  struct Case {
    int row;
    LocRange range;
    int unit;
  };
  // Holds the first and last row of each range, where a bound off by one would show. In the ranges
  // with one row per unit, the unit is the row less the range's first: 3220 - 2221 = 999. The
  // other ranges answer -1.
  const Case cases[] = {
      {-1, LocRange::None, -1},           {0, LocRange::Unit, 0},
      {999, LocRange::Unit, 999},         {1000, LocRange::Wreck, 0},
      {1999, LocRange::Wreck, 999},       {2000, LocRange::VictoryFlag, -1},
      {2020, LocRange::VictoryFlag, -1},  {2021, LocRange::FieldWork, -1},
      {2220, LocRange::FieldWork, -1},    {2221, LocRange::Entrenchment, 0},
      {3220, LocRange::Entrenchment, 999}, {3221, LocRange::TargetMarker, 0},
      {4220, LocRange::TargetMarker, 999}, {4221, LocRange::IdTag, 0},
      {5220, LocRange::IdTag, 999},       {5221, LocRange::Fire, -1},
      {6220, LocRange::Fire, -1},         {6221, LocRange::Other, -1},
      {31999, LocRange::Other, -1},       {32000, LocRange::None, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.row);
    EXPECT_EQ(LocRowRange(t.row), t.range);
    EXPECT_EQ(+LocRowUnit(t.row), t.unit);
  }
}

TEST(MapObjectRows, PerUnitRows) {
  struct Case {
    int unit, wreck, entrench, target, tag;
  };
  // Each answer is the first row of its range plus the unit. A unit outside 0 to 999 gives -1,
  // which must not be used as an index into gLoc.
  const Case cases[] = {
      {0, 1000, 2221, 3221, 4221},
      {999, 1999, 3220, 4220, 5220},
      {-1, -1, -1, -1, -1},
      {1000, -1, -1, -1, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.unit);
    EXPECT_EQ(+WreckRow(t.unit), t.wreck);
    EXPECT_EQ(+EntrenchRow(t.unit), t.entrench);
    EXPECT_EQ(+TargetMarkerRow(t.unit), t.target);
    EXPECT_EQ(+IdTagRow(t.unit), t.tag);
  }
}

// --- Markers -------------------------------------------------------------------------

using MapObjectMarkers = MapObjectFixture;

// The order and the unit class together choose the marker's picture. Class 50 shows 1817 for order
// 1001 but 1803 for order 1002, so smoke goes before the class.
TEST_F(MapObjectMarkers, SupportTargetsOfTheActiveSide) {
  struct Case {
    const char* name;
    int side, unitClass, order;
    int16_t picture;  // 0: no marker
  };
  const Case cases[] = {
      {"fire mission", 0, 5, 1001, 1800},
      {"bombard", 0, 10, 1006, 1800},
      {"smoke mission", 0, 5, 1002, 1803},
      {"glider drop", 0, 47, 1001, 1816},
      {"transport aircraft", 0, 61, 1006, 1816},
      {"light aircraft", 0, 50, 1001, 1817},
      {"light aircraft laying smoke", 0, 50, 1002, 1803},
      {"other side", 1, 5, 1001, 0},
      {"class 0", 0, 0, 1001, 0},
      {"unit target", 0, 5, 12, 0},
      {"other order", 0, 5, 1003, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    SetUp();
    PlaceUnit(4, 5, 5, t.side);
    gUnit[4].unitClass = static_cast<uint8_t>(t.unitClass);
    gUnit[4].orderWord = static_cast<int16_t>(t.order);
    gUnit[4].missionColumn = 30;
    gUnit[4].missionRow = 40;
    const int row = TargetMarkerRow(4);
    gLoc[row].column = 31;  // a marker from an earlier showing
    gLoc[row].row = 41;
    ShowSupportTargetMarkers();
    const LocRec& m = gLoc[row];
    if (t.picture) {
      // The marker stands on the mission's hex, 30, 40, and not on the unit's own, 5, 5.
      EXPECT_EQ(+m.column, 30);
      EXPECT_EQ(+m.row, 40);
      EXPECT_EQ(+m.picture1, t.picture);
      EXPECT_EQ(+m.ownerSide, t.side);
      EXPECT_EQ(+m.hidden, 1);
      EXPECT_EQ(+m.direction1, 5);
      EXPECT_EQ(+m.picture2, -1);
      EXPECT_EQ(+m.direction2, -1);
    } else {
      // The earlier marker has to go as well, which is why the row was filled before the call.
      EXPECT_EQ(+m.column, -1);
      EXPECT_EQ(+m.row, -1);
    }
    for (int i = 0; i < kPriorityTargets; ++i) {
      // The priority targets of side 0 are shown in every case, even where the unit gets no
      // marker.
      EXPECT_EQ(+gPri[0][i].shown, 1);
      EXPECT_EQ(+gPri[1][i].shown, 0);
    }
  }

  ClearSupportTargetMarkers();
  // These are the target marker rows, one for each unit.
  for (int row = 3221; row <= 4220; ++row) ASSERT_EQ(+gLoc[row].column, -1) << row;
  for (int i = 0; i < kPriorityTargets; ++i) EXPECT_EQ(+gPri[0][i].shown, 0);
}

// A tag is drawn for a unit in play, standing inside the map and not carried. When both sides have
// the same nation, the second side gets picture nation 100, so that the two can be told apart.
TEST_F(MapObjectMarkers, IdTagsForUnitsStandingOnTheMap) {
  struct Case {
    const char* name;
    int c, r, owner, carrier, offMap, inPlay, nationA, nationB;
    bool shown;
    int16_t nation;
  };
  const Case cases[] = {
      {"own nation's tag", 5, 6, 0, -1, 0, 1, 7, 11, true, 7},
      {"second side of one nation: neutral tag", 5, 6, 1, -1, 0, 1, 7, 7, true, 100},
      {"first side of one nation keeps its own", 5, 6, 0, -1, 0, 1, 7, 7, true, 7},
      {"carried", 5, 6, 0, 2, 0, 1, 7, 11, false, 0},
      {"off the map", 5, 6, 0, -1, 1, 1, 7, 11, false, 0},
      {"out of play", 5, 6, 0, -1, 0, 0, 7, 11, false, 0},
      {"column 0", 0, 6, 0, -1, 0, 1, 7, 11, false, 0},
      {"row 0", 5, 0, 0, -1, 0, 1, 7, 11, false, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    SetUp();
    gScenario.Nation[0] = static_cast<uint8_t>(t.nationA);
    gScenario.Nation[1] = static_cast<uint8_t>(t.nationB);
    PlaceUnit(2, t.c, t.r, t.owner);
    gUnit[2].tagNation = 7;
    gUnit[2].carrier = static_cast<int16_t>(t.carrier);
    gUnit[2].offMap = static_cast<uint8_t>(t.offMap);
    gUnit[2].inPlay = static_cast<uint8_t>(t.inPlay);
    // SetObjectHex has already moved the tag to the unit's hex, so the cases without a tag show
    // that RefreshIdTags takes it off again.
    RefreshIdTags();
    const LocRec& tag = gLoc[IdTagRow(2)];
    if (t.shown) {
      EXPECT_EQ(+tag.column, t.c);
      EXPECT_EQ(+tag.row, t.r);
      EXPECT_EQ(+tag.ownerSide, t.owner);
      EXPECT_EQ(+tag.hidden, 1);
      EXPECT_EQ(+tag.picture1, static_cast<int16_t>(NationPictureIndex(t.nation, 2)));
      EXPECT_EQ(+tag.direction1, 5);
      EXPECT_EQ(+tag.picture2, -1);
    } else {
      EXPECT_EQ(+tag.column, -1);
      EXPECT_EQ(+tag.picture1, -1);
      EXPECT_EQ(+tag.picture2, -1);
    }
  }
  // With this on, the tag comes out with hidden 0 where the cases above got 1.
  ShowAllUnits = 1;
  PlaceUnit(0, 8, 8);
  RefreshIdTags();
  EXPECT_EQ(+gLoc[IdTagRow(0)].hidden, 0);
}

// Whether a unit is fit depends on the mission, its class and its hex. Class 13 digs in under
// mission 3 but not under mission 0, while class 6 does so even under 0. Terrain 431 refuses class
// 1 with no hex flag set at all.
TEST_F(MapObjectMarkers, EntrenchSideDigsInFitUnits) {
  struct Case {
    const char* name;
    int mission, unitClass;
    uint32_t hexFlags;
    int16_t terrain;
    bool fit;
    uint32_t markerFlag;
  };
  const Case cases[] = {
      {"infantry defending", 3, 1, 0, 1, true, kHexInfantryEntrenched},
      {"support weapon assaulting", 0, 4, 0, 1, true, kHexInfantryEntrenched},
      {"tank defending", 3, 13, 0, 1, true, kHexVehicleEntrenched},
      {"tank assaulting", 0, 13, 0, 1, false, 0},
      {"carrier assaulting", 0, 25, 0, 1, false, 0},
      {"truck assaulting", 0, 27, 0, 1, false, 0},
      {"gun assaulting", 0, 6, 0, 1, true, kHexVehicleEntrenched},
      {"in a stone building", 3, 1, kHexStoneBuilding, 1, false, 0},
      {"in a trench", 3, 1, kHexTrench, 1, false, 0},
      {"in water", 3, 1, kHexWater, 1, false, 0},
      {"on thick ice", 3, 1, 0, 431, false, 0},
      {"aircraft", 3, 44, 0, 1, false, 0},
      {"vessel", 3, 197, 0, 1, false, 0},
      {"demolition", 3, 134, 0, 1, false, 0},
      {"assault boat", 3, 42, 0, 1, false, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    SetUp();
    gScenario.Mission[0] = static_cast<uint8_t>(t.mission);
    PlaceUnit(6, 15, 16);
    gUnit[6].unitClass = static_cast<uint8_t>(t.unitClass);
    // Set beforehand, so that an unfit unit is seen to lose it and a fit one to keep it.
    gUnit[6].dugIn = 1;
    gBlock[15][16].flags = t.hexFlags;
    gTerId[15][16] = t.terrain;
    EntrenchSide(0);
    const LocRec& m = gLoc[EntrenchRow(6)];
    EXPECT_EQ(+gUnit[6].dugIn, t.fit ? 1 : 0);
    if (t.fit) {
      EXPECT_EQ(+m.column, 15);
      EXPECT_EQ(+m.row, 16);
      EXPECT_EQ(+m.ownerSide, 0);
      EXPECT_EQ(+m.hidden, 1);
      // Both bits are masked out together, so a hex carrying the wrong kind, or both kinds, fails.
      EXPECT_EQ(+gBlock[15][16].flags & (kHexInfantryEntrenched | kHexVehicleEntrenched),
                t.markerFlag);
      if (t.markerFlag == kHexInfantryEntrenched) {
        // Several pictures serve each kind of marker, so the test accepts the whole span and not
        // one number.
        EXPECT_GE(+m.picture1, 1464);
        EXPECT_LE(+m.picture1, 1466);
      } else {
        EXPECT_GE(+m.picture1, 1430);
        EXPECT_LE(+m.picture1, 1433);
      }
    } else {
      EXPECT_EQ(+m.column, -1);
    }
  }
}

// Nothing is dug in once the turn is 1 or under missions 1 and 2, and then markers and hex flags
// stay as they were. Otherwise the flags of the old markers are cleared before units are judged
// afresh.
TEST_F(MapObjectMarkers, EntrenchSideWaitsForItsMoment) {
  struct Case {
    const char* name;
    int turn, mission;
  };
  const Case cases[] = {{"after turn 1", 1, 3}, {"advance", 0, 1}, {"delay", 0, 2}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    SetUp();
    gScenario.CurrentTurn = static_cast<uint8_t>(t.turn);
    gScenario.Mission[1] = static_cast<uint8_t>(t.mission);
    PlaceUnit(0, 15, 16, 1);
    gUnit[0].spotMark = 1;  // would stay as it is when fit
    gLoc[EntrenchRow(0)].column = 15;  // an earlier marker that stays put
    gLoc[EntrenchRow(0)].row = 16;
    gLoc[EntrenchRow(0)].ownerSide = 1;
    gBlock[15][16].flags = kHexInfantryEntrenched | kHexStream;
    EntrenchSide(1);
    EXPECT_EQ(+gUnit[0].dugIn, 0);
    EXPECT_EQ(+gBlock[15][16].flags, kHexInfantryEntrenched | kHexStream);
  }
  // In its moment the old markers stop marking their hex.
  SetUp();
  gScenario.Mission[1] = 3;
  PlaceUnit(0, 15, 16, 1);
  gUnit[0].spotMark = 1;
  gLoc[EntrenchRow(0)].column = 15;
  gLoc[EntrenchRow(0)].row = 16;
  gLoc[EntrenchRow(0)].ownerSide = 1;
  gBlock[15][16].flags = kHexVehicleEntrenched | kHexTrees;
  EntrenchSide(1);
  // Only the entrenchment bit goes, and the trees on the hex stay.
  EXPECT_EQ(+gBlock[15][16].flags, kHexTrees);
  EXPECT_EQ(+gUnit[0].dugIn, 0);  // fit, but spotted and not dug in before
}

}  // namespace
