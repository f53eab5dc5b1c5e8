/*
 * Lets a side buy and delete formations. PurchaseScreen loops over nations and commands, lists
 * what QualifyingFormations lets through, and hands a chosen slot to FormationUnitList, where unit
 * types can be swapped before buying. Both screens build a page between BeginPurchasePage and
 * EndPurchasePage, poll for a button id, act on it and draw again, with the side's units listed by
 * UnitListPanel and its buttons handled by UnitListCommand. The slot readers work on the order of
 * battle loaded last, so the nation's file must be current before they are called. Points, air
 * strikes, the discount mode and the buy list are globals shared with the rest of the program.
 */
#include "screens/purchase_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "ai/computer_purchase.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/captured_purchase.h"
#include "screens/change_units.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/nation_tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "platform/gamepath.h"
#include "platform/window.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "screens/deploy_map.h"
#include "screens/encyclopaedia.h"
#include "screens/help_screen.h"
#include "shell/unit_data_sheet.h"
#include "screens/unit_helpers.h"
#include "core/hex_geometry.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"
#include "core/hex_map.h"

// Indexed by a class's kind, it gives the purchase page from 1 to 4: kind 3 goes to page 2, kind 6
// to page 4. Kind 0 has no page. It decides when a formation carries no page of its own.
const int16_t KindToBuyPage[8] = {0, 1, 3, 2, 3, 3, 4, 2};

namespace {

// What each formation slot of the loaded file holds, written whole each time
// the purchase screen opens.
struct FormationKinds {
  // Makes QualifyingFormations treat the formation as aircraft whatever its representative unit's
  // class says.
  uint8_t hasAircraft[kObatFormationSlots];
  // Hides the formation from the list when its type is 2 or 3.
  uint8_t hasStrike[kObatFormationSlots];
  // Keeps an aircraft formation on offer during a rebuild purchase, when those without this flag
  // are hidden.
  uint8_t hasHelicopter[kObatFormationSlots];
  // Needed for a formation to be listed while the artillery discount applies.
  uint8_t allOffMap[kObatFormationSlots];
};
// Kept outside PurchaseScreen, which fills it through references and passes its arrays on to
// QualifyingFormations.
FormationKinds gFormationKinds;

}  // namespace

void ResetPurchaseScreenCache() { std::memset(&gFormationKinds, 0, sizeof gFormationKinds); }

namespace {

namespace U = ObatUnitColumns;
namespace F = ObatFormationColumns;

// The formation purchase screen's type buttons take ids from kBuyTypeIds on,
// one per class the formation holds; the purchase screen's four page buttons
// (armour, artillery, infantry, miscellaneous) are kPurchasePageIds + page.
enum PurchaseRangeId : int { kBuyTypeIds = 101, kPurchasePageIds = 1000 };

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
// The colour holds for all text printed afterwards until the next Ink, so each change of colour
// needs its own call.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }
// Any side other than 1 gives index 0, so the result can always index a two-entry array.
int SideIndex(int side) { return side == 1 ? 1 : 0; }
// The width and index reach into a column with several bytes per slot: armour is read with width
// 14, index 13 being its last byte.
int UnitByte(int column, int slot, int width = 1, int index = 0) {
  return OobByte(column, slot, kObatUnitSlots, width, index);
}
int FormByte(int column, int slot) { return OobByte(column, slot, kObatFormationSlots); }
// The width is given in bytes and each sub-unit entry is a two-byte word, hence 2 * kObatSubUnits.
int FormSubUnit(int slot, int i) { return OobWord(F::kSubUnits, slot, kObatFormationSlots, 2 * kObatSubUnits, i); }
std::string SlotName(int column, int slot) { return ObatName(LoadOobFile(LoadedOobNation), column, slot); }
int TypeCost(int slot) { return OobWord(U::kCost, slot, kObatUnitSlots); }

// A formation's first unit slot (the first unit of its sub-formation when it
// starts with one).
int FirstUnitSlot(int formationSlot, int entry) {
  // An entry from 1000 up names another formation slot: 1012 means the first entry of formation
  // 12. The reference is followed one level, and a value outside the unit slots gives 0, which
  // callers take as no unit.
  int u = FormSubUnit(formationSlot, entry);
  if (u >= 1000) u = u - 1000 < kObatFormationSlots ? FormSubUnit(u - 1000, 0) : 0;
  return u > 0 && u < kObatUnitSlots ? u : 0;
}

// Sub-unit 1, or sub-unit 2 when that one is of class 48.
int RepresentativeSlot(int formationSlot) {
  // The second entry is examined first because class 48 there takes precedence; otherwise the
  // first entry stands for the formation, and that may be 0.
  const int second = FirstUnitSlot(formationSlot, 1);
  if (second > 0 && UnitByte(U::kClass, second) == 48) return second;
  return FirstUnitSlot(formationSlot, 0);
}

// The 200 is the same figure that PurchaseScreen prints as the core troop limit, so the two must
// change together.
int UnitLimit() { return gCamp == 1 ? 200 : kUnitsPerSide; }

// Shows the text in a temporary pane over the screen's title, then waits a
// second or, with ask, for a key; the key pressed (0 without ask).
int TemporaryMessage(const char* text, bool ask) {
  // Without a free pane nothing is shown and the result is 0, which AskYes reads as a no.
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + 190, dy + 41, dx + 450, dy + 55);
  if (pane < 0) return 0;
  // The caller may be in the middle of drawing, so its pane is remembered and made current again
  // before the temporary one is freed.
  const int16_t saved = TextState.pane;
  SetCurrentPane(pane);
  FillPane(PaneTable[pane].pane, 0);
  Ink(14);
  PrintCentred(0, 0, 260, 14, "%s", text);
  UpdateScreen();
  int key = 0;
  if (ask) {
    WaitForKey();
    key = InputState.lastKey;
    // The key is taken out of the input state once read, so that the answer cannot be found there
    // again as a command.
    InputState.lastKey = 0;
  } else {
    WaitMs(1000);
  }
  SetCurrentPane(saved);
  FreePane(pane);
  return key;
}

void ShowRefusal(const char* text) { TemporaryMessage(text, false); }

