// What entering a hex costs each kind of unit, and the reach shading the
// flood of those costs gives.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "../support/battle_fixture.h"
#include "../support/random_ground.h"
#include "movement/entry_cost.h"
#include "core/hex_geometry.h"

namespace {

struct EntryCostTest : BattleFixture {
  // The hex east of the unit at 10,10 (even row), and the unit itself.
  static constexpr int16_t kX = 11, kY = 10;
};

TEST_F(EntryCostTest, CostsByTerrainUnitAndSide) {
  struct Case {
    const char* why;
    UnitSpec unit;
    std::function<void(int unit)> setup;
    int probe;
    int expected;  // kImpassable: at or above it
  } cases[] = {
      {"foot on clear ground", {}, [](int) {}, 1, 2},
      {"wheels in a field", {.moveClass = 1, .vehicle = true}, [](int) { gBlock[kX][kY].flags = kHexField; }, 1, 4},
      {"a barge on land", {.unitClass = 41, .moveClass = 4, .vehicle = true}, [](int) {}, 1, kImpassable},
      {"a barge in woods does not wrap round to a small cost", {.unitClass = 41, .moveClass = 4, .vehicle = true},
       [](int) { gBlock[kX][kY].flags = kHexTrees; }, 1, kImpassable},
      {"foot into wire: 12 on top of the ground", {}, [](int) { gWire[kX][kY] = 1; }, 1, 14},
      {"raiders into wire", {.unitClass = 83}, [](int) { gWire[kX][kY] = 1; }, 1, 6},
      {"wire replaces the computer's demolition surcharge", {},
       [](int) {
         PlayerControl = 0;
         gWire[kX][kY] = 1;
         const int charge = AddTestUnit(kX, kY, {.side = 0, .unitClass = 134});
         gLoc[charge].hidden = 0;
       },
       1, 14},
      {"a known demolition costs the computer 20 more", {},
       [](int) {
         PlayerControl = 0;
         AddTestUnit(kX, kY, {.side = 0, .unitClass = 134});
       },
       1, 22},
      {"a tracked vehicle of weight 20 in wire", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int u) {
         gUnit[u].loadCost = 20;
         gWire[kX][kY] = 1;
       },
       1, 17},
      {"a halftrack pays 5 more", {.unitClass = 24, .moveClass = 3, .vehicle = true},
       [](int u) {
         gUnit[u].loadCost = 20;
         gWire[kX][kY] = 1;
       },
       1, 22},
      {"cavalry may not cross wire", {.unitClass = 3}, [](int) { gWire[kX][kY] = 1; }, 1, kImpassable},
      {"no ground tile: a wall even for aircraft", {.unitClass = 44, .moveClass = 7},
       [](int) { gTerrain[kX][kY] = 0; }, 1, kImpassable},
      {"aircraft pay 1 whatever lies below", {.unitClass = 44, .moveClass = 7},
       [](int) {
         gWire[kX][kY] = 1;
         gMineDetect[kX][kY] = 1;
         gBlock[kX][kY].flags = kHexStoneBuilding;
       },
       1, 1},
      {"dragon's teeth stop vehicles", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) { gDragon[kX][kY] = 1; }, 1, kImpassable},
      {"and not foot units", {}, [](int) { gDragon[kX][kY] = 1; }, 1, 2},
      {"a tracked vehicle at a ford", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) {
         gBlock[kX][kY].flags = kHexStream;
         gBlock[kX][kY].height = -1;
       },
       1, 9},
      {"foot at a ford", {},
       [](int) {
         gBlock[kX][kY].flags = kHexStream;
         gBlock[kX][kY].height = -1;
       },
       1, 3},
      {"a boat at a ford: halved to 1, at least 2", {.unitClass = 42, .moveClass = 5, .vehicle = true},
       [](int) {
         gBlock[kX][kY].flags = kHexStream;
         gBlock[kX][kY].height = -1;
       },
       1, 2},
      {"a frozen stream costs the clear row (and the winter 1)", {},
       [](int) {
         gScenario.Season = 2;
         gScenario.Month = 1;
         gBlock[kX][kY].flags = kHexStream;
       },
       1, 3},
      {"known mines", {}, [](int) { gMineDetect[kX][kY] = 1; }, 1, 10},
      {"known mines cost a hovercraft nothing", {.unitClass = 239, .moveClass = 6, .vehicle = true},
       [](int) { gMineDetect[kX][kY] = 1; }, 1, 2},
      {"a defender knows its own mines", {},
       [](int) {
         gScenario.Mission[0] = 3;
         gMine[kX][kY] = 1;
       },
       1, 10},
      {"crowding by the computer", {},
       [](int) {
         PlayerControl = 3;
         OccupancyGrid[kX * kMapRows + kY] = 4;
       },
       1, 12},
      {"a unit not ready pays 1 more", {}, [](int u) { gUnit[u].status = kStatusPinned; }, 1, 3},
      {"deep water without swimming", {}, [](int) {
         gBlock[kX][kY].flags = kHexWater;
         gBlock[kX][kY].height = -2;
       },
       1, kImpassable},
      {"boats make deep water passable when measuring", {},
       [](int u) {
         gUnit[u].riverKit = 1;
         gBlock[kX][kY].flags = kHexWater;
         gBlock[kX][kY].height = -2;
       },
       0, 2},
      {"but not when moving", {},
       [](int u) {
         gUnit[u].riverKit = 1;
         gBlock[kX][kY].flags = kHexWater;
         gBlock[kX][kY].height = -2;
       },
       1, kImpassable},
      {"a road uphill in winter", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) {
         gScenario.Season = 2;
         gBlock[kX][kY].flags = kHexSecondaryRoad | kHexSlope;
         gBlock[kX][kY].height = 10;
       },
       1, 3},
      {"woods for a vehicle", {.unitClass = 59, .moveClass = 3, .vehicle = true},
       [](int) { gBlock[kX][kY].flags = kHexTrees; }, 1, 6},
      {"mud for wheels", {.moveClass = 1, .vehicle = true}, [](int) { gBlock[kX][kY].flags = kHexMud; }, 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetBattlefield();
    std::memset(OccupancyGrid, 0, sizeof OccupancyGrid);
    const int u = AddTestUnit(10, 10, c.unit);
    c.setup(u);
    const int cost = HexEntryCost(kX, kY, u, c.probe);
    if (c.expected == kImpassable)
      EXPECT_GE(cost, kImpassable);
    else
      EXPECT_EQ(cost, c.expected);
  }
}

