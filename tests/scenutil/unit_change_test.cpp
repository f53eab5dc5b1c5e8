/*
 * Checks the edits made to units of a loaded scenario: listing units and types, rebuilding a unit
 * as another type, replacing icons and setting ratings. Each test loads a slot through
 * LoadedReport, which fills both the global tables and a report grid, then calls one operation and
 * reads the result from gUnit, gLeader or the grid. Icon edits also go through a save and a
 * reload, because the edited flag depends on how the unit compares with the report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "flow/tables.h"
#include "saves/tables.h"
#include "scenario_fixture.h"
#include "scenutil/text_fields.h"
#include "scenutil/unit_change.h"
#include "core/random.h"

namespace {

using Change = ScenarioFolder;

TEST_F(Change, ListsOfferThePlayersUnitsAndTypesInService) {
  const ReportGrid grid = LoadedReport(5);
  // The player's nation selects the order of battle whose types are listed, so it must be set
  // before the lists are filled.
  gScenario.Nation[0] = 12;
  UnitChangeLists lists = FillUnitLists(0, false, false, grid);
  // One line per unit row, in play or not, so a line's index is also its unit number.
  ASSERT_EQ(lists.unitLines.size(), 1000u);
  EXPECT_EQ(lists.unitLines[0].rfind("000 - ", 0), 0u);
  EXPECT_NE(lists.unitLines[0].find("Alpha Squad - OOB index: "), std::string::npos);
  EXPECT_EQ(lists.unitLines[1], "001 -Enemy Unit-");
  EXPECT_EQ(lists.unitLines[3], "003 ---");
  ASSERT_FALSE(lists.typeLines.empty());
  EXPECT_EQ(lists.typeLines.size(), lists.typeSlots.size());
  EXPECT_EQ(ScenarioEditorActive, 1);

  // With both flags set, sound units lose their names in the list and the types narrow to the
  // classes marked in problemClass.
  lists = FillUnitLists(0, true, true, grid);
  EXPECT_EQ(lists.unitLines[0], "000 -Non Problem Unit-");
  EXPECT_NE(lists.unitLines[2].find("Delta Empty"), std::string::npos);
  for (size_t i = 0; i < lists.typeSlots.size(); ++i)
    EXPECT_TRUE(lists.problemClass[OobByte(ObatUnitColumns::kClass, lists.typeSlots[i], kObatUnitSlots)]);

  // A type whose service begins later in the battle's year is not offered.
  const int slot = lists.typeSlots.empty() ? FirstTypeSlot() : lists.typeSlots[0];
  // Puts the battle in January of the type's first year of service: a type starting in June of
  // that year is then five months too early.
  gScenario.Year = OobByte(ObatUnitColumns::kFirstYear, slot, kObatUnitSlots);
  gScenario.Month = 1;
  const bool lateStart = OobByte(ObatUnitColumns::kFirstMonth, slot, kObatUnitSlots) > 1;
  lists = FillUnitLists(0, false, false, grid);
  const bool offered = std::find(lists.typeSlots.begin(), lists.typeSlots.end(), slot) != lists.typeSlots.end();
  // A type that starts in January proves nothing here, so the check is skipped for it.
  if (lateStart) EXPECT_FALSE(offered);
}

TEST_F(Change, RebuildKeepsSideRatingsAndAskedNameAndSpends) {
  ReportGrid grid = LoadedReport(5);
  gScenario.Nation[0] = 12;
  const UnitChangeLists lists = FillUnitLists(0, false, false, grid);
  ASSERT_GE(lists.typeSlots.size(), 2u);
  const int slot = lists.typeSlots.back();
  // Known balances make the price visible: a unit costing 30 would leave gSpent at 130 and gMoney
  // at 970.
  gSpent = 100;
  gMoney = 1000;
  // Values unlike the fixture's 60 and 70, so ratings that survive the rebuild cannot be mistaken
  // for defaults.
  gUnit[2].experience = 77;
  gUnit[2].morale = 66;
  ASSERT_TRUE(RebuildUnitAsType(2, slot, false));
  EXPECT_EQ(+gUnit[2].side, 0);
  EXPECT_EQ(+gUnit[2].experience, 77);
  EXPECT_EQ(+gUnit[2].morale, 66);
  EXPECT_EQ(+gUnit[2].oobSlot, slot);
  // The name field holds 15 characters and a terminator, so a longer type name is expected cut to
  // 15.
  EXPECT_EQ(LatinName(gUnit[2].name, 16), ObatName(OobImage.bytes.data(), ObatUnitColumns::kName, slot).substr(0, 15));
  EXPECT_EQ(gSpent, 100 + gUnit[2].cost);
  EXPECT_EQ(gMoney, 1000 - gUnit[2].cost);
  // The last argument keeps the unit's present name; with false, unit 2 took the name of its new
  // type.
  ASSERT_TRUE(RebuildUnitAsType(0, slot, true));
  EXPECT_STREQ(gUnit[0].name, "Alpha Squad");

  // A type that cannot be had changes nothing and spends nothing.
  const int32_t spent = gSpent;
  gScenario.Nation[0] = 77;  // no such order of battle
  // The whole record is copied so that even a partly applied rebuild shows up in the comparison.
  const UnitRec asked = gUnit[7];
  EXPECT_FALSE(RebuildUnitAsType(7, slot, false));
  EXPECT_EQ(std::memcmp(&gUnit[7], &asked, sizeof asked), 0);
  EXPECT_EQ(gSpent, spent);
}

TEST_F(Change, IconsAreFoundAndReplacedByKind) {
  ReportGrid grid = LoadedReport(3);
  for (int n : {0, 1, 7}) {
    gUnit[n].icon = 40;
    gUnit[n].desertIcon = 41;
    gUnit[n].winterIcon = 0;
  }
  gUnit[1].winterIcon = 40;
  EXPECT_EQ(IconSearchLines(40).size(), 3u);
  // Unit 1 matches in both its normal and its winter icon but still gets a single line.
  EXPECT_EQ(IconSearchLines(40)[1], "001 - Bravo Team  - i40 d41 w40 -");
  std::vector<std::string> lines;
  // The last of the three flags selects the winter icon. Units 0 and 7 hold 0 there and change to
  // 5; unit 1 holds 40 and stays, which gives a count of 2.
  EXPECT_EQ(ReplaceIcons(0, 5, false, false, true, &grid, &lines), 2);
  EXPECT_EQ(lines.back(), "Changed 2");
  EXPECT_EQ(+gUnit[0].winterIcon, 5);
  EXPECT_EQ(+gUnit[1].winterIcon, 40);
  EXPECT_EQ(+gUnit[0].icon, 40);
  EXPECT_EQ(grid[1][kColWinterIcon], "5");
  // The report still holds the loaded icons, so a save marks the units.
  ASSERT_TRUE(SaveScenarioEdits(3, &grid));
  EXPECT_EQ(+gUnit[0].edited, 1);

  // A dialog that refills the report before the save takes the new icons as
  // the loaded ones: the replaced units stay marked all the same, and the
  // next load keeps their icons.
  grid = LoadedReport(3);
  // Must start unmarked, or the flag found after the reload could be left over from the earlier
  // save.
  ASSERT_EQ(+gUnit[1].edited, 0);
  // All three units share the loaded icon, so searching for unit 1's value changes 3.
  EXPECT_EQ(ReplaceIcons(gUnit[1].icon, 4242, true, false, false, &grid, &lines), 3);
  EXPECT_EQ(grid[2][kColChanged], "Yes");
  FillUnitReport(&grid);
  ASSERT_TRUE(SaveScenarioEdits(3, &grid));
  grid = LoadedReport(3);
  EXPECT_EQ(+gUnit[1].icon, 4242);
  EXPECT_EQ(+gUnit[1].edited, 1);
}

// Covers both ends of each range, and the order in which random values are used up.
TEST_F(Change, RatingsStayWithinEachLimit) {
  LoadedReport(3);
  gLeader[0].inUse = 1;
  gLeader[0].nation = 12;
  std::array<RatingGroup, kRatingKinds> groups;
  groups[kRateMorale] = {true, "90", "99", true};
  groups[kRateExperience] = {true, "-10", "5", true};
  groups[kRateRally] = {true, "99", "50", true};
  groups[kRateInfantry] = {true, "250", "300", true};
  // A group that is switched off is not parsed, so its "x" raises no error.
  groups[kRateArmour] = {false, "x", "x", true};
  groups[kRateArtillery] = {true, "30", "", false};
  // One 8 and one 4 serve morale and experience for each of the three units, and 49 serves the
  // leader's infantry rating. Rally and artillery must draw nothing, or the later values would
  // land on the wrong rating.
  const int32_t draws[] = {8, 4, 8, 4, 8, 4, 49};
  QueueRandomValues(draws, 7);
  EXPECT_EQ(ApplyLeaderRatings("12", &groups), "");
  EXPECT_EQ(+gUnit[0].morale, 95);   // 90 + 8, held at 95
  EXPECT_EQ(+gUnit[0].experience, 4);  // a negative low counts as 0
  // A low of 99 above a high of 50 raises the high to 99 and turns the range off, so rally is
  // simply 99.
  EXPECT_EQ(groups[kRateRally].high, "99");
  EXPECT_FALSE(groups[kRateRally].range);
  EXPECT_EQ(+gLeader[0].rally, 99);
  // 250 + 49 is 299, held at 255, the most a byte can store.
  EXPECT_EQ(+gLeader[0].command[0], 255);
  EXPECT_EQ(+gLeader[0].command[1], 30);
  // Without a range, the empty high field is filled from the low one.
  EXPECT_EQ(groups[kRateArtillery].high, "30");

  const uint8_t morale = gUnit[0].morale;
  groups[kRateMorale].low = "lots";
  EXPECT_EQ(ApplyLeaderRatings("12", &groups), "Morale Min Value is not an integer");
  groups[kRateMorale] = {true, "10", "?", true};
  EXPECT_EQ(ApplyLeaderRatings("12", &groups), "Morale Max Value is not an integer");
  groups[kRateMorale] = {true, "10", "20", true};
  // Nation 0 matches none of the units, which is no error but changes nothing.
  EXPECT_EQ(ApplyLeaderRatings("0", &groups), "");
  EXPECT_EQ(gUnit[0].morale, morale);
}

}  // namespace
