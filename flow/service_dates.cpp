/*
 * Answers when a nation exists from one table of periods and moves dates to fit. Every query goes
 * through PeriodOf, which falls back to the whole span for an unlisted nation. The battle
 * functions read and write the date in gScenario directly, while the campaign function works on
 * its caller's values and takes its nations from SetupCampaignNations. Years are compared first
 * and months only when the years are equal.
 */
#include "flow/service_dates.h"

#include <algorithm>

#include "flow/tables.h"
#include "core/scenario_record.h"

namespace {

// Pairs a nation code with its period; a code needs a row only if its period is shorter than the
// whole span.
struct NationPeriod {
  int16_t nation;
  ServicePeriod period;
};

// January 1946 to December 2020, in the field order first month, first year, last month, last
// year.
constexpr ServicePeriod kWholeSpan = {1, 46, 12, 120};

// Each row reads nation, then first month and year, then last month and year: nation 24 exists
// from 1/48 to 4/75. The search is linear and takes the first match, so a code should appear once.
constexpr NationPeriod kNationServiceTable[] = {
    {4, {5, 48, 12, 120}},   {5, {7, 54, 12, 120}},  {18, {8, 47, 12, 120}}, {19, {2, 48, 12, 120}},
    {20, {9, 48, 12, 120}},  {23, {1, 48, 12, 120}}, {24, {1, 48, 4, 75}},   {25, {8, 47, 12, 120}},
    {36, {10, 49, 9, 90}},   {44, {5, 49, 12, 120}}, {47, {8, 60, 12, 120}}, {50, {11, 54, 12, 120}},
    {51, {1, 93, 12, 120}},  {56, {11, 75, 12, 120}}, {57, {3, 92, 12, 120}}, {61, {10, 60, 12, 120}},
    {62, {8, 60, 12, 120}},  {67, {1, 56, 12, 120}}, {70, {11, 90, 12, 120}}, {72, {12, 46, 4, 75}},
    {75, {5, 80, 12, 120}},  {76, {11, 67, 4, 90}},  {78, {1, 63, 12, 120}}, {79, {8, 91, 12, 120}},
    {81, {9, 74, 12, 120}},  {86, {1, 48, 4, 80}},   {88, {7, 60, 12, 120}}, {89, {4, 64, 12, 120}},
    {90, {10, 62, 12, 120}},
};

ServicePeriod PeriodOf(int nation) {
  for (const NationPeriod& n : kNationServiceTable)
    if (n.nation == nation) return n.period;
  return kWholeSpan;
}

// Months of the year in which a nation exists, by the first or last year of
// its period; every month in any other year.
void MonthWindow(int nation, int year, int* from, int* to) {
  const ServicePeriod p = PeriodOf(nation);
  *from = 1;
  *to = 12;
  // One branch is enough because no period in the table begins and ends in the same year. Nation
  // 24 in year 75 gives months 1..4.
  if (year == p.firstYear)
    *from = p.firstMonth;
  else if (year == p.lastYear)
    *to = p.lastMonth;
}

// Guards both fitting functions below, so a date valid for both nations is left untouched.
bool BothInServiceAtBattleDate() {
  return NationInServiceAt(gScenario.Nation[0], gScenario.Month, gScenario.Year) &&
         NationInServiceAt(gScenario.Nation[1], gScenario.Month, gScenario.Year);
}

void SetBattleDate(int month, int year) {
  gScenario.Month = static_cast<uint8_t>(month);
  gScenario.Year = static_cast<uint8_t>(year);
}

}  // namespace

// Writes all four results without testing the pointers, so each must be valid.
void NationServicePeriod(int nation, int16_t* firstMonth, int16_t* firstYear, int16_t* lastMonth, int16_t* lastYear) {
  const ServicePeriod p = PeriodOf(nation);
  *firstMonth = p.firstMonth;
  *firstYear = p.firstYear;
  *lastMonth = p.lastMonth;
  *lastYear = p.lastYear;
}

// Both ends count as in service: for nation 24, 4/75 is true and 5/75 false.
bool NationInServiceAt(int nation, int month, int year) {
  const ServicePeriod p = PeriodOf(nation);
  if (year < p.firstYear || year > p.lastYear) return false;
  if (year == p.firstYear && month < p.firstMonth) return false;
  if (year == p.lastYear && month > p.lastMonth) return false;
  return true;
}