// A nation whose order of battle cannot be loaded (no file in the game
// folder, or a damaged one) has nothing to buy: the purchase says so, in the
// box of the "no units" notice, instead of showing empty pages.
void NoOrderOfBattleBox(int nation) {
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + 120, dy + 200, dx + 520, dy + 230);
  if (pane < 0) return;
  const int16_t saved = TextState.pane;
  SetCurrentPane(pane);
  FillPane(PaneTable[pane].pane, 12);
  Ink(11);
  // The name table is indexed by the nation number modulo 100, so 112 would read entry 12.
  PrintAt(8, 8, "No order of battle can be loaded for %s!", NationShortNames[nation % 100]);
  PrintAt(8, 18, "   - %s", OobLoadError().c_str());
  FlipScreen();
  WaitForInput(2000);
  SetCurrentPane(saved);
  FreePane(pane);
}

bool AskYes(const char* text) {
  // Everything but y or Y counts as no, including the 0 returned when no message could be shown,
  // so a deletion needs a clear answer.
  const int key = TemporaryMessage(text, true);
  return key == 'y' || key == 'Y';
}

void AddCommand(int id, int x, int y, const char* caption, const char* help,
                PurchaseButtonFace face = kCommandButton) {
  // The page leaves ButtonStyle.on at 1 for its text items. Picture buttons need it off, so the
  // style is copied, changed for this one item and put back.
  const ButtonStyleRec style = ButtonStyle;
  ButtonStyle.on = 0;
  AddPictureButton(&ScreenMenu, id, x, y, PurchaseButtonShapes(), PurchaseButtonFrame(face), "%s", caption);
  ButtonStyle = style;
  // With an empty help no text is added, which lets the caller supply a formatted one itself, as
  // buttons 105 and 106 do.
  if (help && help[0]) AddHelpText(id, "%s", help);
}

// Shows an item as the current choice: it is drawn pressed and stays so, as for the open purchase
// page or the unit types in the buy list.
void LatchItem(int id) {
  SetItemState(&ScreenMenu, id, kItemPressed);
  SetItemLatched(&ScreenMenu, id, 1);
  RedrawItem(&ScreenMenu, id, 0);
}

// Starts a screen page of the purchase screens: the backdrop shapes, the
// menu and the info line.
void BeginPurchasePage(const char* shapeFile) {
  // Menus and help texts of the previous page go first, since button ids are used again from page
  // to page. Items are added after this call and before EndPurchasePage.
  ClearActiveMenus();
  ClearHelpTexts();
  UseShapeFile(shapeFile);
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  DrawTiledBackground(0);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontSmall]);
  TextState.background = -1;
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  // Text items (lists and unit lines) in the font's own widths.
  ButtonStyle = ButtonStyleRec{};
  ButtonStyle.on = 1;
  OpenMenu(&ScreenMenu, 0, 0, -1, "");
}

void EndPurchasePage() {
  // The menu becomes active after all its items are in, and the finished page is then shown in one
  // flip.
  AddActiveMenu(&ScreenMenu);
  FlipScreen();
}

struct ListedFormation {
  // Formation slot in the loaded order of battle, passed to FormationUnitList when the row is
  // clicked.
  int slot;
  // Picture number of the type in typeSlot, or 0 when there is no such type.
  int picture;
  // Unit slot that names the row's help text; a value of 0 or less means none was found.
  int typeSlot;
};

// The formations of the buy page for the purchase nation, by kind, class and
// slot.
std::vector<ListedFormation> QualifyingFormations(int side, int buyPage, int nation, const uint8_t* hasAircraft,
                                                  const uint8_t* hasStrike, const uint8_t* hasHelicopter,
                                                  const uint8_t* allOffMap) {
  struct Keyed {
    int kind, cls, slot;
  };
  // Most rules in the loop reject a formation by setting its last year to 0, so that the year test
  // near the end drops it. A new rule can do the same, provided it comes before that test.
  std::vector<Keyed> keyed;
  const int year = gScenario.Year;
  const int mission = gScenario.Mission[SideIndex(side)];
  // This is also a side effect for FormationUnitList, which reads the flag to print the discount.
  // It holds for the page listed last, and only pages 2 and 4 can have a discount.
  PurchaseDiscountOn = PurchaseDiscountMode > 0 && (buyPage == 2 || buyPage == 4) ? 1 : 0;
  for (int u = 0; u < kObatFormationSlots; ++u) {
    if (FormByte(F::kNation, u) != nation) continue;
    const int type = FormByte(F::kType, u);
    // Types up to 3 may always be offered. Type 4 is for beach scenarios in which the side's
    // mission is below 2.
    if (!(type <= 3 || (type == 4 && gBeach && mission < 2))) continue;
    int first = FormByte(F::kFirstYear, u);
    // A first year of 0 counts as year 10 in the year test; DateInRange below still gets the
    // stored value.
    if (first == 0) first = 10;
    int last = FormByte(F::kLastYear, u);
    int r = UnitByte(U::kClass, RepresentativeSlot(u));
    int page = FormByte(F::kBuyPage, u);
    int locomotion = hasAircraft[u] ? kLocomotionAircraft : ClassLocomotionTable[r];
    // Page 5 formations are listed on page 3, sorted as class 1 while the side has air strikes
    // left and as class 44 otherwise. Their locomotion is taken from that class instead of the
    // aircraft flag, and a rebuild purchase hides them.
    if (page == 5) {
      page = 3;
      r = gAirControl[SideIndex(side)] > 0 ? 1 : 44;
      locomotion = ClassLocomotionTable[r];
      if (RebuildPurchaseOn) last = 0;
    }
    if (locomotion == kLocomotionAircraft) {
      // Aircraft need an air strike in hand, except in the scenario editor. In a rebuild purchase
      // only formations with a helicopter remain.
      if (gAirControl[SideIndex(side)] == 0 && !ScenarioEditorActive)
        last = 0;
      else if (RebuildPurchaseOn && !hasHelicopter[u])
        last = 0;
    }
    // In a beach scenario with a mission below 2, off-map artillery comes from type 4 formations
    // alone. Fortifications need mission 3, the mission that also offers mines and trenches.
    if (IsIn(r, {kClassOffMapArtillery, kClassOffMapRocket, kClassOffMapMediumArty, kClassOffMapHeavyArty,
                 kClassOffMapMineletMrl, kClassOffMapMineletArty}) &&
        gBeach && mission < 2 && type != 4)
      last = 0;
    else if (r == kClassFortifications && mission != 3)
      last = 0;
    if ((r == kClassFortifications || r == kClassDemolition) && RebuildPurchaseOn) last = 0;
    if ((type == 2 || type == 3) && hasStrike[u]) last = 0;
    const int kind = ClassKindTable[r];
    // A page stored with the formation decides alone. Without one the page follows from the class
    // kind, with exceptions below.
    if (page > 0) {
      if (page != buyPage) last = 0;
    } else {
      const int p = KindToBuyPage[kind];
      bool shown = false;
      // Fighter-bombers and COIN fighters are moved from page 1 to page 2, and fortifications
      // appear on page 4 whatever their kind. Demolition units are kept off page 1.
      switch (buyPage) {
        case 4:
          shown = p == 4 || r == kClassFortifications;
          break;
        case 1:
          shown = p == 1 && !IsIn(r, {kClassFortifications, kClassDemolition, kClassFighterBomber, kClassCoinFighter});
          break;
        case 2:
          shown = (p == 2 || r == kClassFighterBomber || r == kClassCoinFighter) && r != kClassFortifications;
          break;
        case 3: shown = p == 3; break;
      }
      if (!shown) last = 0;
    }
    if (PurchaseDiscountOn && !allOffMap[u]) last = 0;
    // The year test below is coarse; this one also weighs the months. It is skipped for a
    // formation already rejected.
    if (last > 0 && !DateInRange(FormByte(F::kFirstMonth, u), FormByte(F::kFirstYear, u), FormByte(F::kLastMonth, u),
                                 FormByte(F::kLastYear, u)))
      last = 0;
    if (year < first || year > last) continue;
    if (kind < 1) continue;
    keyed.push_back({kind, r, u});
  }
  // The slot as last key leaves no ties, so a row keeps its place from one redraw to the next as
  // long as the same formations qualify.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.kind != b.kind ? a.kind < b.kind : a.cls != b.cls ? a.cls < b.cls : a.slot < b.slot;
  });
  std::vector<ListedFormation> list;
  for (const Keyed& k : keyed) {
    // A representative type that is not available at this date is replaced by the one
    // FormationBuyCategory gives, so the row's picture and help text show something else in its
    // place.
    int rep = RepresentativeSlot(k.slot);
    if (rep <= 0 || !TypeAvailable[rep]) rep = FormationBuyCategory(k.slot);
    list.push_back({k.slot, rep > 0 ? OobWord(U::kPicture, rep, kObatUnitSlots) : 0, rep});
  }
  return list;
}

}  // namespace

