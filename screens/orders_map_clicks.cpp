/*
 * Turns mouse input on the orders map into selecting, turning, moving and firing.
 * HandleOrdersMapClicks offers the input to scrolling, the right click, the minimap and the left
 * click in that order, and stops at the first that takes it. The click handlers read the globals
 * CursorHex and PickedUnit, rebuild the occupancy grid before they rely on it, act on s.unit and
 * set s.redraw. Moves get a route from FindPath and walk it one hex at a time, since a step can
 * fail, be interrupted or change which unit is current. OrdersUnitLostStep then replaces a current
 * unit that has been lost.
 */
#include "screens/orders_map_clicks.h"

#include <algorithm>

#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "movement/occupancy.h"
#include "movement/path_search.h"
#include "combat/fire_command.h"
#include "combat/rate_of_fire.h"
#include "combat/hit_chance.h"
#include "combat/tables.h"
#include "combat/combat_pacing.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "movement/move_unit.h"
#include "core/game_records.h"
#include "screens/tables.h"
#include "screens/unit_info_screen.h"
#include "screens/orders_map.h"
#include "screens/orders_map_state.h"
#include "screens/target_screen.h"
#include "screens/unit_helpers.h"
#include "core/hex_geometry.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/sound.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"

namespace {

constexpr int kEndOfMoveSound = 256;
constexpr int kCarriedMoveSound = 1;
// Written to lastStepDirection when a fresh move begins, so that the direction of an earlier move
// is forgotten.
constexpr int kNoStepDirection = 9;
// Far above kMovementSpent, so the route search is not held to the movement the unit has left; the
// walk ends when a step fails.
constexpr int kMoveBudget = 32000;
constexpr int kMovementSpent = 200;  // movement used from which no move order is taken

// Where each place of a formation goes round the clicked hex, for a side
// whose home edge is the left (0) or the right (1).
constexpr int8_t FormationMoveLayout[2][10][2] = {
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {0, 2}, {-1, 2}},
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {1, 0}, {1, -1}, {1, 1}, {1, -2}, {0, 2}, {1, 2}},
};

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

// Does no range check, so the caller must pass a valid unit.
int Kind(int unit) { return ClassKindTable[gUnit[unit].unitClass]; }

bool MoveRadiusOn() { return gPref[kPrefMoveRadius] == 1; }

// Sight is stored per direction: the first index is the observer, and the reverse pair is a
// separate entry.
bool Sees(int observer, int target) { return gLosList[observer][target] != 0; }

bool HasTurretPicture(int unit) { return gLoc[unit].picture2 != -1; }

// Turns the unit to face a hex: the hull for guns and units that can move,
// the turret for everything but foot soldiers.
void FaceHex(int unit, int16_t column, int16_t row) {
  // Keeps two records in step: the direction fields in LocRec come from DirectionTo, the facings
  // in UnitRec from HexBearing. InFacingArc reads the facings, so changing one record alone would
  // make the two disagree.
  UnitRec& u = gUnit[unit];
  LocRec& place = gLoc[unit];
  const int16_t dir = DirectionTo(place.column, place.row, column, row);
  const int16_t bearing = HexBearing(place.column, place.row, column, row);
  if (Kind(unit) == kKindGun || u.speed > 0) {
    place.direction1 = dir;
    u.hullFacing = bearing;
  }
  if (Kind(unit) != kKindInfantry) {
    place.direction2 = dir;
    u.turretFacing = bearing;
  }
}

// A right click on a hex of the side's own or empty: the unit faces it.
void TurnToHex(int unit) {
  // A fortification without a second picture has nothing to turn.
  if (gUnit[unit].unitClass == kClassFortifications && !HasTurretPicture(unit)) return;
  FaceHex(unit, CursorHex.col, CursorHex.row);
  SpottingPass(unit, 3, 1);
  MarkFacingHexes(unit);
  // -1 names no unit, so turning gives up the saved move.
  UndoMoveRecord.UndoUnit = -1;
}

