// The map screens' unit helpers: stepping through a side's units in
// formation order, finding and counting units on a hex, centring on a unit
// and the undo of a move.
#include <gtest/gtest.h>

#include "flow/tables.h"
#include "screens/unit_helpers.h"
#include "../support/small_battlefield.h"
#include "shell/map_view.h"

namespace {

using UnitHelpers = SmallBattlefield;

// Side 0: formation 2 places 0, 5, 7 (place 5 twice, the lower row first);
// formation 4 place 1; formation 9 places 0 and 3. Side 1: one unit in
// formation 3. Rows are scrambled against the order on purpose.
struct Force {
  // Each field holds a unit row, named by formation and place: f2p7 is formation 2, place 7. The a
  // and b tell apart the two units that share place 5.
  int f9p3, f2p5a, f4p1, f2p0, f9p0, f2p7, f2p5b, enemy;
};
// Rows follow the order of these Add calls, and the tests count on it: f9p3 has a lower row than
// f9p0, f2p5a a lower one than f2p0 and f2p5b. Moving a call changes the expected results.
Force SideZeroForce() {
  Force f;
  f.f9p3 = SmallBattlefield::Add({0, 9, 3, 5, 5});
  f.f2p5a = SmallBattlefield::Add({0, 2, 5, 5, 6});
  f.f4p1 = SmallBattlefield::Add({0, 4, 1, 6, 5});
  f.f2p0 = SmallBattlefield::Add({0, 2, 0, 6, 6});
  f.f9p0 = SmallBattlefield::Add({0, 9, 0, 7, 5});
  f.f2p7 = SmallBattlefield::Add({0, 2, 7, 7, 6});
  f.f2p5b = SmallBattlefield::Add({0, 2, 5, 8, 5});
  f.enemy = SmallBattlefield::Add({1, 3, 0, 9, 9});
  return f;
}

TEST_F(UnitHelpers, NextAndPreviousFollowFormationThenPlaceAndWrap) {
  const Force f = SideZeroForce();
  struct Case {
    int from, next, previous;
    const char* why;
  } cases[] = {
      {f.f2p0, f.f2p5a, f.f9p3, "the first unit steps back round to the last"},
      {f.f2p5a, f.f2p7, f.f2p0, "the gap from place 5 to 7; the twin of place 5 is never next"},
      {f.f2p5b, f.f2p7, f.f2p0, "a unit sharing its place steps on as its twin does"},
      {f.f2p7, f.f4p1, f.f2p5a, "after the last place the next formation; back, the lower row of a tie"},
      {f.f4p1, f.f9p0, f.f2p7, "between formations"},
      {f.f9p3, f.f2p0, f.f9p0, "the last unit of the highest formation wraps to the first"},
  };
  // No case expects f2p5b in either direction: stepping on from place 0 or back from place 7 lands
  // on its twin with the lower row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(NextUnitInOrder(c.from, 0, false), c.next);
    EXPECT_EQ(PreviousUnitInOrder(c.from), c.previous);
  }
  EXPECT_EQ(NextUnitInOrder(-1, 0, false), f.f2p0) << "-1 stands before every unit";
  // With -1 there is no unit to take a side from, so the second argument chooses it.
  EXPECT_EQ(NextUnitInOrder(-1, 1, false), f.enemy);
}

TEST_F(UnitHelpers, OnlyUnitsStillInTheFightOnTheMapAreSelectable) {
  const int ready = Add({0, 1, 0, 3, 3});
  // The sixth value is the unit class; it is spelled out here so that the status can follow it.
  const int routed = Add({0, 1, 1, 3, 4, 68, kStatusRouted});
  const int abandoned = Add({0, 1, 2, 3, 5, 68, kStatusAbandoned});
  const int awaited = Add({0, 1, 3, 3, 6});
  gUnit[awaited].reinforcementTurn = 4;
  const int offBoard = Add({0, 1, 4, 3, 7});
  gUnit[offBoard].offMapType = 1;
  EXPECT_EQ(NextUnitInOrder(ready, 0, false), routed) << "a routed unit may still be given orders";
  // One formation only: the wrap comes round to its first place.
  EXPECT_EQ(NextUnitInOrder(routed, 0, false), ready) << "abandoned, awaited and off-board units are skipped";
  EXPECT_EQ(PreviousUnitInOrder(ready), routed);
  EXPECT_EQ(NextUnitInOrder(routed, 0, true), abandoned) << "include-all takes every unit in play";
  // A unit that is itself passed over still works as a starting point, so the player is not stuck
  // on it.
  EXPECT_EQ(NextUnitInOrder(abandoned, 0, false), ready);

  // Starts again on an empty field, so that the next unit added is the sole candidate.
  Reset();
  const int only = Add({0, 1, 0, 3, 3});
  EXPECT_EQ(NextUnitInOrder(only, 0, false), only) << "a single selectable unit is its own next";
  gUnit[only].status = kStatusDestroyed;
  EXPECT_EQ(NextUnitInOrder(only, 0, false), only) << "none selectable: the unit given comes back";
  EXPECT_EQ(PreviousUnitInOrder(-1), -1);
}

