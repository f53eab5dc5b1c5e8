/*
 * Applies per-nation data to three jobs: choosing flag and emblem pictures, rolling the air
 * strikes of a battle, and developing a force once a battle is over. Pictures come from dated
 * entries first, then from a formula or a small table. The air roll turns the table strengths of
 * both nations into gAirControl. The after-battle entry points reset the units, then share one
 * pass over units, leaders and formation heads, in that order, because promotions spend the points
 * the leader step has just changed.
 */
#include "forces/nation_tables.h"

#include <algorithm>
#include <initializer_list>

#include "ai/tables.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/unit_upkeep.h"
#include "core/scenario_record.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/nation_quality.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "core/game_records.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"

// Rows are nation codes and columns are year bands 0..12. A value is the range of a random draw in
// RollAirSorties, not a fixed number of strikes.
const int16_t NationAirSupportTable[100][13] = {
    { 3,  5,  6,  7,  6,  5,  4,  3,  0,  0,  0,  0,  0},  // 0
    { 3,  3,  4,  3,  3,  3,  3,  1,  1,  1,  1,  3,  3},  // 1
    { 2,  2,  2,  3,  4,  4,  5,  2,  3,  3,  3,  3,  3},  // 2
    { 3,  3,  4,  3,  3,  3,  3,  2,  1,  1,  1,  2,  2},  // 3
    { 3,  3,  4,  3,  3,  3,  3,  3,  2,  6, 12, 12, 12},  // 4
    { 6,  6,  6,  6,  5,  4,  3,  2,  4,  4,  4,  4,  4},  // 5
    { 3,  3,  3,  3,  4,  4,  5,  6,  6,  6,  6,  6,  6},  // 6
    { 4,  4,  4,  5,  6,  7,  9, 10,  6,  6,  6,  8,  8},  // 7
    { 3,  3,  4,  3,  3,  3,  3,  3,  0,  0,  0,  0,  0},  // 8
    { 3,  3,  4,  3,  3,  3,  3,  3,  2,  3,  3,  3,  4},  // 9
    { 3,  3,  4,  3,  3,  3,  3,  3,  2,  2,  2,  2,  2},  // 10
    { 4,  3,  3,  2,  3,  5,  6,  8,  6,  7,  7,  7,  6},  // 11
    { 3,  3,  4,  4,  5,  8, 10, 12,  9,  9,  9, 10, 14},  // 12
    { 3,  4,  4,  4,  5,  6,  9, 10,  9,  9,  9, 10, 14},  // 13
    { 2,  2,  2,  2,  2,  2,  2,  0,  1,  1,  3,  4,  5},  // 14
    { 4,  3,  2,  3,  4,  5,  5,  5,  5,  5,  5,  5,  5},  // 15
    { 3,  5,  6,  7,  6,  5,  4,  3,  2,  2,  2,  2,  2},  // 16
    { 3,  3,  4,  3,  3,  3,  3,  3,  1,  1,  1,  1,  0},  // 17
    { 4,  3,  2,  3,  4,  5,  5,  5,  4,  4,  4,  4,  4},  // 18
    { 2,  2,  2,  2,  2,  2,  2,  0,  0,  1,  2,  2,  2},  // 19
    { 2,  2,  1,  1,  1,  1,  2,  2,  3,  4,  4,  4,  4},  // 20
    { 3,  3,  4,  3,  3,  3,  3,  1,  3,  3,  4,  4,  4},  // 21
    { 3,  3,  4,  3,  3,  3,  3,  0,  0,  0,  0,  0,  0},  // 22
    { 3,  3,  4,  3,  3,  3,  3,  0,  0,  0,  1,  2,  2},  // 23
    { 3,  3,  4,  3,  3,  3,  3,  3,  3,  6,  6,  6,  6},  // 24
    { 3,  3,  4,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3},  // 25
    { 3,  3,  4,  3,  3,  3,  3,  3,  1,  1,  2,  2,  1},  // 26
    { 2,  2,  2,  3,  4,  4,  5,  6,  4,  6,  6,  6,  4},  // 27
    { 2,  2,  2,  3,  4,  4,  5,  6,  5,  5,  6,  6,  6},  // 28
    { 1,  1,  1,  0,  0,  0,  0,  0,  5,  5,  6,  6,  6},  // 29
    { 4,  4,  4,  5,  6,  7,  9, 10,  6,  6,  6,  6,  6},  // 30
    { 2,  2,  2,  2,  0,  0,  0,  2,  4,  4,  5,  6,  6},  // 31
    { 4,  4,  0,  0,  0,  0,  0,  2,  4,  4,  6,  6,  6},  // 32
    { 4,  4,  4,  4,  3,  3,  3,  3,  5,  5,  5,  5,  5},  // 33
    { 4,  4,  4,  4,  3,  2,  2,  2,  5,  5,  5,  6,  6},  // 34
    { 4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  6,  6},  // 35
    { 3,  3,  4,  3,  3,  3,  3,  3,  4,  4,  4,  4,  4},  // 36
    { 3,  3,  3,  3,  3,  3,  3,  3,  4,  4,  4,  4,  3},  // 37
    { 3,  3,  3,  3,  3,  3,  3,  3,  4,  4,  4,  4,  3},  // 38
    { 3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  2},  // 39
    { 2,  2,  2,  2,  2,  2,  2,  2,  1,  1,  1,  1,  1},  // 40
    { 2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  1,  1,  1},  // 41
    { 2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2},  // 42
    { 2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2},  // 43
    { 0,  0,  0,  0,  0,  0,  0,  0,  4,  8,  8,  8,  8},  // 44
    { 0,  0,  0,  0,  0,  0,  0,  0,  3,  3,  3,  3,  3},  // 45
    { 0,  0,  0,  0,  0,  0,  0,  0,  2,  2,  2,  2,  2},  // 46
    { 0,  0,  0,  0,  0,  0,  0,  0,  2,  2,  2,  2,  2},  // 47
    { 0,  0,  0,  0,  0,  0,  0,  0,  3,  3,  3,  3,  3},  // 48
    { 0,  0,  0,  0,  0,  0,  0,  0,  3,  3,  3,  3,  3},  // 49
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1},  // 50
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 51
    { 0,  0,  0,  0,  0,  0,  0,  2,  5,  5,  5,  5,  5},  // 52
    { 0,  0,  0,  0,  0,  0,  0,  3,  4,  4,  4,  4,  4},  // 53
    { 0,  0,  0,  0,  0,  0,  0,  3,  3,  3,  3,  3,  3},  // 54
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 55
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1},  // 56
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1},  // 57
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1},  // 58
    { 0,  0,  0,  0,  0,  0,  0,  1,  3,  3,  3,  3,  3},  // 59
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1},  // 60
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2},  // 61
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 62
    { 0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  3,  3,  3},  // 63
    { 0,  0,  0,  0,  0,  0,  0,  1,  3,  4,  4,  4,  4},  // 64
    { 0,  0,  0,  0,  0,  0,  0,  2,  4,  4,  4,  4,  4},  // 65
    { 0,  0,  0,  0,  0,  0,  0,  4,  5,  5,  6,  6,  6},  // 66
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  2,  2,  3},  // 67
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 68
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 69
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 70
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  3,  3},  // 71
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 72
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  2,  3},  // 73
    { 0,  0,  0,  0,  0,  0,  0,  2,  4,  4,  2,  2,  3},  // 74
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1},  // 75
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  3},  // 76
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  3},  // 77
    { 0,  0,  0,  0,  0,  0,  0,  0,  2,  2,  2,  2,  1},  // 78
    { 0,  0,  0,  0,  0,  0,  0,  0,  3,  3,  3,  4,  4},  // 79
    { 0,  0,  0,  0,  0,  0,  0,  0, 10, 10, 10, 10, 10},  // 80
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1},  // 81
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  2,  2},  // 82
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  2,  2},  // 83
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  2,  2},  // 84
    { 0,  0,  0,  0,  0,  0,  0,  2,  2,  3,  3,  3,  3},  // 85
    { 0,  0,  0,  0,  0,  0,  0,  0,  4,  4,  4,  4,  4},  // 86
    { 0,  0,  0,  0,  0,  0,  0,  0,  2,  2,  2,  2,  1},  // 87
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 88
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 89
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 90
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  2,  2},  // 91
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2,  2,  2},  // 92
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 93
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 94
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 95
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 96
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 97
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 98
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1},  // 99
};

