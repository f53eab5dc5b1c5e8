/*
 * Runs a modal browser of one nation's unit types, with a second modal screen for choosing the
 * sort and the date filter. One state record drives the main loop: a chosen id changes the list or
 * raises the redraw and rebuild flags, and the next pass draws from them. The list holds slot
 * numbers only, so names, classes and dates are read from the loaded order of battle, which must
 * be the shown nation's before a rebuild. Hover links and text colour are shared with other
 * screens, so they are set before use, and the links are put back on leaving.
 */
#include "screens/encyclopaedia.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "screens/nation_pick.h"
#include "flow/tables.h"
#include "forces/nation_tables.h"
#include "forces/oob_loading.h"
#include "core/unit_classes.h"
#include "oobfiles/unit_names.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "shell/unit_data_sheet.h"
#include "screens/orders_map.h"
#include "core/hex_geometry.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/decor_pictures.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/unit_panels.h"



namespace {

namespace U = ObatUnitColumns;

uint8_t UnitByte(int column, int slot) { return OobByte(column, slot, kObatUnitSlots); }
int ClassOf(int slot) { return UnitByte(U::kClass, slot); }
// Goes from slot to class to kind, so the slot must be a real one: nothing here checks for -1.
int KindOf(int slot) { return ClassKindTable[ClassOf(slot)]; }

// The name comes from the image of the nation now loaded, the same data the column reads use. A
// load that gives null yields an empty name.
std::string UnitName(int slot) {
  const uint8_t* image = LoadOobFile(LoadedOobNation);
  return image ? ObatName(image, U::kName, slot) : std::string();
}

// Equal keys keep their earlier order. The list is built in rising slot order, so units that tie
// stay sorted by slot number.
template <typename Key>
void StableSortBy(int16_t* list, int16_t count, Key key) {
  if (count <= 0) return;
  std::stable_sort(list, list + count, [&](int16_t a, int16_t b) { return key(a) < key(b); });
}

}  // namespace

// Compacts in place: kept never passes i, so a write cannot overtake an entry still to be read.
// Slots below 1 are dropped too, which removes the -1 places a kind sort leaves behind.
int16_t FilterUnitTypesByDate(int16_t* list, int16_t count) {
  int16_t kept = 0;
  for (int i = 0; i < count; ++i) {
    const int s = list[i];
    if (s < 1 || s >= kObatUnitSlots) continue;
    if (DateInRange(UnitByte(U::kFirstMonth, s), UnitByte(U::kFirstYear, s), UnitByte(U::kLastMonth, s),
                    UnitByte(U::kLastYear, s)))
      list[kept++] = static_cast<int16_t>(s);
  }
  for (int i = kept; i < count; ++i) list[i] = -1;
  return kept;
}

// Each entry must be a real slot, since the key reads the unit columns without a check.
void SortUnitTypesByClass(int16_t* list, int16_t count) {
  StableSortBy(list, count, [](int16_t s) { return ClassOf(s); });
}

// Drops unwanted kinds first and sorts only the kept part, so the key is never worked out for a
// -1. The caller's count does not change, and the places from kept onward hold -1.
void SortUnitTypesByKind(int16_t* list, int16_t count) {
  int16_t kept = 0;
  for (int i = 0; i < count; ++i) {
    const int kind = list[i] >= 0 ? KindOf(list[i]) : 0;
    if (kind >= 1 && kind <= 9) list[kept++] = list[i];
  }
  for (int i = kept; i < count; ++i) list[i] = -1;
  // A class is one byte, so multiplying the kind by 256 keeps it the major key: kind 2 with class
  // 5 gives 517, ahead of kind 3 with class 0 at 768.
  StableSortBy(list, kept, [](int16_t s) { return KindOf(s) * 256 + ClassOf(s); });
}

void SortUnitTypesByDate(int16_t* list, int16_t count) {
  // Sixteen exceeds the highest month, so the year decides first: June 1944 gives 44 * 16 + 6 =
  // 710, and January 1945 gives 721.
  StableSortBy(list, count,
               [](int16_t s) { return UnitByte(U::kFirstYear, s) * 16 + UnitByte(U::kFirstMonth, s); });
}