// A right click on an enemy: the unit turns to it, and a seen enemy shows
// its range and the chance to hit it.
void TurnToEnemy(int unit, int target) {
  UnitRec& u = gUnit[unit];
  LocRec& place = gLoc[unit];
  // Unlike FaceHex, this sets direction1 and turretFacing for every kind of unit that gets here,
  // foot soldiers included. The target is in another hex, because RightClick deals with the unit's
  // own hex first.
  if (u.unitClass > kClassFortifications || HasTurretPicture(unit)) {
    const LocRec& t = gLoc[target];
    const int16_t dir = DirectionTo(place.column, place.row, t.column, t.row);
    place.direction1 = dir;
    if (Kind(unit) != kKindInfantry) place.direction2 = dir;
    const int16_t bearing = HexBearing(place.column, place.row, t.column, t.row);
    if (u.speed > 0 || Kind(unit) == kKindGun) u.hullFacing = bearing;
    u.turretFacing = bearing;
    SpottingPass(unit, 3, 1);
    MarkFacingHexes(unit);
    UndoMoveRecord.UndoUnit = -1;
  }
  // Tested after the turn and its spotting pass, so an enemy that comes into sight through the
  // turn counts as seen.
  if (Sees(unit, target)) {
    const int r = UnitDistance(unit, target);
    // Set just round this one call and cleared at once, because a flag left on would reach the
    // HitChance calls made for real fire.
    HitChancePreview = 1;
    // The preview covers weapon slot 0 alone, and a negative result is shown as 0.
    const int h = std::max<int>(HitChance(unit, u.weapons[0], target, r, 0), 0);
    HitChancePreview = 0;
    DrawUnitStatusPanel(target, 1);
    SetCurrentPane(kPaneMessage);
    PrintAt(200, 2, "RANGE: %u", static_cast<unsigned>(r));
    PrintAt(200, 12, "HIT CHANCE: %d%%", h);
    UpdateScreen();
  }
  DrawUnitSummary(target);
}

// Returns true once a map hex was clicked, even if nothing could be done with it, so that the same
// input is not tried as another kind of click.
bool RightClick(OrdersScreenState& s) {
  if (!RightClickMapHex(s.side)) return false;
  BuildOccupancyGrid(s.side);
  const int n = CountUnitsAtHex(CursorHex.col, CursorHex.row);
  // A hex with n = 1 and v = 0 is handled like an empty one: the unit turns to it, and no range or
  // hit chance is shown.
  const int v = CountVisibleUnitsAtHex(CursorHex.col, CursorHex.row);
  // Drops a pick left from an earlier click, which the tests below would otherwise take for a unit
  // in this hex.
  if (n == 0) PickedUnit = -1;
  s.moveColumn = s.moveRow = kNoMoveTarget;
  s.redraw = true;
  const int unit = s.unit;
  if (!ValidUnit(unit)) return true;
  const int picked = PickedUnit;
  if (gLoc[unit].column == CursorHex.col && gLoc[unit].row == CursorHex.row) {
    if (UnitInfoScreen(unit)) {
      FillPane(PaneTable[kPaneMapView].pane, 0);
      DrawMapView(false, s.side);
      UpdateScreen();
      SpottingPass(unit, 1, 0);
    }
  } else if (v == 0 || (ValidUnit(picked) && gUnit[picked].side == s.side)) {
    TurnToHex(unit);
  } else if (n > 0 && ValidUnit(picked) && gUnit[picked].side != s.side) {
    TurnToEnemy(unit, picked);
  }
  return true;
}

// The demolition classes blow up charges they need not see.
bool IsDemolisherClass(int c) {
  for (int d : {45, 235, 242, 249, 164, 147, 143})
    if (c == d) return true;
  return false;
}

