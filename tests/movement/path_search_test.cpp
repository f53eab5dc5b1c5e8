// The path search over hex entry costs, its sorted node list and the
// occupancy grid it prices crowds by.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "../support/random_ground.h"
#include "../support/small_battlefield.h"
#include "movement/occupancy.h"
#include "movement/path_search.h"
#include "movement/entry_cost.h"
#include "core/hex_geometry.h"
#include "shell/map_view.h"
#include "terrain/tables.h"

namespace {

TEST(SortedNodes, ANewNodeGoesInFrontOfEqualValues) {
  SearchNode list[8] = {};
  int count = 0;
  // (value, payload) in the order inserted.
  const int inserts[][2] = {{5, 1}, {3, 2}, {5, 3}, {9, 4}, {3, 5}, {0, 6}};
  for (const auto& in : inserts) count = InsertSortedNode(in[1], 0, in[1], count, in[0], list);
  ASSERT_EQ(count, 6);
  const std::vector<int> payloads = {6, 5, 2, 3, 1, 4};
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(list[i].payload, payloads[static_cast<size_t>(i)]) << "position " << i;
    EXPECT_EQ(list[i].column, list[i].payload);
  }
  SearchNode one[1] = {};
  EXPECT_EQ(InsertSortedNode(1, 2, 3, 0, 4, one), 1);
  EXPECT_EQ(one[0].value, 4);
  EXPECT_EQ(one[0].row, 2);
}

struct PathSearch : SmallBattlefield {
  int walker = -1;
  void SetUp() override {
    SmallBattlefield::SetUp();
    walker = Add({0, 0, 0, 2, 5});
  }
  // Deep water: no foot unit can enter it.
  static void Water(int16_t column, int16_t row) {
    gBlock[column][row].flags |= kHexWater;
    gBlock[column][row].height = -10;
  }
  int Path(int16_t tc, int16_t tr) const { return FindPath(walker, 32000, gLoc[walker].column, gLoc[walker].row, tc, tr); }
  // The route as the movers walk it: step n-1 first, every step next to the
  // one before it.
  std::vector<std::pair<int, int>> Route(int n) const {
    std::vector<std::pair<int, int>> out;
    int16_t c = gLoc[walker].column, r = gLoc[walker].row;
    for (int i = n - 1; i >= 0; --i) {
      EXPECT_EQ(HexDistance(c, r, PathSteps[i].column, PathSteps[i].row), 1) << "step " << i;
      c = PathSteps[i].column;
      r = PathSteps[i].row;
      out.emplace_back(c, r);
    }
    return out;
  }
  static int WaterOn(const std::vector<std::pair<int, int>>& route) {
    int n = 0;
    for (auto [c, r] : route) n += (gBlock[c][r].flags & kHexWater) != 0;
    return n;
  }
};

TEST_F(PathSearch, EndsRoutesAndRefusals) {
  Water(1, 5);
  ASSERT_GE(HexEntryCost(1, 5, walker, 0), kImpassable) << "the test's water must stop a foot unit";
  PathSteps[0] = {77, 77};
  EXPECT_EQ(Path(2, 5), 0) << "start and target the same hex";
  EXPECT_EQ(PathSteps[0].column, 77) << "and the last route stays";
  EXPECT_EQ(Path(3, 5), 1);
  EXPECT_EQ(PathSteps[0].column, 3);
  EXPECT_EQ(PathSteps[0].row, 5);
  EXPECT_EQ(Path(1, 5), -1) << "an adjacent hex it cannot enter, although a way round exists";
  EXPECT_EQ(Path(0, 5), -1) << "a target in the border";
  EXPECT_EQ(Path(5, 11), -1);
  SetObjectHex(walker, 0, 5);
  EXPECT_EQ(Path(4, 5), -1) << "a start in the border";
}

TEST_F(PathSearch, OpenGroundGoesStraightAndAStreamIsCrossedAtOneHex) {
  const int n = Path(9, 7);
  EXPECT_EQ(n, HexDistance(2, 5, 9, 7));
  const auto route = Route(n);
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(route.back(), std::make_pair(9, 7));

  // A stream of deep water across the whole playable map: one hex of 19999
  // still fits the budget of 32000, two never do.
  for (int16_t r = 1; r <= 10; ++r) Water(6, r);
  const int across = Path(9, 7);
  ASSERT_GT(across, 0);
  EXPECT_EQ(WaterOn(Route(across)), 1);
  for (int16_t r = 1; r <= 10; ++r) Water(7, r);
  EXPECT_EQ(Path(9, 7), -1);
}