int PollPurchaseScreen(int* shownHover) { return PollScreen(shownHover); }

namespace {
// True when the set has frames up to kNarrowButton + 4. A null set holds none.
bool SetHoldsPurchaseFaces(const void* set) { return set && ShapeFrameCount(set) >= kNarrowButton + 5; }
}  // namespace

// The current shape set is used when it has the purchase faces, otherwise the general menu
// buttons. PurchaseButtonFrame makes the same test, so set and frame agree as long as the shape
// set does not change between the two calls.
const void* PurchaseButtonShapes() {
  const void* set = CurrentShapeSet();
  return SetHoldsPurchaseFaces(set) ? set : MenuButtonShapes;
}
// The general menu buttons have no purchase faces to rely on, so every face falls back to
// kCommandButton there.
int PurchaseButtonFrame(PurchaseButtonFace face) {
  return SetHoldsPurchaseFaces(CurrentShapeSet()) ? face : kCommandButton;
}

// Draws one page of the side's units from row first on and returns the last row drawn. The caller
// must keep that row, because Next starts the following page with it.
int UnitListPanel(int drawBackdrop, int first, int buttons, int navigation, int selected) {
  const int side = PurchaseSide;
  if (drawBackdrop == 1) DrawBackdropShape(UnitListBackdrop);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontSmall]);
  TextState.background = -1;
  Ink(118);
  // The cost is printed unsigned, so a negative sum is raised to 0 first; it would otherwise show
  // as a number in the billions.
  PrintAt(474, 35, "UNIT LIST  Cost %u\n", static_cast<unsigned>(std::max<int32_t>(gSpent, 0)));
  Ink(13);
  const int firstOfSide = FirstUnitOfSide(side);
  const int step = std::max(7, FontHeightOf(TextState.font) + 1);
  int y = 47, last = first, previousFormation = -1;
  bool stoppedAtLimit = false;
  // A negative selected row means that a click deletes a formation; both purchase screens pass -1.
  // Otherwise it is the row to show as chosen.
  const bool deleteMode = selected < 0;
  int row = first;
  // The walk follows NextUnitInOrder instead of counting rows, so guard limits it to kUnitRows
  // steps should the order never lead back to the start.
  for (int guard = 0; row >= 0 && row < kUnitRows && guard < kUnitRows; ++guard) {
    const UnitRec& u = gUnit[row];
    if (u.inPlay && u.side == side) {
      // Three extra pixels set a new formation apart from the one before.
      if (previousFormation >= 0 && u.formation != previousFormation) y += 3;
      previousFormation = u.formation;
      std::string tag = FormationLetterName(u.formation);
      // In a campaign a "c" marks units whose marker is 1, and an "s" before the bracket those
      // that are not core. Outside campaigns all units count as core.
      if (gCamp != 0 && u.marker == 1) tag += "c";
      const bool core = u.core || gCamp == 0;
      // Formation 0 is printed as plain text in delete mode, since DeleteLastFormation refuses it
      // anyway.
      if (buttons && !(deleteMode && u.formation == 0)) {
        if (core)
          AddItemAt(UnitRowId(row), 478, y, &ScreenMenu, "%s>  %.15s", tag.c_str(), u.name);
        else
          AddItemAt(UnitRowId(row), 478, y, &ScreenMenu, "%ss> %.15s", tag.c_str(), u.name);
        if (row == selected) LatchItem(UnitRowId(row));
        if (deleteMode)
          AddHelpText(UnitRowId(row), "Delete formation %s", tag.c_str());
        else if (std::string(UnitListBackdrop) != "BIGLCD4.SHP")
          AddHelpText(UnitRowId(row), "Select this unit %s", tag.c_str());
      } else {
        PrintAt(478, y, core ? "%s>  %.15s\n" : "%ss> %.15s\n", tag.c_str(), u.name);
      }
      y += step;
      last = row;
      // The page ends above the buttons at y 440. With a step of 7 and a single formation, 55 rows
      // bring y to 47 + 385 = 432 and end it.
      if (y > 430) {
        stoppedAtLimit = true;
        break;
      }
    }
    const int next = NextUnitInOrder(row, side, 1);
    // Stops when the order has no further unit, has come round to the side's first unit, or is
    // back at the row where this page began.
    if (next == row || next == firstOfSide || next == first) break;
    row = next;
  }
  if (navigation) {
    // Next and First Unit share the place at x 460, so First Unit appears only when there is no
    // Next. A page that fills up exactly with the last unit gets no Next either.
    const bool previous = first != firstOfSide;
    const bool next = stoppedAtLimit && NextUnitInOrder(last, side, 1) != firstOfSide;
    if (previous) AddCommand(kUnitListPrevious, 550, 440, "Previous", "Previous units", kNarrowButton);
    if (next) AddCommand(kUnitListNext, 460, 440, "Next", "Next units", kNarrowButton);
    if (previous && !next) AddCommand(kUnitListFirst, 460, 440, "First Unit", "Go to first unit", kNarrowButton);
  }
  return last;
}

