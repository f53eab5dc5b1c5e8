#include "core/map_objects.h"

#include <algorithm>
#include <cstring>

#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "core/turn_events.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/icon_pictures.h"
#include "core/presenter.h"
#include "core/settings.h"
#include "core/hex_map.h"


namespace {

// Order words of plotted missions that put a marker on their target hex.
constexpr int kOrderFireMission = 1001;
constexpr int kOrderSmokeMission = 1002;
constexpr int kOrderBombard = 1006;

// Picture codes of the markers.
constexpr int16_t kMarkerFire = 1800;
constexpr int16_t kMarkerSmoke = 1803;
constexpr int16_t kMarkerAirDrop = 1816;    // gliders and transport aircraft
constexpr int16_t kMarkerLightPlane = 1817;
constexpr int16_t kEntrenchInfantry = 1464;  // three variants
constexpr int16_t kEntrenchVehicle = 1430;   // four variants
constexpr int kBaseFrameUnmirrored = 5;

constexpr int kLocoVessel = 4;
constexpr int kLocoAircraft = 7;

constexpr uint32_t kEntrenchFlags = kHexInfantryEntrenched | kHexVehicleEntrenched;
// Ground that nothing digs into.
constexpr uint32_t kNoDigFlags =
    kHexStoneBuilding | kHexWoodenBuilding | kHexStream | kHexWater | kHexSwamp | kHexTrench;
constexpr int16_t kThickIceType = 431;
constexpr int kHighAltitude = 250;  // a helicopter at flight level 2

// The row count bounded to the table: a damaged count from a file must not
// walk past the units.
int UnitRowBound() {
  if (gUnitRowCount < 0) return 0;
  return gUnitRowCount > kUnitRows ? kUnitRows : gUnitRowCount;
}

bool IsUnitRow(int unit) { return unit >= 0 && unit < kUnitRows; }

bool LiveRow(int unit) { return unit >= 0 && unit < UnitRowBound(); }

int16_t HiddenUnlessAllShown() { return ShowAllUnits ? 0 : 1; }

void SetPriorityTargetsShown(int side, uint8_t shown) {
  if (side != 0 && side != 1) return;
  for (PriorityTargetRec& target : gPri[side]) target.shown = shown;
}

}  // namespace

void SetSinglePicture(LocRec& place, int16_t picture) {
  place.picture1 = picture;
  place.direction1 = kBaseFrameUnmirrored;
  place.picture2 = -1;
  place.direction2 = -1;
}

// --- Row ranges -----------------------------------------------------------------

LocRange LocRowRange(int row) {
  if (row < 0 || row >= kLocRows) return LocRange::None;
  if (row < kLocWreckFirst) return LocRange::Unit;
  if (row < kLocVictoryFlagFirst) return LocRange::Wreck;
  if (row < kLocFieldWorkFirst) return LocRange::VictoryFlag;
  if (row < kLocEntrenchFirst) return LocRange::FieldWork;
  if (row < kLocTargetFirst) return LocRange::Entrenchment;
  if (row < kLocIdTagFirst) return LocRange::TargetMarker;
  if (row < kLocFireFirst) return LocRange::IdTag;
  if (row < kLocOtherFirst) return LocRange::Fire;
  return LocRange::Other;
}

int LocRowUnit(int row) {
  switch (LocRowRange(row)) {
    case LocRange::Unit: return row;
    case LocRange::Wreck: return row - kLocWreckFirst;
    case LocRange::Entrenchment: return row - kLocEntrenchFirst;
    case LocRange::TargetMarker: return row - kLocTargetFirst;
    case LocRange::IdTag: return row - kLocIdTagFirst;
    default: return -1;
  }
}

int WreckRow(int unit) { return IsUnitRow(unit) ? kLocWreckFirst + unit : -1; }
int EntrenchRow(int unit) { return IsUnitRow(unit) ? kLocEntrenchFirst + unit : -1; }
int TargetMarkerRow(int unit) { return IsUnitRow(unit) ? kLocTargetFirst + unit : -1; }
int IdTagRow(int unit) { return IsUnitRow(unit) ? kLocIdTagFirst + unit : -1; }

// --- Places ---------------------------------------------------------------------

