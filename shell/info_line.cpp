#include "shell/info_line.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "combat/line_of_sight.h"
#include "combat/rate_of_fire.h"
#include "combat/tables.h"
#include "combat/weapon_rules.h"
#include "forces/formation_table.h"
#include "forces/tables.h"
#include "forces/unit_status.h"
#include "platform/window.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/terrain_names.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "terrain/tables.h"

namespace {


const PaneRec* InfoPane() { return PaneTable[kPaneInfoLine].pane; }

__attribute__((format(printf, 2, 3))) void PrintOnLine(int x, const char* format, ...) {
  char text[200];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  const PaneSlotRec& p = PaneTable[kPaneInfoLine];
  PrintCentred(-x, 0, 0, p.y1 - p.y0, "%s", text);
}

// The box the type's data sheet goes in, cleared to colour 0, with the font
// and ink the sheet is written in, then the sheet of the button's unit type;
// afterwards the text state is the info line's again.
void PrepareSheetBox(int colour, int unitType) {
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  const int sx = InfoSheetX + dx, sy = InfoSheetY + dy;
  if (TypeButtonLinks.sheetLayout == 0) {
    DefinePane(kPanePictureBox, sx - 15, sy + 13, sx + 220, sy + 236);
    FillPane(PaneTable[kPanePictureBox].pane, 0);
    if (TypeButtonLinks.sheetInk) TextColours[0][9] = 11;
  } else {
    DefinePane(kPanePictureBox, sx, sy, sx + 220, sy + 320);
    FillPane(PaneTable[kPanePictureBox].pane, 0);
    SetFont(GameFonts[kFontNormal]);
    TextColours[0][9] = 11;
  }
  TextState.background = -1;
  SetCurrentPane(kPaneWholeScreen);
  DrawTypeDataSheet(unitType, -1, 0);
  TextState.background = static_cast<int16_t>(colour);
  SetFont(GameFonts[kFontSmall]);
  TextColours[0][9] = 10;
}

// The help text of the hovered item; true when the line is to be cleared.
bool ShowHelpText(int colour, bool* sheetDrawn) {
  const int hovered = MenuToolkit.hoveredId;
  const HelpTextRec* found = nullptr;
  if (hovered != -1 && ActiveMenus)
    for (int i = 0; i < HelpTextCount && i < kHelpTextCapacity; ++i)
      if (HelpTexts[i].id == hovered && HelpTexts[i].text[0]) {
        found = &HelpTexts[i];
        break;
      }
  if (!found) {
    if (InfoLineState.helpId == -1) return false;
    InfoLineState.helpId = -1;
    return true;
  }
  if (found->id == InfoLineState.helpId) return false;

  FillPane(InfoPane(), colour);
  TextState.background = static_cast<int16_t>(colour);
  PrintOnLine(4, "%s", found->text);
  UpdateScreen();
  InfoLineState.helpId = static_cast<int16_t>(found->id);
  if (TypeButtonLinks.attach) {
    const int id = found->id;
    if (id >= kFirstTypeButton && id <= kLastTypeButton) {
      const int index = id - kFirstTypeButton;
      if (TypeButtonLinks.photos[index]) ShowTypePhoto(TypeButtonLinks.photos[index]);
      // Slot 0 is never a type: the screen's other buttons (EXIT, NEXT...)
      // leave the sheet of the last type shown.
      if (TypeButtonLinks.dataSheet && TypeButtonLinks.unitTypes[index] > 0) {
        PrepareSheetBox(colour, TypeButtonLinks.unitTypes[index]);
        *sheetDrawn = true;
      }
    }
    UpdatePane(kPaneWholeScreen);
  }
  return false;
}

// The first unit in play on the hex whose stack band covers the pointer's
// height in the hex, among those the active side may see; -1 none.
int UnitUnderPointer(int col, int row, int percent) {
  for (int u = 0; u < gUnitRowCount && u < kUnitRows; ++u) {
    const LocRec& p = gLoc[u];
    if (!gUnit[u].inPlay || p.column != col || p.row != row) continue;
    if (p.hidden && p.ownerSide != ActiveSide) continue;
    const int count = p.stackCount ? p.stackCount : 1;
    const int low = p.stackIndex * 100 / count, high = (p.stackIndex + 1) * 100 / count;
    if (percent >= low && percent < high) return u;
  }
  return -1;
}

bool ValidUnit(int u) { return u >= 0 && u < kUnitRows; }

// Hex targets go to the sight and reach tests as negative numbers, so
// column 0 (the map's border) cannot be one.
int16_t HexReachTest(int col, int row) {
  if (!ValidUnit(TargetingUnit) || col <= 0 || row <= 0) return 999;
  return DirectFireMode ? FireReachTest(TargetingUnit, -col, -row) : LineOfSight(TargetingUnit, -col, -row);
}

void PrintHexData(int col, int row) {
  PrintOnLine(280, "Hex %d,%d  ", col, row);
  const HexRec& h = gBlock[col][row];
  PrintOnLine(340, "Height %d/%d/(%d)  Density %d  ", h.height, h.obstacleHeight, h.height + h.obstacleHeight, h.density);
  TerrainName(col, row);
}

// Whether the targeting unit could engage the unit under the pointer.
bool CanEngage(int u) {
  if (!ValidUnit(TargetingUnit)) return false;
  if (DirectFireMode) return FireReachTest(TargetingUnit, u, 999) < 99;
  return gLoc[u].ownerSide != ActiveSide && LineOfSight(TargetingUnit, u, SightRange(TargetingUnit)) < 999 &&
         gUnit[u].status <= 3 && BestHitChance(TargetingUnit, u) > 0 && UnitTargetOn;
}

void DescribeUnit(int colour, int u, int col, int row) {
  if (u == InfoLineState.lastUnit || !HexInfoOn) return;
  InfoLineState.lastUnit = static_cast<int16_t>(u);
  FillPane(InfoPane(), colour);
  TextState.background = static_cast<int16_t>(colour);
  const UnitRec& unit = gUnit[u];
  if (gLoc[u].ownerSide == ActiveSide || ShowAllUnits)
    PrintOnLine(4, "%s%d>  ", FormationLetterName(unit.formation), unit.place);
  PrintOnLine(35, "%-15.15s  %s", unit.name, UnitStatusText(u, true));
  PrintHexData(col, row);
  UpdateScreen();
  AirAttackFlag = 0;
  bool gunsight = CanEngage(u);
  if (!gunsight && !DirectFireMode && HexTargetOn) gunsight = !HexTargetNeedsSight || HexReachTest(col, row) < 99;
  SelectCursor(MouseShapes, gunsight ? 1 : 0);
}

void DescribeEmptyHex(int colour, int col, int row, bool sheetDrawn) {
  if (!sheetDrawn && HexInfoOn) {
    FillPane(InfoPane(), colour);
    TextState.background = -1;
    PrintHexData(col, row);
    UpdateScreen();
  }
  bool gunsight = HexTargetOn;
  if (gunsight && HexTargetNeedsSight && HexReachTest(col, row) > 99) gunsight = false;
  SelectCursor(MouseShapes, gunsight ? 1 : 0);
  InfoLineState.lastUnit = -1;
}

// The map under the pointer: the unit and the hex it stands on, or the hex
// alone, and the cursor that says whether a click there could fire. Off the
// map the line forgets it, and true asks for it to be cleared.
bool DescribeMapPointer(int colour, bool sheetDrawn) {
  int16_t col = -1, row = -1, percent = 0;
  const bool onMap = MapPointToHex(kPaneMapView, InfoLineState.lastMouseX, InfoLineState.lastMouseY, &col, &row,
                                   &percent) &&
                     col >= 0 && row >= 0 && col < kMapColumns && row < kMapRows;
  if (onMap) {
    InfoLineState.showsMapInfo = 1;
    const int u = UnitUnderPointer(col, row, percent);
    if (u >= 0)
      DescribeUnit(colour, u, col, row);
    else
      DescribeEmptyHex(colour, col, row, sheetDrawn);
    return false;
  }
  bool clear = false;
  if (InfoLineState.showsMapInfo) {
    InfoLineState.showsMapInfo = 0;
    InfoLineState.lastUnit = -1;
    clear = true;
  }
  SelectCursor(MouseShapes, 0);
  return clear;
}

}  // namespace