// Returns true when the id belonged to the unit list, even if a deletion was refused. Both callers
// then load the nation's order of battle again.
bool UnitListCommand(int id, int side, UnitListPosition* pos) {
  if (id == kUnitListNext) {
    // The stack remembers the starts of up to 20 earlier pages. Beyond that Next still works, but
    // the page left is not recorded.
    if (pos->depth < 20) pos->stack[pos->depth++] = pos->first;
    // The last row of the old page becomes the first of the new one, so one unit appears on both.
    pos->first = pos->last;
    return true;
  }
  if (id == kUnitListPrevious) {
    pos->first = pos->depth > 0 ? pos->stack[--pos->depth] : FirstUnitOfSide(side);
    return true;
  }
  if (id == kUnitListFirst) {
    pos->first = FirstUnitOfSide(side);
    pos->depth = 0;
    return true;
  }
  if (IsUnitRowId(id)) {
    const int row = UnitRowOfId(id);
    DeleteLastFormation(row);
    const int r = SamePlaceInNextFormation(pos->first, pos->last, row);
    if (pos->depth > 0) {
      if (r < 0)
        pos->first = pos->stack[--pos->depth];
      else
        pos->first = pos->stack[pos->depth - 1] = r;
    }
    // The deletion may have taken the row the page started with, so a start no longer in play
    // falls back to the side's first unit.
    if (pos->first < 0 || !gUnit[pos->first].inPlay) pos->first = FirstUnitOfSide(side);
    return true;
  }
  return false;
}

// Deletes the whole formation that the unit in this row belongs to, wherever it stands in the
// order. True means it is gone; false means nothing was changed.
bool DeleteLastFormation(int row) {
  // Everything that could stop the deletion is checked before anything is
  // changed, so a formation is either deleted whole or left as it was.
  if (row < 0 || row >= kUnitRows || !gUnit[row].inPlay) {
    ShowRefusal("This formation cannot be deleted!");
    return false;
  }
  const UnitRec& unit = gUnit[row];
  // The unit is a reference into gUnit, which the deletion changes, so formation and side are
  // copied here for use throughout.
  const int f = unit.formation, side = unit.side;
  if (!ScenarioEditorActive && unit.campaignStatus != 0) {
    ShowRefusal("You cannot delete an auxiliary troop formation!");
    return false;
  }
  // The formation cannot go through the side's first unit, nor if it is formation 0; this case is
  // refused without a message.
  if (row == FirstUnitOfSide(side) || f == 0) return false;
  if (f < 0 || f >= kFormationRows || !gForm[f].inUse) {
    ShowRefusal("This formation cannot be deleted!");
    return false;
  }
  // One core unit, or one whose marker is 1, makes the whole formation core.
  bool core = false;
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gUnit[r].formation == f && gUnit[r].side == side && (gUnit[r].marker == 1 || gUnit[r].core))
      core = true;
  const bool air = FormationHasStrikeAircraft(gForm[f].oobSlot, true);
  bool toAllowance = false;
  if (core) {
    // A core formation can go while the rebuild menu is open, or before the first battle of a
    // campaign whose core is not fixed. Once battles have been fought, its value is added to the
    // points allowed instead of being taken off the points spent.
    if (RebuildMenuOpen || (gScenario.BattlesFought == 0 && FixedCoreCampaign == 0)) {
      if (!AskYes("Delete existing core formation? Y/N")) return false;
      toAllowance = gScenario.BattlesFought != 0;
    } else {
      ShowRefusal("You cannot delete an existing core formation!");
      return false;
    }
  }
  const int commander = gForm[f].commander;
  // A flag and not a count: the formation gives back one air strike after the loop, however many
  // aircraft it held.
  bool returnStrike = false;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (!u.inPlay || u.side != side || u.formation != f) continue;
    if (air || (ClassLocomotionTable[u.unitClass] == kLocomotionAircraft && r == commander &&
                IsIn(u.unitClass, {kClassFighterBomber, kClassLightAircraft, kClassLevelBomber, kClassAttackHelicopter,
                                   kClassSeadAircraft, kClassGunshipAircraft, kClassLtAttackHelicopter,
                                   kClassCoinArmedHelo, kClassCoinFighter, kClassCoinBomber})))
      returnStrike = true;
    // A unit of cost 100 with damage 20 adds 80 to the allowance after a battle. Otherwise its
    // full 100 comes off the points spent, and neither total falls below 0.
    if (toAllowance)
      gAllowed = std::max<int32_t>(0, gAllowed + u.cost - u.damage);
    else
      gSpent = std::max<int32_t>(0, gSpent - u.cost);
    RemoveUnit(r);
  }
  if (returnStrike) ++gAirControl[SideIndex(side)];
  // Formations that referred to the deleted commander now refer to the unit the deleted formation
  // itself referred to. This reads gForm[f], so it has to come before ClearFormation.
  for (int g = 0; g < kFormationRows; ++g)
    if (g != f && gForm[g].inUse && gForm[g].side == side && gForm[g].referenceUnit == commander)
      gForm[g].referenceUnit = gForm[f].referenceUnit;
  ClearFormation(f);
  return true;
}

