/*
 * Checks how many turns a battle is given, by handing ComputeBattleTurns one described situation
 * at a time. Turns() copies a Situation into the shared game globals, queues the random values the
 * case expects to be drawn and calls the rule, and the test compares the result with a sum worked
 * out by hand. The reset has to come before the globals are set, and the queue has to be filled
 * before the call. The first test fixes the draws to pin down exact totals; the second leaves them
 * to the seeded generator and checks only the range.
 */
#include "game/game_tables.h"
#include "terrain/battle_length.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/scenario_record.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

// One battle's situation.
struct Situation {
  int turnCount = 0;
  int columns = 75, rows = 75;
  // Mission codes of the two sides. In the cases below 3 is defending and 2 is delaying, and it is
  // enough that one side has the code.
  int mission0 = 0, mission1 = 0;
  uint8_t wideRiver = 0, beach = 0;
  // These defaults earn no extra turns; climate 3 (jungle) and season 2 (winter) do.
  int climate = 2, season = 1;
  // Any value outside 0 to kRegionCount - 1 counts as no region.
  int region = -1;
  int extraTurns = 0;  // byte 8 of the region's row, when the region is valid
};

struct Case {
  const char* name;
  Situation s;
  std::vector<int32_t> draws;  // fixed random values, in the order drawn
  // Written as a sum in most cases, so that a failing total can be traced to its term.
  int want;
};

int16_t Turns(const Case& c) {
  ResetGameTables();
  gScenario.TurnCount = static_cast<uint8_t>(c.s.turnCount);
  gScenario.Mission[0] = static_cast<uint8_t>(c.s.mission0);
  gScenario.Mission[1] = static_cast<uint8_t>(c.s.mission1);
  gScenario.Climate = static_cast<uint8_t>(c.s.climate);
  gScenario.Season = static_cast<uint8_t>(c.s.season);
  gMaxX = c.s.columns;
  gMaxY = c.s.rows;
  gWideRiver = c.s.wideRiver;
  gBeach = c.s.beach;
  // Without this check regions -1, 350 and 400 would write outside the table. The bad number is
  // still passed on below, because ComputeBattleTurns has to cope with it.
  if (c.s.region >= 0 && c.s.region < kRegionCount)
    RegionTerrainTable[c.s.region][kRegionExtraTurnsByte] = static_cast<uint8_t>(c.s.extraTurns);
  QueueRandomValues(c.draws.data(), static_cast<int>(c.draws.size()));

  const int16_t turns = ComputeBattleTurns(static_cast<int16_t>(c.s.region));
  // A value left over shows that a branch with a draw was not taken, even when the total happens
  // to be right.
  EXPECT_EQ(QueuedRandomValues(), 0) << "every fixed draw is used, and no more";
  return turns;
}

// The situation comes in by value, so the shared plain one stays unchanged for the next case. The
// change has to be a lambda without captures, as only those convert to a function pointer.
Situation With(Situation s, void (*change)(Situation&)) {
  change(s);
  return s;
}

}  // namespace

