// The months in which each nation exists, from January 1946 to December
// 2020, and the date operations the set-up screens build on them: keeping a
// battle date inside the period of both its nations, and a campaign's start
// and end inside the period of all four campaign nations. Dates are a month
// 1..12 and a year minus 1900 (46..120); a period includes both ends.
#pragma once

#include <cstdint>

struct ServicePeriod {
  int16_t firstMonth, firstYear, lastMonth, lastYear;
};

// A nation without a period of its own (also any code outside the table)
// exists from 1/1946 to 12/2020.
void NationServicePeriod(int nation, int16_t* firstMonth, int16_t* firstYear, int16_t* lastMonth, int16_t* lastYear);
bool NationInServiceAt(int nation, int month, int year);
// The period in which all four exist; it may be empty (first after last).
void CommonServicePeriod(int nation1, int nation2, int nation3, int nation4, int16_t* firstMonth, int16_t* firstYear,
                         int16_t* lastMonth, int16_t* lastYear);
// True when m3/y3 .. m4/y4 lies inside m1/y1 .. m2/y2; the order of the
// inner period's two ends is not tested.
bool DateWithinRange(int16_t m1, int16_t y1, int16_t m2, int16_t y2, int16_t m3, int16_t y3, int16_t m4, int16_t y4);
// The year test of the e-mail campaign set-up (months are not compared);
// with pass set the answer is true at once.
bool NationsInService(int nation1, int nation2, int nation3, int nation4, int16_t startMonth, int16_t startYear,
                      int16_t endMonth, int16_t endYear, bool checkLastYears, bool pass);
// Moves a campaign's start and end into the common period of
// SetupCampaignNations.
void ClampDatesToNations(int16_t* startMonth, int16_t* startYear, int16_t* endMonth, int16_t* endYear);
// On the battle date and the two nations of the scenario record: a month
// step that leaves the common period moves to the start (toEarliest) or the
// end of that year's common months; a year step to the later first date
// (toStart) or the earlier last date of the two nations. Nothing changes
// while both nations exist at the date.
void FitMonthToNations(bool toEarliest);
void FitDateToNations(bool toStart);