void FormationUnitList(int side, int slot) {
  const int nation = gScenario.Nation[SideIndex(side)];
  if (!LoadOobFile(nation)) return;
  // This fills FormationBuyList, which the next line and the whole screen read, so it must come
  // first. Entries with a unit of 0 or less are empty and are skipped everywhere below.
  int32_t cost = BuildFormationBuyList(slot, side);
  int representative = FormationBuyList[0].unit;
  UnitListPosition pos;
  pos.first = FirstUnitOfSide(side);
  // The distinct classes of the list in order of first appearance.
  std::vector<int> classes;
  for (const FormationBuyEntry& e : FormationBuyList) {
    if (e.unit <= 0) continue;
    const int c = UnitByte(U::kClass, e.unit);
    if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
  }
  // Both modifiers are signed values stored in a byte, so 251 has to be read as -5.
  const int em = static_cast<int8_t>(FormByte(F::kExperience, slot));
  const int mm = static_cast<int8_t>(FormByte(F::kMorale, slot));
  size_t pageStart = 0, nextPageStart = 0;
  char notes[64];
  // Nation and slot are written with three digits each: nation 12 and slot 5 give ft012005.txt.
  // The Information button appears if that file exists.
  std::snprintf(notes, sizeof notes, "game data/text/ft%-.3d%-.3d.txt", nation, slot);
  const bool hasNotes = DataFileSize(notes) >= 0;
  bool redraw = true, leave = false;
  int shownHover = -1;
  std::vector<int> typeButtons;  // unit slot of button kBuyTypeIds + i
  const int16_t savedSheetX = InfoSheetX, savedSheetY = InfoSheetY;
  while (!leave) {
    if (redraw) {
      redraw = false;
      BeginPurchasePage("batbut.shp");
      // The name is set before UnitListPanel draws its backdrop with it and changed afterwards, so
      // each redraw has to set it again.
      UnitListBackdrop = "BIGLCD.SHP";
      pos.last = UnitListPanel(1, pos.first, 1, 1, -1);
      UnitListBackdrop = "BIGLCD2.SHP";
      typeButtons.clear();
      int y = 71;
      nextPageStart = classes.size();
      for (size_t ci = pageStart; ci < classes.size(); ++ci) {
        const int c = classes[ci];
        std::vector<int> types;
        // Slot 0 means no unit, so the search starts at 1. The limit of 23 types is what fits
        // below a class heading on an empty page.
        for (int s = 1; s < kObatUnitSlots && types.size() < 23; ++s)
          if (TypeAvailable[s] && UnitByte(U::kClass, s) == c) types.push_back(s);
        // A class is never split over two pages. The fullest one ends at 71 + 10 + 345 = 426 on a
        // fresh page, under 428, so every page takes at least one class and Next always moves on.
        if (y + 10 + 15 * static_cast<int>(types.size()) >= 428) {
          nextPageStart = ci;
          break;
        }
        y += 10;
        Ink(14);
        PrintAt(32, y, "  %s", UnitClassNameTable[c]);
        Ink(10);
        for (size_t j = 0; j < types.size(); ++j) {
          const int s = types[j];
          // The id follows from the position the type is about to take in typeButtons. At most 23
          // fit on a page, so the ids end at 123, well below 333.
          const int id = kBuyTypeIds + static_cast<int>(typeButtons.size());
          typeButtons.push_back(s);
          const std::string name = SlotName(U::kName, s);
          // Guns are marked with ** when their size is over 2 and with * otherwise. For classes 44
          // and 223 the last armour byte follows in brackets unless it is 0.
          const bool kind3 = ClassKindTable[c] == kKindGun;
          const int size = UnitByte(U::kSize, s);
          const int top = UnitByte(U::kArmour, s, 14, 13);
          const bool ids = gSettings.QXVShowIDNos;
          const int ty = y + 12 + 15 * static_cast<int>(j);
          if (kind3 && size > 2)
            ids ? AddItemAt(id, 32, ty, &ScreenMenu, " %d - %.15s**\n", s, name.c_str())
                : AddItemAt(id, 32, ty, &ScreenMenu, "  %.15s**\n", name.c_str());
          else if (kind3)
            ids ? AddItemAt(id, 32, ty, &ScreenMenu, "  %d - %.15s*\n", s, name.c_str())
                : AddItemAt(id, 32, ty, &ScreenMenu, "  %.15s*\n", name.c_str());
          else if ((c == 44 || c == 223) && top != 0)
            ids ? AddItemAt(id, 32, ty, &ScreenMenu, " %d - %.15s (%d)\n", s, name.c_str(), top)
                : AddItemAt(id, 32, ty, &ScreenMenu, "  %.15s (%d)\n", name.c_str(), top);
          else
            ids ? AddItemAt(id, 32, ty, &ScreenMenu, " %d - %.15s\n", s, name.c_str())
                : AddItemAt(id, 32, ty, &ScreenMenu, "  %.15s\n", name.c_str());
          bool stands = false;
          for (const FormationBuyEntry& e : FormationBuyList) stands = stands || (e.unit == s);
          if (stands) LatchItem(id);
        }
        y += 15 * static_cast<int>(types.size());
      }
      // With no type to offer, the notice stays for a second and the loop ends; the clean-up after
      // it still runs.
      if (typeButtons.empty()) {
        NoUnitsAtDateBox();
        WaitMs(1000);
        break;
      }
      if (pageStart > 0) AddCommand(1000, 33, 438, "First", "", kNarrowButton);
      if (nextPageStart < classes.size()) AddCommand(1001, 160, 438, "Next", "", kNarrowButton);
      const std::string formName = SlotName(F::kName, slot);
      Ink(243);
      if (gSettings.QXVShowIDNos)
        PrintAt(270, 36, "[%d] %.15s\n", slot, formName.c_str());
      else
        PrintAt(270, 36, "%.15s\n", formName.c_str());
      Ink(10);
      PrintAt(270, 54, "Cost: %u   Points Remaining: %u\n", static_cast<unsigned>(cost),
              static_cast<unsigned>(std::max<int32_t>(gAllowed - gSpent, 0)));
      Ink(14);
      PrintAt(270, 64, "Experience Mod: %d  Morale Mod: %d \n\n", em, mm);
      int ly = 80;
      for (const FormationBuyEntry& e : FormationBuyList) {
        if (e.unit <= 0) continue;
        // Lines start at y 80 and are 10 apart, so 35 units fit and the 36th gives way to the
        // notice at y 430.
        if (ly > 429) {
          Ink(14);
          PrintAt(300, ly, "--- More (not listed) ---\n");
          break;
        }
        Ink(e.group % 2 ? 99 : 40);
        PrintAt(260, ly, "%s", UnitClassNameTable[UnitByte(U::kClass, e.unit)]);
        PrintAt(377, ly, "%.15s\n", SlotName(U::kName, e.unit).c_str());
        ly += 10;
      }
      Ink(10);
      int dx, dy;
      ScreenOffsets(&dx, &dy);
      // What is drawn below the list depends on its length: the picture needs at most 9 units (80
      // + 90 = 170) and the data sheet at most 15 (230).
      if (ly < 175) ShowPicture(OobWord(U::kPicture, representative, kObatUnitSlots), dx + 270, dy + 175);
      AddCommand(2, 33, 36, "BUY", "");
      AddCommand(4, 130, 36, "EXIT", "");
      if (hasNotes) AddCommand(333, 35, 64, "Information", "");
      if (ly < 240) {
        PurchaseExperienceModifier = static_cast<int8_t>(em);
        PurchaseMoraleModifier = static_cast<int8_t>(mm);
        // The sheet's columns reach 204 pixels past its left edge: it fits
        // the middle window of the backdrop.
        InfoSheetX = 250;
        InfoSheetY = std::max(ly, 245);
        SetCurrentPane(kPaneWholeScreen);
        DrawTypeDataSheet(representative, side, 1);
        InfoSheetX = savedSheetX;
        InfoSheetY = savedSheetY;
      }
      AddCommand(334, 151, 64, "Unit Data", "");
      if (PurchaseDiscountOn) {
        Ink(14);
        if (PurchaseDiscountMode == 1) PrintAt(50, 66, "D/S: %d%% cost", 75);
        if (PurchaseDiscountMode == 2) PrintAt(50, 66, "G/S: %d%% cost", 50);
      }
      EndPurchasePage();
    }
    const int id = PollPurchaseScreen(&shownHover);
    if (id < 0) continue;
    // Each command draws the page again, as it may have changed the points, the unit list or the
    // types chosen.
    redraw = true;
    if (id == 2) {
      BuyFormation(side, slot);
      // The class of the last unit in the buy list is taken before CreateFormation runs and used
      // after it to see whether aircraft were bought.
      const int lastClass = [&] {
        int c = -1;
        for (const FormationBuyEntry& e : FormationBuyList)
          if (e.unit > 0) c = UnitByte(U::kClass, e.unit);
        return c;
      }();
      if (CreateFormation(side) < 0) leave = true;
      // With the last air strike used, aircraft cannot be bought again outside the editor, so the
      // screen closes.
      if (lastClass >= 0 && ClassLocomotionTable[lastClass] == kLocomotionAircraft && gAirControl[SideIndex(side)] == 0 &&
          !ScenarioEditorActive)
        leave = true;
      // The slot readers work on the file loaded last, so this nation's is made current again
      // before the redraw.
      LoadOobFile(nation);
    } else if (id >= kBuyTypeIds && id < kBuyTypeIds + static_cast<int>(typeButtons.size())) {
      representative = typeButtons[id - kBuyTypeIds];
      const int c = UnitByte(U::kClass, representative);
      cost = 0;
      // The chosen type replaces all units of its class in the list and leaves other classes
      // alone. The cost is summed anew over the whole list, each unit being adjusted for morale
      // and experience and then scaled.
      for (FormationBuyEntry& e : FormationBuyList) {
        if (e.unit <= 0) continue;
        if (UnitByte(U::kClass, e.unit) == c) e.unit = static_cast<int16_t>(representative);
        cost += SupportScaledCost(AdjustedUnitCost(TypeCost(e.unit), side, mm, em));
      }
    } else if (id == 333) {
      FormationTextScreen(nation, slot);
    } else if (id == 334) {
      ShowUnitDataSheet(representative, nation);
    } else if (id == 1000) {
      pageStart = 0;
    } else if (id == 1001) {
      pageStart = nextPageStart;
    } else if (id == 4 || id == kEscapeId) {
      leave = true;
    } else if (UnitListCommand(id, side, &pos)) {
      LoadOobFile(nation);
    }
  }
  // The positions return to fixed values for other screens; PurchaseScreen sets the photo position
  // again whenever it redraws.
  InfoPhotoX = 240;
  InfoPhotoY = 40;
  InfoSheetX = 235;
  InfoSheetY = 120;
  ButtonStyle = ButtonStyleRec{};
  ClearActiveMenus();
}