TEST_F(PathSearch, OfTwoEqualRoutesTheLowerDirectionFirst) {
  // Two rows down: through the south-east neighbour (direction 1) or the
  // south-west one (2), at the same cost.
  SetObjectHex(walker, 4, 4);
  int16_t sc, sr, tc, tr;
  HexStep(1, 1, 4, 4, &sc, &sr);
  HexStep(2, 1, sc, sr, &tc, &tr);
  ASSERT_EQ(Path(tc, tr), 2);
  EXPECT_EQ(PathSteps[1].column, sc);
  EXPECT_EQ(PathSteps[1].row, sr);
}

TEST_F(PathSearch, CrowdsAreDearerForTheComputerSide) {
  // Side 0 is the computer's: a hex of four units costs it 6 more.
  PlayerControl = 0;
  SetObjectHex(walker, 2, 5);
  for (int i = 0; i < 4; ++i) Add({1, 5, i, 3, 5});
  BuildOccupancyGrid(0);
  const int crowded = HexEntryCost(3, 5, walker, 0);
  EXPECT_EQ(crowded - HexEntryCost(3, 4, walker, 0), 4 + 6);
  // Two steps through the crowd cost 12 + 2, three round it 6.
  const int n = Path(4, 5);
  ASSERT_EQ(n, 3);
  for (int i = 0; i < n; ++i)
    EXPECT_FALSE(PathSteps[i].column == 3 && PathSteps[i].row == 5) << "the route bends round the crowd";
}

TEST_F(PathSearch, TheOccupancyGridCountsTheOneComputerSidesWrecksTwice) {
  const int wreck = Add({1, 5, 0, 8, 8});
  gUnit[wreck].status = kStatusDestroyed;
  const int carried = Add({1, 5, 1});
  gUnit[carried].carrier = static_cast<int16_t>(wreck);
  struct Case {
    int playerControl, side, count;
  } cases[] = {{1, 1, 2}, {2, 1, 1}, {3, 1, 1}, {1, 0, 1}};
  for (const Case& c : cases) {
    PlayerControl = static_cast<int16_t>(c.playerControl);
    BuildOccupancyGrid(c.side);
    EXPECT_EQ(OccupancyGrid[8 * 200 + 8], c.count) << "control " << c.playerControl << ", side " << c.side;
  }
}

TEST_F(PathSearch, AnUnreachableTargetAndARouteLongerThanTheStepBuffer) {
  // A ring of water two hexes deep round the target.
  for (int16_t c = 6; c <= 10; ++c)
    for (int16_t r = 3; r <= 7; ++r)
      if (c != 8 || r != 5) Water(c, r);
  EXPECT_EQ(Path(8, 5), -1);

  // A winding road of walls: every other column is deep water but for one
  // gap, at the top and the bottom by turns.
  gMaxX = 60;
  gMaxY = 20;
  ClearMap();
  for (int16_t c = 3; c < 58; c += 2)
    for (int16_t r = 1; r <= 18; ++r)
      if (r != ((c / 2) % 2 ? 1 : 18)) Water(c, r);
  SetObjectHex(walker, 1, 1);
  const int n = Path(58, 18);
  ASSERT_EQ(n, kPathStepLimit);
  // The steps kept are the 260 nearest the start: the first move is still
  // next to the start and the route stops short of the target.
  const auto route = Route(n);
  EXPECT_EQ(HexDistance(1, 1, PathSteps[n - 1].column, PathSteps[n - 1].row), 1);
  EXPECT_NE(route.back(), std::make_pair(58, 18));
  EXPECT_EQ(WaterOn(route), 0);
}

// The search as its description gives it, over an open list kept sorted
// by InsertSortedNode and taken from its end: the routes FindPath must
// find, to the step, whatever order it keeps its own open nodes in.
struct ReferenceSearch {
  std::vector<int16_t> budget = std::vector<int16_t>(kMapCells, -1);
  std::vector<uint8_t> entered = std::vector<uint8_t>(kMapCells, 0);
  std::vector<PathStepRec> steps;

