/*
 * Draws the dice, tests the running pick and writes the overrides that a pick leaves in shared
 * globals. Drawing a ladder is kept apart from reading it, so one set of draws can be read again
 * from another start; RollLadder does both at once. SettlementLadder climbs by overwriting
 * urbanisation and place name, so the last step reached stands.
 */
#include "location/location_rules.h"

#include <algorithm>
#include <cstring>

#include "location/battle_location.h"
#include "location/location_picker.h"
#include "terrain/generator_state.h"

namespace loc {

bool IsIn(int v, Nations set) { return std::find(set.begin(), set.end(), v) != set.end(); }

bool PairHas(const PickRec& p, int nation) { return p.a == nation || p.b == nation; }

bool PairHasAny(const PickRec& p, Nations set) { return IsIn(p.a, set) || IsIn(p.b, set); }

int16_t Other(const PickRec& p, Nations own) { return IsIn(p.a, own) ? p.b : p.a; }

bool Within(const PickRec& p, int firstMonth, int firstYear, int lastMonth, int lastYear) {
  // Counting in months lets a range cross year ends: September 1980 is 80 * 12 + 9 = 969, July
  // 1988 is 1063.
  const int at = p.year * 12 + p.month;
  return at >= firstYear * 12 + firstMonth && at <= lastYear * 12 + lastMonth;
}

bool InMonths(const PickRec& p, int firstMonth, int lastMonth) {
  return p.month >= firstMonth && p.month <= lastMonth;
}

void SetPlace(PlaceId place) {
  const std::string_view name = PlaceName(place);
  const size_t n = std::min(name.size(), sizeof LocationNameOverride - 1);
  std::memcpy(LocationNameOverride, name.data(), n);
  LocationNameOverride[n] = '\0';
}

void ClearPlace() { std::memset(LocationNameOverride, 0, sizeof LocationNameOverride); }

void SetUrbanisation(int level) { LocUrbanisation = static_cast<int16_t>(level); }

void RailwayBelow(int percent, int t) {
  if (Below(t)) SetRailwayChance(static_cast<int16_t>(percent));
}

void WinterRule(const PickRec& p, bool frozenRiver) {
  // Only November and March cost a draw here; a month that fails leaves LocSeasonCode as it was.
  if (p.month == 12 || p.month == 1 || p.month == 2) LocSeasonCode = 2;
  else if ((p.month == 11 || p.month == 3) && Above(60)) LocSeasonCode = 2;
  if (frozenRiver && (p.month == 1 || p.month == 2)) LocFrozenRiver = 1;
}

void SetArid(bool on) { GenArid = on ? 1 : 0; }

void SetSavannah(bool on) { GenSavannah = on ? 1 : 0; }

void DrawLadder(const LadderRec& ladder, int16_t* draws) {
  for (int i = 0; i < ladder.count; ++i) draws[i] = R(99);
}

int16_t LadderRegion(const LadderRec& ladder, const int16_t* draws, int16_t start) {
  int16_t region = start;
  // No early exit: the last step reached wins. On kDesertChain, draws 95, 85 and 10 give 142, then
  // 143, and keep 143.
  for (int i = 0; i < ladder.count; ++i)
    if (draws[i] >= ladder.steps[i].atLeast) region = ladder.steps[i].region;
  return region;
}

int16_t LadderRegion(const LadderRec& ladder, const int16_t* draws) {
  return LadderRegion(ladder, draws, ladder.start);
}

int16_t RollLadder(const LadderRec& ladder) {
  int16_t draws[kMaxLadderDraws];
  DrawLadder(ladder, draws);
  return LadderRegion(ladder, draws);
}

// The closing step ignores t: a last draw of 71 or more gives 200 whatever came before.
LadderRec JungleChain(int8_t t) {
  return {96,
          {{t, 101}, {t, 94}, {t, 86}, {t, 83}, {t, 76}, {t, 73}, {t, 91}, {t, 80}, {t, 85}, {t, 87}, {t, 89},
           {71, 200}},
          12};
}

const LadderRec kDesertChain = {3, {{91, 142}, {81, 143}, {81, 145}}, 3};

int SettlementLadder(int a, int b, int c, const SettlementNames& names, bool railway) {
  // A failed step returns at once, so later steps neither draw nor overwrite.
  if (!Above(a)) return 0;
  SetUrbanisation(4);
  SetPlace(names.villages);
  if (railway) RailwayBelow(60, 10);
  if (!Above(b)) return 1;
  SetUrbanisation(5);
  SetPlace(names.town);
  if (!Above(c)) return 2;
  SetUrbanisation(7 + R(2));
  SetPlace(names.urban);
  return 3;
}

void ResetWithResult(PickRec& p) { p.result = ResetLocationOverrides(); }

}  // namespace loc
