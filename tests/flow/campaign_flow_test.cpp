// The choices a campaign makes between battles: the next battle's kind, the
// special battles, the calendar, and the dates of the campaign set-up
// screen.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "flow/campaign_battle_choice.h"
#include "flow/campaign_setup.h"
#include "flow/special_battles.h"
#include "location/tables.h"
#include "saves/generated_campaign.h"
#include "saves/tables.h"
#include "terrain/tables.h"

namespace {

struct CampaignFlowTest : FlowFixture {
  static inline int interludes = 0;
  static inline int16_t answer = kSpecialContinue;
  static int16_t Interlude(int) {
    ++interludes;
    return answer;
  }
  void SetUp() override {
    FlowFixture::SetUp();
    gCampNum = kGameGeneratedCampaign;
    gScenario.BattlesFought = 2;
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    interludes = 0;
    answer = kSpecialContinue;
    SpecialBattleInterlude = Interlude;
  }
  void TearDown() override {
    SpecialBattleInterlude = SpecialBattleScreen;
    FlowFixture::TearDown();
  }
  static void Queue(std::initializer_list<int32_t> values) {
    QueueRandomValues(values.begin(), static_cast<int>(values.size()));
  }
  // Player 1's force of the given value, as one unit.
  static void Force(uint16_t cost) {
    gUnit[0].inPlay = cost > 0;
    gUnit[0].side = 0;
    gUnit[0].cost = cost;
    gUnitRowCount = 1;
  }
  static std::pair<int, int> Missions() { return {gScenario.Mission[0], gScenario.Mission[1]}; }
};

using MissionPair = std::pair<int, int>;
const MissionPair kAssault{0, 3}, kAdvance{1, 2}, kMeeting{1, 1}, kDelay{2, 1}, kDefend{3, 0};

TEST_F(CampaignFlowTest, BiasOfNationsAndDates) {
  struct {
    int a, b, year;
    std::initializer_list<int32_t> draws;
    int bias;
  } cases[] = {
      {12, 72, 70, {}, 55},    // USA against the Viet Cong
      {45, 7, 82, {}, -50},    // Argentina against Britain in 1982 ...
      {45, 7, 83, {}, 0},      // ... and in 1983
      {12, 17, 91, {5}, 45},   // Iraq in 1991 with a roll above 1
      {12, 17, 91, {0}, 0},    // a roll of 1 fails the rule
      {12, 23, 91, {}, 45},    // USA against North Vietnam
      {52, 11, 80, {}, 35},    // South Africa
      {11, 22, 85, {}, 55},    // Russia against the Mujahideen: rule 1 before rule 8
      {12, 53, 80, {}, 20},    // against Switzerland
  };
  for (const auto& c : cases) {
    gScenario.Nation[0] = static_cast<uint8_t>(c.a);
    gScenario.Nation[1] = static_cast<uint8_t>(c.b);
    gScenario.Year = static_cast<uint8_t>(c.year);
    Queue(c.draws);
    EXPECT_EQ(CampaignBattleBias(), c.bias) << c.a << " against " << c.b << " in " << c.year;
  }
}

TEST_F(CampaignFlowTest, RollsGiveMissionsSpecialBattlesAndRivers) {
  struct {
    const char* why;
    uint8_t kind;
    std::initializer_list<int32_t> draws;  // R, then the chances (value + 1 of 100)
    MissionPair missions;
    int special, notice, river;
  } cases[] = {
      {"assault, special", kGameGeneratedCampaign, {90, 29}, kAssault, 2, 0, 0},
      {"assault, river", kGameGeneratedCampaign, {90, 50, 8}, kAssault, 0, 0, 1},
      {"no river by e-mail", kGamePbemCampaign, {90, 50, 8}, kAssault, 0, 0, 0},
      {"advance against delay", kGameGeneratedCampaign, {70, 19}, kAdvance, 2, 0, 0},
      {"meeting engagement, hold", kGameGeneratedCampaign, {40, 50, 9}, kMeeting, 1, 1, 0},
      {"delay", kGameGeneratedCampaign, {20, 19}, kDelay, 1, 1, 0},
      {"defend", kGameGeneratedCampaign, {10, 99}, kDefend, 0, 0, 0},
  };
  gScenario.BattlesFought = 5;
  for (const auto& c : cases) {
    gCampNum = c.kind;
    gSpecialBattle = 0;
    Queue(c.draws);
    ChooseCampaignBattleType();
    EXPECT_EQ(Missions(), c.missions) << c.why;
    EXPECT_EQ(gSpecialBattle, c.special) << c.why;
    EXPECT_EQ(SpecialBattleNotice, c.notice) << c.why;
    EXPECT_EQ(gWideRiver, c.river) << c.why;
  }
  // A pending special battle is never replaced.
  gCampNum = kGameGeneratedCampaign;
  gSpecialBattle = 1;
  Queue({90, 0, 99});
  ChooseCampaignBattleType();
  EXPECT_EQ(gSpecialBattle, 1);
}

TEST_F(CampaignFlowTest, StrongForcesRollHigher) {
  struct {
    uint16_t force;
    int32_t roll;
    MissionPair missions;
  } cases[] = {
      {34999, 56, kMeeting}, {35000, 56, kAdvance}, {40000, 46, kMeeting}, {40001, 46, kAdvance},
      {50001, 56, kAssault},
  };
  for (const auto& c : cases) {
    Force(c.force);
    Queue({c.roll, 99, 99, 99});
    ChooseCampaignBattleType();
    EXPECT_EQ(Missions(), c.missions) << c.force;
  }
  // A defender of 26000 points draws again (1 of 7 gives 99, an assault);
  // one of 25999 keeps its defence.
  Force(26000);
  Queue({10, 99, 0});
  ChooseCampaignBattleType();
  EXPECT_EQ(Missions(), kAssault);
  Force(25999);
  Queue({10, 99, 0});
  ChooseCampaignBattleType();
  EXPECT_EQ(Missions(), kDefend);
}

TEST_F(CampaignFlowTest, OpeningBattlesAreMeetingEngagements) {
  struct {
    uint8_t kind;
    uint16_t fought;
    MissionPair missions;
  } cases[] = {
      {kGameGeneratedCampaign, 0, kMeeting}, {kGameGeneratedCampaign, 1, kAssault}, {kGamePbemCampaign, 2, kMeeting},
      {kGamePbemCampaign, 3, kAssault},
  };
  for (const auto& c : cases) {
    gCampNum = c.kind;
    gScenario.BattlesFought = c.fought;
    gSpecialBattle = 0;
    Queue({95, 0, 99});
    ChooseCampaignBattleType();
    EXPECT_EQ(Missions(), c.missions) << int{c.kind} << " after " << c.fought;
    if (c.missions == kMeeting) EXPECT_EQ(gSpecialBattle, 0);
  }
}

TEST_F(CampaignFlowTest, SpecialBattlesByDifficultyNeverTwiceRunning) {
  struct {
    int difficulty;
    std::initializer_list<int32_t> draws;  // the chance, then the kind
    bool special;
  } cases[] = {
      {0, {}, false},        // none below level 1
      {1, {11, 0}, true},    // 12 in 100
      {1, {12}, false},
      {2, {14, 0}, true},    // 15 in 100
      {3, {9, 0}, true},     // 10 in 100
      {3, {10}, false},
  };
  for (const auto& c : cases) {
    gSpecialBattle = 0;
    gScenario.CampaignDifficulty = static_cast<int8_t>(c.difficulty);
    Queue(c.draws);
    EXPECT_EQ(PickSpecialBattle(), c.special) << c.difficulty;
  }
  gScenario.CampaignDifficulty = 2;
  Queue({0, 0});
  ASSERT_TRUE(PickSpecialBattle());
  EXPECT_EQ(gSpecialBattle, kSpecialHold);
  EXPECT_EQ(Missions(), kDelay);
  EXPECT_FALSE(PickSpecialBattle()) << "a special battle is followed by a normal one";
  EXPECT_EQ(gSpecialBattle, 0);

  // Declining the attack keeps the battle's missions.
  gScenario.Mission[0] = gScenario.Mission[1] = 3;
  answer = kSpecialDecline;
  Queue({0, 60});
  EXPECT_FALSE(PickSpecialBattle());
  EXPECT_EQ(gSpecialBattle, 0);
  EXPECT_EQ(Missions(), (MissionPair{3, 3}));
}

TEST_F(CampaignFlowTest, TheCalendarMovesByMonthStep) {
  auto start = [](int step, int endMonth, int endYear) {
    gScenario.Month = 5;
    gScenario.Year = 74;
    gScenario.MonthStep = static_cast<int16_t>(step);
    gScenario.MonthCarry = 0;
    gScenario.CampaignEndMonth = static_cast<int16_t>(endMonth);
    gScenario.CampaignEndYear = static_cast<int16_t>(endYear);
  };
  start(0, 6, 80);
  for (int i = 0; i < 5; ++i) AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 5);
  start(250, 6, 80);
  AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 7);
  AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 10);
  EXPECT_EQ(int{gScenario.MonthCarry}, 0);
  start(33, 6, 74);
  for (int i = 0; i < 3; ++i) AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 5);
  EXPECT_EQ(int{gScenario.MonthCarry}, 99);
  EXPECT_EQ(gScenario.Year, 74);
  // The end date reached in the middle of a step of three months.
  start(300, 6, 74);
  AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Year, 121);
  // December wraps into the next year.
  start(800, 6, 80);
  AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 1);
  EXPECT_EQ(gScenario.Year, 75);
}