namespace {

// The unit rows standing on each hex of the table, in row order, so that a
// stack is renumbered by walking its own units instead of every unit row.
// A row is filed under the hex its place held when it was last filed. Places
// move through SetObjectHex, which files the row again; a place written
// directly (a unit removed, a load, a replayed event) is filed again by
// FileUnitPlace or FileAllUnitPlaces. A row filed under a hex it has since
// left counts for nothing there, because a recount still checks every filed
// row's place, so only a place put onto a hex directly needs filing.
// Links hold row + 1 and filed hexes hex + 1, so the zeroed tables at start
// file nothing, as the zeroed places ask.
uint16_t gFirstOnHex[kMapCells];
uint16_t gNextOnHex[kUnitRows];
uint16_t gFiledHex[kUnitRows];

// The cell of a hex in the table, -1 for a place never filed: outside the
// table, or in column 0 or row 0, which lie off the playable area at every
// map size (so that the zeroed or reset places of a whole table file
// nothing).
int FilingCell(int column, int hexRow) {
  if (column <= 0 || column >= kMapColumns || hexRow <= 0 || hexRow >= kMapRows) return -1;
  return column * kMapRows + hexRow;
}

void Unfile(int unit) {
  const int cell = gFiledHex[unit] - 1;
  if (cell < 0) return;
  uint16_t* link = &gFirstOnHex[cell];
  while (*link && *link != unit + 1) link = &gNextOnHex[*link - 1];
  if (*link) *link = gNextOnHex[unit];
  gNextOnHex[unit] = 0;
  gFiledHex[unit] = 0;
}

// Files a unit row under the hex its place holds now, keeping row order.
void File(int unit) {
  Unfile(unit);
  const int cell = FilingCell(gLoc[unit].column, gLoc[unit].row);
  if (cell < 0) return;
  uint16_t* link = &gFirstOnHex[cell];
  while (*link && *link < unit + 1) link = &gNextOnHex[*link - 1];
  gNextOnHex[unit] = *link;
  *link = static_cast<uint16_t>(unit + 1);
  gFiledHex[unit] = static_cast<uint16_t>(cell + 1);
}

bool StandsOn(int unit, int column, int hexRow) {
  return gUnit[unit].inPlay && gLoc[unit].column == column && gLoc[unit].row == hexRow;
}

// The units in play standing on a hex, in row order.
template <typename Visit>
void ForEachUnitOn(int column, int hexRow, Visit visit) {
  const int bound = UnitRowBound();
  const int cell = FilingCell(column, hexRow);
  if (cell < 0) {
    // Playable only under a map size larger than the table: no row is filed
    // there, so every row is asked.
    for (int u = 0; u < bound; ++u)
      if (StandsOn(u, column, hexRow)) visit(u);
    return;
  }
  for (int link = gFirstOnHex[cell]; link; link = gNextOnHex[link - 1])
    if (link - 1 < bound && StandsOn(link - 1, column, hexRow)) visit(link - 1);
}

}  // namespace

void ResetMapObjectsCache() {
  // Nothing filed, as the zeroed places after the table reset ask.
  std::memset(gFirstOnHex, 0, sizeof gFirstOnHex);
  std::memset(gNextOnHex, 0, sizeof gNextOnHex);
  std::memset(gFiledHex, 0, sizeof gFiledHex);
}

void FileUnitPlace(int unit) {
  if (IsUnitRow(unit)) File(unit);
}

void FileAllUnitPlaces() {
  std::memset(gFirstOnHex, 0, sizeof gFirstOnHex);
  std::memset(gNextOnHex, 0, sizeof gNextOnHex);
  std::memset(gFiledHex, 0, sizeof gFiledHex);
  // Filing from the last row down puts each row at the head of its list.
  for (int u = kUnitRows - 1; u >= 0; --u) {
    const int cell = FilingCell(gLoc[u].column, gLoc[u].row);
    if (cell < 0) continue;
    gNextOnHex[u] = gFirstOnHex[cell];
    gFirstOnHex[cell] = static_cast<uint16_t>(u + 1);
    gFiledHex[u] = static_cast<uint16_t>(cell + 1);
  }
}

