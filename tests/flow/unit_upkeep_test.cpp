// The unit and formation upkeep at the seams of a battle.
#include "flow/unit_upkeep.h"

#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "forces/formation_table.h"
#include "forces/unit_upkeep.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "core/hex_map.h"
#include "movement/side_turn_end.h"

namespace {

struct UnitUpkeep : FlowFixture {
  int AddUnit(int side, int formation = 0) {
    const int row = gUnitRowCount++;
    UnitRec& u = gUnit[row];
    u.inPlay = 1;
    u.side = static_cast<uint8_t>(side);
    u.formation = static_cast<uint16_t>(formation);
    u.carrier = u.nextPassenger = -1;
    u.typeRow = -1;
    for (int s = 0; s < 4; ++s) u.weapons[s] = -1;
    return row;
  }
};

// A unit's engagement range comes back from its first weapon; an empty first
// slot (-1) must not read as a weapon row below 500.
TEST_F(UnitUpkeep, EngagementRangeFromTheFirstWeapon) {
  WeaponTable[5].range = 12;
  WeaponTable[499].range = 30;
  struct Case {
    int16_t weapon;
    int range;
  } cases[] = {{5, 12}, {499, 30}, {-1, 1}, {500, 1}, {-32768, 1}};
  for (const Case& c : cases) {
    const int row = AddUnit(0);
    gUnit[row].weapons[0] = c.weapon;
    gUnit[row].fireRange = 77;
  }
  gForm[3].inUse = 1;
  gForm[3].rallyColumn = 9;
  gForm[3].rallyRow = 4;
  ResetUnitsForNextBattle();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(+gUnit[i].fireRange, cases[i].range) << cases[i].weapon;
  EXPECT_EQ(+gForm[3].rallyColumn, 0);
  EXPECT_EQ(+gForm[3].rallyRow, 0);
}

TEST_F(UnitUpkeep, FormationHeadquartersAreRelinked) {
  // Formation 1 lost its headquarters unit to formation 2; formation 2 keeps
  // its own.
  gForm[1].inUse = gForm[2].inUse = 1;
  gForm[1].deploymentState = gForm[2].deploymentState = 3;
  const int a = AddUnit(0, 1);
  const int moved = AddUnit(0, 2);
  const int b = AddUnit(0, 1);
  const int c = AddUnit(0, 2);
  gForm[1].commander = static_cast<int16_t>(moved);
  gForm[2].commander = static_cast<int16_t>(c);
  gForm[1].head = gForm[2].head = -1;
  for (int u : {a, moved, b, c}) gUnit[u].place = 9;
  RelinkFormationHqs();
  EXPECT_EQ(int{gForm[1].commander}, a);
  EXPECT_EQ(int{gForm[1].head}, a);
  EXPECT_EQ(int{gForm[1].deploymentState}, 10);
  EXPECT_EQ(+gUnit[a].place, 0);
  EXPECT_EQ(+gUnit[b].place, 1);
  EXPECT_EQ(int{gForm[2].commander}, c);
  EXPECT_EQ(int{gForm[2].head}, c) << "the commanding unit is the headquarters unit";
  EXPECT_EQ(int{gForm[2].deploymentState}, 3);
  EXPECT_EQ(+gUnit[moved].place, 0);
  EXPECT_EQ(+gUnit[c].place, 1);
}

// At a turn's end minelet weapons are spent (but for the minelet layers) and
// a unit standing in deep water without a bridge is lost.
TEST_F(UnitUpkeep, TurnEndChecks) {
  WeaponTable[7].weaponClass = 15;
  WeaponTable[8].weaponClass = 3;
  const int layer = AddUnit(0), other = AddUnit(0);
  gUnit[layer].unitClass = 210;
  for (int u : {layer, other}) {
    gUnit[u].weapons[0] = 7;
    gUnit[u].weapons[1] = 8;
  }
  gBlock[5][5] = HexRec{};
  gBlock[5][5].height = -3;
  gBlock[5][5].flags = kHexWater;
  gBlock[6][5] = gBlock[5][5];
  gBlock[6][5].flags |= kHexStoneBridge;
  struct Case {
    const char* name;
    int column;
    uint8_t swim;
    bool lost;
  } cases[] = {{"tank on deep water", 5, 0, true}, {"tank on a bridge", 6, 0, false}, {"a swimmer", 5, 4, false}};
  int rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = AddUnit(1);
    gUnit[rows[i]].unitClass = 59;
    gUnit[rows[i]].swimSpeed = cases[i].swim;
    SetObjectHex(rows[i], cases[i].column, 5);
  }
  TurnEndUnitChecks();
  EXPECT_EQ(+gUnit[layer].slotKnockedOut[0], 0);
  EXPECT_EQ(+gUnit[other].slotKnockedOut[0], 1);
  EXPECT_EQ(+gUnit[other].slotKnockedOut[1], 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gUnit[rows[i]].status == kStatusDestroyed, cases[i].lost) << cases[i].name;
    EXPECT_EQ(int{gLoc[rows[i]].column} == -1, cases[i].lost) << cases[i].name;
  }
}

// Obstacle objects take their picture from their value word; wire that no
// wire object stands on goes.
TEST_F(UnitUpkeep, ObstaclePicturesAndOrphanWire) {
  struct Case {
    int16_t value;
    int16_t picture;
  } cases[] = {{35, 1428}, {5, 1426}, {200, 1429}, {1500, 1491}, {1001, 1491}, {-40, 1426}};
  for (int i = 0; i < 6; ++i) {
    LocRec& place = gLoc[kLocFireFirst + i];
    place.direction2 = cases[i].value;
    place.hidden = 1;
  }
  SetObjectHex(kLocFireFirst + 3, 4, 4);  // the wire object of value 1500
  gLoc[kLocIdTagFirst + 2].picture1 = 9712;
  SetObjectHex(kLocIdTagFirst + 2, 3, 3);
  gWire[4][4] = gWire[8][8] = 1;
  gWire[45][5] = 1;  // beyond the map's 40 columns: left alone
  PrepareUnitsForPlay();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(int{gLoc[kLocFireFirst + i].picture1}, cases[i].picture) << cases[i].value;
  EXPECT_EQ(+gLoc[kLocFireFirst + 3].hidden, 0);
  EXPECT_EQ(+gLoc[kLocFireFirst + 0].hidden, 1);
  EXPECT_EQ(int{gLoc[kLocIdTagFirst + 2].picture1}, -1);
  EXPECT_EQ(int{gLoc[kLocIdTagFirst + 2].column}, -1);
  EXPECT_EQ(+gWire[4][4], 1);
  EXPECT_EQ(+gWire[8][8], 0);
  EXPECT_EQ(+gWire[45][5], 1);
}

}  // namespace