// The top and bottom rows are walls; the first and last columns are priced
// as their ground, by HexEntryCost and by the searches' pricer alike.
TEST_F(EntryCostTest, TheRowsAtTheEdgeAreWallsTheColumnsArePriced) {
  const int u = AddTestUnit(1, 1);
  const int16_t last = static_cast<int16_t>(gMaxX - 1);
  gBlock[last][6].flags = kHexField;
  const HexEntryPricer price(u, 1);
  struct Case {
    const char* what;
    int16_t column, row;
    int expected;  // kImpassable: at or above it
  } cases[] = {
      {"row 0", 5, 0, kImpassable},
      {"the last row", 5, static_cast<int16_t>(gMaxY - 1), kImpassable},
      {"column 0 in the last row", 0, static_cast<int16_t>(gMaxY - 1), kImpassable},
      {"column 0", 0, 5, 2},
      {"the last column", last, 5, 2},
      {"a field in the last column", last, 6, 3},
      {"column 0 in row 1", 0, 1, 2},
      {"left of the arrays", -1, 5, kImpassable},
      {"inside", 5, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int cost : {+HexEntryCost(c.column, c.row, u, 1), +price(c.column, c.row)}) {
      if (c.expected == kImpassable)
        EXPECT_GE(cost, kImpassable);
      else
        EXPECT_EQ(cost, c.expected);
    }
  }
  EXPECT_GE(HexEntryCost(5, 5, 1000, 1), kImpassable);
}