int RecountHexStack(int column, int hexRow) {
  if (HexOffMap(column, hexRow)) return 0;
  int count = 0;
  ForEachUnitOn(column, hexRow, [&](int) { ++count; });
  int index = 0;
  ForEachUnitOn(column, hexRow, [&](int u) {
    gLoc[u].stackIndex = static_cast<uint8_t>(index++);
    gLoc[u].stackCount = static_cast<uint8_t>(count);
  });
  return count;
}

void SetObjectHex(int row, int column, int hexRow) {
  // A negative row is no row of the table, least of all a unit's.
  if (row < 0 || row >= kLocRows) return;
  LocRec& place = gLoc[row];
  // An object that stays off the map changes nothing (clearing the map sends
  // thousands of them off again): only a recording hears of it.
  if (row >= kUnitRows && place.column == column && place.row == hexRow &&
      HexOffMap(static_cast<int16_t>(column), static_cast<int16_t>(hexRow)) && !EventsRecorded())
    return;
  const int oldColumn = place.column, oldRow = place.row;
  place.column = static_cast<int16_t>(column);
  place.row = static_cast<int16_t>(hexRow);
  if (row < kUnitRows) File(row);
  RecountHexStack(place.column, place.row);
  RecountHexStack(oldColumn, oldRow);
  RecordEvent(kEventPlace, row);
  // A unit still in the fight carries its tag along; a wreck-to-be does not.
  if (row < kUnitRows && gUnit[row].status <= kStatusRouted) {
    LocRec& tag = gLoc[kLocIdTagFirst + row];
    tag.column = place.column;
    tag.row = place.row;
    tag.hidden = place.hidden;
    tag.ownerSide = place.ownerSide;
    UpdateAircraftHeight(row, true);
    RecordEvent(kEventPlace, row + kLocIdTagFirst);
  }
}

void ClearObjectHex(int row) { SetObjectHex(row, -1, -1); }

void ClearObjectHexes(int first, int end) {
  // What SetObjectHex skips for a row that stays off the map, asked of the
  // recorder once: taking rows off the map never starts a recording.
  const bool heard = EventsRecorded();
  for (int row = std::max(first, 0); row < std::min(end, kLocRows); ++row) {
    const LocRec& place = gLoc[row];
    if (!heard && row >= kUnitRows && place.column == -1 && place.row == -1) continue;
    ClearObjectHex(row);
  }
}

const HexRec* UnitHexOnMap(int unit) {
  const LocRec& place = gLoc[unit];
  if (static_cast<uint32_t>(place.column) >= static_cast<uint32_t>(gMaxX) ||
      static_cast<uint32_t>(place.row) >= static_cast<uint32_t>(gMaxY))
    return nullptr;
  return HexAt(place.column, place.row);
}

void UpdateAircraftHeight(int unit, bool liftOff) {
  if (!LiveRow(unit) || !IsHelicopterClass(gUnit[unit].unitClass)) return;
  const HexRec* hex = UnitHexOnMap(unit);
  if (!hex) return;
  UnitRec& u = gUnit[unit];
  LocRec& place = gLoc[unit];
  const int ground = std::max<int>(hex->height, hex->obstacleHeight);
  switch (u.flightLevel) {
    case 0:
      place.altitude = static_cast<int16_t>(ground + 3);
      if (liftOff) {
        place.altitude = static_cast<int16_t>(place.altitude + 6);
        u.flightLevel = 1;
        u.movementUsed = static_cast<uint8_t>(u.movementUsed + u.speed / 2);
        UndoMoveRecord.UndoUnit = -1;
      }
      break;
    case 1: place.altitude = static_cast<int16_t>(ground + 9); break;
    case 2: place.altitude = kHighAltitude; break;
    default: break;
  }
}

bool MoveUnitMarker(int, int row, int column, int hexRow) {
  SetObjectHex(row, column, hexRow);
  CursorHex.col = static_cast<int16_t>(column);
  CursorHex.row = static_cast<int16_t>(hexRow);
  Present().PauseFor(PauseName::kPauseUnitStep, static_cast<uint16_t>(gSettings.UnitMoveDelay));
  return true;
}

// --- Pictures and markers ---------------------------------------------------------

