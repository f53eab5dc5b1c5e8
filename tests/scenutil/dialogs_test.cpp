/*
 * Checks the functions behind the scenario utility's dialogs by calling them directly, with no
 * window open. Each test loads a slot into the global game tables, sets up chosen rows, calls an
 * editing function and reads back the tables, the returned text or the written file. Typed text
 * has to end up as a value its field can hold, so many cases feed numbers past a limit or names
 * that are too long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forces/formation_table.h"
#include "oobfiles/unit_names.h"
#include "scenario_fixture.h"
#include "scenutil/formation_editor.h"
#include "scenutil/scenario_data.h"
#include "scenutil/slot_files.h"

namespace {

using Dialogs = ScenarioFolder;

TEST_F(Dialogs, ScenarioDataShowsWithinTheControlsAndStoresWithinTheGame) {
  ASSERT_TRUE(LoadScenarioSlot(3));
  gScenario.HomeEdge[0] = 7;
  gScenario.Year = 85;
  ScenarioDataValues v = ScenarioDataFromTables();
  EXPECT_EQ(v.p1Side, 1);
  EXPECT_EQ(v.year, 85);
  EXPECT_EQ(v.endTurn, "20");
  struct Case {
    const char* typed;
    int stored;
  };
  // The turn count is held to 1..90, and text without a number gives 1. 300 gives 90, not the 44
  // that cutting it to a byte first would leave.
  for (const Case& c : {Case{"0", 1}, Case{"150", 90}, Case{"300", 90}, Case{"-2", 1}, Case{"abc", 1}, Case{" 12", 12}}) {
    v.endTurn = c.typed;
    StoreScenarioData(v);
    EXPECT_EQ(+gScenario.TurnCount, c.stored) << c.typed;
  }
  v.location = "A very long location name";
  StoreScenarioData(v);
  // Fifteen characters are kept, followed by the ending zero.
  EXPECT_STREQ(gScenario.LocationName, "A very long loc");
  EXPECT_EQ(+gScenario.Year, 85);

  EXPECT_EQ(ReadScenarioBriefing(3), "A briefing.\r\n");
  EXPECT_EQ(ReadScenarioBriefing(5), "");
  // Each line, an empty one too, ends in CR LF, and the single byte e9 goes out unconverted.
  ASSERT_TRUE(WriteScenarioBriefing(5, {"First \xe9t\xe9", "", "Last"}));
  EXPECT_EQ(folder.Read("scenarios/qxscn005.txt"), "First \xe9t\xe9\r\n\r\nLast\r\n");
  ASSERT_TRUE(WriteScenarioBriefing(5, {}));
  EXPECT_EQ(folder.Read("scenarios/qxscn005.txt"), "");
}

TEST_F(Dialogs, NationChangeAndRenameReachEveryUnitMeant) {
  ASSERT_TRUE(LoadScenarioSlot(5));
  gUnit[9] = gUnit[0];
  gUnit[9].inPlay = 0;
  gScenario.Nation[0] = 12;
  gScenario.VictoryHexOwner[0] = 12;
  gUnit[0].tagNation = 5;
  ApplyNationChange({12, 13, false, false});
  EXPECT_EQ(+gUnit[0].nation, 13);
  EXPECT_EQ(+gUnit[0].tagNation, 5);
  EXPECT_EQ(+gUnit[9].nation, 12);  // out of play
  EXPECT_EQ(+gScenario.Nation[0], 12);
  // Two calls are needed: unit 0 is already 13 while the scenario's side is still 12. The old
  // tagNation 5 matches neither number, so it follows the unit's change.
  ApplyNationChange({13, 14, true, true});
  ApplyNationChange({12, 14, true, true});
  EXPECT_EQ(+gUnit[0].tagNation, 14);
  EXPECT_EQ(+gScenario.Nation[0], 14);
  EXPECT_EQ(+gScenario.VictoryHexOwner[0], 12);  // owners are sides

  // Both strings are trimmed in place, hence the pointers, and the target matches "Alpha Squad"
  // whatever its capitals.
  std::string target = "  alpha SQUAD ", name = " Anvil ";
  gUnit[9].inPlay = 0;
  RenameUnits(&target, &name);
  EXPECT_EQ(target, "alpha SQUAD");
  EXPECT_EQ(name, "Anvil");
  EXPECT_STREQ(gUnit[0].name, "Anvil");
  EXPECT_STREQ(gUnit[9].name, "Anvil");  // rows out of play too
  EXPECT_STREQ(gUnit[7].name, "Charlie Squad");
  target = "";
  name = "Nameless";
  RenameUnits(&target, &name);
  EXPECT_STREQ(gUnit[500].name, "Nameless");
}

TEST_F(Dialogs, FormationsAndLeadersStayWithinTheirFields) {
  ASSERT_TRUE(LoadScenarioSlot(3));
  FormationRec& form = gForm[0];
  form.inUse = 1;
  form.kind = 2;
  std::strcpy(form.name, "1st Platoon");
  // head and commander are rows of gUnit: the leader is found through gUnit[0].leader, the command
  // name through unit 1, "Bravo Team".
  form.head = 0;
  form.commander = 1;
  gUnit[0].leader = 0;
  gLeader[0].inUse = 1;
  std::strcpy(gLeader[0].name, "Smith\nJones");
  gLeader[0].rank = 4;
  gLeader[0].nation = 120;
  EXPECT_EQ(FormationListLine(0), "0 - " + std::string(FormationLetterName(0)) + " -> 1st Platoon level = 2 UNKNOWN!");
  // The marker starts at 3, right after the digits of 399.
  EXPECT_EQ(FormationListLine(399).find(" - INACTIVE - "), 3u);
  std::vector<std::string> lines;
  std::vector<int> leaders;
  EXPECT_EQ(SubUnitLines(0, &lines, &leaders), 3);
  EXPECT_EQ(lines[0], "0 - " + std::string(FormationLetterName(0)) + "0> Alpha Squad : " +
                          std::string(NationShortNames[12]) + " (Leader 0 Smith)");
  EXPECT_EQ(leaders[0], 0);
  // -1 means there is no such formation, while 0 below is a valid one without units.
  EXPECT_EQ(SubUnitLines(400, &lines, &leaders), -1);
  EXPECT_EQ(SubUnitLines(1, &lines, &leaders), 0);
  EXPECT_EQ(FormationHeadline(1, 0).substr(FormationHeadline(1, 0).size() - 9), " Units= 0");
  const FormationLeaderFields f = FormationLeader(0);
  EXPECT_EQ(f.leaderName, "Smith");
  EXPECT_EQ(f.rankName, "2nd Lt.");
  EXPECT_EQ(f.commandName, "Bravo Team");
  form.head = -1;
  EXPECT_EQ(FormationLeader(0).leaderId, "");
  // Level 2 is stored here as kind 1, whereas SetFormationLevels stores its 3 unchanged and passes
  // over the out-of-range 400.
  SetFormationNameAndLevel(0, "A name too long for it", 2);
  EXPECT_STREQ(form.name, "A name too long");
  EXPECT_EQ(+form.kind, 1);
  SetFormationLevels({0, 5, 400}, 3);
  EXPECT_EQ(+form.kind, 3);
  EXPECT_EQ(+gForm[5].kind, 3);

  LeaderGrid grid;
  FillLeaderGrid(&grid);
  // Leader i stands in grid row i + 1. The id cell keeps the 120 that was found, but the fill also
  // corrects the table to nation 0 and names that one.
  EXPECT_EQ(grid[1][kLdNatId], "120");
  EXPECT_EQ(grid[1][kLdNation], NationShortNames[0]);
  EXPECT_EQ(+gLeader[0].nation, 0);
  EXPECT_EQ(grid[1][kLdUnitName], "Alpha Squad");
  EXPECT_EQ(grid[2][kLdActive], gLeader[1].inUse ? "Yes" : "No");
  grid[1][kLdRank] = "12";
  grid[1][kLdRally] = "-3";
  grid[1][kLdKills] = "300";
  // A cell that is no number leaves the stored value alone, unlike the end turn above, so the old
  // value is noted before saving.
  grid[1][kLdInfCmd] = "x";
  const uint8_t infantry = gLeader[0].command[0];
  SaveLeaderGrid(grid);
  EXPECT_EQ(+gLeader[0].rank, 10);
  EXPECT_EQ(+gLeader[0].rally, 0);
  EXPECT_EQ(+gLeader[0].kills, 300);
  EXPECT_EQ(+gLeader[0].command[0], +infantry);
  grid[1][kLdKills] = "70000";
  SaveLeaderGrid(grid);
  EXPECT_EQ(+gLeader[0].kills, 65535);
  // Only the leader changes nation; unit 0, which he leads, keeps 12.
  RenationaliseLeaders(0, 33);
  EXPECT_EQ(+gLeader[0].nation, 33);
  EXPECT_EQ(+gUnit[0].nation, 12);

  // A grid filled again holds nothing of its earlier fill or edits.
  gLeader[0].inUse = 0;
  // Row 1 still holds typed text such as 70000, so comparing with a grid never used before catches
  // any cell the fill skips.
  FillLeaderGrid(&grid);
  LeaderGrid fresh;
  FillLeaderGrid(&fresh);
  EXPECT_EQ(grid, fresh);
  EXPECT_EQ(grid[1][kLdActive], "No");
  EXPECT_EQ(grid[1][kLdName], "");
  EXPECT_EQ(grid[1][kLdUnitName], "");
}

}  // namespace