// The first click on an enemy makes it the target and fires; further clicks on the same enemy fire
// again and keep its ranging count. Both need a weapon slot with a hit chance and a rate of fire
// above 0.
void FireByClick(const OrdersScreenState& s, int target) {
  const int unit = s.unit;
  UnitRec& u = gUnit[unit];
  // Read before the demolition case below overwrites orderWord, as the choice between a new and an
  // old target depends on it.
  const int prev = u.orderWord;
  if (u.unitClass > kClassFortifications) {
    LocRec& place = gLoc[unit];
    const LocRec& t = gLoc[target];
    const bool hull = u.speed > 0 || Kind(unit) == kKindGun;
    const int16_t dir = DirectionTo(place.column, place.row, t.column, t.row);
    if (hull) place.direction1 = dir;
    if (Kind(unit) != kKindInfantry) place.direction2 = dir;
    const bool sameHex = place.column == t.column && place.row == t.row;
    // There is no bearing to a target in the same hex, so the turret keeps its facing and the hull
    // takes it over.
    const int16_t b = sameHex ? u.turretFacing : HexBearing(place.column, place.row, t.column, t.row);
    if (hull) u.hullFacing = b;
    u.turretFacing = b;
  }
  SpottingPass(unit, 3, 1);
  // Highest rate of fire among the slots that can hit: a slot with chance 0 and rate 4 is passed
  // over, one with chance 30 and rate 2 gives 2.
  int best = 0;
  const int range = UnitDistance(unit, target);
  for (int slot = 0; slot < 4; ++slot)
    if (HitChance(unit, u.weapons[slot], target, range, slot) > 0) best = std::max<int>(best, RateOfFire(unit, slot, 0));
  const bool demolition = gUnit[target].unitClass == kClassDemolition && IsDemolisherClass(u.unitClass);
  if (demolition) u.orderWord = static_cast<int16_t>(target);
  const bool sees = Sees(unit, target);
  if (prev == target && best > 0 && sees) {
    FireAtTarget(unit, -1);
    if (RoundFired) SpottingPass(unit, 2, 0);
  } else if ((prev != target && sees && best > 0) || (demolition && best > 0)) {
    u.orderWord = static_cast<int16_t>(target);
    // Ranging belongs to one target, so a new one starts from 0.
    u.rangingCount = 0;
    const int r = UnitDistance(unit, target);
    // Opens the firing range far enough for the new target: at distance 12 a range of 10 becomes
    // 13. The cap of 255 keeps the value within its byte.
    if (r > u.fireRange) u.fireRange = static_cast<uint8_t>(std::min(r + 1, 255));
    FireAtTarget(unit, -1);
    if (RoundFired) SpottingPass(unit, 2, 0);
  }
  MarkReachableHexes(unit);
}

// The unit's current carrier after a step: a unit that boarded hands the
// orders to its carrier, one that left play to the side's next unit.
bool FollowUnitAfterStep(OrdersScreenState& s) {
  // Returns true if the unit was lost to the caller, even when no successor was found; s.unit can
  // then be -1 and has to be checked.
  const UnitRec& u = gUnit[s.unit];
  int next = -1;
  if (u.carrier >= 0 && u.carrier < kUnitRows)
    next = u.carrier;
  else if (!u.inPlay)
    next = NextUnitOfSide(s.side, s.unit, false);
  else
    return false;
  // The search from the old unit found nothing, so the side's list is tried again from its start.
  if (next < 0) {
    PickFirstOrdersUnit(s);
    next = s.unit;
  }
  if (ValidUnit(next)) {
    s.unit = static_cast<int16_t>(next);
    SaveMoveForUndo(next);
    CurrentFormation = static_cast<int16_t>(gUnit[next].formation);
    MarkReachableHexes(next);
  }
  return true;
}

// A routed or retreating unit that ends its move at a map edge column
// leaves the map.
void LeaveAtEdge(int unit) {
  UnitRec& u = gUnit[unit];
  const int c = gLoc[unit].column;
  // A unit in better order than Retreating may stand at the edge without leaving.
  if (u.status < kStatusRetreating || (c >= 2 && c < gMaxX - 1)) return;
  ClearObjectHex(unit);
  u.offMap = 1;
  SetCurrentPane(kPaneMessage);
  // The precision cuts the name to 15 characters.
  PrintAt(18, 4, "%.15s EXITS MAP", u.name);
  UpdateScreen();
  BattleSpeedPause();
}