void ShowSupportTargetMarkers() {
  const int bound = UnitRowBound();
  for (int u = 0; u < bound; ++u) {
    const UnitRec& unit = gUnit[u];
    const int markerRow = kLocTargetFirst + u;
    const int order = unit.orderWord;
    const bool plotted = order == kOrderFireMission || order == kOrderSmokeMission ||
                         order == kOrderBombard;
    if (!unit.inPlay || unit.side != ActiveSide || unit.unitClass == kClassFortifications || !plotted) {
      ClearObjectHex(markerRow);
      continue;
    }
    SetObjectHex(markerRow, unit.missionColumn, unit.missionRow);
    LocRec& marker = gLoc[markerRow];
    marker.ownerSide = gLoc[u].ownerSide;
    marker.hidden = 1;
    int16_t picture = kMarkerSmoke;
    if (order != kOrderSmokeMission) {
      const int k = unit.unitClass;
      picture = (k == kClassGlider || k == kClassParatroopTransport || k == kClassTransportAircraft) ? kMarkerAirDrop
                : k == kClassLightAircraft                                                           ? kMarkerLightPlane
                                                                                                     : kMarkerFire;
    }
    SetSinglePicture(marker, picture);
  }
  SetPriorityTargetsShown(ActiveSide, 1);
}

void ClearSupportTargetMarkers() {
  for (int row = kLocTargetFirst; row < kLocIdTagFirst; ++row) ClearObjectHex(row);
  SetPriorityTargetsShown(ActiveSide, 0);
}

void EntrenchSide(int side) {
  if (side != 0 && side != 1) return;
  if (gScenario.CurrentTurn > 0) return;
  const int mission = gScenario.Mission[side];
  if (mission != kMissionAssault && mission != kMissionDefend) return;

  // The markers of an earlier pass stay in their rows but no longer mark
  // their hexes.
  for (int row = kLocEntrenchFirst; row < kLocTargetFirst; ++row) {
    const LocRec& marker = gLoc[row];
    if (marker.ownerSide != side || !OnMap(marker.column, marker.row)) continue;
    if (HexRec* hex = HexAt(marker.column, marker.row)) hex->flags &= ~kEntrenchFlags;
  }

  const int bound = UnitRowBound();
  for (int u = 0; u < bound; ++u) {
    UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.side != side) continue;
    const int c = gLoc[u].column, r = gLoc[u].row;
    const int k = unit.unitClass;
    const int kind = ClassKindTable[k];
    const int locomotion = ClassLocomotionTable[k];
    HexRec* hex = HexAt(c, r);
    const uint32_t flags = hex ? hex->flags : 0;

    const bool unfit = (flags & kNoDigFlags) != 0 ||
                       (mission == kMissionAssault && (kind == kKindSoftTransport || kind <= kKindCarrier)) ||
                       locomotion == kLocoAircraft || locomotion == kLocoVessel || unit.carrier >= 0 ||
                       k == kClassLandingBarge || k == kClassAssaultBoat || k == kClassDemolition ||
                       unit.reinforcementTurn != 0 || unit.status == kStatusDestroyed ||
                       TerrainTypeAt(c, r) == kThickIceType || unit.offMapType == 1;
    if (unfit) {
      unit.dugIn = 0;
      continue;
    }
    if (c <= 0 || r < 0 || gLoc[u].ownerSide != side) continue;
    if (!unit.dugIn && unit.spotMark != 0) continue;
    if (k == kClassFortifications || k == kClassLandingBarge || k == kClassAssaultBoat) continue;

    unit.dugIn = 1;
    const int markerRow = kLocEntrenchFirst + u;
    SetObjectHex(markerRow, c, r);
    LocRec& marker = gLoc[markerRow];
    marker.ownerSide = static_cast<int16_t>(side);
    marker.hidden = static_cast<uint8_t>(HiddenUnlessAllShown());
    const bool foot = kind == kKindInfantry || kind == kKindSupportWeapon;
    const int16_t picture = static_cast<int16_t>(foot ? kEntrenchInfantry + RandomBelow(3)
                                                      : kEntrenchVehicle + RandomBelow(4));
    if (hex) hex->flags |= foot ? kHexInfantryEntrenched : kHexVehicleEntrenched;
    SetSinglePicture(marker, picture);
  }
}
