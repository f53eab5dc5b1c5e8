/*
 * Checks the unit report from load to save: how the grid is filled from the tables, which weapons
 * and rounds count as problems, how edited columns are read back, and how names are searched. Grid
 * row 0 holds the column titles, so unit n stands in row n + 1. Filling the report also sets the
 * shared gFixer state, which holds the problem marks, the loaded slot and the search position, so
 * tests that depend on one of these set it or refill the report first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "game/game_tables.h"
#include "oobfiles/unit_names.h"
#include "scenario_fixture.h"
#include "scenutil/slot_files.h"
#include "scenutil/unit_report.h"

namespace {

using Report = ScenarioFolder;

TEST_F(Report, LoadFillsEveryRowAndTheScenarioLabels) {
  const ReportGrid grid = LoadedReport(3);
  EXPECT_EQ(gFixer.loadedSlot, 3);
  EXPECT_EQ(grid[0][kColName], "Name*");
  EXPECT_EQ(grid[0][kColFormLeader], "Form Leader? ");
  EXPECT_EQ(grid[1][kColUnit], "0");
  EXPECT_EQ(grid[1][kColName], "Alpha Squad");
  EXPECT_EQ(grid[2][kColPlayer], "1");
  EXPECT_EQ(grid[2][kColNation], NationShortNames[12]);
  // Unit 2 is not in play in this scenario, yet its row keeps its number and gets a placeholder
  // name; the other columns stay blank.
  EXPECT_EQ(grid[3][kColUnit], "2");
  EXPECT_EQ(grid[3][kColName], " - INACTIVE - ");
  EXPECT_EQ(grid[3][kColPlayer], "");
  EXPECT_EQ(grid[8][kColMorale], "70");
  EXPECT_EQ(grid[8][kColProblem], "No");
  EXPECT_FALSE(gFixer.problemFound);
  // The year is stored as an offset from 1900, so 105 reads as 2005 and 99 as 1999.
  EXPECT_EQ(BattleDateText(), "06/2005");
  gScenario.Year = 99;
  EXPECT_EQ(BattleDateText(), "06/1999");

  // A slot that cannot be read leaves nothing loaded.
  EXPECT_FALSE(LoadScenarioSlot(9));
  EXPECT_EQ(gFixer.loadedSlot, -1);
  // Slot numbers outside the three-digit range are refused, on either side.
  EXPECT_FALSE(LoadScenarioSlot(1000));
  EXPECT_FALSE(LoadScenarioSlot(-1));
}

// One weapon in slot 0 of a unit, with HE and AP rounds.
void Arm(int n, int weapon, int he, int ap, int unitClass = 0) {
  UnitRec& unit = gUnit[n];
  unit.inPlay = 1;
  unit.nation = 12;
  // A real type index, so that an empty type does not add a problem of its own to the case.
  unit.oobSlot = static_cast<uint16_t>(FirstTypeSlot());
  unit.unitClass = static_cast<uint8_t>(unitClass);
  // The other slots are emptied so that only slot 0 can be reported.
  for (int s = 0; s < 4; ++s) unit.weapons[s] = -1;
  std::memset(unit.rounds, 0, sizeof unit.rounds);
  unit.weapons[0] = static_cast<int16_t>(weapon);
  unit.rounds[0][kAmmoHe] = static_cast<uint8_t>(he);
  unit.rounds[0][kAmmoAp] = static_cast<uint8_t>(ap);
}

TEST_F(Report, ProblemRulesMarkWeaponsAndAmmunition) {
  ReportGrid grid = LoadedReport(5);
  EXPECT_TRUE(gFixer.problemFound);
  EXPECT_EQ(grid[3][kColProblem], "Yes - Wpn ");  // the unit without rounds
  EXPECT_EQ(grid[1][kColProblem], "No");
  // A nation above 99 shows as stored, then counts as nation 0.
  EXPECT_EQ(grid[2][kColOob], "150");
  EXPECT_EQ(grid[2][kColNation], NationShortNames[0]);
  // The fill changes the unit record and not just the grid, so a later fill sees nation 0 and no
  // longer 150.
  EXPECT_EQ(+gUnit[1].nation, 0);

  // The four weapons each serve a different rule: no AP penetration, AP and HEAT penetration, no
  // name, and AP 222 without HEAT.
  PutWeapon(401, "Rifle", 5, 0, 0);
  PutWeapon(402, "Cannon", 20, 30, 10);
  PutWeapon(403, "", 0, 0, 0);
  PutWeapon(404, "Rocket", 5, 222, 0);
  struct Case {
    int weapon, he, ap, unitClass;
    // Holds the weapon's number when slot 0 is a problem, otherwise -1.
    int weaponProblem;  // of slot 0
    int ammoKind;       // -1 none
    const char* text;
  };
  const Case cases[] = {
      {401, 5, 0, 0, -1, -1, "No"},
      {402, 5, 5, 0, -1, -1, "No"},                  // AP rounds for a gun that pierces
      {401, 0, 0, 0, 401, -1, "Yes - Wpn "},         // named weapon, no rounds
      {403, 4, 0, 0, 403, kAmmoHe, "Yes - Wpn + Ammo"},  // rounds for an unnamed weapon
      {401, 5, 3, 0, -1, kAmmoAp, "Yes - Ammo "},    // AP rounds for a small arm
      {404, 0, 3, 0, -1, kAmmoAp, "Yes - Ammo "},    // AP 222 without HEAT
      {404, 0, 3, 44, -1, -1, "No"},                 // ... fired by a fighter-bomber
      {700, 0, 0, 0, 700, -1, "Yes - Wpn "},         // past the table: a problem, not read
      {0, 9, 9, 0, -1, -1, "No"},                    // row 0 is never examined
  };
  // Case i goes into unit 10 + i, clear of the scenario's own units, and so appears in grid row 11
  // + i.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) Arm(10 + i, cases[i].weapon, cases[i].he, cases[i].ap, cases[i].unitClass);
  FillUnitReport(&grid);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(gFixer.weaponProblem[10 + i][0], c.weaponProblem);
    // Compares all four kinds, so a mark on the wrong kind fails as surely as a missing one.
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(gFixer.ammoProblem[10 + i][0][kind], kind == c.ammoKind);
    EXPECT_EQ(grid[11 + i][kColProblem], c.text);
  }
  for (int c : {44, 214, 215, 223}) EXPECT_TRUE(IsProblemClass(c));
  EXPECT_FALSE(IsProblemClass(45));

  const std::vector<std::string> lines = ProblemListLines(grid, "Broken Patrol");
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Broken Patrol");
  EXPECT_EQ(lines[1], "===========================");
  // The unit whose nation was past the tables now has nation 0, whose order
  // of battle the starter folder lacks: its type counts as empty.
  EXPECT_EQ(lines[3], "001 - Bravo Team - OOB 0 " + std::string(NationShortNames[0]) + "  (OOB Index " +
                          std::to_string(FirstTypeSlot()) + ")");
  EXPECT_EQ(lines[4].rfind("002 - Delta Empty - OOB 12 " + std::string(NationShortNames[12]) + "  (OOB Index ", 0), 0u);
  // Weapon slots are counted from 1 in the text, so slot 0 of the tables prints as slot 1.
  EXPECT_NE(lines[6].find(") [Weapon slot 1 = 403] <Slot 1 bad HE Ammo>"), std::string::npos);
  EXPECT_NE(lines[7].find(") <Slot 1 bad AP Ammo>"), std::string::npos);
  const std::string path = (folder.path() / "list.txt").string();
  ASSERT_TRUE(WriteProblemList(path, {"a", "b"}));
  EXPECT_EQ(folder.Read("list.txt"), "a\r\nb\r\n");
}

TEST_F(Report, UnreadableOrderOfBattleCountsAsEmpty) {
  EXPECT_FALSE(IsOobTypeEmpty(12, FirstTypeSlot()));
  EXPECT_TRUE(IsOobTypeEmpty(12, 0));  // slot 0 holds no type
  // Cleared first, so that the flag seen below must come from the lookup with nation 100.
  gFixer.problemFound = false;
  EXPECT_TRUE(IsOobTypeEmpty(100, FirstTypeSlot()));
  EXPECT_TRUE(gFixer.problemFound);
  EXPECT_TRUE(IsOobTypeEmpty(12, 1000));
  std::filesystem::remove(folder.path() / "game data/oobs/obat013.obf");
  // Drops the order of battle held in memory, so the next lookup has to go to the folder, where
  // nation 13's file is now gone.
  ForgetLoadedOob();
  EXPECT_TRUE(IsOobTypeEmpty(13, FirstTypeSlot()));
  // A failed load must not spoil the next one: nation 12 is read again and its type found.
  EXPECT_FALSE(IsOobTypeEmpty(12, FirstTypeSlot()));
}

// Edits are typed into the grid as text, saved, and then read back from the file, so both the
// parsing and the limits of the stored fields are tested.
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
  // The limit is written back to the grid too, so the report shows what was stored.
  EXPECT_EQ(alpha[kColOobIndex], "999");
  WriteScenarioTitle(3, "A new title that is longer than thirty-three");

  // Wipes the tables so that the values checked below can only come from the saved file.
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindScenario, 3, 0, nullptr));
  // Fifteen characters, the last being the space before "Leader".
  EXPECT_STREQ(gUnit[0].name, "Alpha Squadron ");
  EXPECT_EQ(+gUnit[0].nation, 13);
  // The tag stops at 100, so 250 becomes 100, while the -5 typed for unit 1 becomes 0.
  EXPECT_EQ(+gUnit[0].tagNation, 100);
  EXPECT_EQ(+gUnit[0].morale, 255);
  EXPECT_EQ(+gUnit[0].experience, 0);
  EXPECT_EQ(+gUnit[0].men, 10);
  EXPECT_EQ(+gUnit[0].oobSlot, 999);
  // The name, ratings and nation all changed, but with "No" in the Changed column and the icons
  // untouched the unit stays unmarked.
  EXPECT_EQ(+gUnit[0].edited, 0);
  EXPECT_EQ(+gUnit[1].desertIcon, 321);
  EXPECT_EQ(+gUnit[1].edited, 1);
  EXPECT_EQ(+gUnit[1].tagNation, 0);
  // "YES" counts whatever its case, and the spaces around the 7 in the next check are ignored.
  EXPECT_EQ(+gUnit[7].edited, 1);
  EXPECT_EQ(+gUnit[7].nation, 7);
  EXPECT_EQ(+gScenario.IsScenario, 1);
  // The title is cut to 33 characters.
  EXPECT_EQ(ScenarioSlotTitle(3), "A new title that is longer than t");
}

// Each search starts after the last match and remembers the new one, so the calls below depend on
// their order.
TEST_F(Report, NameSearchWrapsOnceAndMovesOn) {
  const ReportGrid grid = LoadedReport(3);
  gFixer.nameSearchPosition = 0;
  // From position 0 the search begins at unit 1 and reaches Charlie Squad in row 7 before Alpha
  // Squad in row 0; case and outer spaces are ignored.
  EXPECT_EQ(SearchUnitName(grid, "  SQUAD "), 7);    // row 0 is not looked at first
  EXPECT_EQ(SearchUnitName(grid, "squad"), 0);       // wraps round
  EXPECT_EQ(SearchUnitName(grid, "bravo"), 1);
  EXPECT_EQ(SearchUnitName(grid, "bravo"), -1);      // the only match is not found again
  EXPECT_EQ(SearchUnitName(grid, ""), -1);
  ReportGrid rated = grid;
  gUnit[0].experience = 91;
  // Copies ratings from the unit table into the grid without a full refill; rows out of play stay
  // blank.
  RefreshRatingColumns(&rated);
  EXPECT_EQ(rated[1][kColExperience], "91");
  EXPECT_EQ(rated[3][kColExperience], "");
}

TEST(ReportMasks, ByColumnTitle) {
  // Fifteen places, as many characters as a unit's name can hold.
  EXPECT_STREQ(ReportEditMask("Name*"), "ccccccccccccccc;0; ");
  EXPECT_STREQ(ReportEditMask("OOB*"), "99;0; ");
  EXPECT_STREQ(ReportEditMask("id tag*"), "999;0; ");
  EXPECT_STREQ(ReportEditMask("Men*"), "");
}

}  // namespace