TEST_F(CampaignFlowTest, AfterABattleTheCountAndTheCalendarMoveOn) {
  gScenario.Month = 5;
  gScenario.Year = 74;
  gScenario.MonthStep = 100;
  gScenario.CampaignEndMonth = 12;
  gScenario.CampaignEndYear = 80;
  gScenario.CampaignBattles = 3;
  gScenario.BattlesFought = 1;
  gScenario.CampaignDifficulty = 0;
  FinishCampaignBattle();
  EXPECT_EQ(int{gScenario.BattlesFought}, 2);
  EXPECT_EQ(gScenario.Month, 6);
  EXPECT_EQ(gScenario.Phase, 0);
  // A special battle follows at once: same date, no end by the count.
  gScenario.CampaignDifficulty = 2;
  Queue({0, 0});
  FinishCampaignBattle();
  EXPECT_EQ(int{gScenario.BattlesFought}, 3);
  EXPECT_EQ(gScenario.Month, 6);
  EXPECT_LT(gScenario.Year, 121);
  EXPECT_EQ(interludes, 1);
  // The next one ends the campaign by the count.
  FinishCampaignBattle();
  EXPECT_EQ(gScenario.Year, 121);
}

TEST_F(CampaignFlowTest, OpponentOfTheKoreanSummer) {
  gScenario.CampaignNations[1] = 14;
  gScenario.CampaignNations[2] = 19;
  gScenario.CampaignNations[3] = 14;
  gScenario.Month = 7;
  gScenario.Year = 50;
  Queue({0});
  DrawOpponentNation();
  EXPECT_EQ(gScenario.Nation[1], 19);
  gScenario.CampaignNations[2] = 20;
  Queue({0});
  DrawOpponentNation();
  EXPECT_EQ(gScenario.Nation[1], 14) << "19 is not among the opponents";
  gScenario.Month = 11;
  gScenario.CampaignNations[2] = 19;
  Queue({0});
  DrawOpponentNation();
  EXPECT_EQ(gScenario.Nation[1], 14) << "November is past the rule";
}

