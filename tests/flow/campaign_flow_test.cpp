// The choices a campaign makes between battles: the next battle's kind, the
// special battles, the calendar, and the dates of the campaign set-up
// screen.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "flow/campaign_battle_choice.h"
#include "flow/campaign_setup.h"
#include "flow/long_campaign.h"
#include "flow/special_battles.h"
#include "location/tables.h"
#include "flow/generated_campaign.h"
#include "flow/pbem_campaign.h"
#include "flow/pbem_campaign_setup.h"
#include "core/settings.h"
#include "saves/tables.h"
#include "terrain/tables.h"

namespace {

// Sets up the shared scenario record, queues the random draws, calls one campaign function and
// reads the record and the special battle globals back. The fixture puts a stub in place of the
// special battle screen: it counts its calls and gives the reply held in `answer`, so a test
// decides what the player says without a window, and the teardown puts the real screen back. Draws
// must be queued before the call that uses them, in the order it takes them. Tests that loop over
// a table of cases share one state, so whatever an earlier case leaves behind has to be
// overwritten or cleared.
struct CampaignFlowTest : FlowFixture {
  static inline int interludes = 0;
  static inline int16_t answer = kSpecialContinue;
  static int16_t Interlude(int) {
    ++interludes;
    return answer;
  }
  // The base set-up runs first because it resets the game tables; the values written here have to
  // come after it. The two statics outlive a test, so they are put back here as well.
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
  // A queued value counts from zero: 29 stands for a roll of 30 in 100, and 0 for a roll of 1.
  static void Queue(std::initializer_list<int32_t> values) {
    QueueRandomValues(values.begin(), static_cast<int>(values.size()));
  }
  // Player 1's force of the given value, as one unit.
  static void Force(uint16_t cost) {
    // A force of zero takes the unit out of play instead of leaving one worth nothing.
    gUnit[0].inPlay = cost > 0;
    gUnit[0].side = 0;
    gUnit[0].cost = cost;
    gUnitRowCount = 1;
  }
  static std::pair<int, int> Missions() { return {gScenario.Mission[0], gScenario.Mission[1]}; }
};

using MissionPair = std::pair<int, int>;
// Each pair holds side 0's mission, then side 1's. Assault (0) faces defend (3) and advance (1)
// faces delay (2), so the last two pairs are the first two seen from the other side.
const MissionPair kAssault{0, 3}, kAdvance{1, 2}, kMeeting{1, 1}, kDelay{2, 1}, kDefend{3, 0};

// Years count from 1900. The pair 45 and 7 runs in 82 and again in 83 to show that the -50 belongs
// to that one year and not to the two nations alone.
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
    // Most cases queue nothing because their rule takes no roll; the two for 1991 with nation 17
    // differ only in this draw.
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
  // Five battles fought is past the opening meeting engagements of both campaign kinds, so the
  // roll R decides the missions.
  gScenario.BattlesFought = 5;
  for (const auto& c : cases) {
    gCampNum = c.kind;
    // Without this the 2 left by the first case would still be pending in the second, which
    // expects 0.
    gSpecialBattle = 0;
    // The third value of the river cases counts only because the second one fails: 50 is a roll of
    // 51, too high for a special battle, and then 8, a roll of 9, gives the river.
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
  // With nothing pending, this assault with a chance value of 0 would give special battle 2, as 29
  // already does in the first case. The 1 that remains is therefore the old one.
  Queue({90, 0, 99});
  ChooseCampaignBattleType();
  EXPECT_EQ(gSpecialBattle, 1);
}

// Pairs of cases keep the roll and move the force by one point across a limit. 35000 itself
// already earns the higher result, while 40000 does not and 40001 does. With 50001 points the roll
// of 56 that gave 35000 an advance becomes an assault.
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
    // The 99s are rolls of 100 in 100, so the chances drawn after R fail and no special battle
    // changes the missions.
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
  // The draws are the same as for 26000, so the one point of force alone makes the difference.
  Queue({10, 99, 0});
  ChooseCampaignBattleType();
  EXPECT_EQ(Missions(), kDefend);
}

// The generated campaign opens with one such battle, the e-mail campaign with three: after 2
// battles it still gets a meeting engagement, after 3 the roll counts.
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
    // 95 would be an assault and 0 passes a chance, so a meeting engagement without a special
    // battle shows that the opening rule overrides both draws.
    Queue({95, 0, 99});
    ChooseCampaignBattleType();
    EXPECT_EQ(Missions(), c.missions) << int{c.kind} << " after " << c.fought;
    // Checked for the opening battles only, since the 0 drawn may well start a special battle once
    // the missions are rolled.
    if (c.missions == kMeeting) {
      EXPECT_EQ(gSpecialBattle, 0);
    }
  }
}