TEST_F(UnitHelpers, NextFormationHeadIsTheLowestRowOfTheNextFormationOnTheMap) {
  const Force f = SideZeroForce();
  EXPECT_EQ(NextFormationHeadUnit(f.f2p7), f.f4p1);
  // f9p3 was added before f9p0, so it is the head although its place is 3.
  EXPECT_EQ(NextFormationHeadUnit(f.f4p1), f.f9p3) << "lowest row, not lowest place";
  // Within formation 2 the first unit added was f2p5a, which therefore beats f2p0.
  EXPECT_EQ(NextFormationHeadUnit(f.f9p0), f.f2p5a) << "wraps to the lowest formation";
  // This is formation 4's single unit. Without its hex, the step from formation 2 goes straight to
  // 9.
  ClearObjectHex(f.f4p1);
  EXPECT_EQ(NextFormationHeadUnit(f.f2p0), f.f9p3) << "a formation with no unit on the map is passed over";
}

TEST_F(UnitHelpers, UnitsOnAHexAreFoundAndCounted) {
  const int a = Add({0, 1, 0, 4, 4});
  const int b = Add({1, 2, 0, 4, 4});
  const int carrier = Add({0, 1, 1, 4, 4});
  const int passenger = Add({0, 1, 2, 4, 4});
  // Loading takes three changes that belong together: the passenger points to its carrier, the
  // carrier to its first passenger, and the passenger gives up its hex.
  gUnit[passenger].carrier = static_cast<int16_t>(carrier);
  gUnit[carrier].nextPassenger = static_cast<int16_t>(passenger);
  ClearObjectHex(passenger);
  gLoc[b].hidden = 1;
  // The three are a, b and the carrier. The hidden b counts here but not among the visible, which
  // leaves 2.
  EXPECT_EQ(CountUnitsAtHex(4, 4), 3) << "a loaded carrier counts once";
  EXPECT_EQ(CountVisibleUnitsAtHex(4, 4), 2);
  EXPECT_EQ(CountUnitsAtHex(-1, -1), 0) << "carried units have no place and never count";
  // Three units stand here, and the one with the lowest row is returned.
  EXPECT_EQ(UnitAtHex(4, 4), a);
  EXPECT_EQ(UnitAtHex(4, 5), -1);
  EXPECT_EQ(UnitAtHex(-1, 5), -1);
  // gMaxX and gMaxY are counts: the last column is gMaxX - 1, so these two hexes lie just off the
  // map.
  EXPECT_EQ(UnitAtHex(gMaxX, 5), -1);
  EXPECT_EQ(UnitAtHex(5, gMaxY), -1);
}

TEST_F(UnitHelpers, CentreOnUnitMovesTheCursorOnlyForAPlaceInsideTheMap) {
  const int inside = Add({0, 1, 0, static_cast<int16_t>(gMaxX - 1), 5});
  // Column 0 does not count as inside, so centring on this unit must leave the cursor alone.
  const int edge = Add({0, 1, 1, 0, 5});
  const int nowhere = Add({0, 1, 2});
  // No unit stands on 3, 3, so any centring that went through would show in the cursor.
  CursorHex.col = CursorHex.row = 3;
  CentreOnUnit(edge);
  CentreOnUnit(nowhere);
  CentreOnUnit(-1);
  EXPECT_EQ(CursorHex.col, 3);
  EXPECT_EQ(CursorHex.row, 3);
  CentreOnUnit(inside);
  EXPECT_EQ(CursorHex.col, gMaxX - 1) << "the last column is centred";
  EXPECT_EQ(CursorHex.row, 5);
}

TEST_F(UnitHelpers, UndoPutsTheUnitBackAsItWasSaved) {
  const int u = Add({0, 1, 0, 4, 4});
  UnitRec& unit = gUnit[u];
  unit.movementUsed = 2;
  unit.hexesMoved = 1;
  unit.hullFacing = 63;
  unit.turretFacing = 117;
  // The save is a snapshot, so it must come after the values to be restored and before the move
  // that changes them.
  SaveMoveForUndo(u);
  SetObjectHex(u, 6, 5);
  unit.movementUsed = 5;
  unit.hexesMoved = 3;
  unit.status = kStatusPinned;
  unit.hullFacing = unit.turretFacing = 0;
  // Set after the save and expected to remain, which shows that the undo leaves this field out.
  gLoc[u].direction1 = 2;
  UndoLastMove();
  EXPECT_EQ(+gLoc[u].column, 4);
  EXPECT_EQ(+gLoc[u].row, 4);
  EXPECT_EQ(unit.movementUsed, 2);
  EXPECT_EQ(unit.hexesMoved, 1);
  EXPECT_EQ(unit.status, kStatusReady);
  EXPECT_EQ(unit.hullFacing, 63);
  EXPECT_EQ(unit.turretFacing, 117);
  EXPECT_EQ(+gLoc[u].direction1, 2) << "the directions the pictures are drawn in stay";
  EXPECT_EQ(CursorHex.col, 4);

  // A turned unit cannot be undone; a save of -1 records nothing.
  SetObjectHex(u, 6, 5);
  // With the record emptied by hand, the save of -1 must keep it empty. The undo then finds no
  // unit, and u stays at column 6.
  UndoMoveRecord.UndoUnit = -1;
  SaveMoveForUndo(-1);
  UndoLastMove();
  EXPECT_EQ(+gLoc[u].column, 6);
  EXPECT_EQ(UndoMoveRecord.UndoUnit, -1);
}

}  // namespace
