// Places of everything that stands on the map: units, wrecks, flags, field
// works, entrenchments, mission markers, identification tags, fires and
// terrain damage. The table gLoc is in shell/tables.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/tables.h"


// --- Row ranges (u is a unit row 0..999) ---

constexpr int kLocUnitFirst = 0;            // unit u itself
constexpr int kLocWreckFirst = 1000;        // 1000 + u: u's wreck
constexpr int kLocVictoryFlagFirst = 2000;  // the 21 victory flags
constexpr int kLocVictoryFlags = 21;
constexpr int kLocFieldWorkFirst = 2021;    // 200 field works built during play
constexpr int kLocEntrenchFirst = 2221;     // 2221 + u: u's entrenchment marker
constexpr int kLocTargetFirst = 3221;       // 3221 + u: target of u's plotted mission
constexpr int kLocIdTagFirst = 4221;        // 4221 + u: u's identification tag
constexpr int kLocFireFirst = 5221;         // 1000 fires on hexes
constexpr int kLocOtherFirst = 6221;        // terrain damage and other objects, to the end

enum class LocRange {
  None,  // outside the table
  Unit,
  Wreck,
  VictoryFlag,
  FieldWork,
  Entrenchment,
  TargetMarker,
  IdTag,
  Fire,
  Other,
};
// Which range a row lies in.
LocRange LocRowRange(int row);
// The unit a unit-related row (unit, wreck, entrenchment, target, tag) stands
// for; -1 for any other row.
int LocRowUnit(int row);
// The rows of unit u in each per-unit range; -1 when u is not 0..999.
int WreckRow(int unit);
int EntrenchRow(int unit);
int TargetMarkerRow(int unit);
int IdTagRow(int unit);

// --- Places ---

// Puts a row on hex (column, hexRow), -1, -1 taking it off the map: renumbers
// the unit stacks of the new and the old hex, tells the turn recorder, and for
// a unit still in the fight (status 3 or better) moves its tag along. Rows
// outside 0..31999 are ignored.
void SetObjectHex(int row, int column, int hexRow);
// SetObjectHex(row, -1, -1).
void ClearObjectHex(int row);
// ClearObjectHex for the rows first..end-1, at once for those already off
// the map.
void ClearObjectHexes(int first, int end);
// Unit places written other than through SetObjectHex (a load, a replayed
// event) are filed again here, so that the stacks of their hexes count them;
// one row, or every unit row. Taking places off the map needs no filing.
void FileUnitPlace(int unit);
void FileAllUnitPlaces();
// Numbers the units in play on a hex 0, 1, ... in row order and gives each the
// count; returns the count, 0 (changing nothing) for a hex off the playable
// area.
int RecountHexStack(int column, int hexRow);
struct HexRec;
// The hex a unit's place row stands on when it is on the current map, else
// nullptr.
const HexRec* UnitHexOnMap(int unit);
// Sets a helicopter's altitude in its place row from its flight level; with
// liftOff a landed helicopter rises to low altitude.
void UpdateAircraftHeight(int unit, bool liftOff);
// SetObjectHex, puts the cursor on the hex and waits UnitMoveDelay ms; true.
bool MoveUnitMarker(int ignored, int row, int column, int hexRow);

// --- Pictures and markers ---

// A marker of one picture drawn as its base frame.
void SetSinglePicture(LocRec& place, int16_t picture);
// Marks the target hex of every plotted fire or smoke mission of ActiveSide
// and shows that side's priority targets.
void ShowSupportTargetMarkers();
// Takes all mission markers off and hides ActiveSide's priority targets.
void ClearSupportTargetMarkers();
// Before the battle begins, digs in the fit units of an assaulting or
// defending side and lays their entrenchment markers.
void EntrenchSide(int side);