// The difficulty sets the chance, and it does not simply grow with the level: 12, 15 and then 10
// in 100. Cases on either side of a limit show it, as 11 is a roll of 12 and passes at level 1
// while 12 is a roll of 13 and fails.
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
    // A special battle left from the case before would make this call refuse a new one.
    gSpecialBattle = 0;
    gScenario.CampaignDifficulty = static_cast<int8_t>(c.difficulty);
    Queue(c.draws);
    EXPECT_EQ(PickSpecialBattle(), c.special) << c.difficulty;
  }
  gScenario.CampaignDifficulty = 2;
  // The first 0 passes the chance, the second picks the hold, which also sets the missions to
  // delay.
  Queue({0, 0});
  ASSERT_TRUE(PickSpecialBattle());
  EXPECT_EQ(gSpecialBattle, kSpecialHold);
  EXPECT_EQ(Missions(), kDelay);
  // Nothing is queued for this call: finding a special battle already set, it clears it and
  // answers false.
  EXPECT_FALSE(PickSpecialBattle()) << "a special battle is followed by a normal one";
  EXPECT_EQ(gSpecialBattle, 0);

  // Declining the attack keeps the battle's missions.
  gScenario.Mission[0] = gScenario.Mission[1] = 3;
  answer = kSpecialDecline;
  // The 60 picks the attack, the kind the stub now declines.
  Queue({0, 60});
  EXPECT_FALSE(PickSpecialBattle());
  EXPECT_EQ(gSpecialBattle, 0);
  EXPECT_EQ(Missions(), (MissionPair{3, 3}));
}

// MonthStep is in hundredths of a month, and MonthCarry keeps the part that does not yet make a
// whole month.
TEST_F(CampaignFlowTest, TheCalendarMovesByMonthStep) {
  // The carry is cleared along with the date, or the rest of one block would bring the next one's
  // month forward.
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
  // 250 moves May on two months to July and carries 50; the next 250 makes 300, three months to
  // October, with nothing carried.
  start(250, 6, 80);
  AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 7);
  AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 10);
  EXPECT_EQ(int{gScenario.MonthCarry}, 0);
  // Three steps of 33 make 99, one short of a month, so the date stays in May although the end is
  // only a month away.
  start(33, 6, 74);
  for (int i = 0; i < 3; ++i) AdvanceCampaignCalendar();
  EXPECT_EQ(gScenario.Month, 5);
  EXPECT_EQ(int{gScenario.MonthCarry}, 99);
  EXPECT_EQ(gScenario.Year, 74);
  // The end date reached in the middle of a step of three months.
  start(300, 6, 74);
  AdvanceCampaignCalendar();
  // 121 marks a finished campaign. The step would land in August, beyond the June end date, and
  // still has to be caught.
  EXPECT_EQ(gScenario.Year, 121);
  // December wraps into the next year.
  start(800, 6, 80);
  AdvanceCampaignCalendar();
  // May plus eight is month 13, which becomes January 1975.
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
  // Level 0 allows no special battle, so the first call needs no draws and takes the normal path.
  gScenario.CampaignDifficulty = 0;
  FinishCampaignBattle();
  EXPECT_EQ(int{gScenario.BattlesFought}, 2);
  EXPECT_EQ(gScenario.Month, 6);
  EXPECT_EQ(gScenario.Phase, 0);
  // A special battle follows at once: same date, no end by the count.
  gScenario.CampaignDifficulty = 2;
  Queue({0, 0});
  FinishCampaignBattle();
  // The count now equals CampaignBattles, yet the campaign goes on because the special battle has
  // still to be fought.
  EXPECT_EQ(int{gScenario.BattlesFought}, 3);
  EXPECT_EQ(gScenario.Month, 6);
  EXPECT_LT(gScenario.Year, 121);
  EXPECT_EQ(interludes, 1);
  // The next one ends the campaign by the count.
  FinishCampaignBattle();
  // The special battle just fought rules out another, so no draw is queued and the count of
  // battles takes effect.
  EXPECT_EQ(gScenario.Year, 121);
}

// Slots 1 to 3 of CampaignNations are the opponents. A draw of 0 gives 14 in the last two cases,
// so the 19 in July 1950 comes from the date rule and not from the draw.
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

// The ids are played in order on one state, so a later action starts from the date an earlier one
// has already corrected.
struct DateCase {
  const char* why;
  bool pbem;  // the e-mail campaign's screen, else the generated campaign's
  int16_t nations[4];
  int16_t start[2], end[2];  // month, year
  std::initializer_list<int> ids;
  int16_t startAfter[2], endAfter[2];
};