void CommonServicePeriod(int nation1, int nation2, int nation3, int nation4, int16_t* firstMonth, int16_t* firstYear,
                         int16_t* lastMonth, int16_t* lastYear) {
  const ServicePeriod p[4] = {PeriodOf(nation1), PeriodOf(nation2), PeriodOf(nation3), PeriodOf(nation4)};
  int16_t fy = 46, fm = 1, ly = 120, lm = 12;
  for (const ServicePeriod& q : p) fy = std::max(fy, q.firstYear);
  // Only nations that share the latest first year may decide the month. With first dates 8/47,
  // 1/48 and 2/48 the result is 2/48; the August of 47 must not count.
  for (const ServicePeriod& q : p)
    if (q.firstYear == fy) fm = std::max(fm, q.firstMonth);
  for (const ServicePeriod& q : p) ly = std::min(ly, q.lastYear);
  for (const ServicePeriod& q : p)
    if (q.lastYear == ly) lm = std::min(lm, q.lastMonth);
  *firstMonth = fm;
  *firstYear = fy;
  *lastMonth = lm;
  *lastYear = ly;
}

// Equal ends count as inside, so a range lies within itself.
bool DateWithinRange(int16_t m1, int16_t y1, int16_t m2, int16_t y2, int16_t m3, int16_t y3, int16_t m4, int16_t y4) {
  if (y3 < y1 || y4 > y2) return false;
  if (y3 == y1 && m3 < m1) return false;
  if (y4 == y2 && m4 > m2) return false;
  return true;
}

bool NationsInService(int nation1, int nation2, int nation3, int nation4, int16_t, int16_t startYear, int16_t,
                      int16_t endYear, bool checkLastYears, bool pass) {
  if (pass) return true;
  for (int nation : {nation1, nation2, nation3, nation4}) {
    const ServicePeriod p = PeriodOf(nation);
    // Tests one end of the periods per call, against both campaign years; checking both ends takes
    // two calls.
    const bool fails = checkLastYears ? (endYear > p.lastYear || startYear > p.lastYear)
                                      : (endYear < p.firstYear || startYear < p.firstYear);
    if (fails) return false;
  }
  return true;
}

void ClampDatesToNations(int16_t* startMonth, int16_t* startYear, int16_t* endMonth, int16_t* endYear) {
  ServicePeriod p;
  CommonServicePeriod(SetupCampaignNations[0], SetupCampaignNations[1], SetupCampaignNations[2],
                      SetupCampaignNations[3], &p.firstMonth, &p.firstYear, &p.lastMonth, &p.lastYear);
  if (*startYear < p.firstYear) {
    *startMonth = p.firstMonth;
    *startYear = p.firstYear;
  }
  // Handles a start in the right year but too early a month, which the year test above lets
  // through.
  if (*startYear == p.firstYear && *startMonth < p.firstMonth) *startMonth = p.firstMonth;
  if (*startYear > *endYear) {
    *startMonth = *endMonth;
    *startYear = *endYear;
  }
  if (*endYear > p.lastYear) {
    *endMonth = p.lastMonth;
    *endYear = p.lastYear;
  }
  if (*endYear == p.lastYear && *endMonth > p.lastMonth) *endMonth = p.lastMonth;
  if (*startYear != *endYear) return;
  if (*startYear == p.firstYear) {
    *startMonth = std::max(*startMonth, p.firstMonth);
    *endMonth = std::max(*endMonth, p.firstMonth);
  } else if (*startYear == p.lastYear) {
    *startMonth = std::min(*startMonth, p.lastMonth);
    *endMonth = std::min(*endMonth, p.lastMonth);
  } else if (*startMonth > *endMonth) {
    *startMonth = *endMonth;
  }
}

// Keeps the year and changes only the month. With nation 24 and an unlisted nation in year 75 the
// common months are 1..4: stepping on from April gives May, which becomes January, and stepping
// back from January gives December, which becomes April.
void FitMonthToNations(bool toEarliest) {
  if (BothInServiceAtBattleDate()) return;
  int from0, to0, from1, to1;
  MonthWindow(gScenario.Nation[0], gScenario.Year, &from0, &to0);
  MonthWindow(gScenario.Nation[1], gScenario.Year, &from1, &to1);
  const int from = std::max(from0, from1), to = std::min(to0, to1);
  gScenario.Month = static_cast<uint8_t>(toEarliest ? from : to);
}

// The later first date or the earlier last date wins, with its own month: first dates 7/54 and
// 8/47 give 7/54. If the years are equal the months decide, so 5/48 and 9/48 give 9/48.
void FitDateToNations(bool toStart) {
  if (BothInServiceAtBattleDate()) return;
  const ServicePeriod a = PeriodOf(gScenario.Nation[0]), b = PeriodOf(gScenario.Nation[1]);
  if (toStart) {
    if (a.firstYear == b.firstYear)
      SetBattleDate(std::max(a.firstMonth, b.firstMonth), a.firstYear);
    else
      SetBattleDate(a.firstYear > b.firstYear ? a.firstMonth : b.firstMonth, std::max(a.firstYear, b.firstYear));
  } else {
    if (a.lastYear == b.lastYear)
      SetBattleDate(std::min(a.lastMonth, b.lastMonth), a.lastYear);
    else
      SetBattleDate(a.lastYear < b.lastYear ? a.lastMonth : b.lastMonth, std::min(a.lastYear, b.lastYear));
  }
}
