#include "forces/leaders.h"

#include "forces_fixture.h"

namespace {

using Leaders = ForcesFixture;

TEST_F(Leaders, RatingsFromTroopQuality) {
  gPref[kPrefCountryExp] = 0;  // troop quality 70
  struct Case {
    const char* what;
    int kind;
    std::initializer_list<int32_t> draws;
    int rally, command[3];
  };
  const Case cases[] = {
      // name, rally from the nation (discarded), rally again from quality, then
      // the three ratings: strong 60, the others 15, each + R(20) - R(10).
      {"lowest rolls", 0, {1, 0, 0, 0, 0, 0, 5, 0, 9, 0, 9, 0, 9}, 34, {51, 6, 6}},
      {"highest rolls", 2, {1, 0, 0, 0, 69, 5, 0, 19, 0, 19, 0, 19, 0}, 79, {34, 34, 79}},
      {"strong in everything", 3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 39, {60, 60, 60}},
  };
  for (const Case& c : cases) {
    std::memset(gNameUsed, 0, sizeof gNameUsed);  // name 1 is new every time
    QueueRandomValues(c.draws.begin(), static_cast<int>(c.draws.size()));
    EXPECT_EQ(CreateLeader(0, c.kind, 3, 10), 10) << c.what;
    EXPECT_EQ(QueuedRandomValues(), 0) << c.what;
    EXPECT_EQ(+gLeader[10].rally, c.rally) << c.what;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(+gLeader[10].command[i], c.command[i]) << c.what << " " << i;
    EXPECT_EQ(+gLeader[10].rank, 3);
  }
  EXPECT_EQ(CreateLeader(0, 0, 2, 1000), -1);
  EXPECT_EQ(CreateLeader(0, 0, 2, -1), -1);
}

TEST_F(Leaders, PoorTroopsWithPoorRollsDoNotWrapToElite) {
  gPref[kPrefCountryExp] = 0;
  gPref[kPrefTroopQuality0] = 1;  // quality 1: every rating starts below zero
  Queue({1, 0, 0, 0, 0, 0, 5, 0, 9, 0, 9, 0, 9});
  CreateLeader(0, 0, 2, 3);
  EXPECT_EQ(+gLeader[3].rally, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(+gLeader[3].command[i], 0) << i;
}

TEST_F(Leaders, NamesAreReusedOnlyRarely) {
  // Name 4 is taken: a draw of it is retried unless R(2000) gives 0 or 1.
  gNameUsed[12 * 100 + 4] = 1;
  Queue({4, 500, 9});
  PickLeaderName(0, 0);
  EXPECT_STREQ(gLeader[0].name, "Name12-9");
  Queue({4, 1});
  PickLeaderName(0, 1);
  EXPECT_STREQ(gLeader[1].name, "Name12-4");
  // All names used: the search still ends.
  std::memset(gNameUsed + 1200, 1, 100);
  SeedRandom(5);
  PickLeaderName(0, 2);
  EXPECT_STRNE(gLeader[2].name, "");
  // Nation 99 has a row of its own.
  gScenario.Nation[1] = 99;
  Queue({42});
  PickLeaderName(1, 3);
  EXPECT_STREQ(gLeader[3].name, "Name99-42");
  EXPECT_EQ(gNameUsed[99 * 100 + 42], 1);
}

TEST_F(Leaders, ResetFreesTheFirstEighteenNations) {
  gNameUsed[5 * 100 + 3] = 1;
  gNameUsed[17 * 100 + 99] = 1;
  gNameUsed[30 * 100 + 3] = 1;
  ResetLeaderNames();
  EXPECT_EQ(gNameUsed[5 * 100 + 3], 0);
  EXPECT_EQ(gNameUsed[17 * 100 + 99], 0);
  EXPECT_EQ(gNameUsed[30 * 100 + 3], 1);
}

}  // namespace
