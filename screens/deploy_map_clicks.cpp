// The deploy map screen's mouse: scrolling, turning the current unit with a
// right click, and what a click on a hex selects, shows or places.
#include "ai/deployment_helpers.h"
#include "movement/occupancy.h"
#include "flow/tables.h"
#include "forces/passengers.h"
#include "core/unit_classes.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "screens/unit_info_screen.h"
#include "screens/deploy_map.h"
#include "screens/orders_map_clicks.h"
#include "screens/tables.h"
#include "screens/unit_helpers.h"
#include "core/hex_geometry.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "core/hex_map.h"

namespace {

constexpr int kFixedAuxiliary = 2;
constexpr int kWaterTerrain = 40;
constexpr uint32_t kBuildings = kHexStoneBuilding | kHexWoodenBuilding;
constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;

bool HasUnit(const DeployScreenState& s) { return s.unit >= 0 && s.unit < kUnitRows; }
bool IsUnitRow(int unit) { return unit >= 0 && unit < kUnitRows; }

// In the editor, or once the turn count has left 0, such a unit may be turned and placed like the
// others.
bool FixedBeforePlay(int unit) {
  return gUnit[unit].campaignStatus == kFixedAuxiliary && gScenario.CurrentTurn == 0 && !ScenarioEditorActive;
}

void RememberTarget(DeployScreenState& s) {
  s.lastColumn = CursorHex.col;
  s.lastRow = CursorHex.row;
}

bool OnCursorHex(int unit) { return gLoc[unit].column == CursorHex.col && gLoc[unit].row == CursorHex.row; }

int Locomotion(int unit) { return ClassLocomotionTable[gUnit[unit].unitClass]; }

// Leaves out the outermost ring of hexes: with gMaxX 100, columns 1 to 98 count.
bool InPlayArea(int column, int row) { return column >= 1 && column <= gMaxX - 2 && row >= 1 && row <= gMaxY - 2; }

// The current unit turns to the cursor hex.
void FaceCursor(DeployScreenState& s) {
  const int unit = s.unit;
  if (FixedBeforePlay(unit)) {
    AuxiliaryNotice(4);
    RememberTarget(s);
    return;
  }
  // The map view, side 2, turns nothing.
  if (s.side != 0 && s.side != 1) return;
  LocRec& place = gLoc[unit];
  const int16_t d = DirectionTo(place.column, place.row, CursorHex.col, CursorHex.row);
  place.direction1 = d;
  // Infantry keeps its second direction; every other kind turns both together.
  if (ClassKindTable[s.panelClass] != kKindInfantry) place.direction2 = d;
  const int16_t b = HexBearing(place.column, place.row, CursorHex.col, CursorHex.row);
  // Hull and turret get the same bearing, so a turret turned aside earlier is brought back into
  // line.
  gUnit[unit].hullFacing = gUnit[unit].turretFacing = b;
  MarkFacingHexes(unit);
  s.redraw = true;
}

// A unit that cannot swim stays off water outside a beach landing: vessels,
// assault boats, amphibians, aircraft and swimmers excepted, and a bridge
// carries anyone.
bool RefusedOnWater(const DeployScreenState& s, bool bridge) {
  const int unit = s.unit;
  // HasUnit stands first because the tests below index the unit tables with s.unit.
  if (!HasUnit(s) || gTerId[CursorHex.col][CursorHex.row] != kWaterTerrain || bridge || s.beachAttack) return false;
  const int loco = Locomotion(unit);
  if (loco >= 4 && loco <= 7) return false;
  // On the outer ring of the map this refusal does not apply, even to a unit without swim speed.
  return gUnit[unit].swimSpeed == 0 && InPlayArea(CursorHex.col, CursorHex.row);
}

// Units of an off-map type, and those abandoned or worse, are never placed, not even in the
// editor.
bool MayStand(int unit) { return !gUnit[unit].offMapType && gUnit[unit].status < kStatusAbandoned; }

// Demolition charges may go as far as the middle column of the map.
bool DemolitionAllowed(const DeployScreenState& s, int unit) {
  if (gUnit[unit].unitClass != kClassDemolition || !MayStand(unit)) return false;
  if (ScenarioEditorActive) return true;
  // The middle column is open from both edges: with halfWidth 50, edge 0 allows columns up to 50
  // and edge 1 allows 50 and above.
  return s.homeEdge == 0 ? CursorHex.col <= s.halfWidth : CursorHex.col >= s.halfWidth;
}

bool PlacementAllowed(const DeployScreenState& s, int unit) {
  // Tried first because it measures from the middle of the map and not from the deployment line; a
  // charge that fails here can still pass the ordinary zone test.
  if (DemolitionAllowed(s, unit)) return true;
  return (ScenarioEditorActive || InDeploymentZone(s.homeEdge, CursorHex.col, s.line)) && MayStand(unit);
}

// The current unit onto the cursor hex; a refusal says nothing.
void PlaceCurrentUnit(DeployScreenState& s, bool shift) {
  const int unit = s.unit;
  if (FixedBeforePlay(unit)) {
    AuxiliaryNotice(3);
    RememberTarget(s);
    return;
  }
  // A carried unit is not placed on its own; its carrier has to be moved instead.
  if (gUnit[unit].carrier >= 0) return;
  RememberTarget(s);
  // Only units with locomotion 0 may be put on a hex with a stone or wooden building.
  if (Locomotion(unit) != 0 && (gBlock[CursorHex.col][CursorHex.row].flags & kBuildings)) return;
  if (!PlacementAllowed(s, unit)) return;
  SetObjectHex(unit, CursorHex.col, CursorHex.row);
  // A plain click moves on to the next unit, so a side can be set down click after click. With
  // Shift the same unit stays current.
  if (!shift) SetDeployUnit(s, NextUnitInOrder(unit, s.side, false));
  s.redraw = true;
}

}  // namespace