TEST(ComputeBattleTurns, CasesOfTheRules) {
  const Situation plain;  // 75 x 75, no special mission, summer, no region
  const Case cases[] = {
      // Up to 21 turns are made up, nothing more on a middle-sized map.
      {"middle map, turn count 0", plain, {}, 21},
      {"middle map, turn count 5", With(plain, [](Situation& s) { s.turnCount = 5; }), {}, 16},
      {"middle map, turn count 21", With(plain, [](Situation& s) { s.turnCount = 21; }), {}, 0},
      {"70 x 80 is middle-sized", With(plain, [](Situation& s) { s.columns = 70; s.rows = 80; }), {}, 21},
      // Size term: columns 81 -> 1, 90 -> 3; rows 81 -> 1, 100 -> 4; halved
      // when neither side defends or delays.
      {"81 x 81", With(plain, [](Situation& s) { s.columns = 81; s.rows = 81; }), {}, 21 + 1},
      {"90 x 100", With(plain, [](Situation& s) { s.columns = 90; s.rows = 100; }), {}, 21 + 3},
      // 160 x 200 with a defender: s = 17 + 19 = 36, plus 9..16.
      {"160 x 200, defender draws 1",
       With(plain, [](Situation& s) { s.columns = 160; s.rows = 200; s.mission1 = 3; }), {0}, 21 + 36 + 9},
      {"160 x 200, defender draws 8",
       With(plain, [](Situation& s) { s.columns = 160; s.rows = 200; s.mission0 = 3; }), {7}, 21 + 36 + 16},
      {"160 x 200, no mission",
       With(plain, [](Situation& s) { s.columns = 160; s.rows = 200; }), {}, 21 + 18},
      // A short side takes 2 or 3 turns away; the half rounds toward zero.
      {"60 x 60, the most taken",
       With(plain, [](Situation& s) { s.columns = 60; s.rows = 60; }), {1, 1}, 21 - 3},
      {"60 x 60, the least taken",
       With(plain, [](Situation& s) { s.columns = 60; s.rows = 60; }), {0, 0}, 21 - 2},
      {"60 x 75, -3 halved", With(plain, [](Situation& s) { s.columns = 60; }), {1}, 21 - 1},
      {"60 x 60 with a defender",
       With(plain, [](Situation& s) { s.columns = 60; s.rows = 60; s.mission0 = 3; }), {1, 0, 0},
       21 - 5 + 1 + 8},
      // Delaying: s + 3..8; defending wins over delaying.
      {"delay draws 1", With(plain, [](Situation& s) { s.mission0 = 2; }), {0}, 21 + 3},
      {"delay draws 6", With(plain, [](Situation& s) { s.mission1 = 2; }), {5}, 21 + 8},
      {"defend and delay",
       With(plain, [](Situation& s) { s.mission0 = 2; s.mission1 = 3; }), {0}, 21 + 9},
      // River crossing, beach landing, jungle or winter: 7..14 more.
      {"river crossing", With(plain, [](Situation& s) { s.wideRiver = 1; }), {0}, 21 + 7},
      {"beach landing", With(plain, [](Situation& s) { s.beach = 1; }), {7}, 21 + 14},
      {"jungle", With(plain, [](Situation& s) { s.climate = 3; }), {3}, 21 + 10},
      {"winter", With(plain, [](Situation& s) { s.season = 2; }), {0}, 21 + 7},
      {"river and winter count once",
       With(plain, [](Situation& s) { s.wideRiver = 1; s.season = 2; }), {0}, 21 + 7},
      // The location's own turns.
      {"region with extra turns",
       With(plain, [](Situation& s) { s.region = 12; s.extraTurns = 6; }), {}, 21 + 6},
      {"region 0 is valid", With(plain, [](Situation& s) { s.region = 0; s.extraTurns = 2; }), {}, 23},
      {"region 349 is valid",
       With(plain, [](Situation& s) { s.region = 349; s.extraTurns = 4; }), {}, 25},
      {"region 350 adds nothing", With(plain, [](Situation& s) { s.region = 350; }), {}, 21},
      {"region -1 adds nothing", With(plain, [](Situation& s) { s.region = -1; }), {}, 21},
      // The caps: 85 before the region's turns, then a total of 85.
      {"everything, capped at 85",
       With(plain, [](Situation& s) { s.columns = 160; s.rows = 200; s.mission0 = 3; s.season = 2; }),
       {7, 7}, 85},
      {"region turns count toward the total",
       With(plain, [](Situation& s) {
         // Both caps in numbers: 21 - 10 = 11 made-up turns, 36 for size, 16 for the defender and
         // 14 for winter give 77, which is under 85. The region's 9 make 86, and with the 10 turns
         // already set the total would be 96, so only 85 - 10 = 75 are left.
         s.turnCount = 10; s.columns = 160; s.rows = 200; s.mission0 = 3; s.season = 2;
         s.region = 5; s.extraTurns = 9;
       }),
       {7, 7}, 75},
      {"turn count 80", With(plain, [](Situation& s) { s.turnCount = 80; s.mission0 = 2; }), {5}, 5},
      {"turn count 85", With(plain, [](Situation& s) { s.turnCount = 85; s.mission0 = 3; }), {7}, 0},
      {"turn count 90 brings the total back",
       With(plain, [](Situation& s) { s.turnCount = 90; }), {}, -5},
      {"turn count 90, short map, invalid region",
       With(plain, [](Situation& s) { s.turnCount = 90; s.columns = 60; s.region = 400; }), {0}, -5},
  };
  // The total cap also explains the short results: turn count 80 with a delay draw of 5 earns 8
  // turns, but 88 is over 85, so 5 remain.
  for (const Case& c : cases) {
    EXPECT_EQ(Turns(c), c.want) << c.name;
  }
}

TEST(ComputeBattleTurns, ShortMapCanLeaveLessThanTheMadeUpTurns) {
  // No values are queued here, so each seed gives its own two draws. Each short side takes 2 or 3
  // turns, together 4 to 6, and half of that is 2 or 3; an odd 5 also gives 2.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    Case c{"60 x 60", {}, {}, 0};
    c.s.columns = c.s.rows = 60;
    const int16_t turns = Turns(c);
    EXPECT_GE(turns, 21 - 3);
    EXPECT_LE(turns, 21 - 2);
  }
}
