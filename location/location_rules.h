// The shared vocabulary of the location rules: the running pick, the dice,
// the nation and date tests, and the ladders most rules are made of. Only the
// location pickers include this.
//
// Every chance test draws afresh, each draw in its own statement and in the
// order the rule reads; a test behind a condition ("against 6, above 20")
// draws only when the condition holds.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "location/battle_location.h"
#include "location/place_names.h"
#include "core/random.h"

namespace loc {

// The pick in progress.
struct PickRec {
  int16_t year;   // battle year minus 1900
  int16_t month;  // 1..12
  int16_t a, b;   // the two nations, player 1 first
  int16_t result = -1;     // region code; negative: no choice yet
  int16_t r1 = 0, r2 = 0;  // the two draws of F(100) made at the start
  bool skipLatinAmerica = false;  // the Chechnya rule applied
  bool done = false;              // a rule has returned the result
};

using Nations = std::initializer_list<int16_t>;

// A list of nation codes kept in a rule table.
struct NationSet {
  int16_t codes[24] = {};
  int8_t count = 0;
  constexpr NationSet() = default;
  constexpr NationSet(Nations list) {
    for (int16_t c : list) codes[count++] = c;
  }
  constexpr bool Has(int nation) const {
    for (int i = 0; i < count; ++i)
      if (codes[i] == nation) return true;
    return false;
  }
};

// R(n) 0..n-1 and F(n) 1..n.
inline int16_t R(int16_t n) { return RandomBelow(n); }
inline int16_t F(int16_t n) { return RandomFrom1(n); }
// "Above t" and "below t": a fresh R(99) against t.
inline bool Above(int t) { return R(99) > t; }
inline bool Below(int t) { return R(99) < t; }

bool IsIn(int v, Nations set);
bool PairHas(const PickRec& p, int nation);
bool PairHasAny(const PickRec& p, Nations set);
// The nation of the pair that is not one of the rule's own (the own nation
// when both are).
int16_t Other(const PickRec& p, Nations own);
// The battle date lies between the two months, both included (years minus
// 1900).
bool Within(const PickRec& p, int firstMonth, int firstYear, int lastMonth, int lastYear);
bool InMonths(const PickRec& p, int firstMonth, int lastMonth);

// --- Writing the overrides ---
void SetPlace(PlaceId place);
void ClearPlace();
void SetUrbanisation(int level);
// SetRailwayChance (percent) when a fresh R(99) is below t.
void RailwayBelow(int percent, int t);
// Winter in December to February, and in November and March when above 60;
// with the frozen river also the frozen river in January and February.
void WinterRule(const PickRec& p, bool frozenRiver);
// Arid ground; savannah ground; each clears the other when asked.
void SetArid(bool on);
void SetSavannah(bool on);

// --- Region ladders ---
// [start s; d1 >= t1 -> first; d2 >= t2 -> second; ...]: the region is s,
// replaced by the region after each draw that reaches its threshold.
struct LadderStep {
  int8_t atLeast;
  int16_t region;
};
struct LadderRec {
  int16_t start;
  LadderStep steps[12];
  int8_t count;
};
constexpr int kMaxLadderDraws = 12;
// The ladder's draws, made in order.
void DrawLadder(const LadderRec& ladder, int16_t* draws);
// The region the draws give, from the ladder's start or from a start of the
// rule's own.
int16_t LadderRegion(const LadderRec& ladder, const int16_t* draws);
int16_t LadderRegion(const LadderRec& ladder, const int16_t* draws, int16_t start);
// Draws and reads a ladder at once.
int16_t RollLadder(const LadderRec& ladder);

// The jungle chain with threshold t: twelve draws.
LadderRec JungleChain(int8_t t);
// The desert chain from a base region.
extern const LadderRec kDesertChain;

// --- Settlement ladders ---
// The names of a place's villages, town and city steps.
struct SettlementNames {
  PlaceId villages, town, urban;
};
// Settlement ladder (a, b, c): above a villages (urbanisation 4), then above b
// a town (5), then above c a city (7 + R(2)); each step only when the one
// before happened. With railway, the villages step also draws railway 60
// below 10. Gives the steps taken, 0..3.
int SettlementLadder(int a, int b, int c, const SettlementNames& names, bool railway = false);

// SetDrySeasonByMonth and SetSavannahInSummer for the pick's month.
void DrySeasonByMonth(int month);
void SavannahInSummer(int month);

// Reset, and the result back to -1.
void ResetWithResult(PickRec& p);

// --- Pieces several rules share ---
// The pick of the battle date in gScenario, for the pickers that take no
// date.
PickRec PickOfBattleDate();

// The border-band rule: the places between two countries by a draw a (r1,
// 1..100), their cities, towns and villages. A second name of kNoPlace
// leaves out every draw that would choose it; without band names the bands
// only choose the region.
struct BorderNames {
  PlaceId first, firstCity, firstVillages, firstTown;
  PlaceId second, secondCity, secondVillages, secondTown;
  PlaceId border;
};
// kFreshBandDraw for a: the bands take a draw of R(99) of their own.
constexpr int kFreshBandDraw = -1;
void BorderBand(PickRec& p, const BorderNames& n, int a, bool bandNames);

// The Mediterranean choice of Greece, Italy and Turkey: farmland or hills,
// then villages, a town or a city. With regionDrawLate the villages' and the
// town's region draws come after their tests.
struct MediterraneanNames {
  PlaceId country, hills, villages, town, urban;
  int16_t farmland, otherFarmland;  // the base when a first draw is below 81, else
};
int16_t MediterraneanChoice(const MediterraneanNames& c, bool regionDrawLate);

// The sub-pickers on the pick's date and nations.
int16_t NorthGermanyPick(const PickRec& p);
int16_t CentralGermanyPick(const PickRec& p);
int16_t GermanFrontPick(const PickRec& p);
int16_t FrenchSectorPick(const PickRec& p);
int16_t RussiaPick(const PickRec& p);
int16_t BalkansPick(const PickRec& p);
int16_t IranIraqWarPick(const PickRec& p);
int16_t EastAfricaPick(const PickRec& p);

// The blocks and rules that have files of their own.
void AfghanistanRule(PickRec& p);
void WorldRules(PickRec& p);

}  // namespace loc
