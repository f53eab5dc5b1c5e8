// The pick-list files and the choice of a purchase plan: the fallbacks of
// missing, short and damaged files.
#include <gtest/gtest.h>

#include <string>

#include "ai/pick_lists.h"
#include "deploy_fixture.h"

namespace {

using PickLists = DeployFixture;

std::string Lines(int count, const std::string& line) {
  std::string s;
  for (int i = 0; i < count; ++i) s += line + "\r\n";
  return s;
}

TEST_F(PickLists, TheSelectorIsTheOpponentsLine) {
  folder.Write("game data/picklists/PK200700.dat", "5\r\n6\r\nsix\r\n8\r\n");
  struct Case {
    int nation, opponent, selector;
    const char* why;
  } cases[] = {
      {7, 2, 6, "line 2"},
      {7, 4, 8, "line 4, CRLF line ends"},
      {7, 3, 6, "a line that is no number keeps the number before it"},
      {7, 9, 8, "a short file gives its last number"},
      {7, 0, 0, "opponent 0 names no line"},
      {7, 100, 0, "opponent 100 names no line"},
      {0, 2, 0, "nation 0 has no file name"},
      {11, 2, 0, "no file"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadPickListSelector(c.nation, c.opponent), c.selector) << c.why;
}

TEST_F(PickLists, ThePlanIsTheFirstPeriodHoldingTheDate) {
  // June 1985 is the battle date.
  const std::string before = "1 46 12 60 4\r\n";
  // First month and year, last month and year, then the plan: January 1980 to December 1989 gives
  // plan 7. The period in before ends in 1960 and never holds the battle date.
  const std::string holds = "1 80 12 89 7\r\n";
  struct Case {
    std::string index;
    int plan;
    const char* why;
  } cases[] = {
      {before + holds + "1 46 12 120 9\r\n", 7, "the first period that holds the date"},
      {Lines(299, "1 46 12 60 4") + holds, 7, "a match on line 300 counts"},
      {Lines(300, "1 46 12 60 4") + holds, 1, "a match on line 301 is never read"},
      {before + "x\r\n" + holds, 1, "a line that cannot be read ends the search"},
      {"6 85 6 85 3\n", 3, "both ends of a period are included"},
      {"", 1, "an empty file"},
  };
  folder.Write("game data/picklists/PK200700.dat", "0\r\n4\r\n");
  for (const Case& c : cases) {
    folder.Write("game data/picklists/PK007004.dat", c.index);
    EXPECT_EQ(FindPickList(7, 2), c.plan) << c.why;
  }
  EXPECT_EQ(FindPickList(7, 5), 1) << "no index file for selector 0";
}

TEST_F(PickLists, APlanFileOverridesTheDefaultsLineByLine) {
  folder.Write("game data/picklists/P0070002.dat", "11\r\n\r\nnone\r\n-4\r\n");
  LoadPurchasePlan(7, 2);
  EXPECT_EQ(Plan[0], 11);
  EXPECT_EQ(Plan[1], DefaultPlan[1]) << "an empty line keeps the default";
  EXPECT_EQ(Plan[2], DefaultPlan[2]) << "a word keeps the default";
  EXPECT_EQ(Plan[3], -4);
  for (int i = 4; i < kPlanValues; ++i) EXPECT_EQ(Plan[i], DefaultPlan[i]) << "a short file keeps value " << i;
  // Loading again must restore the defaults first, or the 11 and -4 of the plan before would
  // remain.
  LoadPurchasePlan(7, 3);
  for (int i = 0; i < kPlanValues; ++i) EXPECT_EQ(Plan[i], DefaultPlan[i]) << "no file: value " << i;
}

// Values far past any budget are held where the purchase's sums still fit.
TEST_F(PickLists, APlanValueFarPastAnyBudgetIsHeld) {
  // The second number does not fit in 32 bits and must be held at the negative limit, not wrapped.
  // The last two lie close around the upper limit: 100000001 is cut, 99999999 passes unchanged.
  folder.Write("game data/picklists/P0070002.dat", "2147483647\r\n-99999999999\r\n100000001\r\n99999999\r\n");
  LoadPurchasePlan(7, 2);
  EXPECT_EQ(Plan[0], kMostPlanValue);
  EXPECT_EQ(Plan[1], -kMostPlanValue);
  EXPECT_EQ(Plan[2], kMostPlanValue);
  EXPECT_EQ(Plan[3], 99999999);
}

// Spot checks at scattered indexes, counted from 0, so that an entry lost or added in a table
// shows up as a shifted value.
TEST_F(PickLists, TheBuiltInPlansHoldTheirKeyValues) {
  EXPECT_EQ(DefaultPlan[8], 39);
  EXPECT_EQ(DefaultPlan[24], 2500);
  EXPECT_EQ(DefaultPlan[109], 80);
  EXPECT_EQ(DefaultPlan[142], 42);
  EXPECT_EQ(Nation40Plan[1], 503);
  EXPECT_EQ(Nation40Plan[100], 262);
  EXPECT_EQ(Nation40Plan[126], 6);
  EXPECT_EQ(Nation40Plan[140], 103);
}

}  // namespace