void BuildEncyclopaediaList(EncyclopaediaListRec* list, int nation) {
  list->pageStart = 0;
  list->pageEnd = kEncyclopaediaPageRows;
  list->count = 0;
  // Slot 0 is left out, and years count from 1900, so 40 and 200 stand for 1940 and 2100. Both
  // ends of the unit's service must lie inside that span.
  for (int s = 1; s < kObatUnitSlots; ++s)
    if (UnitByte(U::kNation, s) == nation && UnitByte(U::kFirstYear, s) >= 40 && UnitByte(U::kLastYear, s) <= 200)
      list->slots[list->count++] = static_cast<int16_t>(s);
  for (int i = list->count; i < kEncyclopaediaListSize; ++i) list->slots[i] = -1;
  if (list->count < kEncyclopaediaPageRows) list->pageEnd = list->count;
  // The cases follow the order of the sort screen's buttons; mode 0 leaves the list in slot order.
  switch (EncyclopaediaSortMode) {
    case 1: SortUnitTypesByClass(list->slots, list->count); break;
    case 2: SortUnitTypesByKind(list->slots, list->count); break;
    case 3: SortUnitTypesByDate(list->slots, list->count); break;
    default: break;
  }
  // Filtering comes after sorting because it keeps the order it is given. The count shrinks here,
  // so the page end must be pulled in as well.
  if (EncyclopaediaDateFilter == 1) {
    list->count = FilterUnitTypesByDate(list->slots, list->count);
    list->pageEnd = std::min(list->pageEnd, list->count);
  }
}

// With 70 units the pages run 0-29, 29-58 and then 41-70: the last one is moved back to stay full
// and repeats some rows. On the last page nothing changes.
void EncyclopaediaNextPage(EncyclopaediaListRec* list) {
  if (list->count > list->pageEnd + kEncyclopaediaPageRows) {
    list->pageStart += kEncyclopaediaPageRows;
    list->pageEnd += kEncyclopaediaPageRows;
  } else if (list->count > list->pageEnd) {
    list->pageEnd = list->count;
    list->pageStart = static_cast<int16_t>(list->count - kEncyclopaediaPageRows);
  }
}

// Steps back from wherever the page stands, so after 41-70 comes 12-41 and then 0-29. A start
// above zero means the list is longer than a page, so a full first page is always there.
void EncyclopaediaPreviousPage(EncyclopaediaListRec* list) {
  if (list->pageStart > 30) {
    list->pageStart -= kEncyclopaediaPageRows;
    list->pageEnd -= kEncyclopaediaPageRows;
  } else if (list->pageStart > 0) {
    list->pageStart = 0;
    list->pageEnd = kEncyclopaediaPageRows;
  }
}