// Walks the current unit towards the hex. An adjacent hex is entered directly, a farther one along
// the route. The loop ends on a failed step, a change of unit, an interruption, arrival or the end
// of the route.
void SingleMove(OrdersScreenState& s, int16_t column, int16_t row) {
  UnitRec& u = gUnit[s.unit];
  // Applies to a fresh move alone; a unit that has already spent movement keeps its last
  // direction.
  if (u.movementUsed == 0 && u.status < kStatusRetreating) u.lastStepDirection = kNoStepDirection;
  ClearMessagePane();
  DrawUnitStatusPanel(s.unit, 1);
  DrawBattleHeader();
  UpdateScreen();
  // Cleared before the first step, or an interruption from an earlier move would stop this one
  // after one hex.
  InterruptFlag = 0;
  BuildOccupancyGrid(s.side);
  int n = FindPath(s.unit, kMoveBudget, gLoc[s.unit].column, gLoc[s.unit].row, column, row);
  const int d = HexDistance(gLoc[s.unit].column, gLoc[s.unit].row, column, row);
  // Without a route to a distant hex the order is dropped here, before the undo record is touched.
  if (n <= 0 && d >= 2) return;
  SaveMoveForUndo(s.unit);
  int moves = 0;
  for (;;) {
    // The route is walked from the step next to the unit down to step 0;
    // a mover that swerves off it still stops when the steps run out.
    int result;
    if (d <= 1) {
      result = MoveUnitIntoHex(column, row, s.unit, 2, 1, 0, 0);
    } else {
      if (n <= 0) break;
      --n;
      result = MoveUnitIntoHex(PathSteps[n].column, PathSteps[n].row, s.unit, 2, 1, 0, 0);
    }
    bool moved = result == 1;
    // The sound goes with the first step that succeeds, so a move refused at once stays silent.
    if (moved && ++moves == 1) PlayUnitSound(s.unit);
    // Boarding or leaving play ends the walk even after a successful step, because the remaining
    // route belongs to the old unit.
    if (FollowUnitAfterStep(s)) moved = false;
    if (!ValidUnit(s.unit)) return;
    if (gUnit[s.unit].status < kStatusDestroyed) KeepHexInView(gLoc[s.unit].column, gLoc[s.unit].row);
    if (InterruptFlag) moved = false;
    if (!moved || (gLoc[s.unit].column == column && gLoc[s.unit].row == row)) break;
  }
  // Looked up again because s.unit may have changed during the walk; u still refers to the unit
  // that set out.
  const UnitRec& m = gUnit[s.unit];
  const int kind = Kind(s.unit);
  if (kind != kKindInfantry && kind != kKindSupportWeapon && m.unitClass != kClassAssaultBoat)
    PlaySoundEffect(kEndOfMoveSound);
  else if (m.carrier >= 0)
    PlaySoundEffect(kCarriedMoveSound);
  LeaveAtEdge(s.unit);
  if (MoveRadiusOn()) MarkReachableHexes(s.unit);
}

void MoveOrder(OrdersScreenState& s) {
  UnitRec& u = gUnit[s.unit];
  if (u.movementUsed >= kMovementSpent) return;
  s.moveColumn = CursorHex.col;
  s.moveRow = CursorHex.row;
  if (FormationWideFlag == 1) {
    CurrentFormation = static_cast<int16_t>(u.formation);
    PlayUnitSound(s.unit);
    MoveFormationToHex(u.formation, CursorHex.col, CursorHex.row);
    PlaySoundEffect(kEndOfMoveSound);
  } else {
    SingleMove(s, CursorHex.col, CursorHex.row);
  }
}

// A click on a unit of the side that is still in the fight makes it the
// current unit.
bool SelectClickedUnit(OrdersScreenState& s, int picked) {
  // A refusal changes nothing, which lets LeftClick use the call as a condition and go on to its
  // next case.
  if (!ValidUnit(picked) || gUnit[picked].status > kStatusRouted || gUnit[picked].side != s.side) return false;
  s.unit = static_cast<int16_t>(picked);
  LastSelectedUnit = static_cast<int16_t>(picked);
  SaveMoveForUndo(picked);
  CurrentFormation = static_cast<int16_t>(gUnit[picked].formation);
  MarkReachableHexes(picked);
  return true;
}