int AddHelpText(int id, const char* format, ...) {
  char text[500];
  text[0] = 0;
  va_list args;
  va_start(args, format);
  if (format) std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // Id 0 marks a free record, so it can hold no text.
  if (id <= 0 || id > 0xFFFF) return HelpTextCount;

  int same = -1, firstFree = -1, highest = -1;
  for (int i = 0; i < kHelpTextCapacity; ++i) {
    if (HelpTexts[i].id == id && same < 0) same = i;
    if (HelpTexts[i].id == 0) {
      if (firstFree < 0) firstFree = i;
    } else {
      highest = i;
    }
  }
  const int target = same >= 0 ? same : firstFree;
  if (target < 0) return HelpTextCount;
  HelpTextRec& r = HelpTexts[target];
  std::memset(r.text, 0, sizeof r.text);
  // Longer help texts are cut to the record's field.
  std::snprintf(r.text, sizeof r.text, "%s", text);
  r.id = static_cast<uint16_t>(id);
  if (target > highest) highest = target;
  HelpTextCount = static_cast<int16_t>(highest + 1);
  return HelpTextCount;
}

void ClearHelpTexts() {
  for (HelpTextRec& r : HelpTexts) r = HelpTextRec{};
  InfoLineState.lastUnit = -1;
  InfoLineState.lastMouseX = -1;
  InfoLineState.helpId = 0;
  // A screen that builds itself anew names itself anew; one without a name
  // is not taken for the screen before it.
  ScreenName[0] = '\0';
}