namespace {

// --- Pictures ---------------------------------------------------------------------

struct DatedPictures {
  int16_t flag, emblem;
  int16_t firstMonth, firstYear, lastMonth, lastYear;  // years since 1900
};
struct DatedNation {
  int16_t nation;
  int16_t otherFlag, otherEmblem;  // outside every range
  std::initializer_list<DatedPictures> ranges;
};

// A nation listed here never reaches the formula or the tables below. Ranges are tried in order
// and the first match wins: in 1975 nation 26 has flag 557 and emblem 96, and outside its ranges
// 552 and 95.
const DatedNation kDatedNations[] = {
    {10, 697, 124, {{63, 10, 1, 79, 12, 120}}},
    {11, 68, 11, {{320, 49, 8, 91, 12, 120}}},
    {26, 552, 95,
     {{557, 96, 1, 74, 12, 77}, {562, 97, 1, 78, 12, 79}, {567, 98, 1, 80, 12, 86}, {572, 99, 1, 87, 12, 91},
      {577, 100, 1, 92, 12, 94}, {582, 101, 1, 95, 12, 96}, {587, 102, 1, 97, 1, 102}}},
    {30, 602, 104, {{163, 30, 2, 65, 12, 120}}},
    {33, 178, 33, {{335, 52, 1, 81, 12, 120}}},
    {39, 208, 39, {{637, 112, 12, 89, 12, 120}}},
    {40, 213, 40, {{420, 69, 1, 77, 10, 111}}},
    {41, 218, 41, {{632, 110, 4, 92, 12, 120}}},
    {52, 330, 51, {{455, 76, 1, 95, 12, 120}}},
    {57, 607, 106, {{360, 57, 2, 98, 12, 120}}},
    {67, 657, 116, {{662, 117, 5, 70, 12, 120}}},
    {69, 667, 118, {{672, 119, 12, 63, 12, 120}}},
    {74, 677, 120, {{682, 121, 5, 50, 12, 120}}},
    {77, 470, 78, {{491, 83, 4, 90, 12, 120}}},
    {86, 527, 90, {{532, 91, 1, 53, 12, 63}, {537, 92, 1, 64, 4, 65}, {542, 93, 5, 65, 4, 79}, {547, 94, 5, 79, 4, 80}}},
};

struct CodePicture {
  int16_t nation, picture;
};
const CodePicture kFlags[] = {
    {44, 13}, {45, 295}, {46, 300}, {47, 642}, {48, 310}, {49, 315}, {50, 647}, {51, 325}, {53, 340}, {54, 345},
    {55, 350}, {56, 355}, {58, 365}, {59, 370}, {60, 375}, {61, 380}, {62, 652}, {63, 390}, {64, 395}, {65, 400},
    {66, 405}, {68, 415}, {70, 597}, {71, 435}, {72, 440}, {73, 445}, {75, 460}, {76, 465}, {78, 476}, {79, 481},
    {80, 486}, {81, 496}, {82, 501}, {83, 506}, {84, 516}, {85, 521}, {87, 592}, {88, 617}, {89, 622}, {90, 627},
    {91, 687}, {92, 692},
};
const CodePicture kEmblems[] = {
    {1, 3}, {2, 2}, {3, 1}, {43, 43}, {44, 0}, {45, 44}, {46, 45}, {47, 113}, {48, 47}, {49, 48}, {50, 114},
    {51, 50}, {62, 115}, {70, 71}, {71, 72}, {72, 73}, {73, 74}, {75, 82}, {76, 77}, {78, 79}, {79, 80},
    {80, 81}, {81, 84}, {82, 85}, {83, 86}, {84, 88}, {85, 89}, {87, 103}, {88, 107}, {89, 108}, {90, 109},
    {91, 122}, {92, 123}, {100, 105},
};
// Nation 43 has no flag entry; the default 228 is also what 13 + 5 * 43 would give.
constexpr uint16_t kDefaultFlag = 228, kDefaultEmblem = 43;

// Both ends of a run count, so {68, 68} matches nation 68 alone.
bool InRuns(int n, std::initializer_list<std::pair<int, int>> runs) {
  for (const auto& r : runs)
    if (n >= r.first && n <= r.second) return true;
  return false;
}

int Lookup(const CodePicture* table, size_t count, int nation, int fallback) {
  for (size_t i = 0; i < count; ++i)
    if (table[i].nation == nation) return table[i].picture;
  return fallback;
}

uint16_t FlagOrEmblem(int nation, bool emblem) {
  for (const DatedNation& d : kDatedNations) {
    if (d.nation != nation) continue;
    for (const DatedPictures& p : d.ranges)
      if (DateInRange(p.firstMonth, p.firstYear, p.lastMonth, p.lastYear)) return emblem ? p.emblem : p.flag;
    // The return here keeps a dated nation outside its ranges from falling through to the undated
    // pictures.
    return emblem ? d.otherEmblem : d.otherFlag;
  }
  if (!emblem) {
    // Flags of these nations lie five apart: nation 12 gives 13 + 60 = 73.
    if (nation >= 1 && nation <= 42) return static_cast<uint16_t>(13 + 5 * nation);
    return static_cast<uint16_t>(Lookup(kFlags, std::size(kFlags), nation, kDefaultFlag));
  }
  // In these runs the emblem number is the nation code itself. Nations 1 to 3 are left out because
  // their numbers differ in part: nation 1 has emblem 3.
  if (InRuns(nation, {{4, 42}, {53, 56}, {58, 61}, {63, 66}, {68, 68}})) return static_cast<uint16_t>(nation);
  return static_cast<uint16_t>(Lookup(kEmblems, std::size(kEmblems), nation, kDefaultEmblem));
}

// --- Air strikes ------------------------------------------------------------------


int AirStrength(int nation) {
  // YearBand goes up to 14 but a row has 13 columns, so years from 2000 on use the last one;
  // without the cap the read would leave the row.
  const int band = std::min(YearBand(), 12);
  return NationAirSupportTable[NationRow(nation)][band];
}

// Results are stored in bytes, so a negative number becomes 0 instead of wrapping to a large
// count.
uint8_t Strikes(int n) { return static_cast<uint8_t>(std::clamp(n, 0, 255)); }

bool IsUsForces(int nation) { return nation == 12 || nation == 13; }
bool IsJungleEnemy(int nation) { return nation == 72 || nation == 23 || nation == 58; }

// --- Campaign upkeep --------------------------------------------------------------

constexpr int kRatingLimit = 140;

// The sum is formed as an int and stops at 65535: 65500 + 198 would otherwise wrap to 162 and lose
// the points.
void AddPoints(uint16_t& counter, int points) { counter = static_cast<uint16_t>(std::min(counter + points, 65535)); }

int TwoDraws(int n) {
  const int a = RandomBelow(static_cast<int16_t>(n));
  const int b = RandomBelow(static_cast<int16_t>(n));
  return a + b;
}

bool SpecialBattle() { return gSpecialBattle == 1 || gSpecialBattle == 2; }

// Points turn into rating: each step costs the rating's present value.
void TrainRating(uint16_t& counter, uint8_t& rating) {
  // With 150 points and rating 70 the steps cost 70 and 71, which leaves rating 72 and 9 points
  // for the next battle. A rating of 0 rises free of charge, and the loop still ends because the
  // rating grows each time.
  while (counter >= rating && rating < kRatingLimit) {
    counter = static_cast<uint16_t>(counter - rating);
    rating = static_cast<uint8_t>(rating + 1);
  }
}

// Morale is settled first, from the battle result, losses and experience; experience then grows
// from points, and the cost follows both. With morale 75, experience 70, result 1, no losses and a
// draw of 3, morale becomes 79.
void UpdateUnit(int u, int result) {
  UnitRec& unit = gUnit[u];
  int r = RandomBelow(5) + result;
  if (unit.damage > unit.men) r -= LongRandomBelow(unit.damage + 1);
  // A unit with damage and no men left meets both conditions and takes two deductions.
  if (unit.men == 0) r -= LongRandomBelow(unit.damage + 1);
  // From morale 80 up, this step adds no more than 2 however good the result.
  if (unit.morale >= 80 && r > 2) r = 2;
  r += unit.morale;
  if (r < 70 && unit.battleCount >= 5) r = 70;
  if (r < unit.experience * 7 / 10) r = unit.experience * 7 / 10;
  // The ceiling is applied after the floors and so wins over them: a unit with five battles and
  // experience 40 is lifted to 70, then brought down to 60.
  if (r > unit.experience + 20) r = unit.experience + 20;
  unit.morale = static_cast<uint8_t>(std::clamp(r, 25, 95));
  // Units in this state or a worse one keep their new morale but gain no experience and are not
  // priced again.
  if (unit.status >= kStatusAbandoned) return;

  AddPoints(gUnitExp[u], TwoDraws(100));
  if (SpecialBattle()) AddPoints(gUnitExp[u], TwoDraws(150));
  // From experience 90 a point costs double. The factor is fixed before the loop, so a unit that
  // starts at 89 pays the single price for this whole call.
  const int m = unit.experience >= 90 ? 2 : 1;
  int k = 0;
  while (gUnitExp[u] >= unit.experience * m && unit.experience < kRatingLimit) {
    gUnitExp[u] = static_cast<uint16_t>(gUnitExp[u] - unit.experience * m);
    unit.experience = static_cast<uint8_t>(unit.experience + 1);
    // k counts the points gained in this call. A unit starting at 55 reaches 65 with its tenth
    // gain, where 16 - 65 / 10 is 10, so its counter is emptied and the loop ends.
    ++k;
    // A big haul is not carried over into later battles.
    if (k >= 16 - unit.experience / 10) gUnitExp[u] = 0;
    // Experience rises one point at a time, so testing for equality cannot step over a threshold.
    if (unit.experience == 50 || unit.experience == 80 || unit.experience == 100)
      Present().Notice(NoticeKind::kExperienceGain, u, 0, 0, 0);
  }
  // Scaling starts from the type's price, not the unit's present cost; otherwise the factors would
  // pile up battle after battle. A price of 100 at morale 75 and experience 100 gives 109. Without
  // a type record the old cost stays.
  const UnitTypeRec* type = UnitTypeAt(CacheUnitType(u, -1, -1));
  if (type) unit.cost = static_cast<uint16_t>(ScaleCostByQuality(unit.morale, unit.experience, type->cost));
}

// Counter 0 of a leader's row feeds rally and counters 1 to 3 feed the three command ratings, so
// each rating grows on its own points.
void UpdateLeader(int l, int result) {
  LeaderRec& leader = gLeader[l];
  AddPoints(gLeadExp[l][0], TwoDraws(100));
  if (SpecialBattle()) AddPoints(gLeadExp[l][0], TwoDraws(150));
  TrainRating(gLeadExp[l][0], leader.rally);
  for (int j = 0; j < 3; ++j) {
    AddPoints(gLeadExp[l][1 + j], TwoDraws(100));
    if (SpecialBattle()) AddPoints(gLeadExp[l][1 + j], TwoDraws(100));
    TrainRating(gLeadExp[l][1 + j], leader.command[j]);
  }
  // A drawn battle shifts the points by the draw less 6. Otherwise the result multiplies it, so a
  // draw of 4 gives 8 after result 2 and -8 after result -2.
  int r = result == 0 ? RandomBelow(10) - 6 : RandomBelow(10) * result;
  r += leader.promotionPoints;
  // The more kills, the likelier the extra 5 points.
  if (RandomBelow(400) < leader.kills) r += 5;
  // The upper bound leaves room above the 100 points a promotion costs, but not enough to save up
  // for two.
  leader.promotionPoints = static_cast<uint8_t>(std::clamp(r, 0, 110));
}

// The caller must have checked that head is a valid row, since it indexes gLeader directly. The
// side's lowest formation row is treated as first and its head is brought to rank 6 at once.
void UpdateFormationHead(int f, int firstFormation) {
  const int head = gForm[f].head;
  LeaderRec& leader = gLeader[head];
  // The tests use the rank held on entry and at most one branch runs, so a head changes rank no
  // more than once per call.
  const int q = leader.rank;
  const bool first = f == firstFormation;
  // Kind 1 reports a rise of one rank and kind 2 a larger jump.
  const auto notice = [&](int kind) { Present().Notice(NoticeKind::kLeaderChange, head, f, 222, kind); };
  if (first && q < 5) {
    leader.rank = 6;
    notice(2);
  } else if (first && q == 5) {
    leader.rank = 6;
    notice(1);
  } else if (q < 3) {
    leader.rank = 6;
    notice(2);
  } else if (q == 3) {
    leader.rank = 4;
    notice(1);
  } else if (leader.promotionPoints > 99 && q < 10) {
    const int total = TwoDraws(100);
    // The roll gets harder with rank: rank 6 needs a total above 150, rank 7 above 175. In a
    // special battle the head of the first formation rises whatever the total.
    if (total > q * 25 || (first && SpecialBattle())) {
      leader.promotionPoints = static_cast<uint8_t>(leader.promotionPoints - 100);
      leader.rank = static_cast<uint8_t>(leader.rank + 1);
      notice(1);
    } else {
      // A failed roll costs half the points, so 104 becomes 52 and the leader has to earn the
      // chance again.
      leader.promotionPoints = static_cast<uint8_t>(leader.promotionPoints / 2);
    }
  } else if (q > 10) {
    leader.rank = 10;
  }
}

}  // namespace

