#include <gtest/gtest.h>

#include <string>

#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "oobfiles/unit_names.h"
#include "scenario_fixture.h"
#include "scenutil/slot_files.h"
#include "scenutil/unit_report.h"

namespace {

using Report = ScenarioFolder;

ReportGrid LoadedReport(int slot) {
  ReportGrid grid = EmptyReport();
  EXPECT_TRUE(LoadScenarioSlot(slot));
  FillUnitReport(&grid);
  return grid;
}

TEST_F(Report, LoadFillsEveryRowAndTheScenarioLabels) {
  const ReportGrid grid = LoadedReport(3);
  for (int n : {0, 1, 7}) { std::printf("DBG %d w %d %d %d %d r %d %d oob %d type %d\n", n, gUnit[n].weapons[0], gUnit[n].weapons[1], gUnit[n].weapons[2], gUnit[n].weapons[3], gUnit[n].rounds[0][0], gUnit[n].rounds[0][1], gUnit[n].oobSlot, gUnit[n].typeRow); }
  for (int w = 1; w < 5; ++w) std::printf("DBG W%d '%s' %d\n", w, WeaponTable[w].name, WeaponTable[w].kill[0]);
  EXPECT_EQ(gFixer.loadedSlot, 3);
  EXPECT_EQ(grid[0][kColName], "Name*");
  EXPECT_EQ(grid[0][kColFormLeader], "Form Leader? ");
  EXPECT_EQ(grid[1][kColUnit], "0");
  EXPECT_EQ(grid[1][kColName], "Alpha Squad");
  EXPECT_EQ(grid[2][kColPlayer], "1");
  EXPECT_EQ(grid[2][kColNation], NationShortNames[44]);
  EXPECT_EQ(grid[3][kColUnit], "2");
  EXPECT_EQ(grid[3][kColName], " - INACTIVE - ");
  EXPECT_EQ(grid[3][kColPlayer], "");
  EXPECT_EQ(grid[8][kColMorale], "70");
  EXPECT_EQ(grid[8][kColProblem], "No");
  EXPECT_FALSE(gFixer.problemFound);
  EXPECT_EQ(BattleDateText(), "06/2005");
  gScenario.Year = 99;
  EXPECT_EQ(BattleDateText(), "06/1999");

  // A slot that cannot be read leaves nothing loaded.
  EXPECT_FALSE(LoadScenarioSlot(9));
  EXPECT_EQ(gFixer.loadedSlot, -1);
  EXPECT_FALSE(LoadScenarioSlot(1000));
  EXPECT_FALSE(LoadScenarioSlot(-1));
}

TEST_F(Report, ProblemRulesMarkWeaponsAndAmmunition) {
  const ReportGrid grid = LoadedReport(5);
  EXPECT_TRUE(gFixer.problemFound);
  struct Case {
    int unit;
    const char* text;
    int weapon;       // weapon problem of slot 0
    int ammoKind;     // -1 none
  };
  const Case cases[] = {
      {0, "No", -1, -1},
      {1, "No", -1, -1},                       // AP rounds for a gun with AP penetration
      {2, "Yes - Wpn ", 1, -1},                // named weapon, no rounds
      {3, "Yes - Wpn + Ammo", 3, kAmmoHe},     // rounds for an unnamed weapon (no HE kill either)
      {4, "Yes - Ammo ", -1, kAmmoAp},         // AP 222 without HEAT
      {6, "Yes - Wpn ", 700, -1},              // past the table: a problem, not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(grid[c.unit + 1][kColProblem], c.text);
    EXPECT_EQ(gFixer.weaponProblem[c.unit][0], c.weapon);
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(gFixer.ammoProblem[c.unit][0][kind], kind == c.ammoKind);
  }
  // The same rocket fired by a fighter-bomber is no problem.
  gUnit[4].unitClass = 44;
  FindProblemUnits();
  EXPECT_EQ(gFixer.ammoProblem[4][0][kAmmoAp], 0);
  for (int c : {44, 214, 215, 223}) EXPECT_TRUE(IsProblemClass(c));
  EXPECT_FALSE(IsProblemClass(45));

  // A nation above 99 shows as stored, then counts as nation 0.
  EXPECT_EQ(grid[2][kColOob], "150");
  EXPECT_EQ(grid[2][kColNation], NationShortNames[0]);
  EXPECT_EQ(+gUnit[1].nation, 0);

  const std::vector<std::string> lines = ProblemListLines(grid, "Broken Patrol");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Broken Patrol");
  EXPECT_EQ(lines[3], "002 - Delta Empty - OOB 12 " + std::string(NationShortNames[12]) + "  (OOB Index " + std::to_string(FirstTypeSlot()) + ") [Weapon slot 1 = 1]");
  EXPECT_NE(lines[4].find("[Weapon slot 1 = 3] <Slot 1 bad HE Ammo>"), std::string::npos);
  EXPECT_NE(lines[5].find("<Slot 1 bad AP Ammo>"), std::string::npos);
}

TEST_F(Report, UnreadableOrderOfBattleCountsAsEmpty) {
  EXPECT_FALSE(IsOobTypeEmpty(12, FirstTypeSlot()));
  EXPECT_TRUE(IsOobTypeEmpty(12, 0));  // slot 0 holds no type
  gFixer.problemFound = false;
  EXPECT_TRUE(IsOobTypeEmpty(100, FirstTypeSlot()));
  EXPECT_TRUE(gFixer.problemFound);
  EXPECT_TRUE(IsOobTypeEmpty(12, 1000));
  std::filesystem::remove(folder.path() / "game data/oobs/obat013.obf");
  ForgetLoadedOob();
  EXPECT_TRUE(IsOobTypeEmpty(13, FirstTypeSlot()));
  EXPECT_FALSE(IsOobTypeEmpty(12, FirstTypeSlot()));
}

TEST_F(Report, SaveReadsTheStarredColumnsBackWithinTheirFields) {
  ReportGrid grid = LoadedReport(3);
  ReportRow& alpha = grid[1];
  alpha[kColName] = "Alpha Squadron Leader";  // cut to 15
  alpha[kColOob] = "13";
  alpha[kColIdTag] = "250";
  alpha[kColMorale] = "300";
  alpha[kColExperience] = "-4";
  alpha[kColMen] = "seven";                   // not a number: kept
  alpha[kColOobIndex] = "5000";
  alpha[kColChanged] = "No";
  ReportRow& bravo = grid[2];
  bravo[kColDesertIcon] = "321";               // an icon change sets the flag whatever column 5 says
  bravo[kColChanged] = "no";
  bravo[kColIdTag] = "-5";
  ReportRow& charlie = grid[8];
  charlie[kColChanged] = "YES";
  charlie[kColOob] = " 7 ";
  ASSERT_TRUE(SaveScenarioEdits(3, &grid));
  EXPECT_EQ(alpha[kColOobIndex], "999");
  WriteScenarioTitle(3, "A new title that is longer than thirty-three");

  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindScenario, 3, 0, nullptr));
  EXPECT_STREQ(gUnit[0].name, "Alpha Squadron ");
  EXPECT_EQ(+gUnit[0].nation, 13);
  EXPECT_EQ(+gUnit[0].tagNation, 100);
  EXPECT_EQ(+gUnit[0].morale, 255);
  EXPECT_EQ(+gUnit[0].experience, 0);
  EXPECT_EQ(+gUnit[0].men, 10);
  EXPECT_EQ(+gUnit[0].oobSlot, 999);
  EXPECT_EQ(+gUnit[0].edited, 0);
  EXPECT_EQ(+gUnit[1].desertIcon, 321);
  EXPECT_EQ(+gUnit[1].edited, 1);
  EXPECT_EQ(+gUnit[1].tagNation, 0);
  EXPECT_EQ(+gUnit[7].edited, 1);
  EXPECT_EQ(+gUnit[7].nation, 7);
  EXPECT_EQ(+gScenario.IsScenario, 1);
  EXPECT_EQ(ScenarioSlotTitle(3), "A new title that is longer than t");
}

