/*
 * Builds one page of a side's air units as rows of buttons in the mission screen's menu. Both
 * public pickers call AirPicker with their own PickerKind, which supplies the class test, zone
 * picture and help texts. MarkEligible first rebuilds the shared capability arrays from the unit
 * table, and the paging loop then lists the units marked there. ListUnit takes marks back from
 * units that already hold an order, so the arrays left behind differ from those the loop tested.
 */
#include "screens/air_pickers.h"

#include <cstdio>
#include <cstring>

#include "combat/class_groups.h"
#include "flow/tables.h"
#include "forces/formation_table.h"
#include "forces/tables.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "platform/gfx.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"

namespace {

// The height of a list row: the mission screen's text button.
int RowHeight() {
  // The low 16 bits of the packed frame size are the height. The fallback of 20 keeps the rows
  // from landing on top of each other when the frame gives 0.
  const int h = static_cast<int>(ShapeFrameSize(MenuButtonShapes, 40) & 0xffff);
  return h > 0 ? h : 20;
}
constexpr int kIconStep = 32;   // icon buttons side by side
constexpr int kListX = 14, kListY = 30;
constexpr int kInfoFrame = 505, kCancelFrame = 535, kShiftFrame = 10;

// What tells the two lists apart.
struct PickerKind {
  bool (*eligibleClass)(const UnitRec& u);
  int zoneFrame;
  // These are formats filled by ListUnit: the goto text gets the name alone, the other two get
  // formation letters, place number and name, so their conversions must keep that order.
  const char* gotoHelp;
  const char* pickHelp;
  const char* cancelHelp;
};

bool TransportClass(const UnitRec& u) {
  return Among(u.unitClass, {kClassGlider, kClassParatroopTransport, kClassTransportAircraft});
}
bool SpotterClass(const UnitRec& u) { return u.unitClass == kClassLightAircraft && u.carrier < 0; }

const PickerKind kLandingZones = {TransportClass, 916, "Goto Landing Zone hex of %.15s",
                                  "%s%d> %.15s pick a Landing Zone", "%s%d> %.15s Cancel this Landing Zone"};
const PickerKind kObservationAreas = {SpotterClass, 921, "Goto Observation Area of %.15s",
                                      "%s%d> %.15s pick an area to Observe",
                                      "%s%d> %.15s Cancel this Observation Pass"};

// Whether a unit may be listed at all, and whether it may be given a zone.
void MarkEligible(const PickerKind& kind, int side) {
  // Cleared in full, because the arrays are shared and may hold marks from another list.
  std::memset(SmokeCapable, 0, sizeof SmokeCapable);
  std::memset(BombardCapable, 0, sizeof BombardCapable);
  std::memset(ClusterBombardCapable, 0, sizeof ClusterBombardCapable);
  for (int u = 0; u < gUnitRowCount; ++u) {
    const UnitRec& r = gUnit[u];
    if (r.inPlay && kind.eligibleClass(r) && r.side == side && r.status < 2 && r.reinforcementTurn == 0 &&
        r.damage == 0)
      BombardCapable[u] = 1;
    // Comes after the mark is set, so a unit without a command link loses it again.
    if (r.commandLink == 0) SmokeCapable[u] = BombardCapable[u] = ClusterBombardCapable[u] = 0;
  }
  // Before turn 2, outside the scenario editor, a side whose mission lies above kMissionAdvance or
  // equals the other side's gets no air missions: the second loop takes the marks back and the
  // list comes out empty.
  const bool early = !ScenarioEditorActive && gScenario.CurrentTurn < 2;
  const bool holding = gScenario.Mission[side] > kMissionAdvance || gScenario.Mission[0] == gScenario.Mission[1];
  if (!early || !holding) return;
  for (int u = 0; u < gUnitRowCount; ++u) {
    const UnitRec& r = gUnit[u];
    if (r.inPlay && kind.eligibleClass(r) && r.side == side && r.status < 2 && r.reinforcementTurn == 0)
      SmokeCapable[u] = BombardCapable[u] = ClusterBombardCapable[u] = 0;
  }
}

void LatchPressed(int id) {
  SetItemState(&ScreenMenu, id, kItemPressed);
  SetItemLatched(&ScreenMenu, id, 1);
}

// Each button id is a base plus the unit row u, so the id of a click leads back to the unit. The
// page row r sets only the height on screen: with rows 20 high, r = 2 lands at 30 + 2 * 20 = 70.
void ListUnit(const PickerKind& kind, int u, int r, int shiftUnit) {
  const UnitRec& unit = gUnit[u];
  const char* letters = FormationLetterName(unit.formation);
  const int y = kListY + r * RowHeight();
  char line[40];
  std::snprintf(line, sizeof line, "%s%d> %.15s", letters, unit.place, unit.name);
  AddItemAt(kMissionGoto + u, kListX, y, &ScreenMenu, "%-19s", line);
  AddHelpText(kMissionGoto + u, kind.gotoHelp, unit.name);
  // The goto button of a unit whose mission hex is under the cursor shows pressed.
  if (unit.missionColumn == CursorHex.col && unit.missionRow == CursorHex.row) LatchPressed(kMissionGoto + u);
  const void* shapes = CurrentShapeSet();
  const int x = kListX + 160;
  AddPictureButton(&ScreenMenu, kMissionInfo + u, x, y, shapes, kInfoFrame, "%s", "");
  AddHelpText(kMissionInfo + u, "Show information about %.15s", unit.name);
  AddPictureButton(&ScreenMenu, kMissionBombard + u, x + kIconStep, y, shapes, kind.zoneFrame, "%s", "");
  AddHelpText(kMissionBombard + u, kind.pickHelp, letters, unit.place, unit.name);
  if (!BombardCapable[u]) {
    SetItemState(&ScreenMenu, kMissionBombard + u, kItemInert);
    SetItemLatched(&ScreenMenu, kMissionBombard + u, 1);
  }
  AddPictureButton(&ScreenMenu, kMissionCancel + u, x + 2 * kIconStep, y, shapes, kCancelFrame, "%s", "");
  AddHelpText(kMissionCancel + u, kind.cancelHelp, letters, unit.place, unit.name);
  AddPictureButton(&ScreenMenu, kMissionShift + u, x + 3 * kIconStep, y, MenuButton3Shapes, kShiftFrame, "%s", "");
  if (u == shiftUnit)
    AddHelpText(kMissionShift + u, "%s%d> %.15s press to cancel shift fire mission", letters, unit.place, unit.name);
  else
    AddHelpText(kMissionShift + u, "%s%d> %.15s press to shift the fire mission", letters, unit.place, unit.name);
  // The delay is shown in whole sixes and a remainder: 15 appears as "2.3".
  PrintAt(x + 4 * kIconStep + 4, y + 4, "%d.%d", unit.missionDelay / 6, unit.missionDelay % 6);
  const int order = unit.orderWord;
  const int shown = order == 1002 ? kMissionSmoke : order == 1001 ? kMissionBombard : order == 1006 ? kMissionCluster : 0;
  if (shown) {
    LatchPressed(shown + u);
    // AirPicker has already tested the marks for this unit, so clearing them here does not drop
    // its row from the page.
    BombardCapable[u] = 0;
    SmokeCapable[u] = 0;
  }
  if (u == shiftUnit) LatchPressed(kMissionShift + u);
}

// Returns 0 and adds nothing when the unit row is outside the table. The unit serves only to name
// the side; an owner other than 1 counts as side 0.
int AirPicker(const PickerKind& kind, int unit, int zones, int shiftUnit, int first) {
  if (unit < 0 || unit >= kUnitRows) return 0;
  const int side = gLoc[unit].ownerSide == 1 ? 1 : 0;
  MarkEligible(kind, side);
  int counted = 0, rows = 0;
  bool more = false;
  for (int u = 0; u < gUnitRowCount; ++u) {
    if (!SmokeCapable[u] && !BombardCapable[u] && !ClusterBombardCapable[u]) continue;
    // Only eligible units are counted, so first = 21 starts the page at the 22nd eligible unit,
    // whatever its row.
    if (counted++ < first) continue;
    // Reached only when another eligible unit follows a full page, so exactly 21 units give no
    // next page button.
    if (rows == kAirPickerRows) {
      more = true;
      break;
    }
    ListUnit(kind, u, rows, shiftUnit);
    ++rows;
  }
  const int height = RowHeight();
  // The next page button sits one row below the first page button, so both fit on a middle page:
  // with 21 rows of height 20 they stand at 470 and 450.
  if (more) {
    AddPictureButton(&ScreenMenu, kMissionNextPage, kListX, (rows + 1) * height + kListY, MenuButtonShapes, 40,
                     "Next page");
    AddHelpText(kMissionNextPage, "Show the next page of units");
  }
  if (first != 0) {
    AddPictureButton(&ScreenMenu, kMissionFirstPage, kListX, rows * height + kListY, MenuButtonShapes, 40,
                     "First page");
    AddHelpText(kMissionFirstPage, "Show the first page of units");
  }
  if (zones) AddAirZoneButtons();
  return rows;
}

}  // namespace

int LandingZonePicker(int unit, int zones, int shiftUnit, int first) {
  return AirPicker(kLandingZones, unit, zones, shiftUnit, first);
}

int ObservationAreaPicker(int unit, int zones, int shiftUnit, int first) {
  return AirPicker(kObservationAreas, unit, zones, shiftUnit, first);
}