struct DateCase {
  const char* why;
  int16_t nations[4];
  int16_t start[2], end[2];  // month, year
  std::initializer_list<int> ids;
  int16_t startAfter[2], endAfter[2];
};

TEST_F(CampaignFlowTest, CampaignSetUpDates) {
  const DateCase cases[] = {
      {"a decade back inside the period", {11, 36, 12, 30}, {4, 76}, {9, 76}, {kCampaignStartPreviousDecade},
       {4, 66}, {9, 76}},
      {"back to the first year of the DDR", {11, 36, 12, 30}, {4, 55}, {9, 76}, {kCampaignStartPreviousDecade},
       {10, 49}, {9, 76}},
      {"and no further", {11, 36, 12, 30}, {4, 55}, {9, 76},
       {kCampaignStartPreviousDecade, kCampaignStartPreviousDecade, kCampaignStartPreviousYear}, {10, 49}, {9, 76}},
      {"the DDR's last year", {11, 36, 12, 30}, {4, 80}, {4, 85}, {kCampaignEndNextDecade}, {4, 80}, {9, 90}},
      {"months wrap", {11, 7, 12, 30}, {1, 76}, {9, 77}, {kCampaignStartPreviousMonth}, {12, 76}, {9, 77}},
  };
  for (const DateCase& c : cases) {
    CampaignSetupStateRec st;
    std::copy(std::begin(c.nations), std::end(c.nations), SetupCampaignNations);
    st.startMonth = c.start[0];
    st.startYear = c.start[1];
    st.endMonth = c.end[0];
    st.endYear = c.end[1];
    for (int id : c.ids) ApplyCampaignSetupAction(&st, id);
    EXPECT_EQ(st.startMonth, c.startAfter[0]) << c.why;
    EXPECT_EQ(st.startYear, c.startAfter[1]) << c.why;
    EXPECT_EQ(st.endMonth, c.endAfter[0]) << c.why;
    EXPECT_EQ(st.endYear, c.endAfter[1]) << c.why;
  }
}

