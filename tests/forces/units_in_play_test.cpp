/*
 * Covers the tables of units and formations: handing out rows, walking the units or formations of
 * a side, choosing a new formation head and renumbering a hex's stack. A row is taken only once
 * its inPlay or inUse flag is set, which allocation leaves to the caller. Walks over units rely on
 * the row count, so tests that set the flags by hand call RecountUnits() first.
 */
#include "forces/unit_slots.h"

#include "forces_fixture.h"

namespace {

using UnitsInPlay = ForcesFixture;

// Sets only the flag and the side and leaves gUnitRowCount as it was; call RecountUnits(-1) before
// walking the units.
void PutInPlay(int row, int side) {
  gUnit[row].inPlay = 1;
  gUnit[row].side = static_cast<uint8_t>(side);
}

TEST_F(UnitsInPlay, AllocationPerSideAndUntilCreated) {
  const int first = AllocUnitSlot(0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(AllocUnitSlot(0), first) << "a row taken but not created is handed out again";
  EXPECT_EQ(+gUnit[first].leader, -1);
  EXPECT_EQ(+gUnit[first].carrier, -1);
  EXPECT_EQ(+gUnit[first].typeRow, -1);
  for (int r = 0; r < kUnitsPerSide; ++r) PutInPlay(r, 0);
  EXPECT_EQ(AllocUnitSlot(0), -1) << "500 units of a side";
  // The limit counts per side but the rows are shared, so side 1 gets the first row after side 0's
  // 500.
  EXPECT_EQ(AllocUnitSlot(1), kUnitsPerSide);
  EXPECT_EQ(RecountUnits(-1), kUnitsPerSide);
  EXPECT_EQ(+gUnitRowCount, kUnitsPerSide);
}

// A caller that knows the count and the rows in play below a row starts
// there: the row handed out is the first free one from it, cleared.
TEST_F(UnitsInPlay, AllocationFromAKnownRow) {
  for (int r : {0, 1, 2, 4}) PutInPlay(r, 0);
  gUnit[3].morale = 77;
  // The arguments are side, units the side already has, and first row to look at. The count is
  // taken as given: 500 is refused below although only four units are in play.
  EXPECT_EQ(AllocUnitSlotFrom(0, 4, 3), 3);
  EXPECT_EQ(+gUnit[3].morale, 0);
  EXPECT_EQ(+gUnit[3].leader, -1);
  EXPECT_EQ(AllocUnitSlotFrom(1, 0, 4), 5) << "a row in play is passed over";
  EXPECT_EQ(AllocUnitSlotFrom(0, kUnitsPerSide, 0), -1) << "500 units of a side";
  EXPECT_EQ(AllocUnitSlotFrom(0, 0, -5), 3) << "a negative start is the first row";
}

TEST_F(UnitsInPlay, WalksEndWithinOnePass) {
  PutInPlay(2, 0);
  PutInPlay(5, 1);
  PutInPlay(7, 0);
  RecountUnits(-1);
  struct Case {
    int side, start;
    bool wrap;
    int next;
  };
  // Without wrap the walk ends at -1 after the last unit; with it, 7 leads back to 2. The starting
  // unit is never its own successor, so a side with one unit gives -1, and a side with none must
  // end too instead of circling.
  const Case cases[] = {
      {0, 2, false, 7}, {0, 7, false, -1}, {0, 7, true, 2}, {0, -1, false, 2},
      {1, 5, true, -1},   // only the starting unit
      {1, -1, true, 5}, {0, 500, true, 2},
      {2, -1, true, -1},  // a side without units, from -1 or past the bound
      {2, 900, true, -1}, {2, 3, true, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(NextUnitOfSide(c.side, c.start, c.wrap), c.next) << c.side << " " << c.start;
  EXPECT_EQ(FirstUnitOfSide(1), 5);
  EXPECT_EQ(FirstUnitOfSide(2), -1);
}

TEST_F(UnitsInPlay, FormationRowsAndLetters) {
  for (int f : {0, 1, 3}) {
    gForm[f].inUse = 1;
    gForm[f].side = 0;
    gForm[f].letterNumber = static_cast<int16_t>(f == 3 ? 3 : f);
  }
  // Row 2 is the first one not in use and 2 the lowest letter free. As the row is not yet marked,
  // the count stays at 3 and the walk from 1 goes on to 3.
  const int row = CreateFormation(0);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(+gForm[row].letterNumber, 2);
  EXPECT_EQ(+gForm[row].head, -1);
  EXPECT_EQ(+gForm[row].inUse, 0) << "the purchase marks it in use";
  EXPECT_EQ(CountFormationsOfSide(0), 3);
  // The formation comes first and the side second, the reverse of NextUnitOfSide(). These walks
  // wrap at both ends.
  EXPECT_EQ(NextFormationOfSide(1, 0), 3);
  EXPECT_EQ(NextFormationOfSide(3, 0), 0);
  EXPECT_EQ(PrevFormationOfSide(0, 0), 3);
  EXPECT_EQ(NextFormationOfSide(17, 1), 17) << "a side without formations";
  ClearFormation(1);
  EXPECT_EQ(+gForm[1].inUse, 0);
  EXPECT_EQ(+gForm[1].commander, -1);
  for (int f = 0; f < kFormationsPerSide; ++f) {
    gForm[f].inUse = 1;
    gForm[f].side = 1;
  }
  EXPECT_EQ(CreateFormation(1), -1);
}

TEST_F(UnitsInPlay, ReleasedHeadIsFollowedByTheFirstUnitStillInTheFight) {
  const int head = NewUnit(kHqSlot), routed = NewUnit(kSquadSlot), next = NewUnit(kSquadSlot);
  for (int u : {head, routed, next}) gUnit[u].formation = 4;
  gUnit[head].status = kStatusDestroyed;
  gUnit[routed].status = kStatusRouted;
  gForm[4].inUse = 1;
  gForm[4].side = 0;
  gForm[4].head = static_cast<int16_t>(head);
  ReleaseLeader(head, true);
  EXPECT_EQ(+gLeader[head].inUse, 0);
  EXPECT_EQ(+gLeader[head].rank, 0);
  // The destroyed head is passed over and the next unit of the formation takes both posts, head
  // and commander.
  EXPECT_EQ(+gForm[4].head, routed) << "routed still counts";
  EXPECT_EQ(+gForm[4].commander, routed);

  // A formation with nobody left in the fight keeps no head.
  gForm[6] = gForm[4];
  // Formation 6 is a copy of 4 whose only unit is abandoned, so nobody can follow.
  gForm[6].head = static_cast<int16_t>(next);
  gUnit[next].formation = 6;
  gUnit[next].status = kStatusAbandoned;
  ReleaseLeader(next, false);
  EXPECT_EQ(+gForm[6].head, -1);
}

}  // namespace

// A unit taken out of play leaves its hex's stack numbered without it.
TEST_F(UnitsInPlay, RemovingAUnitRenumbersItsHex) {
  const int a = NewUnit(kSquadSlot), b = NewUnit(kSquadSlot), c = NewUnit(kSquadSlot);
  ASSERT_GE(c, 0);
  for (int u : {a, b, c}) SetObjectHex(u, 4, 6);
  ASSERT_EQ(int{gLoc[c].stackCount}, 3);
  RemoveUnit(a);
  EXPECT_EQ(int{gLoc[b].stackCount}, 2);
  // The remaining units close up to indices 0 and 1, and the removed one loses its place on the
  // map.
  EXPECT_EQ(int{gLoc[b].stackIndex}, 0);
  EXPECT_EQ(int{gLoc[c].stackIndex}, 1);
  EXPECT_EQ(int{gLoc[a].column}, -1);
}
