// Nation service periods and the date operations of the set-up screens.
#include "flow/service_dates.h"

#include <gtest/gtest.h>

#include "core/scenario_record.h"
#include "flow_fixture.h"

namespace {

struct Date {
  int month, year;
  bool operator==(const Date&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Date& d) { return os << d.month << "/" << d.year; }

struct ServiceDates : FlowFixture {
  static void Battle(int n0, int n1, int month, int year) {
    gScenario.Nation[0] = static_cast<uint8_t>(n0);
    gScenario.Nation[1] = static_cast<uint8_t>(n1);
    gScenario.Month = static_cast<uint8_t>(month);
    gScenario.Year = static_cast<uint8_t>(year);
  }
  static Date BattleDate() { return {gScenario.Month, gScenario.Year}; }
};

TEST_F(ServiceDates, PeriodsAndTheDatesInThem) {
  // Codes without a period of their own, Croatia among them, span the game.
  for (int nation : {0, 60, 93, -4, 250}) {
    int16_t fm, fy, lm, ly;
    NationServicePeriod(nation, &fm, &fy, &lm, &ly);
    EXPECT_EQ(Date(fm, fy), Date(1, 46)) << nation;
    EXPECT_EQ(Date(lm, ly), Date(12, 120)) << nation;
  }
  struct Case {
    int nation, month, year;
    bool inService;
  } cases[] = {{36, 9, 90, true}, {36, 10, 90, false}, {4, 4, 48, false}, {4, 5, 48, true},
               {72, 11, 46, false}, {72, 12, 46, true}, {24, 4, 75, true}, {24, 5, 75, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NationInServiceAt(c.nation, c.month, c.year), c.inService) << c.nation << " " << c.month << "/" << c.year;
  }
}

TEST_F(ServiceDates, CommonPeriodOfFourNations) {
  struct Case {
    int n[4];
    Date first, last;
  } cases[] = {
      // DDR and Slovakia never coexist: the period comes out empty.
      {{36, 51, 12, 12}, {1, 93}, {9, 90}},
      // A first year of 46 still takes its first month.
      {{72, 72, 72, 72}, {12, 46}, {4, 75}},
      {{4, 44, 12, 7}, {5, 49}, {12, 120}},
  };
  for (const Case& c : cases) {
    int16_t fm, fy, lm, ly;
    CommonServicePeriod(c.n[0], c.n[1], c.n[2], c.n[3], &fm, &fy, &lm, &ly);
    EXPECT_EQ(Date(fm, fy), c.first);
    EXPECT_EQ(Date(lm, ly), c.last);
  }
}

TEST_F(ServiceDates, RangeAndYearTests) {
  // The order of the inner period's two ends plays no part.
  EXPECT_TRUE(DateWithinRange(1, 46, 12, 120, 6, 90, 3, 80));
  EXPECT_FALSE(DateWithinRange(5, 48, 12, 120, 4, 48, 6, 50));
  EXPECT_FALSE(DateWithinRange(1, 46, 9, 90, 1, 80, 10, 90));
  EXPECT_TRUE(NationsInService(36, 51, 12, 12, 1, 80, 1, 95, true, true)) << "pass answers at once";
  EXPECT_FALSE(NationsInService(36, 51, 12, 12, 1, 80, 1, 95, true, false)) << "DDR is gone by 1995";
  EXPECT_FALSE(NationsInService(36, 51, 12, 12, 1, 80, 1, 95, false, false)) << "Slovakia is not there in 1980";
  EXPECT_TRUE(NationsInService(12, 12, 12, 12, 1, 80, 1, 95, false, false));
}

TEST_F(ServiceDates, CampaignDatesAreClampedToTheNations) {
  struct Case {
    int nation;
    Date start, end, startAfter, endAfter;
  } cases[] = {
      {4, {1, 46}, {12, 120}, {5, 48}, {12, 120}},
      {4, {3, 50}, {1, 49}, {1, 49}, {1, 49}},
      // In the first year both months are raised to the first month.
      {4, {1, 48}, {2, 48}, {5, 48}, {5, 48}},
      {24, {1, 70}, {12, 80}, {1, 70}, {4, 75}},
  };
  for (const Case& c : cases) {
    for (int16_t& n : SetupCampaignNations) n = static_cast<int16_t>(c.nation);
    int16_t sm = static_cast<int16_t>(c.start.month), sy = static_cast<int16_t>(c.start.year);
    int16_t em = static_cast<int16_t>(c.end.month), ey = static_cast<int16_t>(c.end.year);
    ClampDatesToNations(&sm, &sy, &em, &ey);
    EXPECT_EQ(Date(sm, sy), c.startAfter) << c.start;
    EXPECT_EQ(Date(em, ey), c.endAfter) << c.start;
  }
}

// The set-up screens' date steps: a month step that leaves the period wraps
// to the other end of that year's months; a year step lands on the later
// first date or the earlier last date.
TEST_F(ServiceDates, BattleDateFollowsTheNations) {
  Battle(4, 12, 4, 48);  // "Next Month" from 3/1948
  FitMonthToNations(true);
  EXPECT_EQ(BattleDate(), Date(5, 48));
  Battle(4, 12, 4, 48);  // "Previous Month" from 5/1948
  FitMonthToNations(false);
  EXPECT_EQ(BattleDate(), Date(12, 48));
  Battle(24, 12, 6, 75);  // "Previous Year" from 6/1976
  FitDateToNations(false);
  EXPECT_EQ(BattleDate(), Date(4, 75));
  Battle(24, 12, 4, 76);  // "Next Year" from 4/1975
  FitDateToNations(true);
  EXPECT_EQ(BattleDate(), Date(1, 48));
  Battle(36, 44, 7, 70);  // both exist: nothing moves
  FitDateToNations(true);
  FitMonthToNations(true);
  EXPECT_EQ(BattleDate(), Date(7, 70));
  Battle(36, 4, 1, 47);  // the earlier of the two last dates
  FitDateToNations(false);
  EXPECT_EQ(BattleDate(), Date(9, 90));
}

}  // namespace
