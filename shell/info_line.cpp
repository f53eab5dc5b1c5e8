#include "shell/info_line.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/window.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/startup.h"
#include "shell/startup_loading.h"
#include "shell/text.h"
#include "shell/unit_panels.h"

HelpTextRec HelpTexts[kHelpTextCapacity];
int16_t HelpTextCount = 0;
InfoLineStateRec InfoLineState;
TypeButtonLinksRec TypeButtonLinks;

namespace {


const PaneRec* InfoPane() { return PaneTable[kPaneInfoLine].pane; }

void PrintOnLine(int x, const char* text) {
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
bool ShowHelpText(int colour) {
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
  PrintOnLine(4, found->text);
  UpdateScreen();
  InfoLineState.helpId = static_cast<int16_t>(found->id);
  if (TypeButtonLinks.attach) {
    const int id = found->id;
    if (id >= kFirstTypeButton && id <= kLastTypeButton) {
      const int index = id - kFirstTypeButton;
      if (TypeButtonLinks.photos[index]) ShowTypePhoto(TypeButtonLinks.photos[index]);
      // Slot 0 is never a type: the screen's other buttons (EXIT, NEXT...)
      // leave the sheet of the last type shown.
      if (TypeButtonLinks.dataSheet && TypeButtonLinks.unitTypes[index] > 0)
        PrepareSheetBox(colour, TypeButtonLinks.unitTypes[index]);
    }
    UpdatePane(kPaneWholeScreen);
  }
  return false;
}

// The map view cannot yet name the hex under the pointer, so the pointer
// counts as outside it: map information leaves the line and the arrow
// cursor is shown. True when the line is to be cleared.
bool DescribeMapPointer() {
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
    clear = ShowHelpText(colour);
    if (mapHover && DescribeMapPointer()) clear = true;
  }
  if (clear) {
    FillPane(InfoPane(), colour);
    UpdateScreen();
  }
  TextState.pane = pane;
  TextState.background = background;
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