namespace {

// Unit buttons take consecutive ids from kEncFirstUnit, one per row. The other ids must stay
// outside the unit range, which is tested as a block.
enum EncyclopaediaId : int16_t {
  kEncNation = 55,
  kEncFirstUnit = 102,
  kEncLastUnit = 198,
  kEncExit = 199,
  kEncNext = 201,
  kEncPrevious = 202,
  kEncSort = 204,
};
// The four sort ids run in the order of the sort modes and the two date ids in the order of the
// filter values, so subtracting the first id of a group gives the setting.
enum SortScreenId : int16_t {
  kSortDefault = 1,
  kSortClass = 2,
  kSortKind = 3,
  kSortDate = 4,
  kSortAllDates = 50,
  kSortCurrentDate = 51,
  kSortSetDefaults = 100,
};

// A redraw alone repaints and keeps the page; a rebuild also makes the list anew and returns to
// its top. Code that sets rebuild must see that redraw is set too, or nothing is drawn.
struct EncyclopaediaState {
  EncyclopaediaListRec list;
  int16_t nation = 0;
  bool redraw = true, rebuild = true, firstDraw = true;
};

// The colour stays set afterwards, so later printing uses it until another is stored.
void PrintInColour(int colour, int x, int y, const char* text) {
  TextColours[0][9] = static_cast<uint8_t>(colour);
  PrintAt(x, y, "%s", text);
}

void HoverAt(int photoX, int photoY, int sheetX, int sheetY) {
  InfoPhotoX = static_cast<int16_t>(photoX);
  InfoPhotoY = static_cast<int16_t>(photoY);
  InfoSheetX = static_cast<int16_t>(sheetX);
  InfoSheetY = static_cast<int16_t>(sheetY);
}

// The hovered type's photo and tall sheet beside the list.
void HoverOn() {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  TypeButtonLinks.attach = 1;
  TypeButtonLinks.dataSheet = 1;
  TypeButtonLinks.sheetLayout = 1;
  HoverAt(dx + 275, dy + 121, 45, 70);
}

// Leaves sheetLayout alone; EncyclopaediaScreen clears that itself when it ends.
void HoverOff() {
  TypeButtonLinks.attach = 0;
  TypeButtonLinks.dataSheet = 0;
  HoverAt(240, 40, 250, 180);
}

void AddMenuButton(int id, int x, int y, const char* caption, const char* help) {
  AddPictureButtonKey(&OrdersMenu, id, x, y, MenuButtonShapes, 5, 0, "%s", caption);
  AddHelpText(id, "%s", help);
}

// Row positions count from the page start, so the first row has id 102 at y 40 and the last of 29
// has id 130 at y 432. The type and photo links use the same id, which ties each button to its
// unit.
void AddUnitButtons(const EncyclopaediaListRec& list) {
  for (int i = list.pageStart; i < list.pageEnd; ++i) {
    const int s = list.slots[i];
    // A kind sort can leave -1 places inside the count; they get no button.
    if (s < 0) continue;
    const int row = i - list.pageStart;
    const int id = kEncFirstUnit + row;
    const std::string name = UnitName(s);
    AddPictureButtonKey(&OrdersMenu, id, 444, 40 + 14 * row, MenuButtonShapes, 40, 0, "%.15s", name.c_str());
    TypeButtonLinks.unitTypes[id - kFirstTypeButton] = static_cast<int16_t>(s);
    TypeButtonLinks.photos[id - kFirstTypeButton] = OobWord(U::kPicture, s, kObatUnitSlots);
    if (gSettings.QXVShowIDNos)
      AddHelpText(id, "%.15s %d", name.c_str(), s);
    else
      AddHelpText(id, "%.15s", name.c_str());
  }
}

void DrawEncyclopaedia(EncyclopaediaState* st) {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  BeginMenu(&OrdersMenu);
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  UseShapeFile("battle.shp");
  DrawBackdropShape("BIGLCD3.shp");
  TextState.background = -1;
  SetCurrentPane(kPaneWholeScreen);
  ButtonStyle = ButtonStyleRec{};
  ClearHelpTexts();
  SetScreenName("ENCYCLOPAEDIA");
  OpenMenu(&OrdersMenu, 250, 10, -1, "");
  SetFont(GameFonts[kFontLarge]);
  PrintInColour(14, 200, 37, "ENCYCLOPAEDIA");
  TextColours[0][9] = 242;
  // The range check keeps the index inside the name table's first hundred entries.
  PrintCentred(347, 71, 364, 81, "%s", st->nation >= 0 && st->nation < 100 ? NationShortNames[st->nation] : "");
  SetFont(GameFonts[kFontSmall]);
  TextColours[0][9] = 118;
  const uint8_t* image = LoadOobFile(LoadedOobNation);
  // The comment sits at the start of the image in a field of fixed length. The bounded length
  // stops the read at the field's end if no zero byte comes sooner.
  const std::string comment =
      image ? std::string(reinterpret_cast<const char*>(image), strnlen(reinterpret_cast<const char*>(image),
                                                                        kObatCommentBytes))
            : std::string();
  PrintCentred(41, 440, 436, 452, "%s", comment.c_str());
  TextColours[0][9] = 10;
  // Must come before the unit buttons and the NEXT and PREVIOUS tests, which all read the list and
  // its page limits.
  if (st->rebuild) BuildEncyclopaediaList(&st->list, st->nation);
  AddUnitButtons(st->list);
  AddPictureButtonKey(&OrdersMenu, kEncNation, 334, 87, CurrentShapeSet(), NationPictureIndex(st->nation, 1), 0,
                      "%s", "");
  AddHelpText(kEncNation, "Click here to select a different nation");
  SetFont(GameFonts[kFontLarge]);
  AddMenuButton(kEncExit, 40, 407, "EXIT", "Exit the Encyclopaedia");
  if (st->list.count > st->list.pageEnd) AddMenuButton(kEncNext, 240, 407, "NEXT", "Go to the End of the List");
  if (st->list.pageStart > 0) AddMenuButton(kEncPrevious, 340, 407, "PREVIOUS", "Go to the Top of the List");
  AddMenuButton(kEncSort, 140, 407, "SORT", "Sort Unit listing");
  // Shows the sheet of the page's first unit until something is hovered. A page turn skips this
  // block; an empty list only clears the box.
  if (st->firstDraw || st->rebuild) {
    DefinePane(kPanePictureBox, dx + 45, dy + 70, dx + 265, dy + 390);
    FillPane(PaneTable[kPanePictureBox].pane, 0);
    SetCurrentPane(kPaneWholeScreen);
    SetFont(GameFonts[kFontNormal]);
    TextColours[0][9] = 11;
    if (st->list.pageEnd > st->list.pageStart && st->list.slots[st->list.pageStart] >= 0)
      DrawTypeDataSheet(st->list.slots[st->list.pageStart], -1, 0);
    SetFont(GameFonts[kFontSmall]);
    TextColours[0][9] = 10;
    st->firstDraw = false;
  }
  st->rebuild = false;
  st->redraw = false;
  UpdateScreen();
}

// Hovering is off while the picker runs. The new file is loaded before the rebuild is asked for,
// because the old slot numbers mean nothing in another nation's data.
void PickNation(EncyclopaediaState* st) {
  HoverOff();
  st->nation = static_cast<int16_t>(NationPickScreen(0));
  ClearHelpTexts();
  HoverOn();
  LoadOobFile(st->nation);
  st->rebuild = true;
}

// Acts on a chosen id; false for EXIT.
bool RunEncyclopaediaId(EncyclopaediaState* st, int id) {
  EncyclopaediaListRec& list = st->list;
  if (id == kEncExit) return false;
  if (id == kEncNation) {
    PickNation(st);
  } else if (id >= kEncFirstUnit && id <= kEncLastUnit) {
    // Undoes the numbering of the unit buttons: id 105 on a page starting at 29 is position 32.
    const int at = list.pageStart + id - kEncFirstUnit;
    if (at < list.count && list.slots[at] >= 0) ShowUnitDataSheet(list.slots[at], st->nation);
  } else if (id == kEncNext) {
    EncyclopaediaNextPage(&list);
  } else if (id == kEncPrevious) {
    EncyclopaediaPreviousPage(&list);
  } else if (id == kEncSort) {
    // The sheet link is off while the sort screen runs. The rebuild follows even if no setting was
    // changed, so the list returns to its top.
    TypeButtonLinks.dataSheet = 0;
    EncyclopaediaSortScreen();
    TypeButtonLinks.dataSheet = 1;
    st->rebuild = true;
  } else {
    // An id with no action here ends without a redraw, so idle passes do not repaint the screen.
    return true;
  }
  st->redraw = true;
  return true;
}

// Indexed by the sort mode, so the order must match the cases in BuildEncyclopaediaList.
const char* const kSortNames[] = {"DEFAULT SORT", "SORT ON UNIT CLASS", "SORT ON UNIT TYPE",
                                  "SORT ON UNIT AVAILABILITY DATE"};

void DrawSortScreen() {
  SetCurrentPane(kPaneWholeScreen);
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  UseShapeFile("MenuBut1.shp");
  DrawBackdropShape("biglcd.shp");
  SetFont(GameFonts[kFontLarge]);
  PrintInColour(13, 228, 40, "Encyclopaedia Sort Selection");
  SetFont(GameFonts[kFontNormal]);
  BeginMenu(&ScreenMenu);
  ButtonStyle = ButtonStyleRec{};
  OpenMenu(&ScreenMenu, 110, 330, -1, "");
  ClearHelpTexts();
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  const void* shapes = CurrentShapeSet();
  const struct {
    int16_t id, x, y;
    const char* caption;
    const char* help;
  } buttons[] = {
      {kEscapeId, 272, 330, "EXIT", "Quit this screen"},
      {kSortSetDefaults, 272, 300, "SET DEFAULTS", "Set default values and exit this screen"},
      {kSortDefault, 219, 127, "DEFAULT", "Use default sort on unit ID number"},
      {kSortClass, 219, 157, "UNIT CLASS", "Sort on Unit Class"},
      {kSortKind, 219, 187, "UNIT TYPE", "Sort on Unit Type (Armour, APC, etc )"},
      {kSortDate, 219, 217, "DATE AVAIL", "Sort on Unit Availability Date"},
      {kSortAllDates, 324, 127, "ALL DATES", "Show units for all dates"},
      {kSortCurrentDate, 324, 157, "CURRENT DATE", nullptr},
  };
  PrintInColour(14, 244, 113, "Sort Type");
  PrintInColour(118, 345, 113, "Date Filter");
  for (const auto& b : buttons) {
    AddPictureButtonKey(&ScreenMenu, b.id, b.x, b.y, shapes, 5, 0, "%s", b.caption);
    if (b.help) AddHelpText(b.id, "%s", b.help);
  }
  // Added apart from the table because this text needs the scenario's month and year filled in.
  AddHelpText(kSortCurrentDate, "Show ONLY units available at this scenario date (%d/%d)", gScenario.Month,
              gScenario.Year);
  // The clamp keeps a sort mode outside 0 to 3 from reading past the names.
  PrintInColour(14, 212, 61, kSortNames[std::clamp<int>(EncyclopaediaSortMode, 0, 3)]);
  TextColours[0][9] = 118;
  if (EncyclopaediaDateFilter == 0)
    PrintAt(212, 71, "SHOW ALL UNITS");
  else if (gScenario.Year < 100)
    PrintAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/19%2.2d)", gScenario.Month, gScenario.Year);
  else
    PrintAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/20%2.2d)", gScenario.Month, gScenario.Year - 100);
  TextColours[0][9] = 10;
  const int first = PickPictureRow();
  const int second = PickOtherPictureRow(first);
  ShowPictureColumn(first, 50, 95);
  ShowPictureColumn(second, 430, 95);
  UpdatePane(kPaneWholeScreen);
}