// The pricer of the searches gathers the demolitions of every hex once,
// where HexEntryCost scans the units at each hex: after every change a
// battle can make to its demolitions (charges placed, moved, carried off,
// destroyed, taken out of play, spotted and hidden, changing side or class,
// rows beyond the used ones, the tables reset or put back as a load does),
// a pricer made afterwards must give what the scan gives, at every hex, for
// units of every kind, both sides and every control. A pricer made before
// another one gathered answers from the units, as it may not rely on cells
// the later gathering rewrote.
TEST_F(EntryCostTest, APricerGivesWhatTheFullScanGives) {
  ResetBattlefield(20, 16);
  std::mt19937 rng(7104);
  ScatterRandomGround(rng);
  // Units that pay: foot of each side, raiders, an engineer (no demolition
  // surcharge), a light halftrack, a hovercraft, a snow vehicle, an aircraft.
  const UnitSpec payers[] = {{.side = 0},
                             {.side = 1},
                             {.side = 1, .unitClass = 83},
                             {.side = 0, .unitClass = 20},
                             {.side = 1, .unitClass = 24, .moveClass = 3, .vehicle = true},
                             {.side = 0, .unitClass = 239, .moveClass = 6, .vehicle = true},
                             {.side = 1, .unitClass = 167, .moveClass = 8, .vehicle = true},
                             {.side = 0, .unitClass = 44, .moveClass = 7}};
  std::vector<int> paying;
  for (const UnitSpec& p : payers) paying.push_back(AddTestUnit(static_cast<int16_t>(2 + rng() % 16), 8, p));
  gUnit[paying[4]].loadCost = 12;
  gUnit[paying[1]].status = kStatusPinned;
  std::vector<int> others;
  auto anyHex = [&rng]() { return static_cast<int16_t>(rng() % 22) - 1; };  // the border and beyond too
  auto check = [&](const char* after, int step) {
    BuildOccupancyGrid(static_cast<int>(rng() % 2));
    for (int unit : paying) {
      const int probe = static_cast<int>(rng() % 2);
      const HexEntryPricer price(unit, probe);
      for (int16_t c = -1; c <= gMaxX; ++c)
        for (int16_t r = -1; r <= gMaxY; ++r) {
          ASSERT_EQ(price(c, r), HexEntryCost(c, r, unit, probe))
              << after << " (step " << step << "), unit " << unit << " at " << c << "," << r;
          for (int side = 0; side < 2; ++side)
            ASSERT_EQ(price.DemolitionKnown(side, c, r), DemolitionKnownAt(side, c, r))
                << after << " (step " << step << "), side " << side << " at " << c << "," << r;
        }
    }
  };
  std::vector<uint8_t> savedUnits, savedPlaces;
  for (int step = 0; step < 160; ++step) {
    // What else the rules read, varied as a battle varies it.
    PlayerControl = static_cast<int16_t>(rng() % 4);
    gScenario.Season = static_cast<uint8_t>(rng() % 3);
    gScenario.Month = static_cast<uint8_t>(1 + rng() % 12);
    gScenario.Mission[rng() % 2] = static_cast<uint8_t>(rng() % 4);
    ProbeFromHex = {static_cast<uint8_t>(rng() % 2), static_cast<int16_t>(rng() % 20), static_cast<int16_t>(rng() % 16)};
    if (rng() % 8 == 0) SetObjectHex(paying[rng() % paying.size()], anyHex(), anyHex());
    const int pick = others.empty() ? -1 : others[rng() % others.size()];
    const char* change = "";
    switch (pick < 0 ? 0 : rng() % 11) {
      case 0:
        change = "a charge placed";
        if (others.size() < 40) {
          const int u = AddTestUnit(anyHex(), anyHex(), {.side = static_cast<int>(rng() % 2), .unitClass = 134});
          gLoc[u].hidden = static_cast<uint8_t>(rng() % 2);
          others.push_back(u);
        }
        break;
      case 1:
        change = "a rifle squad placed";
        others.push_back(AddTestUnit(anyHex(), anyHex(), {.side = static_cast<int>(rng() % 2)}));
        break;
      case 2: change = "moved"; SetObjectHex(pick, anyHex(), anyHex()); break;
      case 3: change = "carried off the map"; ClearObjectHex(pick); break;
      case 4: change = "destroyed"; gUnit[pick].status = kStatusDestroyed; break;
      case 5: change = "taken out of play"; gUnit[pick].inPlay = 0; break;
      case 6: change = "spotted or hidden"; gLoc[pick].hidden ^= 1; break;
      case 7: change = "changed side"; gUnit[pick].side ^= 1; break;
      case 8: change = "changed class"; gUnit[pick].unitClass = gUnit[pick].unitClass == 134 ? 68 : 134; break;
      case 9:
        change = "the row count changed";
        gUnitRowCount = static_cast<int16_t>(rng() % 2 ? gUnitRowCount - 1 : kUnitRows);
        break;
      default:
        change = "put back as a load does";
        if (savedUnits.empty()) {
          savedUnits.assign(reinterpret_cast<uint8_t*>(gUnit), reinterpret_cast<uint8_t*>(gUnit) + sizeof gUnit);
          savedPlaces.assign(reinterpret_cast<uint8_t*>(gLoc), reinterpret_cast<uint8_t*>(gLoc) + sizeof gLoc);
        } else {
          std::memcpy(gUnit, savedUnits.data(), sizeof gUnit);
          std::memcpy(gLoc, savedPlaces.data(), sizeof gLoc);
          savedUnits.clear();
        }
        break;
    }
    check(change, step);
    if (HasFatalFailure()) return;
  }

  ProbeFromHex = {};

  // A pricer made before another gathered, with nothing changed between.
  const int charge = AddTestUnit(5, 5, {.side = 1, .unitClass = 134});
  gLoc[charge].hidden = 0;
  PlayerControl = 3;
  const HexEntryPricer first(paying[0], 0);
  EXPECT_EQ(first.DemolitionKnown(0, 5, 5), DemolitionKnownAt(0, 5, 5));
  const HexEntryPricer second(paying[1], 0);
  for (int16_t c = 0; c < gMaxX; ++c)
    for (int16_t r = 0; r < gMaxY; ++r) {
      ASSERT_EQ(second.DemolitionKnown(1, c, r), DemolitionKnownAt(1, c, r));
      ASSERT_EQ(first.DemolitionKnown(0, c, r), DemolitionKnownAt(0, c, r));
      ASSERT_EQ(first(c, r), HexEntryCost(c, r, paying[0], 0));
    }

  // The tables reset: a pricer made afterwards knows no charge.
  ResetBattlefield(20, 16);
  const int walker = AddTestUnit(3, 3);
  PlayerControl = 3;
  const HexEntryPricer afterReset(walker, 0);
  for (int16_t c = 0; c < gMaxX; ++c)
    for (int16_t r = 0; r < gMaxY; ++r) ASSERT_FALSE(afterReset.DemolitionKnown(0, c, r)) << c << "," << r;
}