  static int Cell(int c, int r) { return c * kMapRows + r; }
  bool Back(int16_t* c, int16_t* r) const {
    HexStep(WrapDirection(static_cast<int16_t>(entered[static_cast<size_t>(Cell(*c, *r))] + 3)), 1, *c, *r, c, r);
    return !HexOffMap(*c, *r);
  }
  int Find(int unit, int start, int16_t sc, int16_t sr, int16_t tc, int16_t tr) {
    steps.clear();
    if (sc == tc && sr == tr) return 0;
    if (HexOffMap(sc, sr) || HexOffMap(tc, tr)) return -1;
    if (HexDistance(sc, sr, tc, tr) == 1) {
      if (HexEntryCost(tc, tr, unit, 0) >= kImpassable) return -1;
      steps.push_back({tc, tr});
      return 1;
    }
    std::vector<SearchNode> list(kOpenNodeLimit + 1);
    int count = 0;
    list[count++] = {sc, sr, static_cast<int16_t>(start), 0};
    BuildOccupancyGrid(ActiveSide);
    int taken = 0;
    bool reached = false;
    while (count > 0 && taken < kTakenNodeLimit) {
      const SearchNode node = list[static_cast<size_t>(--count)];
      ++taken;
      int16_t& here = budget[static_cast<size_t>(Cell(node.column, node.row))];
      if (here > node.value) continue;
      here = node.value;
      entered[static_cast<size_t>(Cell(node.column, node.row))] = static_cast<uint8_t>(node.payload);
      if (node.column == tc && node.row == tr) {
        reached = true;
        break;
      }
      for (int16_t d = 0; d < 6; ++d) {
        int16_t nc, nr;
        HexStep(d, 1, node.column, node.row, &nc, &nr);
        if (nc < 1 || nc > gMaxX - 2 || nr < 1 || nr > gMaxY - 2) continue;
        const int v = node.value - HexEntryCost(nc, nr, unit, 0);
        int16_t& there = budget[static_cast<size_t>(Cell(nc, nr))];
        if (there >= v) continue;
        there = static_cast<int16_t>(v);
        if (count >= kOpenNodeLimit) return -1;
        count = InsertSortedNode(nc, nr, d, count, v, list.data());
      }
    }
    if (!reached && (taken >= kTakenNodeLimit || budget[static_cast<size_t>(Cell(tc, tr))] < 0)) return -1;
    // The route, cut to the steps nearest the start.
    std::vector<PathStepRec> route;
    for (int16_t c = tc, r = tr; c != sc || r != sr;) {
      route.push_back({c, r});
      if (!Back(&c, &r) || route.size() > static_cast<size_t>(kTakenNodeLimit)) return -1;
    }
    const size_t keep = std::min(route.size(), static_cast<size_t>(kPathStepLimit));
    steps.assign(route.end() - static_cast<std::ptrdiff_t>(keep), route.end());
    return static_cast<int>(keep);
  }
};