// The screen's state, set afresh each time the screen opens.
EncyclopaediaState gEncyclopaedia;

}  // namespace

// Sets all three flags again and the nation to 0, so the next draw would build the list anew.
void ResetEncyclopaediaCache() { gEncyclopaedia = EncyclopaediaState{}; }

// Closes the caller's menu and runs its own loop on ScreenMenu. The choices go straight into the
// two shared settings, so EXIT keeps them; the caller must rebuild its list to show them.
void EncyclopaediaSortScreen() {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  StopPaletteCycling();
  CloseMenu(&OrdersMenu);
  TextState.background = -1;
  bool redraw = true;
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    if (redraw) {
      redraw = false;
      DrawSortScreen();
    }
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    // The repaint waits for the next pass, by which time the settings below have been changed and
    // the captions show the new choice.
    if (id > 0) redraw = true;
    if (id >= kSortDefault && id <= kSortDate) EncyclopaediaSortMode = static_cast<int16_t>(id - kSortDefault);
    if (id == kSortAllDates || id == kSortCurrentDate)
      EncyclopaediaDateFilter = static_cast<uint8_t>(id - kSortAllDates);
    if (id == kSortSetDefaults) {
      EncyclopaediaSortMode = 0;
      EncyclopaediaDateFilter = 0;
    }
    FlipScreen();
    if (id == kSortSetDefaults || id == kEscapeId) break;
  }
  UpdatePane(kPaneWholeScreen);
  CloseMenu(&ScreenMenu);
}