TEST_F(Report, NameSearchWrapsOnceAndMovesOn) {
  const ReportGrid grid = LoadedReport(3);
  gFixer.nameSearchPosition = 0;
  EXPECT_EQ(SearchUnitName(grid, "  SQUAD "), 7);    // row 0 is not looked at first
  EXPECT_EQ(SearchUnitName(grid, "squad"), 0);       // wraps round
  EXPECT_EQ(SearchUnitName(grid, "bravo"), 1);
  EXPECT_EQ(SearchUnitName(grid, "bravo"), -1);      // the only match is not found again
  EXPECT_EQ(SearchUnitName(grid, ""), -1);
  ReportGrid rated = grid;
  gUnit[0].experience = 91;
  RefreshRatingColumns(&rated);
  EXPECT_EQ(rated[1][kColExperience], "91");
  EXPECT_EQ(rated[3][kColExperience], "");
}

TEST(ReportMasks, ByColumnTitle) {
  EXPECT_STREQ(ReportEditMask("Name*"), "ccccccccccccccc;0; ");
  EXPECT_STREQ(ReportEditMask("OOB*"), "99;0; ");
  EXPECT_STREQ(ReportEditMask("id tag*"), "999;0; ");
  EXPECT_STREQ(ReportEditMask("Men*"), "");
}

}  // namespace