using ReachTest = BattleFixture;

TEST_F(ReachTest, FirstStepBeyondTheAllowanceButNeverIntoAWall) {
  // A foot unit of speed 3 that has not moved: the stream east (6) is shown
  // reachable, the impassable hex north-east (a wall for wheels, 5 for foot)
  // is measured with the foot rules.
  const int u = AddTestUnit(10, 10, {.speed = 3});
  gBlock[11][10].flags = kHexStream;
  int16_t c, r;
  HexStep(5, 1, 10, 10, &c, &r);
  gBlock[c][r].flags = kHexImpassable;
  MarkReachableHexes(u);
  EXPECT_EQ(+gBlock[11][10].mark, 0);
  EXPECT_EQ(ReachBudget[11][10], 0);
  EXPECT_EQ(+gBlock[9][10].mark, 0) << "clear ground west costs 2";
  EXPECT_EQ(ReachBudget[9][10], 1);
  EXPECT_EQ(+gBlock[12][10].mark, 1) << "nothing beyond the stream";
  EXPECT_GT(ReachableCount, 0);

  // A unit that has moved gets no such allowance.
  gUnit[u].movementUsed = 1;
  MarkReachableHexes(u);
  EXPECT_EQ(+gBlock[11][10].mark, 1);
  EXPECT_EQ(+gBlock[9][10].mark, 0);
}

TEST_F(ReachTest, ACrowdedWallIsStillAWall) {
  // A pinned barge afloat that could also move on land: every land hex costs
  // 19999 + 1, which is no first step either.
  for (int16_t x = 0; x < gMaxX; ++x)
    for (int16_t y = 0; y < gMaxY; ++y)
      if (x < 11) {
        gBlock[x][y].flags = kHexWater;
        gBlock[x][y].height = -2;
      }
  const int barge = AddTestUnit(10, 10, {.unitClass = 41, .moveClass = 4, .speed = 3, .vehicle = true});
  gUnit[barge].swimSpeed = 3;
  gUnit[barge].status = kStatusPinned;
  ASSERT_GT(HexEntryCost(11, 10, barge, 0), kImpassable);
  MarkReachableHexes(barge);
  EXPECT_EQ(+gBlock[9][10].mark, 0) << "water";
  EXPECT_EQ(+gBlock[11][10].mark, 1) << "land next to it";
}

TEST_F(ReachTest, ShadingOffAircraftAndADeepFlood) {
  const int u = AddTestUnit(10, 10);
  gBlock[3][3].mark = 1;
  gPref[kPrefMoveRadius] = 0;
  MarkReachableHexes(u);
  EXPECT_EQ(+gBlock[3][3].mark, 0) << "with the move radius off the marks are cleared";
  gPref[kPrefMoveRadius] = 1;

  const int plane = AddTestUnit(15, 15, {.unitClass = 44, .speed = 4});
  MarkReachableHexes(plane);
  EXPECT_EQ(+gBlock[19][15].mark, 0);
  EXPECT_EQ(+gBlock[20][15].mark, 1);

  // Roads everywhere and a huge allowance: the depth-first flood goes deeper
  // than its stack and ends there (the sanitisers catch an overrun).
  ResetBattlefield(160, 200);
  for (int16_t x = 0; x < 160; ++x)
    for (int16_t y = 0; y < 200; ++y) gBlock[x][y].flags = kHexSecondaryRoad;
  const int fast = AddTestUnit(80, 100, {.unitClass = 59, .moveClass = 3, .speed = 250, .vehicle = true});
  MarkReachableHexes(fast);
  EXPECT_GE(ReachableCount, 221);
  EXPECT_FALSE(ProbeFromHex.on);
}

}  // namespace