void EncyclopaediaScreen() {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  StopPaletteCycling();
  ClearActiveMenus();
  ResetInput();
  EncyclopaediaState& st = gEncyclopaedia;
  st = EncyclopaediaState{};
  // Kept because picking a nation loads another order of battle; the closing steps use it to
  // restore side 0 and its file.
  const int16_t savedNation = gScenario.Nation[0];
  st.nation = savedNation;
  LoadOobFile(st.nation);
  ClearHelpTexts();
  SetScreenName("ENCYCLOPAEDIA");
  HoverOn();
  // Clears links left from earlier use, so an id without a unit button on this screen points to no
  // type or photo.
  for (int i = 0; i < 999; ++i) {
    TypeButtonLinks.unitTypes[i] = 0;
    TypeButtonLinks.photos[i] = 0;
  }
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    // Drawing comes before polling, so the menu is already filled on the first pass.
    if (st.redraw) DrawEncyclopaedia(&st);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    const bool goOn = RunEncyclopaediaId(&st, id);
    FlipScreen();
    if (!goOn) break;
  }
  SetCurrentPane(kPaneWholeScreen);
  // The nation is put back before its file is loaded again, so the scenario and the loaded data
  // agree when the caller resumes.
  gScenario.Nation[0] = static_cast<uint8_t>(savedNation);
  LoadOobFile(savedNation);
  HoverOff();
  TypeButtonLinks.sheetLayout = 0;
  RestoreInfoLine();
  CloseMenu(&OrdersMenu);
  ResetInput();
  ClearActiveMenus();
}
