// The computer purchase over the starter data and over damaged plans.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ai/computer_purchase.h"
#include "ai/pick_lists.h"
#include "deploy_fixture.h"
#include "forces/purchase_engine.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "saves/tables.h"

namespace {

// Side 1 is the buyer in these battles and side 0 only supplies the opposing nation and mission.
// Battle sets scenario values and counters but empties no tables, so a test calls SetUp or
// ResetGameTables before it.
struct ComputerPurchaseTest : DeployFixture {
  // The other side's mission is derived from the buyer's: a buyer on Defend faces Assault, and on
  // anything else faces Defend. A test that wants a budget other than 4000 must set gAllowed after
  // this call, which would overwrite it.
  void Battle(int nation, int opponent, int year, int mission) {
    gScenario.Nation[0] = static_cast<uint8_t>(opponent);
    gScenario.Nation[1] = static_cast<uint8_t>(nation);
    gScenario.Year = static_cast<uint8_t>(year);
    gScenario.Mission[0] = static_cast<uint8_t>(mission == kMissionDefend ? kMissionAssault : kMissionDefend);
    gScenario.Mission[1] = static_cast<uint8_t>(mission);
    gScenario.Visibility = 30;
    PlayerControl = kControlSide1Computer;
    gAirControl[1] = 4;
    gAllowed = 4000;
    gSpent = 0;
    gMineBuy = 0;
  }
  static int Formations(int side) {
    int n = 0;
    for (const FormationRec& f : gForm) n += f.inUse && f.side == side ? 1 : 0;
    return n;
  }
};

TEST_F(ComputerPurchaseTest, EachStarterNationBuysAForceInEveryEra) {
  SetGameFolderRoot(VARN_STARTER_TEMPLATE);
  // Years count from 1900, so these are 1955, 1980 and 2005; with four nations and two missions
  // that makes 24 battles.
  for (int nation : {7, 11, 12, 44})
    for (int year : {55, 80, 105})
      for (int mission : {int{kMissionAssault}, int{kMissionDefend}}) {
        SetUp();
        SetGameFolderRoot(VARN_STARTER_TEMPLATE);
        // Nation 11 meets 12 and the others meet 11, so no nation fights itself.
        Battle(nation, nation == 11 ? 12 : 11, year, mission);
        // The headquarters is bought alone first to get a baseline. The tables are then reset and
        // the same battle set up again, so the full purchase below has to field more than this
        // number of units.
        BuyHeadquarters(1);
        const int hqUnits = RecountUnits(1);
        ResetGameTables();
        Battle(nation, nation == 11 ? 12 : 11, year, mission);
        // Every place record gets the same starting values, so no position from the baseline run
        // carries over into the full purchase.
        for (LocRec& place : gLoc) place = LocRec{-1, -1, 0, -1, -1, 5, -1, 0, 0, 0, 1};
        ComputerPurchase(1, nation);
        const std::string what = "nation " + std::to_string(nation) + " in " + std::to_string(1900 + year) +
                                 (mission == kMissionDefend ? " on Defend" : " on Assault");
        EXPECT_GT(Formations(1), 1) << what;
        EXPECT_GT(RecountUnits(1), hqUnits) << what;
        // The pass that spends the last point still charges its own one.
        EXPECT_LE(gSpent, gAllowed + 1) << what;
        EXPECT_EQ(PurchaseDiscountOn, 0) << what;
        EXPECT_EQ(PurchaseDiscountMode, 0) << what;
        if (mission == kMissionDefend) {
          EXPECT_GT(gMineBuy, 0) << what << " buys mines";
        }
      }
}

TEST_F(ComputerPurchaseTest, EveryPassCostsOnePoint) {
  // Nothing can be bought without an order of battle, so only the passes
  // spend: one point each until none is left.
  for (int points : {1, 3, 25}) {
    SetUp();
    Battle(7, 11, 85, kMissionAdvance);
    // This comes after Battle, which has just set the budget to 4000.
    gAllowed = points;
    ComputerPurchase(1, 7);
    EXPECT_EQ(gSpent, points);
  }
}

// Each case writes a plan file for the nation, runs the purchase and reads the adjusted value back
// from Plan. For the tank-heavy defender, 50 + 10 + 15 is 75, held to 70; the meeting engagement
// turns 50 into 25.
TEST_F(ComputerPurchaseTest, TheSetUpAdjustsThePlan) {
  struct Case {
    int side, nation, opponent, month, year, mission, otherMission, tankHeavy;
    int index, file, expected;
    const char* why;
  } cases[] = {
      {1, 40, 40, 6, 111, 1, 1, 0, 1, 0, 503, "side 1 of nation 40 against nation 40 in 2011"},
      {0, 40, 40, 6, 111, 1, 1, 0, 1, 0, DefaultPlan[1], "side 0 does not take that plan"},
      {1, 40, 12, 11, 112, 1, 0, 0, 10, 0, 36, "nation 40 from November 2011"},
      {1, 7, 11, 6, 85, 3, 0, 1, 53, 50, 70, "Defend + 10, tank-heavy + 15, at most 70"},
      {1, 7, 11, 6, 85, 1, 1, 0, 53, 50, 25, "a meeting engagement halves it"},
      {1, 7, 11, 6, 85, 1, 0, 0, 53, 50, 0, "Advance otherwise clears it"},
      {1, 7, 11, 6, 85, 2, 0, 0, 53, 50, 50, "Delay keeps it"},
  };
  for (const Case& c : cases) {
    SetUp();
    gScenario.Nation[c.side] = static_cast<uint8_t>(c.nation);
    gScenario.Nation[1 - c.side] = static_cast<uint8_t>(c.opponent);
    gScenario.Month = static_cast<uint8_t>(c.month);
    gScenario.Year = static_cast<uint8_t>(c.year);
    gScenario.Mission[c.side] = static_cast<uint8_t>(c.mission);
    gScenario.Mission[1 - c.side] = static_cast<uint8_t>(c.otherMission);
    gPref[kPrefAiTankHeavy] = static_cast<int16_t>(c.tankHeavy);
    gAllowed = 1;
    std::string plan;
    // A file value of 0 means the case keeps the default at that index; all other entries are
    // defaults too.
    for (int i = 0; i < kPlanValues; ++i) plan += std::to_string(i == c.index && c.file ? c.file : DefaultPlan[i]) + "\r\n";
    char name[64];
    // The nation is padded to three digits, so nation 7 reads P0070001.dat.
    std::snprintf(name, sizeof name, "game data/picklists/P%3.3d0001.dat", c.nation);
    folder.Write(name, plan);
    ComputerPurchase(c.side, c.nation);
    EXPECT_EQ(Plan[c.index], c.expected) << c.why;
  }
}

TEST_F(ComputerPurchaseTest, SlotsAndBoundsOutsideTheirRangesBuyNothing) {
  // Every value of the plan is far out of range: no slot names a formation
  // and every draw bound is held to its range (the sanitisers watch).
  std::filesystem::create_directories(folder.path() / "game data/oobs");
  std::filesystem::copy_file(std::filesystem::path(VARN_STARTER_TEMPLATE) / "game data/oobs/obat007.obf",
                             folder.path() / "game data/oobs/obat007.obf");
  // The values lie above and below any useful range: -40000 does not fit in 16 bits, while
  // 2000000000 still fits in 32.
  for (const char* value : {"5000", "-40000", "2000000000"}) {
    SetUp();
    std::filesystem::create_directories(folder.path() / "game data/oobs");
    std::filesystem::copy_file(std::filesystem::path(VARN_STARTER_TEMPLATE) / "game data/oobs/obat007.obf",
                               folder.path() / "game data/oobs/obat007.obf",
                               std::filesystem::copy_options::overwrite_existing);
    std::string plan;
    for (int i = 0; i < kPlanValues; ++i) plan += std::string(value) + "\r\n";
    folder.Write("game data/picklists/P0070001.dat", plan);
    Battle(7, 11, 85, kMissionAssault);
    gAllowed = 20000;
    // The formations of a headquarters bought alone are the baseline; the purchase with the
    // damaged plan must end with exactly as many.
    BuyHeadquarters(1);
    const int hq = Formations(1);
    ResetGameTables();
    Battle(7, 11, 85, kMissionAssault);
    // The large budget is set again after Battle, so a lack of points cannot be why nothing more
    // is bought.
    gAllowed = 20000;
    ComputerPurchase(1, 7);
    EXPECT_EQ(Formations(1), hq) << value;
  }
}

}  // namespace