// FindPath against the described search on seeded battlefields of mixed
// ground, crowds of both sides, known and hidden demolitions, every control
// and acting side, units of several kinds and budgets down to a few points:
// the same result and the same steps, ties of equal cost included; then on
// the largest map, all open road (ties everywhere, routes of over 120
// steps), and wheels over roads, streams and swamp, whose searches overflow
// the open list from about 30 hexes on.
TEST_F(PathSearch, FindsWhatTheDescribedSearchFinds) {
  std::mt19937 rng(9110);
  const UnitSpec walkers[] = {{},
                              {.unitClass = 20},
                              {.unitClass = 83},
                              {.unitClass = 59, .moveClass = 3, .vehicle = true},
                              {.unitClass = 23, .moveClass = 1, .vehicle = true},
                              {.unitClass = 239, .moveClass = 6, .vehicle = true}};
  const int budgets[] = {32000, 32000, 32000, 200, 30};
  int routes = 0, refused = 0;
  auto compare = [&](int unit, int start, int16_t tc, int16_t tr, const char* where) {
    const int16_t sc = gLoc[unit].column, sr = gLoc[unit].row;
    const int found = FindPath(unit, start, sc, sr, tc, tr);
    const std::vector<PathStepRec> got(PathSteps, PathSteps + std::max(found, 0));
    ReferenceSearch reference;
    const int expected = reference.Find(unit, start, sc, sr, tc, tr);
    ASSERT_EQ(found, expected) << where << ": " << sc << "," << sr << " to " << tc << "," << tr << " budget " << start;
    for (int i = 0; i < found; ++i) {
      ASSERT_EQ(got[static_cast<size_t>(i)].column, reference.steps[static_cast<size_t>(i)].column) << where << " step " << i;
      ASSERT_EQ(got[static_cast<size_t>(i)].row, reference.steps[static_cast<size_t>(i)].row) << where << " step " << i;
    }
    found > 0 ? ++routes : ++refused;
  };
  for (int field = 0; field < 24; ++field) {
    ResetBattlefield(field % 3 == 0 ? 60 : 30, field % 3 == 0 ? 40 : 24);
    ScatterRandomGround(rng);
    for (int i = 0; i < 40; ++i) {
      const int u = AddTestUnit(static_cast<int16_t>(1 + rng() % (gMaxX - 2)), static_cast<int16_t>(1 + rng() % (gMaxY - 2)),
                                {.side = static_cast<int>(rng() % 2), .unitClass = i % 5 == 0 ? 134 : 68});
      gLoc[u].hidden = static_cast<uint8_t>(rng() % 2);
      if (i % 7 == 0) gUnit[u].status = kStatusDestroyed;
    }
    PlayerControl = static_cast<int16_t>(rng() % 4);
    ActiveSide = static_cast<int16_t>(rng() % 2);
    const int unit = AddTestUnit(static_cast<int16_t>(1 + rng() % (gMaxX - 2)), static_cast<int16_t>(1 + rng() % (gMaxY - 2)),
                                 walkers[field % std::size(walkers)]);
    for (int search = 0; search < 12; ++search) {
      compare(unit, budgets[search % std::size(budgets)], static_cast<int16_t>(rng() % gMaxX),
              static_cast<int16_t>(rng() % gMaxY), "mixed ground");
      if (HasFatalFailure()) return;
    }
    // The same two searches by turns, again and again, while the battle
    // changes round them, most often on the route found last (and now and
    // then not at all): a search remembered from before must answer as a
    // fresh one.
    int16_t targets[2][2];
    for (auto& t : targets) {
      t[0] = static_cast<int16_t>(1 + rng() % (gMaxX - 2));
      t[1] = static_cast<int16_t>(1 + rng() % (gMaxY - 2));
    }
    for (int again = 0; again < 14; ++again) {
      const int16_t tc = targets[again / 2 % 2][0], tr = targets[again / 2 % 2][1];
      const int last = FindPath(unit, 32000, gLoc[unit].column, gLoc[unit].row, tc, tr);
      int16_t c = static_cast<int16_t>(1 + rng() % (gMaxX - 2)), r = static_cast<int16_t>(1 + rng() % (gMaxY - 2));
      if (last > 0 && rng() % 4 != 0) {
        c = PathSteps[rng() % last].column;
        r = PathSteps[rng() % last].row;
      }
      const int other = static_cast<int>(rng() % 40);
      switch (again % 5) {
        case 0: break;
        case 1: SetObjectHex(other, c, r); break;
        case 2: gWire[c][r] ^= 1; break;
        case 3: gLoc[other].hidden ^= 1; break;
        default: PlayerControl = static_cast<int16_t>(rng() % 4); break;
      }
      compare(unit, 32000, tc, tr, "the same search again");
      if (HasFatalFailure()) return;
    }
  }
  ResetBattlefield(160, 200);
  for (int16_t c = 0; c < 160; ++c)
    for (int16_t r = 0; r < 200; ++r) gBlock[c][r].flags = kHexSecondaryRoad;
  const int driver = AddTestUnit(80, 100, {.unitClass = 59, .moveClass = 3, .vehicle = true});
  // The far corner twice: a search over so many hexes is not remembered.
  const int16_t targets[][2] = {{90, 110}, {120, 60}, {158, 198}, {158, 198}, {2, 3}};
  for (const auto& t : targets) {
    compare(driver, 32000, t[0], t[1], "open road");
    if (HasFatalFailure()) return;
  }
  // A frontier of very unequal costs: targets on both sides of the distance
  // at which it fills the open list.
  ResetBattlefield(160, 200);
  for (int16_t c = 0; c < 160; ++c)
    for (int16_t r = 0; r < 200; ++r) gBlock[c][r].flags = rng() % 2 ? kHexSecondaryRoad : rng() % 2 ? kHexStream : kHexSwamp;
  const int wheels = AddTestUnit(80, 100, {.unitClass = 23, .moveClass = 1, .vehicle = true});
  for (int16_t dy = 24; dy <= 36; ++dy)
    for (int16_t dx : {-8, 0, 8}) {
      compare(wheels, 32000, static_cast<int16_t>(80 + dx), static_cast<int16_t>(100 + dy), "roads and streams");
      if (HasFatalFailure()) return;
    }
  EXPECT_GT(routes, 100);
  EXPECT_GT(refused, 10);
}

}  // namespace