bool LeftClick(OrdersScreenState& s) {
  if (!ClickMapHex()) return false;
  BuildOccupancyGrid(s.side);
  // The grid is one flat array, column by column. HexOffMap is asked first so that a hex outside
  // the map does not index it.
  const int n = HexOffMap(CursorHex.col, CursorHex.row) ? 0 : OccupancyGrid[CursorHex.col * kMapRows + CursorHex.row];
  if (n == 0) PickedUnit = -1;
  s.moveColumn = s.moveRow = kNoMoveTarget;
  s.redraw = true;
  const int picked = PickedUnit;
  // Without a current unit there is nothing to move or fire, so a click can do no more than
  // select.
  if (!ValidUnit(s.unit)) {
    SelectClickedUnit(s, picked);
    return true;
  }
  const UnitRec& u = gUnit[s.unit];
  // The order of cases decides the meaning of the click: the current unit, another unit of the
  // side, an empty hex, an enemy. A wreck of the side's own matches none of them and is ignored.
  if (n > 0 && picked == s.unit) {
    if (u.status < kStatusRetreating && MoveRadiusOn()) MarkReachableHexes(s.unit);
  } else if (SelectClickedUnit(s, picked)) {
  } else if (picked < 0 && u.status < kStatusRetreating &&
             (u.status == kStatusReady || ClassLocomotionTable[u.unitClass] != 0)) {
    // Reached with no unit picked. A current unit that is not Ready but still below Retreating
    // moves only if its class has a nonzero locomotion entry.
    MoveOrder(s);
  } else if (ValidUnit(picked) && gUnit[picked].side != u.side) {
    FireByClick(s, picked);
  }
  return true;
}

// One unit of a formation move: towards its goal along its route until a
// step fails, something interrupts it or it arrives.
void MoveFormationUnit(int unit, int16_t column, int16_t row) {
  // Rebuilt for each unit, since those that went before it now stand in other hexes.
  BuildOccupancyGrid(ActiveSide);
  InterruptFlag = 0;
  int n = FindPath(unit, kMoveBudget, gLoc[unit].column, gLoc[unit].row, column, row);
  if (n <= 0) return;
  int moves = 0;
  while (n > 0) {
    --n;
    // PathSteps runs backwards from the goal at index 0, so counting n down leads from the unit to
    // the goal.
    if (MoveUnitIntoHex(PathSteps[n].column, PathSteps[n].row, unit, 2, 1, 1, 0) != 1) break;
    if (++moves == 1) PlayUnitSound(unit);
    if (gUnit[unit].status < kStatusDestroyed) KeepHexInView(gLoc[unit].column, gLoc[unit].row);
    if (InterruptFlag || (gLoc[unit].column == column && gLoc[unit].row == row)) break;
  }
  const int kind = Kind(unit);
  if (kind != kKindInfantry && kind != kKindSupportWeapon) PlaySoundEffect(kEndOfMoveSound);
  ClearHexMarks();
  KeepHexInView(gLoc[unit].column, gLoc[unit].row);
}

}  // namespace

void HandleOrdersMapClicks(OrdersScreenState& s) {
  if (ScrollView()) {
    ResetInput();
    // Tells the main loop to draw the map and minimap again without a full redraw.
    s.scrolled = true;
    return;
  }
  if (RightClick(s)) return;
  if (MinimapClick(s.side, true)) {
    // Used up here, so that the next pass does not take the same click as one on the map.
    InputState.leftClick = 0;
    s.redraw = true;
    return;
  }
  LeftClick(s);
}

void OrdersUnitLostStep(OrdersScreenState& s) {
  if (s.noUnits || !ValidUnit(s.unit)) return;
  const UnitRec& u = gUnit[s.unit];
  // A carried unit is left alone even if its status is beyond Routed.
  if (u.status <= kStatusRouted || u.carrier >= 0) return;
  ClearHexMarks();
  const int next = NextUnitInOrder(s.unit, s.side, false);
  // No other selectable unit: the first unit still in the fight, or the
  // no-units state, rather than a search on every later turn.
  if (!ValidUnit(next) || gUnit[next].status > kStatusRouted)
    PickFirstOrdersUnit(s);
  else
    s.unit = static_cast<int16_t>(next);
  s.redraw = true;
  // Without a unit s.unit is -1, and the calls below would index the tables with it.
  if (s.noUnits) return;
  SaveMoveForUndo(s.unit);
  CurrentFormation = static_cast<int16_t>(gUnit[s.unit].formation);
  DrawUnitStatusPanel(s.unit, 1);
  CentreOnUnit(s.unit);
  MarkReachableHexes(s.unit);
  CentreView(CursorHex.col, CursorHex.row, false, s.side);
}

