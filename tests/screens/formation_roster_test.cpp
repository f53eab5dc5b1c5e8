// The roster of a side's units by formation that the roster, formation and
// campaign unit-list screens read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "forces/tables.h"
#include "game/game_tables.h"
#include "screens/formation_roster.h"
#include "shell/tables.h"

namespace {

// The tests fill the formation and unit tables by hand, call BuildFormationRoster for one side and
// check the global FormationRoster it leaves behind. Rows may be filled in any order, since the
// roster comes out by formation and then by unit row. Each build overwrites the one before, so its
// counts and lines have to be read before the next call.
struct FormationRosterTest : ::testing::Test {
  void SetUp() override { ResetGameTables(); }

  static void Formation(int f, int side, int kind, const char* name) {
    gForm[f].inUse = 1;
    gForm[f].side = static_cast<int16_t>(side);
    gForm[f].kind = static_cast<uint8_t>(kind);
    // Ten times the row, so formation 3 is expected to report 30 as its commanding unit.
    gForm[f].head = static_cast<int16_t>(f * 10);
    gForm[f].referenceUnit = -1;
    std::strncpy(gForm[f].name, name, 15);
  }
  static void Unit(int u, int f, int side, const char* name, bool inPlay = true) {
    gUnit[u].formation = static_cast<uint16_t>(f);
    gUnit[u].side = static_cast<uint8_t>(side);
    gUnit[u].inPlay = inPlay;
    // Copies up to 16 characters and no terminator, so a long name fills the whole field.
    // ABCDEFGHIJKLMNOPQ loses its Q here and its P in the roster.
    std::memcpy(gUnit[u].name, name, std::min<size_t>(std::strlen(name), 16));
    // Rows may come in any order, so the count can only grow: rows 7, 2 and 9 take it to 8, 8 and
    // 10.
    if (u + 1 > gUnitRowCount) gUnitRowCount = static_cast<int16_t>(u + 1);
  }
};

TEST_F(FormationRosterTest, GroupsTheSidesUnitsByFormationThenRow) {
  Formation(3, 0, 1, "Second Company");
  Formation(1, 0, 0, "First Platoon");
  Formation(2, 0, 0, "Empty Platoon");
  Formation(5, 1, 0, "Enemy Platoon");
  Unit(7, 3, 0, "Leopard");
  Unit(2, 1, 0, "Rifles");
  Unit(9, 1, 0, "Mortar", false);  // out of play: still listed
  Unit(4, 5, 1, "Enemy");
  Unit(5, 3, 0, "ABCDEFGHIJKLMNOPQ");  // 16 characters and no zero: cut to 15
  BuildFormationRoster(0);

  const FormationRosterRec& r = FormationRoster;
  EXPECT_EQ(r.formationCount, 3);
  ASSERT_EQ(r.unitLineCount, 4);
  const int expected[][2] = {{1, 2}, {1, 9}, {3, 5}, {3, 7}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.lines[i].formation, expected[i][0]) << i;
    EXPECT_EQ(r.lines[i].unit, expected[i][1]) << i;
  }
  EXPECT_EQ(std::string(r.lines[2].name), "ABCDEFGHIJKLMNO");
  // The line after the last one used is marked with -1 in both fields.
  EXPECT_EQ(r.lines[4].formation, -1);
  EXPECT_EQ(r.lines[4].unit, -1);
  EXPECT_EQ(r.formations[1].unitCount, 2);
  EXPECT_EQ(r.formations[2].unitCount, 0);
  EXPECT_EQ(r.formations[3].level, 1);
  EXPECT_EQ(r.formations[3].commanding, 30);
  EXPECT_EQ(r.formations[3].commandedBy, -1);
  EXPECT_EQ(std::string(r.formations[3].name), "Second Company");
  // Another side's row and a row not in use.
  for (int f : {5, 0}) {
    EXPECT_EQ(r.formations[f].level, -1);
    EXPECT_EQ(r.formations[f].unitCount, 0);
    EXPECT_EQ(std::string(r.formations[f].name), "Unused");
  }
}

TEST_F(FormationRosterTest, StopsAtAThousandLinesAndStartsAfreshEachBuild) {
  Formation(0, 1, 0, "Big");
  for (int u = 0; u < 1000; ++u) Unit(u, 0, 1, "Squad");
  Formation(1, 1, 0, "Late");
  // Rows of formation 1 would come after the thousand of formation 0.
  BuildFormationRoster(1);
  EXPECT_EQ(FormationRoster.unitLineCount, 1000);
  EXPECT_EQ(FormationRoster.formations[1].unitCount, 0);
  EXPECT_EQ(FormationRoster.lines[999].unit, 999);

  BuildFormationRoster(0);
  EXPECT_EQ(FormationRoster.unitLineCount, 0);
  EXPECT_EQ(FormationRoster.formationCount, 0);
  EXPECT_EQ(FormationRoster.lines[0].unit, -1);
}

}  // namespace