// Kind 1 gives the flag, 3 the emblem and 2 the emblem moved up by 9700: for nation 12 these are
// 73, 12 and 9712. Other kinds give 65535.
uint16_t NationPictureIndex(int16_t nation, int16_t kind) {
  switch (kind) {
    case 1: return FlagOrEmblem(nation, false);
    case 2: return static_cast<uint16_t>(9700 + FlagOrEmblem(nation, true));
    case 3: return FlagOrEmblem(nation, true);
    default: return 65535;
  }
}

void RollAirSorties() {
  // Both counts are cleared first because the early returns below mean a battle without strikes.
  gAirControl[0] = gAirControl[1] = 0;
  int32_t points = 0;
  for (int32_t p : {int32_t{static_cast<uint16_t>(gPref[kPrefPoint0])}, int32_t{static_cast<uint16_t>(gPref[kPrefPoint1])}, gAllowed})
    if (p > 0) points = std::max(points, p);
  // The largest of the two point preferences and gAllowed counts: 20000 points give a bonus of 3,
  // which the next rolls may halve to 1 or set to 1.
  int bonus = points > 8000 ? (points - 8000) / 4000 : 0;
  if (bonus > 0) {
    if (RandomBelow(99) > 50) bonus /= 2;
    if (RandomBelow(99) > 90) bonus = 1;
  }
  // A preference of 0 or more for either side skips the chances of a battle without air support,
  // even though the other side's strikes are still rolled.
  const bool fixed = gPref[kPrefAir0] >= 0 || gPref[kPrefAir1] >= 0;
  const int year = gScenario.Year;
  if (!fixed) {
    if (year < 70) {
      if (gScenario.Season == 2 && RandomBelow(50) < 20) return;
      if (RandomBelow(99) < 2) return;
    } else if (RandomBelow(99) < 25) {
      return;
    }
    // Before 1980, the lower the visibility below 20, the likelier it is that nobody flies.
    if (gScenario.Visibility < 20 && year < 80 && RandomBelow(15) > gScenario.Visibility) return;
  }
  const int nationA = gScenario.Nation[0], nationB = gScenario.Nation[1];
  const int ta = AirStrength(nationA), tb = AirStrength(nationB);
  int a = RandomBelow(static_cast<int16_t>(ta));
  int b = RandomBelow(static_cast<int16_t>(tb));
  // The draws are set against each other and only the higher side keeps the difference: 5 against
  // 2 leaves 3 and 0. A small remainder may then be doubled; a remainder of 1 becomes 2 when the
  // roll is above 1.
  if (a > b) {
    a -= b;
    b = 0;
    if (RandomBelow(5) > a) a *= 2;
  } else if (b > a) {
    b -= a;
    a = 0;
    if (RandomBelow(5) > b) b *= 2;
  }
  gAirControl[0] = Strikes(a);
  gAirControl[1] = Strikes(b);
  const int secondWay = RandomBelow(100);
  // This less frequent outcome replaces the difference and lets both sides fly with 1 to 3 strikes
  // each. It needs a table strength above 0 on both sides and gets no bonus.
  if (secondWay > 85 && ta > 0 && tb > 0) {
    const int a2 = std::clamp<int>(RandomBelow(static_cast<int16_t>(ta)), 1, 3);
    const int b2 = std::clamp<int>(RandomBelow(static_cast<int16_t>(tb)), 1, 3);
    gAirControl[0] = Strikes(a2);
    gAirControl[1] = Strikes(b2);
    if (RandomBelow(100) > 85) gAirControl[0] = gAirControl[1] = 1;
  } else {
    // The bonus goes only to a side that already has strikes, so it cannot bring in the side that
    // lost the draw.
    for (uint8_t& strikes : gAirControl)
      if (strikes > 0) strikes = Strikes(strikes + bonus);
  }
  if (DateInRange(1, 60, 12, 73) && (IsUsForces(nationA) || IsUsForces(nationB)) &&
      (IsJungleEnemy(nationA) || IsJungleEnemy(nationB)) && RandomBelow(99) > 80) {
    // The condition puts one of nations 12 and 13 on one side and its listed opponent on the
    // other, so if side 0 is not the former, side 1 is. A count of 0 is raised to 1.
    uint8_t& us = gAirControl[IsUsForces(nationA) ? 0 : 1];
    if (us == 0) us = 1;
  }
  // Preferences come last so that they override each roll above, though only while CampaignStarted
  // is 0. A negative value keeps the rolled count, and 0 means no strikes.
  if (gScenario.CampaignStarted == 0) {
    if (gPref[kPrefAir0] >= 0) gAirControl[0] = Strikes(gPref[kPrefAir0]);
    if (gPref[kPrefAir1] >= 0) gAirControl[1] = Strikes(gPref[kPrefAir1]);
  }
}