// Sends the units of a formation to the clicked hex one after another, from the highest row down.
// Units unfit to move, out of movement or already in place are skipped, and an interruption during
// one unit's move holds back the rest.
void MoveFormationToHex(int formation, int column, int row) {
  const int rows = UnitRowLimit();
  // A separate pass, so that the whole formation has forgotten its old directions before the first
  // unit moves.
  for (int r = 0; r < rows; ++r)
    if (gUnit[r].inPlay && gUnit[r].formation == formation) gUnit[r].lastStepDirection = kNoStepDirection;
  InterruptFlag = 0;
  for (int r = rows - 1; r >= 0 && !InterruptFlag; --r) {
    const UnitRec& u = gUnit[r];
    if (!u.inPlay || u.formation != formation) continue;
    // Places from 50 up share the layout of the lower ones: 53 becomes 3.
    const int p = u.place > 49 ? u.place - 50 : u.place;
    int16_t gc = static_cast<int16_t>(column), gr = static_cast<int16_t>(row);
    // A hex dearer than open ground spreads the formation round it; places
    // beyond the layout go to the hex itself.
    if (HexEntryCost(gc, gr, r, 0) > 1 && p < 10) {
      const int edge = gScenario.HomeEdge[u.side == 1 ? 1 : 0] == 0 ? 0 : 1;
      // For a click on column 20, row 15, place 4 goes to column 19 with the home edge on the left
      // and to column 21 with it on the right; place 0 takes the hex itself.
      gc = static_cast<int16_t>(gc + FormationMoveLayout[edge][p][0]);
      gr = static_cast<int16_t>(gr + FormationMoveLayout[edge][p][1]);
    }
    // The worst status with which the unit may still move: 1 for classes with a locomotion of 2 or
    // more, otherwise 0.
    int limit = ClassLocomotionTable[u.unitClass] >= 2 ? 1 : 0;
    // 9 means not at all, and the limit >= 2 test below catches it. An empty landing barge is held
    // back this way as well.
    if (u.status >= kStatusRetreating || (u.unitClass == kClassLandingBarge && u.nextPassenger < 0)) limit = 9;
    if (u.status > limit || u.movementUsed >= u.speed || limit >= 2) continue;
    if (gLoc[r].column == gc && gLoc[r].row == gr) continue;
    MoveFormationUnit(r, gc, gr);
  }
}

bool InFacingArc(int unit, int column, int row) {
  if (!ValidUnit(unit)) return false;
  const UnitRec& u = gUnit[unit];
  // An armoured class with a second picture looks where its turret points, the rest where the hull
  // points.
  const int16_t facing = ClassArmourTable[u.unitClass] && HasTurretPicture(unit) ? u.turretFacing : u.hullFacing;
  const int16_t bearing = HexBearing(gLoc[unit].column, gLoc[unit].row, static_cast<int16_t>(column),
                                     static_cast<int16_t>(row));
  // The limit is inclusive on both sides: a facing of 90 takes in bearings from 45 to 135.
  return AngleDiff(bearing, facing) <= 45;
}

// Sets mark to 0 on hexes the unit can see within its arc and to 1 on the others, overwriting what
// the scanned hexes held before.
void MarkFacingHexes(int unit) {
  if (!ValidUnit(unit)) return;
  // Cursor 2 is shown during the scan and cursor 0 put back after it, so a return added in between
  // would leave the wrong one.
  SelectCursor(MouseShapes, 2);
  for (int c = 1; c <= gMaxX - 2; ++c)
    for (int r = 0; r < gMaxY; ++r) {
      // The cheap arc test comes first and spares the line of sight check for hexes outside the
      // arc. A result of 999 or more counts as not seen.
      const bool seen = InFacingArc(unit, c, r) && LineOfSight(unit, -c, -r) < 999;
      gBlock[c][r].mark = seen ? 0 : 1;
    }
  SelectCursor(MouseShapes, 0);
}