void SetInfoLinePane(int x0, int y0, int x1, int y1) {
  ScreenLayout[kLayoutInfoLine] = {x0, y0, x1, y1};
  DefinePane(kPaneInfoLine, x0, y0, x1, y1);
}

void ShowInfoLine(int colour, bool mapHover) {
  const int16_t pane = TextState.pane, background = TextState.background;
  TextState.pane = kPaneInfoLine;
  bool clear = false;
  if (InputState.mouseX != InfoLineState.lastMouseX || InputState.mouseY != InfoLineState.lastMouseY) {
    InfoLineState.lastMouseX = static_cast<int16_t>(InputState.mouseX);
    InfoLineState.lastMouseY = static_cast<int16_t>(InputState.mouseY);
    bool sheetDrawn = false;
    clear = ShowHelpText(colour, &sheetDrawn);
    if (mapHover && DescribeMapPointer(colour, sheetDrawn)) clear = true;
  }
  if (clear) {
    FillPane(InfoPane(), colour);
    UpdateScreen();
  }
  TextState.pane = pane;
  TextState.background = background;
}

void UseMapInfoLine(bool unitTargets) {
  HexInfoOn = 1;
  UnitTargetOn = unitTargets ? 1 : 0;
  HexTargetOn = 0;
  HexTargetNeedsSight = 0;
  DirectFireMode = 0;
}

void RestoreInfoLine() { SetInfoLinePane(1, 2, gScreen.offsetX + 534, 16); }

int PollScreen(int* shownHover) {
  ServiceMessages();
  SleepMs(5);
  const int id = PollMenus(true);
  ShowInfoLine(12, false);
  if (MenuToolkit.hoveredId != *shownHover || id >= 0) {
    *shownHover = MenuToolkit.hoveredId;
    FlipScreen();
  }
  return id;
}
