// The unit and leader editors' rules: armour faces, the clone's copies,
// weapon numbers, cost and rank limits, and the rank text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <string>

#include "../support/obat_builder.h"
#include "../support/temp_folder.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "forces/type_caches.h"
#include "game/game_tables.h"
#include "screens/unit_edit_screen.h"
#include "core/name_tables.h"
#include "shell/tables.h"

namespace {

// Calls the editor's rule functions directly on rows of the global unit and leader tables, with no
// screen or input. NewUnit fills a row by hand, a test applies one function to it and then reads
// the row back. Loaded order-of-battle data is forgotten before and after a test, because the
// weapon test loads its data from a temporary folder of its own.
class UnitEditRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTables();
    ForgetLoadedOob();
  }
  void TearDown() override { ForgetLoadedOob(); }
  int NewUnit(int row, int side, int typeRow, const char* name) {
    UnitRec& u = gUnit[row];
    // Zeroing first gives the fields not set below a known 0. It also ends the name, since strncpy
    // copies at most one byte less than the field holds.
    std::memset(&u, 0, sizeof u);
    u.inPlay = 1;
    u.side = static_cast<uint8_t>(side);
    u.typeRow = static_cast<int16_t>(typeRow);
    std::strncpy(u.name, name, sizeof u.name - 1);
    // -1 is an empty slot. The zeroed row would otherwise name weapon row 0 in all four slots.
    for (int s = 0; s < 4; ++s) u.weapons[s] = -1;
    // The count must stay above the highest row in use: row 3 makes it 4. It is raised but not
    // lowered, so rows may be filled in any order.
    if (row >= gUnitRowCount) gUnitRowCount = static_cast<int16_t>(row + 1);
    return row;
  }
};

TEST_F(UnitEditRules, FacesSetTheirLocations) {
  const int u = NewUnit(0, 0, 1, "Tank");
  // Seven faces share out nine locations. Faces 1 and 4 write two each, so face 4 must fill
  // locations 5 and 6 and leave the other seven at 0.
  struct Case {
    int face;
    std::vector<int> locations;
  } cases[] = {{0, {0}}, {1, {1, 2}}, {2, {3}}, {3, {4}}, {4, {5, 6}}, {5, {7}}, {6, {8}}};
  for (const Case& c : cases) {
    std::memset(gUnit[u].armour, 0, sizeof gUnit[u].armour);
    std::memset(gUnit[u].era, 0, sizeof gUnit[u].era);
    // Steel 40 goes to copies 0 to 2, HEAT 55 to index 3, and 25 ERA blocks are cut to 20.
    StoreArmourFace(u, c.face, 40, 55, 25);
    for (int loc = 0; loc < 9; ++loc) {
      const bool set = std::find(c.locations.begin(), c.locations.end(), loc) != c.locations.end();
      for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(+gUnit[u].armour[loc][copy], set ? 40 : 0) << c.face << "/" << loc;
      EXPECT_EQ(+gUnit[u].armour[loc][3], set ? 55 : 0) << c.face << "/" << loc;
      EXPECT_EQ(+gUnit[u].era[loc], set ? 20 : 0) << "ERA held to 20; " << c.face << "/" << loc;
    }
  }
  // The side hull offers location 1's third steel copy, location 2's HEAT.
  gUnit[u].armour[1][2] = 31;
  gUnit[u].armour[2][3] = 17;
  // Location 2 still has 0 ERA from the last clearing, so reading 3 shows that the value comes
  // from location 1.
  gUnit[u].era[1] = 3;
  int steel = 0, heat = 0, era = 0;
  ArmourFaceValues(u, 1, &steel, &heat, &era);
  EXPECT_EQ(steel, 31);
  EXPECT_EQ(heat, 17);
  EXPECT_EQ(era, 3);
  EXPECT_EQ(ClampEraBlocks(-4), 0);
  EXPECT_EQ(ClampEraBlocks(0), 0);
  EXPECT_EQ(ClampEraBlocks(25), 20);
}

