/*
 * Checks what depends on a nation or on the end of a battle: pictures by date, the air support
 * table, the sorties rolled from it, and the campaign upkeep of units and leaders. The lookups
 * read the date from gScenario, so the tests set it before each call. Sorties and upkeep run on
 * queued draws, which makes the number and order of draws part of what is tested: an added or
 * moved draw in the code shifts every value after it.
 */
#include "forces/nation_tables.h"

#include "ai/computer_purchase.h"
#include "forces_fixture.h"
#include "screens/tables.h"

namespace {

using NationTables = ForcesFixture;

TEST_F(NationTables, PicturesByNationAndDate) {
  struct Case {
    int nation, kind, month, year;
    int picture;
  };
  // Changes are tested on both sides of the month they fall in: nation 26 switches between
  // December 1973 and January 1974, and returns to 9795 in February 2002. Kinds 0 and 4 lie
  // outside the valid 1 to 3 and give 65535. Nations such as 0, 100 and -5 fall back to a common
  // picture, 228 for kind 1.
  const Case cases[] = {
      {40, 1, 10, 111, 420}, {40, 1, 11, 111, 213}, {40, 3, 10, 111, 69}, {40, 3, 11, 111, 40},
      {26, 2, 12, 73, 9795}, {26, 2, 1, 74, 9796}, {26, 2, 1, 102, 9802}, {26, 2, 2, 102, 9795},
      {100, 3, 6, 80, 105}, {100, 1, 6, 80, 228}, {12, 0, 6, 80, 65535}, {12, 4, 6, 80, 65535},
      {0, 1, 6, 80, 228}, {43, 1, 6, 80, 228}, {0, 2, 6, 80, 9743}, {43, 3, 6, 80, 43},
      {7, 1, 6, 80, 48}, {44, 3, 6, 80, 0}, {62, 3, 6, 80, 115}, {-5, 1, 6, 80, 228},
      {86, 1, 4, 65, 537}, {86, 1, 5, 65, 542}, {86, 3, 6, 81, 90},
  };
  for (const Case& c : cases) {
    gScenario.Month = static_cast<uint8_t>(c.month);
    gScenario.Year = static_cast<uint8_t>(c.year);
    EXPECT_EQ(NationPictureIndex(static_cast<int16_t>(c.nation), static_cast<int16_t>(c.kind)), c.picture)
        << c.nation << " kind " << c.kind << " " << c.month << "/" << c.year;
  }
}

TEST_F(NationTables, AirSupportRows) {
  const int16_t us[13] = {3, 3, 4, 4, 5, 8, 10, 12, 9, 9, 9, 10, 14};
  const int16_t minor[13] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  for (int b = 0; b < 13; ++b) {
    EXPECT_EQ(NationAirSupportTable[12][b], us[b]) << b;
    // These nations share one pattern: nothing in the first eight columns, then 1.
    for (int n : {51, 90, 93, 99}) EXPECT_EQ(NationAirSupportTable[n][b], minor[b]) << n << " " << b;
    EXPECT_EQ(NationAirSupportTable[37][b], NationAirSupportTable[38][b]);
    EXPECT_EQ(NationAirSupportTable[70][b], 0);
  }
}

TEST_F(NationTables, AirSortiesFromFixedDraws) {
  struct Case {
    const char* what;
    int nationB, year, prefAir0, campaign;
    int32_t allowed;
    std::initializer_list<int32_t> draws;
    int a, b;
  };
  // The two preference cases use the same draws and differ only in the campaign flag: side 0 gets
  // the fixed 2 outside a campaign and the rolled 4 inside one.
  const Case cases[] = {
      {"first draw 4 - 2, then the second way 1 and 3", 11, 80, -1, 0, 0, {30, 6, 2, 4, 90, 0, 5, 10}, 1, 3},
      {"no air support in this battle", 11, 80, -1, 0, 0, {10}, 0, 0},
      {"a large battle adds its bonus, halved", 11, 80, -1, 0, 16000, {60, 10, 30, 3, 3, 10}, 4, 4},
      {"a fixed preference replaces side 0's strikes", 11, 80, 2, 0, 0, {6, 2, 0, 10}, 2, 0},
      {"in a campaign the preference does not", 11, 80, 2, 1, 0, {6, 2, 0, 10}, 4, 0},
      {"the jungle rule gives the U.S. one strike", 72, 65, -1, 0, 0, {5, 0, 10, 90}, 1, 0},
      {"two nations without air power", 70, 80, -1, 0, 0, {30, 10}, 0, 0},
  };
  for (const Case& c : cases) {
    // Run again for every case so that no result or setting carries over. It also restores nations
    // 12 and 11, so the case's own values have to be set after it.
    SetUp();
    gScenario.Nation[1] = static_cast<uint8_t>(c.nationB);
    // Nation 12 has at least 3 in every column, so side 0 needs another nation for this case too.
    if (c.nationB == 70) gScenario.Nation[0] = 72;
    gScenario.Year = static_cast<uint8_t>(c.year);
    gScenario.Visibility = 30;
    gScenario.CampaignStarted = static_cast<uint8_t>(c.campaign);
    gPref[kPrefAir0] = static_cast<int16_t>(c.prefAir0);
    gAllowed = c.allowed;
    QueueRandomValues(c.draws.begin(), static_cast<int>(c.draws.size()));
    RollAirSorties();
    EXPECT_EQ(QueuedRandomValues(), 0) << c.what;
    EXPECT_EQ(gAirControl[0], c.a) << c.what;
    EXPECT_EQ(gAirControl[1], c.b) << c.what;
  }
  gAllowed = 0;
}

// Builds a core unit by hand, with no leader and no cached type row. The slot matters: repricing
// starts from the test tank's cost of 120.
void CoreUnit(int row, int morale, int experience) {
  UnitRec& u = gUnit[row];
  u.inPlay = 1;
  u.core = 1;
  u.side = 0;
  u.men = 5;
  u.morale = static_cast<uint8_t>(morale);
  u.experience = static_cast<uint8_t>(experience);
  u.nation = 12;
  u.oobSlot = kMbtSlot;
  u.typeRow = -1;
  u.leader = -1;
}

TEST_F(NationTables, CampaignUpkeepOfUnits) {
  CoreUnit(0, 85, 95);
  // Going from experience 95 to 96 costs 190 points, and the next step would cost 192. The 191
  // left are one short, so they stay in gUnitExp.
  gUnitExp[0] = 190 + 192 - 1;  // one experience point, not two
  CoreUnit(1, 60, 60);
  gUnit[1].battleCount = 5;
  CoreUnit(2, 60, 40);
  gUnit[2].battleCount = 5;
  gScenario.LastResult[0] = 2;  // a decisive victory
  gScenario.DecisiveVictories[0] = 3;
  // Each unit takes three draws, in row order.
  Queue({4, 0, 0,      // unit 0: morale 85 + min(4 + 2, 2); no new points
         0, 0, 0,      // unit 1
         0, 0, 0});    // unit 2
  UpdateUnitsAfterBattle();
  EXPECT_EQ(QueuedRandomValues(), 0);
  EXPECT_EQ(+gScenario.DecisiveVictories[0], 4);
  EXPECT_EQ(+gUnit[0].morale, 87);
  EXPECT_EQ(+gUnit[0].experience, 96);
  EXPECT_EQ(+gUnitExp[0], 191);
  EXPECT_EQ(+gUnit[0].cost, 133) << "repriced: 120 x 1.08 x 1.025, rounded up";
  EXPECT_EQ(+gUnit[1].morale, 70) << "0 + 2 + 60 is 62, but a seasoned unit stays at 70 or above";
  // Unit 2 has unit 1's morale and draws, but its experience is only 40, so 40 + 20 = 60 decides.
  EXPECT_EQ(+gUnit[2].morale, 60) << "the floor of 70 gives way to experience + 20";
}

TEST_F(NationTables, CampaignUpkeepOfFormationHeads) {
  // Formation 1 is side 0's first, formation 3 another one.
  for (int f : {1, 3}) {
    gForm[f].inUse = 1;
    gForm[f].side = 0;
  }
  gForm[1].head = 10;
  gForm[3].head = 20;
  gLeader[10].inUse = 1;
  gLeader[10].rank = 2;
  gLeader[20].inUse = 1;
  gLeader[20].rank = 7;
  gLeader[20].promotionPoints = 120;
  gFormCon[3] = 1;
  gScenario.LastResult[0] = 0;
  // Ten draws for each of the two leaders; the promotion pair comes after all twenty.
  const std::initializer_list<int32_t> leaderDraws = {0, 0, 0, 0, 0, 0, 0, 0, 6, 399};
  std::vector<int32_t> draws;
  for (int l = 0; l < 2; ++l) draws.insert(draws.end(), leaderDraws);
  draws.insert(draws.end(), {99, 80});  // 179 > 7 x 25: promoted
  QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
  UpdateUnitsAfterBattle();
  EXPECT_EQ(QueuedRandomValues(), 0);
  EXPECT_EQ(+gLeader[10].rank, 6) << "the force's first formation gets a new leader";
  EXPECT_EQ(+gLeader[20].rank, 8);
  // The promotion itself takes 100 of the 110.
  EXPECT_EQ(+gLeader[20].promotionPoints, 10) << "points are held to 110 before the test";
  EXPECT_EQ(+gFormCon[3], 0);

  gLeader[20].rank = 7;
  gLeader[20].promotionPoints = 120;
  // Keeps the twenty leader draws and replaces the promotion pair: 50 + 50 = 100 is not above 175,
  // so the rank stays and the 110 points are halved to 55.
  draws.resize(2 * leaderDraws.size());
  draws.insert(draws.end(), {50, 50});
  QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
  UpdateUnitsAfterBattle();
  EXPECT_EQ(+gLeader[20].rank, 7);
  EXPECT_EQ(+gLeader[20].promotionPoints, 55);
}

}  // namespace