namespace {

// The experience, morale and leader changes of one side's force after a
// battle with the result given; every leader in use or only the side's own.
void UpdateForceAfterBattle(int side, int result, bool everyLeader) {
  for (int u = 0; u < kUnitRows; ++u)
    if (gUnit[u].inPlay && gUnit[u].side == side && gUnit[u].core) UpdateUnit(u, result);
  for (int l = 0; l < kLeaderRows; ++l) {
    if (!gLeader[l].inUse) continue;
    // A leader shares his row number with his unit, so the unit row tells his side. The bound is
    // tested first to keep gUnit from being read past its end.
    if (!everyLeader && (l >= kUnitRows || !gUnit[l].inPlay || gUnit[l].side != side)) continue;
    UpdateLeader(l, result);
  }
  // Starting from -1 finds the side's lowest row. If the side has no formation the result is -1,
  // which matches no row in the loop.
  const int firstFormation = NextFormationOfSide(-1, side);
  for (int f = 0; f < kFormationRows; ++f) {
    // This is cleared before the checks, so it happens for every row, including those of the other
    // side and those not in use.
    gFormCon[f] = 0;
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != side || form.head < 0 || form.head >= kUnitRows) continue;
    UpdateFormationHead(f, firstFormation);
  }
}

}  // namespace

// Works for side 0 only: it counts the battle in the campaign record and then develops the force,
// with leaders of both sides changed by side 0's result.
void UpdateUnitsAfterBattle() {
  ResetUnitsForNextBattle();
  const int result = gScenario.LastResult[0];
  // A result outside -2..2 is not counted but is still passed on to the force update.
  switch (result) {  // the record is packed: its counters are written in place
    case -2: ++gScenario.DecisiveDefeats[0]; break;
    case -1: ++gScenario.MarginalDefeats[0]; break;
    case 0: ++gScenario.Draws[0]; break;
    case 1: ++gScenario.MarginalVictories[0]; break;
    case 2: ++gScenario.DecisiveVictories[0]; break;
    default: break;
  }
  UpdateForceAfterBattle(0, result, true);
}

// Unlike UpdateUnitsAfterBattle, this leaves the battle counters alone and changes only leaders
// whose unit is in play on the given side.
void UpdateSideAfterBattle(int side) {
  const int s = side == 1 ? 1 : 0;
  ResetUnitsForNextBattle();
  UpdateForceAfterBattle(s, gScenario.LastResult[s], false);
}