// Every other unit of the side and type takes the values, the name
// included; the other side's and other types' units keep theirs.
TEST_F(UnitEditRules, CloneCopiesTheWholeFieldList) {
  const int u = NewUnit(0, 0, 7, "Edited");
  const int like = NewUnit(1, 0, 7, "Like");
  const int otherSide = NewUnit(2, 1, 7, "Enemy");
  const int otherType = NewUnit(3, 0, 8, "Other");
  // The values set here are not 0, while the receiving row starts zeroed, so a field the clone
  // misses shows up as 0 or, for a weapon, -1.
  UnitRec& e = gUnit[u];
  e.speed = 9;
  e.swimSpeed = 2;
  e.cost = 321;
  e.men = 4;
  e.vision = 30;
  e.smokeRounds = 6;
  e.rounds[2][1] = 12;
  e.armour[8][3] = 44;
  e.era[0] = 5;
  e.weapons[1] = 77;
  e.weaponNation[1] = 12;
  e.weaponSlot[1] = 40;
  e.slotActive[1] = 1;
  e.carriesInside = 1;
  ApplyToLikeUnits(u);
  const UnitRec& l = gUnit[like];
  EXPECT_STREQ(l.name, "Edited");
  // The test does not set this flag on the edited unit, so the clone call itself must mark the
  // changed row.
  EXPECT_EQ(+l.edited, 1);
  EXPECT_EQ(+l.speed, 9);
  EXPECT_EQ(+l.swimSpeed, 2);
  EXPECT_EQ(+l.cost, 321);
  EXPECT_EQ(+l.men, 4);
  EXPECT_EQ(+l.vision, 30);
  EXPECT_EQ(+l.smokeRounds, 6);
  EXPECT_EQ(+l.rounds[2][1], 12);
  EXPECT_EQ(+l.armour[8][3], 44);
  EXPECT_EQ(+l.era[0], 5);
  EXPECT_EQ(+l.weapons[1], 77);
  EXPECT_EQ(+l.weaponNation[1], 12);
  EXPECT_EQ(+l.weaponSlot[1], 40);
  EXPECT_EQ(+l.carriesInside, 1);
  // Slot 1 alone is active on the edited unit, yet all four are 1 here: the clone switches the
  // slots on instead of copying them.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(+l.slotActive[s], 1);
  EXPECT_STREQ(gUnit[otherSide].name, "Enemy");
  EXPECT_STREQ(gUnit[otherType].name, "Other");
  EXPECT_EQ(+gUnit[otherType].speed, 0);
}

TEST_F(UnitEditRules, WeaponNumbersAndTheSlot) {
  TempGameFolder folder;
  ObatBuilder oob;
  oob.SetWeapon(40, {"Gun", 7, 1, 5, 1, 1, 1, 1, 50, 10});
  oob.WriteTo(folder, 12);
  const int u = NewUnit(0, 0, 1, "Tank");
  UnitRec& t = gUnit[u];
  // The slot argument counts from 1, so 2 means weapons[1]. That field takes a row of the loaded
  // weapons, while weaponSlot and weaponNation keep the file's own numbers, 40 and 12.
  ASSERT_TRUE(SetUnitWeapon(u, 2, 40, 12));
  EXPECT_GE(t.weapons[1], 0);
  EXPECT_EQ(+t.weaponSlot[1], 40);
  EXPECT_EQ(+t.weaponNation[1], 12);
  EXPECT_EQ(+t.slotActive[1], 1);
  const int16_t row = t.weapons[1];
  // Above the file's last weapon slot: refused, the slot as it was.
  EXPECT_FALSE(SetUnitWeapon(u, 2, 250, 12));
  EXPECT_FALSE(SetUnitWeapon(u, 2, 500, 12));
  EXPECT_EQ(+t.weapons[1], row);
  // A weapon that cannot be cached (no file for the nation) leaves it too.
  EXPECT_FALSE(SetUnitWeapon(u, 2, 41, 13));
  EXPECT_EQ(+t.weapons[1], row);
  EXPECT_EQ(+t.slotActive[1], 1);
  // 0, other negatives and Esc empty the slot.
  for (int number : {0, -4, -9999}) {
    // Refilled on each pass, because the pass before left the slot empty and a call that did
    // nothing would go unnoticed.
    t.weapons[1] = row;
    t.slotActive[1] = 1;
    // Emptying a slot returns true, as storing a weapon does; false is kept for a refused number.
    ASSERT_TRUE(SetUnitWeapon(u, 2, number, 12)) << number;
    EXPECT_EQ(+t.weapons[1], -1) << number;
    EXPECT_EQ(+t.slotActive[1], 0) << number;
  }
}

TEST_F(UnitEditRules, CostRankAndRankText) {
  EXPECT_EQ(EditedCost(5000), 999);
  // A negative cost becomes the top value 999, not 0, unlike a negative rank, which is raised to
  // 0.
  EXPECT_EQ(EditedCost(-1), 999);
  EXPECT_EQ(EditedCost(0), 0);
  EXPECT_EQ(EditedCost(999), 999);
  EXPECT_EQ(EditedRank(-3), 0);
  EXPECT_EQ(EditedRank(4), 4);
  EXPECT_EQ(EditedRank(40), 10);
  std::strcpy(RankNameTable[12][4], "Capt");
  gLeader[5].nation = 12;
  gLeader[5].rank = 4;
  EXPECT_STREQ(LeaderRankText(5), "Capt");
  // Rank 11 is one above the editor's limit of 10. A rank, nation or leader row out of range must
  // give an empty text, not a read outside the table.
  gLeader[5].rank = 11;
  EXPECT_STREQ(LeaderRankText(5), "");
  gLeader[5].rank = 4;
  gLeader[5].nation = 99;
  EXPECT_STREQ(LeaderRankText(5), "");
  EXPECT_STREQ(LeaderRankText(-1), "");
  EXPECT_STREQ(LeaderRankText(kLeaderRows), "");
}

}  // namespace
