#include "screens/air_pickers.h"

#include <cstdio>
#include <cstring>

#include "combat/class_groups.h"
#include "flow/tables.h"
#include "forces/formation_table.h"
#include "forces/tables.h"
#include "saves/data_files.h"
#include "screens/tables.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/startup_loading.h"
#include "shell/tables.h"
#include "shell/text.h"

namespace {

constexpr int kRowHeight = 20;  // the height of a text button row
constexpr int kIconStep = 32;   // icon buttons side by side
constexpr int kListX = 14, kListY = 30;
constexpr int kInfoFrame = 505, kCancelFrame = 535, kShiftFrame = 10;

// What tells the two lists apart.
struct PickerKind {
  bool (*eligibleClass)(const UnitRec& u);
  int zoneFrame;
  const char* gotoHelp;
  const char* pickHelp;
  const char* cancelHelp;
};

bool TransportClass(const UnitRec& u) { return Among(u.unitClass, {47, 60, 61}); }
bool SpotterClass(const UnitRec& u) { return u.unitClass == 50 && u.carrier < 0; }

const PickerKind kLandingZones = {TransportClass, 916, "Goto Landing Zone hex of %.15s",
                                  "%s%d> %.15s pick a Landing Zone", "%s%d> %.15s Cancel this Landing Zone"};
const PickerKind kObservationAreas = {SpotterClass, 921, "Goto Observation Area of %.15s",
                                      "%s%d> %.15s pick an area to Observe",
                                      "%s%d> %.15s Cancel this Observation Pass"};

// The compass codes that have a zone button, the minimap point they stand
// at (fractions of its width and height) and their arrow frames.
struct ZoneButton {
  int code;
  int fx, fy;  // 0 left/top, 1 middle, 2 right/bottom
  int entryFrame, exitFrame;
};
constexpr ZoneButton kZoneButtons[] = {
    {1, 2, 0, 35, 45}, {2, 2, 1, 30, 20}, {3, 2, 2, 40, 25},
    {5, 0, 2, 45, 35}, {6, 0, 1, 20, 30}, {7, 0, 0, 25, 40},
};

// Whether a unit may be listed at all, and whether it may be given a zone.
void MarkEligible(const PickerKind& kind, int side) {
  std::memset(MissionFlagsA, 0, sizeof MissionFlagsA);
  std::memset(MissionFlagsB, 0, sizeof MissionFlagsB);
  std::memset(MissionFlagsC, 0, sizeof MissionFlagsC);
  for (int u = 0; u < gUnitRowCount; ++u) {
    const UnitRec& r = gUnit[u];
    if (r.inPlay && kind.eligibleClass(r) && r.side == side && r.status < 2 && r.reinforcementTurn == 0 &&
        r.damage == 0)
      MissionFlagsB[u] = 1;
    if (r.commandLink == 0) MissionFlagsA[u] = MissionFlagsB[u] = MissionFlagsC[u] = 0;
  }
  const bool early = !ScenarioEditorActive && gScenario.CurrentTurn < 2;
  const bool holding = gScenario.Mission[side] > kMissionAdvance || gScenario.Mission[0] == gScenario.Mission[1];
  if (!early || !holding) return;
  for (int u = 0; u < gUnitRowCount; ++u) {
    const UnitRec& r = gUnit[u];
    if (r.inPlay && kind.eligibleClass(r) && r.side == side && r.status < 2 && r.reinforcementTurn == 0)
      MissionFlagsA[u] = MissionFlagsB[u] = MissionFlagsC[u] = 0;
  }
}

void LatchPressed(int id) {
  SetItemState(&ScreenMenu, id, kItemPressed);
  SetItemLatched(&ScreenMenu, id, 1);
}

void ListUnit(const PickerKind& kind, int u, int r, int shiftUnit) {
  const UnitRec& unit = gUnit[u];
  const char* letters = FormationLetterName(unit.formation);
  const int y = kListY + r * kRowHeight;
  char line[40];
  std::snprintf(line, sizeof line, "%s%d> %.15s", letters, unit.place, unit.name);
  AddItemAt(kPickGotoZone + u, kListX, y, &ScreenMenu, "%-19s", line);
  AddHelpText(kPickGotoZone + u, kind.gotoHelp, unit.name);
  if (unit.missionColumn == CursorHex.col && unit.missionRow == CursorHex.row) LatchPressed(kPickGotoZone + u);
  const void* shapes = CurrentShapeSet();
  const int x = kListX + 160;
  AddPictureButton(&ScreenMenu, kPickInfo + u, x, y, shapes, kInfoFrame, "%s", "");
  AddHelpText(kPickInfo + u, "Show information about %.15s", unit.name);
  AddPictureButton(&ScreenMenu, kPickZone + u, x + kIconStep, y, shapes, kind.zoneFrame, "%s", "");
  AddHelpText(kPickZone + u, kind.pickHelp, letters, unit.place, unit.name);
  if (!MissionFlagsB[u]) {
    SetItemState(&ScreenMenu, kPickZone + u, kItemInert);
    SetItemLatched(&ScreenMenu, kPickZone + u, 1);
  }
  AddPictureButton(&ScreenMenu, kPickCancel + u, x + 2 * kIconStep, y, shapes, kCancelFrame, "%s", "");
  AddHelpText(kPickCancel + u, kind.cancelHelp, letters, unit.place, unit.name);
  AddPictureButton(&ScreenMenu, kPickShift + u, x + 3 * kIconStep, y, MenuButton3Shapes, kShiftFrame, "%s", "");
  if (u == shiftUnit)
    AddHelpText(kPickShift + u, "%s%d> %.15s press to cancel shift fire mission", letters, unit.place, unit.name);
  else
    AddHelpText(kPickShift + u, "%s%d> %.15s press to shift the fire mission", letters, unit.place, unit.name);
  PrintAt(x + 4 * kIconStep + 4, y + 4, "%d.%d", unit.missionDelay / 6, unit.missionDelay % 6);
  const int order = unit.orderWord;
  const int shown = order == 1002 ? kPickSmokeShown : order == 1001 ? kPickZone : order == 1006 ? kPickSecondKind : 0;
  if (shown) {
    LatchPressed(shown + u);
    MissionFlagsB[u] = 0;
    MissionFlagsA[u] = 0;
  }
  if (u == shiftUnit) LatchPressed(kPickShift + u);
}

void AddZoneButtons() {
  const PaneSlotRec& map = PaneTable[kPaneMinimap];
  const PaneSlotRec& own = PaneTable[ScreenMenu.pane];
  const int xs[3] = {map.x0 - kIconStep, (map.x0 + map.x1) / 2 - kIconStep / 2, map.x1};
  const int ys[3] = {map.y0 - kIconStep, (map.y0 + map.y1) / 2 - kIconStep / 2, map.y1};
  for (const ZoneButton& b : kZoneButtons) {
    const int x = xs[b.fx] - own.x0, y = ys[b.fy] - own.y0;
    const int entry = kPickEntryZone + b.code, exit = kPickExitZone + b.code;
    AddPictureButton(&ScreenMenu, entry, x, y, MenuButton3Shapes, b.entryFrame, "%s", "");
    AddHelpText(entry, "%s", b.code == AirEntryZone ? "Current air entry zone" : "Choose this to be the air entry zone");
    if (b.code == AirEntryZone) LatchPressed(entry);
    // The exit button stands beside the entry button, along the edge.
    const int ex = b.fy == 1 ? x : x + (b.fx == 0 ? kIconStep : -kIconStep);
    const int ey = b.fy == 1 ? y + kIconStep : y;
    AddPictureButton(&ScreenMenu, exit, ex, ey, MenuButton3Shapes, b.exitFrame, "%s", "");
    AddHelpText(exit, "%s", b.code == AirExitZone ? "Current air exit zone" : "Choose this to be the air exit zone");
    if (b.code == AirExitZone) LatchPressed(exit);
  }
}

int AirPicker(const PickerKind& kind, int unit, int zones, int shiftUnit, int first) {
  if (unit < 0 || unit >= kUnitRows) return 0;
  const int side = gLoc[unit].ownerSide == 1 ? 1 : 0;
  MarkEligible(kind, side);
  int counted = 0, rows = 0;
  bool more = false;
  for (int u = 0; u < gUnitRowCount; ++u) {
    if (!MissionFlagsA[u] && !MissionFlagsB[u] && !MissionFlagsC[u]) continue;
    if (counted++ < first) continue;
    if (rows == kAirPickerRows) {
      more = true;
      break;
    }
    ListUnit(kind, u, rows, shiftUnit);
    ++rows;
  }
  const int y = kListY + kAirPickerRows * kRowHeight + 4;
  if (more) {
    AddItemAt(kPickNextPage, kListX, y, &ScreenMenu, "Next page");
    AddHelpText(kPickNextPage, "Show the next page of units");
  }
  if (first != 0) {
    AddItemAt(kPickFirstPage, kListX + 100, y, &ScreenMenu, "First page");
    AddHelpText(kPickFirstPage, "Show the first page of units");
  }
  if (zones) AddZoneButtons();
  return rows;
}

}  // namespace

int LandingZonePicker(int unit, int zones, int shiftUnit, int first) {
  return AirPicker(kLandingZones, unit, zones, shiftUnit, first);
}

int ObservationAreaPicker(int unit, int zones, int shiftUnit, int first) {
  return AirPicker(kObservationAreas, unit, zones, shiftUnit, first);
}