TEST_F(CampaignFlowTest, CampaignSetUpLimitsAndPlan) {
  CampaignSetupStateRec st;
  const int16_t nations[4] = {11, 7, 12, 30};
  std::copy(std::begin(nations), std::end(nations), SetupCampaignNations);
  st.battles = 6;
  for (int i = 0; i < 3; ++i) ApplyCampaignSetupAction(&st, kCampaignBattlesDown);
  EXPECT_EQ(st.battles, 5);
  st.battles = 15;
  ApplyCampaignSetupAction(&st, kCampaignBattlesDownTen);
  EXPECT_EQ(st.battles, 15) << "- 10 from 15 does nothing";
  st.battles = 195;
  ApplyCampaignSetupAction(&st, kCampaignBattlesUpTen);
  EXPECT_EQ(st.battles, 195);
  for (int i = 0; i < 8; ++i) ApplyCampaignSetupAction(&st, kCampaignBattlesUp);
  EXPECT_EQ(st.battles, 200);
  for (int i = 0; i < 5; ++i) ApplyCampaignSetupAction(&st, kCampaignDifficultyDown);
  EXPECT_EQ(st.difficulty, -3);
  EXPECT_STREQ(DifficultyText(st.difficulty), "Easiest (repair +20%%)");
  gScenario.CampaignRegion = kDefaultCampaignRegion;
  const char* names[] = {"Plains", "Forest", "Mountains", "Jungle", "Desert", "DEFAULT MAP"};
  for (const char* name : names) {
    ApplyCampaignSetupAction(&st, kCampaignRegion);
    EXPECT_STREQ(CampaignRegionCaption(gScenario.CampaignRegion), name);
  }

  CampaignSetupStateRec fresh;
  EXPECT_EQ(ApplyCampaignSetupAction(&fresh, kCampaignContinue), SetupAfter::Leave);
  EXPECT_EQ(int{gScenario.MonthStep}, 50);  // 5 months x 100 over 10 battles
  EXPECT_EQ(gScenario.Month, 4);
  EXPECT_EQ(gScenario.Year, 76);
  EXPECT_EQ(int{gScenario.CampaignBattles}, 10);
  EXPECT_EQ(int{gScenario.CampaignNations[3]}, 30);
  EXPECT_EQ(CampaignMonthStep(6, 74, 5, 74, 3), 0) << "a start past the end";
}

}  // namespace