// Sorts a click into one of five outcomes, first match wins: select the unit picked, show the
// current unit's information, refuse water, merely remember the hex, or place the current unit.
void DeployClickAtCursor(DeployScreenState& s, bool left, bool shift) {
  // Rebuilt first because the count of units on the hex follows and earlier clicks may have moved
  // units.
  BuildOccupancyGrid(s.side);
  const int n = CountUnitsAtHex(CursorHex.col, CursorHex.row);
  bool bridge = false;
  if (n == 0 || !left) {
    // An empty hex or a right click cancels any earlier pick, so selection needs a left click on
    // an occupied hex.
    PickedUnit = -1;
    if (InMapArray(CursorHex.col, CursorHex.row)) bridge = (gBlock[CursorHex.col][CursorHex.row].flags & kBridges) != 0;
  }
  const int p = PickedUnit;
  const bool editor = ScenarioEditorActive != 0;
  const bool onMap = InMapArray(CursorHex.col, CursorHex.row);
  if (left && IsUnitRow(p) && p != s.unit && (gUnit[p].side == s.side || editor)) {
    s.unit = static_cast<int16_t>(p);
    SaveMoveForUndo(p);
    if (gLoc[p].ownerSide == s.side || editor) {
      // In the editor, clicking a unit of the other side switches the whole screen to that side.
      s.side = ActiveSide = gLoc[p].ownerSide;
      RememberTarget(s);
      s.redraw = true;
    }
    CurrentFormation = static_cast<int16_t>(gUnit[p].formation);
  } else if (!left && HasUnit(s) && OnCursorHex(s.unit)) {
    UnitInfoScreen(s.unit);
    RememberTarget(s);
    s.redraw = true;
  } else if (onMap && RefusedOnWater(s, bridge)) {
    RememberTarget(s);
  } else if (!left || (n > 0 && !shift) || !HasUnit(s)) {
    RememberTarget(s);
  } else if (onMap) {
    PlaceCurrentUnit(s, shift);
  }
  ResetInput();
}

void HandleDeployMouse(DeployScreenState& s) {
  if (ScrollView()) {
    s.lastColumn = s.lastRow = kNoLastTarget;
    DrawMinimap(ActiveSide, true);
    DrawMapView(true, ActiveSide);
  }
  bool left = ClickMapHex();
  if (!left) {
    if (!RightClickMapHex(s.side)) return;
    if (!HasUnit(s)) return;
    // A right click on another hex only turns the current unit; on the unit's own hex it goes on
    // to DeployClickAtCursor, which opens the information screen.
    if (!OnCursorHex(s.unit)) {
      FaceCursor(s);
      return;
    }
  }
  if (s.quit) return;
  DeployClickAtCursor(s, left, ShiftModifierHeld());
  // A requested redraw draws the map anyway on the next turn of the loop.
  if (s.redraw) return;
  DrawMapView(true, ActiveSide);
}