// Returns 1 after DONE and 0 after EXIT or when the side's own order of battle cannot be loaded.
// Both 0 cases also set gCamp to 0.
int PurchaseScreen(int side) {
  const int s = SideIndex(side);
  PurchaseDiscountMode = 0;
  gScenario.ArtilleryOverload[s] = 0;
  DrawTiledBackground(0);
  // A rebuild sets the strikes to 99, so a lack of them does not hide helicopter formations.
  if (RebuildPurchaseOn) gAirControl[s] = 99;
  // Compared later with the points left: Max Points is offered only while the two are equal.
  const int32_t pointsAtOpen = gAllowed - gSpent;
  PurchaseSide = static_cast<int16_t>(side);
  // In this campaign each side has its own repair points. They are worked on in gMoney, and button
  // 105 writes them back to gMoney2.
  if (gCampNum == kGamePbemCampaign) gMoney = gMoney2[s];
  uint8_t(&hasAircraft)[kObatFormationSlots] = gFormationKinds.hasAircraft;
  uint8_t(&hasStrike)[kObatFormationSlots] = gFormationKinds.hasStrike;
  uint8_t(&hasHelicopter)[kObatFormationSlots] = gFormationKinds.hasHelicopter;
  uint8_t(&allOffMap)[kObatFormationSlots] = gFormationKinds.allOffMap;
  if (!LoadOobFile(gScenario.Nation[s])) {
    // Nothing can be bought: the purchase ends as EXIT ends it.
    NoOrderOfBattleBox(gScenario.Nation[s]);
    gCamp = 0;
    DrawTiledBackground(0);
    ResetInput();
    return 0;
  }
  // These tests are given just a slot number, so they must run after the order of battle has been
  // loaded.
  for (int f = 0; f < kObatFormationSlots; ++f) {
    hasAircraft[f] = FormationHasAircraft(f);
    hasStrike[f] = FormationHasStrikeAircraft(f, false);
    hasHelicopter[f] = FormationHasHelicopter(f);
    allOffMap[f] = FormationAllOffMap(f);
  }
  ForceBroken[0] = ForceBroken[1] = 0;
  // Choosing an ally changes the nation in the scenario record while the screen is open, so the
  // side's own is kept here and put back at the end.
  const int nationAtOpen = gScenario.Nation[s];
  int purchaseNation = nationAtOpen;
  int result = -1, buyPage = 1, formationsPage = 0, shownHover = -1;
  UnitListPosition pos;
  int boughtFrom = nationAtOpen;  // the nation whose pages were shown last
  uint8_t boughtAsCaptured = CapturedPurchaseOn;
  // The outer loop runs once per nation shown, the inner one once per poll. ALLIES ends the inner
  // loop with result still -1, which brings the new nation's file in here.
  while (result < 0) {
    if (!LoadOobFile(gScenario.Nation[s])) {
      // An ally or captor without a usable file: back to the nation before.
      NoOrderOfBattleBox(gScenario.Nation[s]);
      gScenario.Nation[s] = static_cast<uint8_t>(boughtFrom);
      purchaseNation = boughtFrom;
      CapturedPurchaseOn = boughtAsCaptured;
      // This file was loaded successfully before, either at the opening or on an earlier round.
      LoadOobFile(boughtFrom);
    }
    boughtFrom = gScenario.Nation[s];
    boughtAsCaptured = CapturedPurchaseOn;
    BuildTypeAvailability(side);
    pos.first = FirstUnitOfSide(side);
    pos.depth = 0;
    bool inner = true, redraw = true;
    std::vector<ListedFormation> listed;
    while (inner) {
      if (redraw) {
        redraw = false;
        BeginPurchasePage("batbut.shp");
        SetScreenName("SELECT FORMATION");
        int dx, dy;
        ScreenOffsets(&dx, &dy);
        // The photo box lies on the 640 by 480 page like everything else.
        InfoPhotoX = static_cast<int16_t>(dx + 255);
        InfoPhotoY = static_cast<int16_t>(dy + 47);
        // Ties the formation buttons to the photos and unit types filled in below. It is switched
        // off before the unit list, the allies and the map screens open.
        TypeButtonLinks.attach = 1;
        pos.last = UnitListPanel(1, pos.first, 1, 1, -1);
        Ink(14);
        const char* name = NationShortNames[purchaseNation % 100];
        if (gCamp > 1)
          PrintCentred(340, 135, 350, 136, " %s  SUPPORT POINTS %d    \n", name, gAllowed - gSpent);
        else
          PrintCentred(340, 135, 350, 136, " %s  POINTS %d     \n", name, gAllowed - gSpent);
        int32_t penalty = 0;
        const bool over = ArtilleryOverLimit(side, &penalty);
        Ink(13);
        PrintAt(260, 149, "FORCE VALUE %d", SideForceCost(side, 0));
        Ink(over ? 14 : 13);
        PrintAt(370, 149, "Artillery%% %d", ArtilleryPercent(side));
        Ink(10);
        PrintAt(260, 139, "Base Experience: %d Morale: %d", NationBaseExperience(side), NationBaseMorale(side));
        Ink(14);
        PrintAt(65, 40, "SELECT FORMATION");
        // The side commands, two columns of wide buttons that end before
        // the unit list at x 460.
        constexpr int kLeftColumn = 232, kRightColumn = 344;
        int cx = kLeftColumn, cy = 165;
        // Fills the two columns from left to right: the first button stands at 232, 165, the
        // second at 344, 165, the third at 232, 185. A button left out makes the later ones move
        // up.
        auto command = [&](int id, const char* caption, const char* help) {
          AddCommand(id, cx, cy, caption, help, kWideButton);
          if (cx == kLeftColumn) {
            cx = kRightColumn;
          } else {
            cx = kLeftColumn;
            cy += 20;
          }
        };
        if (!PurchaseExitHidden)
          command(9999, "EXIT", "Exit back to opening menu. CAUTION!! This cancels any purchasing!");
        command(999, "DONE", "End Unit Selection and begin your deployment");
        const char* pages[] = {"ARMOUR", "ARTILLERY", "INFANTRY", "MISC"};
        const char* pageHelp[] = {"Select Armoured Units", "Select Gun and Artillery Units", "Select Infantry Type Units",
                                  "Select Miscellaneous Units"};
        for (int p = 0; p < 4; ++p) {
          command(kPurchasePageIds + p + 1, pages[p], pageHelp[p]);
          if (buyPage == p + 1) LatchItem(kPurchasePageIds + p + 1);
        }
        if (gCamp != 1) command(7000, "ALLIES", "Choose units from a different nation");
        // Needs 10 points left, the price of one press.
        if (gScenario.Mission[s] == 3 && gCamp != 1 && gAllowed - gSpent > 9)
          command(2001, "Mines/DT/Trenches/BW x5", "Spend 10 to Purchase 5 Mines/Dragon Teeth/Barbed Wire or Trenches");
        if (gCamp != 1) {
          command(104, "View map", "Go view the map");
          const char* labels[] = {"Arty - Under Command", "Arty - Direct Support", "Arty - General Support"};
          const int st = std::clamp<int>(PurchaseDiscountMode, 0, 2);
          command(106, labels[st], "");
          const char* help[] = {"Artillery is Under Command - press to change", "Artillery in Direct Support - press to change",
                                "Artillery in General Support - press to change"};
          const char* helpVp[] = {"Artillery is Under Command - press to change (VP to Enemy: %d)",
                                  "Artillery in Direct Support - press to change (VP to Enemy: %d) ",
                                  "Artillery in General Support - press to change (VP to Enemy: %d) "};
          if (over)
            AddHelpText(106, helpVp[st], penalty);
          else
            AddHelpText(106, "%s", help[st]);
        }
        command(102, "Encyclopaedia", "View Weapons Encyclopaedia");
        if (gCamp != 1) command(101, "Mission", "Show Mission Data");
        if (gCamp == 0 && side == 0 && gAllowed - gSpent == pointsAtOpen)
          command(103, "Max Points", "Set Purchase Points to Maximum");
        const int m0 = gScenario.Mission[0];
        // Each ceiling lies 750 below a round limit, so one more press cannot pass it: an
        // allowance of 64249 becomes 64999, under 65000.
        const int32_t ceiling = m0 <= 1 ? 64250 : m0 == 2 ? 31750 : 25250;
        if (gCamp != 0 && gScenario.BattlesFought != 0 && !RebuildPurchaseOn && gMoney > 999 && gAllowed < ceiling) {
          command(105, "Use Repair Points", "");
          AddHelpText(105,
                      "Spend 1000 Campaign Repair Points (%d remain) to gain 750 Build Points for support troops now",
                      gMoney);
        }
        if (gCamp == 1) {
          const int units = RecountUnits(side);
          if (units >= 200) {
            Ink(14);
            PrintAt(240, 34, "Max Core Troops ~= %d - limit reached", 200);
          } else {
            Ink(13);
            PrintAt(240, 34, "Max Core Troops ~= %d [%d remain]", 200, 200 - units);
          }
        }
        const char* counters[] = {"Units", "Formations", "Mines/DT/Trench/BW", "Remaining Air Strikes"};
        // The values must stay in the order of the captions above, as both are read with the same
        // index.
        const int values[] = {RecountUnits(side), CountFormationsOfSide(side), gMineBuy, gAirControl[s]};
        for (int i = 0; i < 4; ++i) {
          Ink(242);
          PrintAt(277, 401 + 10 * i, "%s", counters[i]);
          Ink(118);
          PrintAt(377, 401 + 10 * i, "%d", values[i]);
        }
        // The list is kept until the next redraw, because a click is looked up in it by position.
        listed = QualifyingFormations(side, buyPage, purchaseNation, hasAircraft, hasStrike, hasHelicopter, allOffMap);
        const int count = static_cast<int>(listed.size());
        Ink(10);
        // A page has 25 rows, and row i gets button id i + 2, so the ids run from 2 to 26.
        for (int n = formationsPage * 25; n < count && n < formationsPage * 25 + 25; ++n) {
          const int i = n - formationsPage * 25;
          const ListedFormation& lf = listed[n];
          const std::string fname = SlotName(F::kName, lf.slot);
          if (gSettings.QXVShowIDNos)
            AddItemAt(i + 2, 52, 55 + 14 * i, &ScreenMenu, "%d - %.15s", lf.slot, fname.c_str());
          else
            AddItemAt(i + 2, 52, 55 + 14 * i, &ScreenMenu, "%.15s", fname.c_str());
          TypeButtonLinks.photos[i] = static_cast<uint16_t>(lf.picture);
          TypeButtonLinks.unitTypes[i] = static_cast<int16_t>(lf.typeSlot);
          AddHelpText(i + 2, "%.15s", lf.typeSlot > 0 ? SlotName(U::kName, lf.typeSlot).c_str() : "");
        }
        if (count > 25 || formationsPage > 0) {
          AddCommand(8001, 52, 418, "Next Formations Page", "", kWideButton);
          if (count / 25 > 0) AddCommand(8002, 52, 432, "Previous Formations Page", "", kWideButton);
          Ink(14);
          // With 60 formations count / 25 is 2, so the pages run from 0 to 2 and are shown as 1 to
          // 3.
          PrintAt(100, 405, "Page %d of %d\n", formationsPage + 1, count / 25 + 1);
        }
        EndPurchasePage();
      }
      const int id = PollPurchaseScreen(&shownHover);
      if (id < 0) continue;
      redraw = true;
      const int count = static_cast<int>(listed.size());
      if (id == 9999 && !PurchaseExitHidden) {
        result = 0;
        inner = false;
      } else if (id == 999) {
        result = 1;
        inner = false;
      } else if (id > kPurchasePageIds && id <= kPurchasePageIds + 4) {
        buyPage = id - kPurchasePageIds;
        formationsPage = 0;
      } else if (id == 7000) {
        TypeButtonLinks.attach = 0;
        // Ending the inner loop makes the outer one load the chosen nation's file and work out
        // again which types are available.
        purchaseNation = AlliedCapturedScreen(side);
        formationsPage = 0;
        inner = false;
      } else if (id == 2001) {
        gMineBuy = static_cast<int16_t>(gMineBuy + 5);
        gSpent += 10;
      } else if (id == 104) {
        TypeButtonLinks.attach = 0;
        // The map may be changed only by side 0 before the first turn, outside the user campaign
        // and the editor.
        MapChangesAllowed = side == 0 && gScenario.CurrentTurn == 0 && gCampNum != kGameUserCampaign && !ScenarioEditorActive ? 1 : 0;
        DeployMapScreen(2);
        PurchaseSide = static_cast<int16_t>(side);
      } else if (id == 106) {
        // Steps through 0, 1, 2 and back to 0. The mode changes which formations qualify, so the
        // list starts again at its first page.
        PurchaseDiscountMode = static_cast<int16_t>(PurchaseDiscountMode >= 2 ? 0 : PurchaseDiscountMode + 1);
        formationsPage = 0;
      } else if (id == 102) {
        EncyclopaediaScreen();
        LoadOobFile(gScenario.Nation[s]);
        TypeButtonLinks.attach = 1;
      } else if (id == 101) {
        ShowBattleSummary(side);
      } else if (id == 103) {
        gAllowed = gScenario.Mission[0] == 3 ? 26000 : 65000;
      } else if (id == 105) {
        gMoney -= 1000;
        gAllowed += 750;
        if (gCampNum == kGamePbemCampaign) gMoney2[s] = gMoney;
      } else if (id >= 2 && id <= 26) {
        // The reverse of the button numbering: id 5 on the second page gives 25 + 5 - 2 = 28.
        const int n = formationsPage * 25 + id - 2;
        // A full side gets no message here; the click simply leads to a redraw. The limits are
        // checked before the formation is opened, not against its size.
        if (n < count && CountFormationsOfSide(side) < kFormationsPerSide && RecountUnits(side) < UnitLimit()) {
          TypeButtonLinks.attach = 0;
          FormationUnitList(side, listed[n].slot);
          TypeButtonLinks.attach = 1;
          pos.first = FirstUnitOfSide(side);
          pos.depth = 0;
        }
      } else if (id == 8001) {
        // Both page buttons wrap round: with 60 formations Next leads from page 2 to 0, and
        // Previous from 0 to 2.
        formationsPage = formationsPage + 1 > count / 25 ? 0 : formationsPage + 1;
      } else if (id == 8002) {
        formationsPage = formationsPage - 1 < 0 ? count / 25 : formationsPage - 1;
      } else if (UnitListCommand(id, side, &pos)) {
        LoadOobFile(gScenario.Nation[s]);
      }
    }
  }
  TypeButtonLinks.attach = 0;
  ButtonStyle = ButtonStyleRec{};
  ClearActiveMenus();
  ResetInput();
  if (result == 0) {
    gCamp = 0;
    DrawTiledBackground(0);
  }
  // However the screen ends after its first load, the side gets its own nation back and a captured
  // purchase is switched off.
  gScenario.Nation[s] = static_cast<uint8_t>(nationAtOpen);
  CapturedPurchaseOn = 0;
  int32_t penalty = 0;
  ArtilleryOverLimit(side, &penalty);
  // Replaces the 0 set at the opening with the penalty for the force as finally bought.
  gScenario.ArtilleryOverload[s] = penalty;
  return result;
}