TEST_F(CampaignFlowTest, CampaignSetUpDates) {
  // Two of the limits with numbers: April 1955 less ten years is 1945, before nation 36 begins, so
  // the start stops at October 1949; April 1985 plus ten is past its end and stops at September
  // 1990. A month step wraps inside its year, so January 1976 goes back to December 1976.
  const DateCase cases[] = {
      {"a decade back inside the period", false, {11, 36, 12, 30}, {4, 76}, {9, 76}, {kCampaignStartPreviousDecade},
       {4, 66}, {9, 76}},
      {"back to the first year of the DDR", false, {11, 36, 12, 30}, {4, 55}, {9, 76}, {kCampaignStartPreviousDecade},
       {10, 49}, {9, 76}},
      {"and no further", false, {11, 36, 12, 30}, {4, 55}, {9, 76},
       {kCampaignStartPreviousDecade, kCampaignStartPreviousDecade, kCampaignStartPreviousYear}, {10, 49}, {9, 76}},
      {"the DDR's last year", false, {11, 36, 12, 30}, {4, 80}, {4, 85}, {kCampaignEndNextDecade}, {4, 80}, {9, 90}},
      {"months wrap", false, {11, 7, 12, 30}, {1, 76}, {9, 77}, {kCampaignStartPreviousMonth}, {12, 76}, {9, 77}},
      // The e-mail campaign's years wrap, and its clamp may move the start
      // onto the end date.
      {"1950 a decade back is 2020", true, {7, 11, 11, 11}, {5, 50}, {6, 74}, {kCampaignStartPreviousDecade},
       {6, 74}, {6, 74}},
      {"the start stays in a one-month span", true, {7, 11, 11, 11}, {6, 74}, {6, 74}, {kCampaignStartNextMonth},
       {6, 74}, {6, 74}},
      {"the end wraps to December unclamped", true, {7, 11, 11, 11}, {1, 74}, {1, 74}, {kCampaignEndPreviousMonth},
       {1, 74}, {12, 74}},
      {"an end month before the start follows it", true, {7, 11, 11, 11}, {5, 74}, {5, 74},
       {kCampaignStartNextMonth, kCampaignEndNextMonth}, {5, 74}, {6, 74}},
  };
  for (const DateCase& c : cases) {
    CampaignSetupStateRec st;
    // The nations lie in a shared array outside the state record, and their periods of service
    // limit the dates, so they must be in place before the first action.
    std::copy(std::begin(c.nations), std::end(c.nations), SetupCampaignNations);
    st.startMonth = c.start[0];
    st.startYear = c.start[1];
    st.endMonth = c.end[0];
    st.endYear = c.end[1];
    for (int id : c.ids) c.pbem ? ApplyPbemSetupAction(&st, id) : ApplyCampaignSetupAction(&st, id);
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
  // 205 would pass the limit of 200, so the step of ten is refused outright instead of being cut
  // to 200. Single steps then reach 200 after five, and the other three do nothing.
  ApplyCampaignSetupAction(&st, kCampaignBattlesUpTen);
  EXPECT_EQ(st.battles, 195);
  for (int i = 0; i < 8; ++i) ApplyCampaignSetupAction(&st, kCampaignBattlesUp);
  EXPECT_EQ(st.battles, 200);
  for (int i = 0; i < 5; ++i) ApplyCampaignSetupAction(&st, kCampaignDifficultyDown);
  EXPECT_EQ(st.difficulty, -3);
  // The doubled percent sign is part of the stored text; the comparison does no formatting.
  EXPECT_STREQ(DifficultyText(st.difficulty), "Easiest (repair +20%%)");
  // Six presses go through the five terrains and come back to the default map.
  gScenario.CampaignRegion = kDefaultCampaignRegion;
  const char* names[] = {"Plains", "Forest", "Mountains", "Jungle", "Desert", "DEFAULT MAP"};
  for (const char* name : names) {
    ApplyCampaignSetupAction(&st, kCampaignRegion);
    EXPECT_STREQ(CampaignRegionCaption(gScenario.CampaignRegion), name);
  }

  CampaignSetupStateRec fresh;
  // Continue is the action that copies the plan from the state into gScenario, where the checks
  // below read it.
  EXPECT_EQ(ApplyCampaignSetupAction(&fresh, kCampaignContinue), SetupAfter::Leave);
  EXPECT_EQ(int{gScenario.MonthStep}, 50);  // 5 months x 100 over 10 battles
  EXPECT_EQ(gScenario.Month, 4);
  EXPECT_EQ(gScenario.Year, 76);
  EXPECT_EQ(int{gScenario.CampaignBattles}, 10);
  EXPECT_EQ(int{gScenario.CampaignNations[3]}, 30);
  // A step of 0 leaves the calendar standing still, as the calendar test shows.
  EXPECT_EQ(CampaignMonthStep(6, 74, 5, 74, 3), 0) << "a start past the end";
}

TEST_F(CampaignFlowTest, PbemSetUpOffersNationsAndPlansTheCampaign) {
  CampaignSetupStateRec st = PbemSetupDefaults();
  EXPECT_FALSE(PbemNationOffered(81, st)) << "in service from September 1974";
  EXPECT_TRUE(PbemNationOffered(36, st));
  for (int i = 0; i < 3; ++i) ApplyPbemSetupAction(&st, kCampaignBattlesDown);
  EXPECT_EQ(st.battles, 3);
  // 18 steps lead from 3 to 21; the other 12 have to do nothing.
  for (int i = 0; i < 30; ++i) ApplyPbemSetupAction(&st, kCampaignBattlesUp);
  EXPECT_EQ(st.battles, 21);
  st.battles = 3;
  const int16_t nations[4] = {7, 11, 11, 11};
  std::copy(std::begin(nations), std::end(nations), SetupCampaignNations);
  st.selected = 1;
  ApplyPbemSetupAction(&st, 23);  // player 2's candidates follow his choice
  EXPECT_EQ(SetupCampaignNations[2], SetupCampaignNations[1]);
  EXPECT_EQ(SetupCampaignNations[3], SetupCampaignNations[1]);
  EXPECT_EQ(ApplyPbemSetupAction(&st, kCampaignContinue), SetupAfter::Leave);
  // The division drops the rest: three steps of 33 make 99 hundredths, so this campaign's date
  // does not reach the next month by steps alone.
  EXPECT_EQ(int{gScenario.MonthStep}, 33) << "one month x 100 over 3 battles";
  EXPECT_EQ(gScenario.CampaignStarted, 5);
}

TEST_F(CampaignFlowTest, PbemPointsTalliesAndCarriedEndRequests) {
  gScenario.Mission[0] = kMissionAssault;
  gScenario.Mission[1] = kMissionDefend;
  // Player 2 may have 36 points for each 100 of player 1's in this pairing; 1080 less the 900 he
  // holds leaves 180. When nothing is left he still gets 100.
  EXPECT_EQ(PbemPlayer2Allowance(3000, 900), 180);   // 3000 x 36 / 100 = 1080
  EXPECT_EQ(PbemPlayer2Allowance(3000, 1200), 100);  // already above it
  gScenario.Mission[0] = gScenario.Mission[1] = kMissionAdvance;
  EXPECT_EQ(PbemPlayer2Allowance(3000, 1200), 1800) << "a meeting engagement: player 1's force";

  // Only side 0's result is set, yet both sides' tallies move. The values 2 to -2 add one to each
  // of the five counts, and 7 adds to none.
  for (int result : {2, 1, 0, -1, -2, 7}) {
    gScenario.LastResult[0] = static_cast<int16_t>(result);
    PbemCountResult(true);
  }
  const ScenarioRec& s = gScenario;
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(int{s.DecisiveVictories[side]}, 1);
    EXPECT_EQ(int{s.MarginalVictories[side]}, 1);
    EXPECT_EQ(int{s.Draws[side]}, 1);
    EXPECT_EQ(int{s.MarginalDefeats[side]}, 1);
    EXPECT_EQ(int{s.DecisiveDefeats[side]}, 1);
  }

  // A received game's end request with the debug setting off is dropped.
  gSettings.FLAGCheatOn = 0;
  // The carried request is emptied whether or not it is obeyed, so it cannot take effect later;
  // that is why it is set again below.
  gScenario.EndRequestCarry = 3;
  EXPECT_FALSE(TakeCarriedEndRequest());
  EXPECT_EQ(DebugEndRequest, 0);
  EXPECT_EQ(gScenario.EndRequestCarry, 0);
  gSettings.FLAGCheatOn = 1;
  gScenario.EndRequestCarry = 3;
  EXPECT_TRUE(TakeCarriedEndRequest());
  EXPECT_EQ(DebugEndRequest, 3);
  gSettings.FLAGCheatOn = 0;
}

TEST(LongCampaign, HeadingsOfTheDemonstrationList) {
  EXPECT_STREQ(LongCampaignHeading(7),
               "LONG CAMPAIGN SETUP - Second Persian Gulf War Mini-Campaign (Kuwait 1991)");
  EXPECT_STREQ(LongCampaignHeading(3), "LONG CAMPAIGN SETUP - NATO-WARPACT Central Front Campaign");
  // The list runs from 1 to 7, so 0 and 8 lie just outside either end.
  for (int selection : {0, 8, -1}) EXPECT_STREQ(LongCampaignHeading(selection), "LONG CAMPAIGN SETUP - None chosen");
}

}  // namespace
