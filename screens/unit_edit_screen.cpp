/*
 * Edits a unit or a leader in place: the chosen menu id leads to prompts on the info line, the
 * answers go into gUnit or gLeader, and the page is drawn again from the changed record. There is
 * no working copy, so leaving a screen takes nothing back. The exported helpers ahead of the
 * screens hold the limits and the rules for armour, weapons and copying to like units. The leader
 * editor can be opened from inside the unit editor. Both use EditMenu, so the inner one closes it
 * on leaving and the unit page builds it again on its next redraw.
 */
#include "screens/unit_edit_screen.h"
#include "screens/tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/strength_icons.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "forces/formation_table.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "oobfiles/unit_names.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/weapon_pick_list.h"
#include "shell/info_line.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "core/name_tables.h"
#include "forces/figure_sets.h"
#include "shell/tables.h"
#include "shell/waits.h"
#include "shell/text.h"

namespace {

// The highest ERA block count, the highest unit cost, the last weapon number of a nation and the
// number of ranks, which are stored as 0 to 10.
constexpr int kEraLimit = 20, kCostLimit = 999, kLastWeaponSlot = 249, kRanks = 11;

// Locations of each face and where its offered steel, HEAT and ERA are read.
struct ArmourFaceRec {
  // StoreArmourFace writes to these locations; the next three fields say where ArmourFaceValues
  // reads the values offered as defaults.
  int8_t first, second;  // second -1: one location
  int8_t steelFrom, heatFrom, eraFrom;
  const char* steelPrompt;
  const char* heatPrompt;
  const char* eraPrompt;
};
// The rows stand in the order of the menu ids from kEditFrontHull on, because the face is the id
// less that one: id 15 gives row 4, the side turret, which is kept at locations 5 and 6.
constexpr ArmourFaceRec kFaces[kArmourFaces] = {
    {0, -1, 0, 0, 0, "Armour - Front Hull : ", "Armour - Front Hull (HEAT) :\t", "ERA blocks - Hull Front:"},
    {1, 2, 1, 2, 1, "Armour - Side Hull : ", "Armour - Side Hull (HEAT) : ", "ERA blocks - Hull Side:"},
    {3, -1, 3, 3, 3, "Armour - Rear Hull : ", "Armour - Rear Hull (HEAT) : ", "ERA blocks - Hull Rear:"},
    {4, -1, 4, 4, 4, "Armour - Front Turret : ", "Armour - Front Turret (HEAT) :\t", "ERA blocks - Turret Front:"},
    {5, 6, 5, 6, 5, "Armour - Side Turret : ", "Armour - Side Turret (HEAT) : ", "ERA blocks - Turret Side:"},
    {7, -1, 7, 7, 7, "Armour - Rear Turret : ", "Armour - Rear Turret (HEAT) : ", "ERA blocks - Turret Rear:"},
    {8, -1, 8, 8, 8, "Armour - Top : ", "Armour - Top (HEAT) : ", "ERA blocks - Top:"},
};

// Only checks that the number is a row of gUnit; the row's own inPlay flag is not looked at.
bool InPlayRow(int unit) { return unit >= 0 && unit < kUnitRows; }
bool LeaderRow(int leader) { return leader >= 0 && leader < kLeaderRows; }

// A short notice on the info line.
void EditorNotice(const char* text) {
  // The notice holds the program for 1.2 seconds. Afterwards the whole screen is the current pane,
  // whichever was current before.
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  SetCurrentPane(kPaneInfoLine);
  PrintAt(8, 3, "%s", text);
  UpdateScreen();
  WaitMs(1200);
  SetCurrentPane(kPaneWholeScreen);
}

}  // namespace

// 25 becomes 20 and -3 becomes 0.
int ClampEraBlocks(int n) { return std::clamp(n, 0, kEraLimit); }

// A cost outside 0 to 999 becomes the highest one, also when it is negative: both 1200 and -5 give
// 999.
uint16_t EditedCost(int typed) {
  return static_cast<uint16_t>(typed < 0 || typed > kCostLimit ? kCostLimit : typed);
}

// Held to the ends of the range, so 15 becomes 10 and -1 becomes 0.
uint8_t EditedRank(int typed) { return static_cast<uint8_t>(std::clamp(typed, 0, kRanks - 1)); }

// Gives an empty text, never a null pointer, for a leader row, nation or rank outside its table,
// so the result can be printed directly.
const char* LeaderRankText(int leader) {
  if (!LeaderRow(leader)) return "";
  const LeaderRec& l = gLeader[leader];
  if (l.nation >= kRankNations || l.rank >= kRanksPerNation) return "";
  return RankNameTable[l.nation][l.rank];
}

// Steel comes from the third of the three steel copies and HEAT from the fourth byte of a
// location. For the side hull that means steel and ERA of location 1 but HEAT of location 2. Unit
// and face are used as indexes unchecked.
void ArmourFaceValues(int unit, int face, int* steel, int* heat, int* era) {
  const UnitRec& u = gUnit[unit];
  const ArmourFaceRec& f = kFaces[face];
  *steel = u.armour[f.steelFrom][2];
  *heat = u.armour[f.heatFrom][3];
  *era = u.era[f.eraFrom];
}

// Writes a face to its one or two locations, so both sides of a hull or turret come out equal even
// if they differed before.
void StoreArmourFace(int unit, int face, int steel, int heat, int era) {
  UnitRec& u = gUnit[unit];
  const ArmourFaceRec& f = kFaces[face];
  for (int loc : {static_cast<int>(f.first), static_cast<int>(f.second)}) {
    if (loc < 0) continue;
    // All three steel copies must agree: the page prints the first, while the prompt offers the
    // third.
    for (int copy = 0; copy < 3; ++copy) u.armour[loc][copy] = static_cast<uint8_t>(steel);
    u.armour[loc][3] = static_cast<uint8_t>(heat);
    u.era[loc] = static_cast<uint8_t>(ClampEraBlocks(era));
  }
}

// Puts weapon number 1 to 249 of a nation into slot 1 to 4, or empties the slot for a number of 0
// or less. False means that the number is too high or the weapon could not be cached; the slot is
// then as it was, because both checks come before the first write. Ammunition is not touched in
// either case.
bool SetUnitWeapon(int unit, int slot, int number, int nation) {
  UnitRec& u = gUnit[unit];
  const int s = slot - 1;
  if (number <= 0) {
    u.slotActive[s] = 0;
    u.weapons[s] = -1;
    return true;
  }
  if (number > kLastWeaponSlot) return false;
  const int row = CacheWeapon(nation, number);
  if (row < 0) return false;
  // The unit keeps the row in the weapon table along with the nation and number it was loaded
  // from.
  u.weapons[s] = static_cast<int16_t>(row);
  u.weaponNation[s] = static_cast<uint8_t>(nation);
  u.weaponSlot[s] = static_cast<uint8_t>(number);
  u.slotActive[s] = 1;
  return true;
}

// Copying a row onto itself is left out, as memcpy must not be given overlapping memory.
void CopyArmour(int to, int from) {
  if (to == from) return;
  std::memcpy(gUnit[to].armour, gUnit[from].armour, sizeof gUnit[to].armour);
  std::memcpy(gUnit[to].era, gUnit[from].era, sizeof gUnit[to].era);
}

// Carries the unit's hardware over to the other units in play with the same side and type row.
// What belongs to the single unit stays its own: experience, morale, damage and leader are not
// copied. A field added to the editor reaches the like units only if it is added here too.
void ApplyToLikeUnits(int unit) {
  const UnitRec& u = gUnit[unit];
  const int rows = UnitRowLimit();
  for (int r = 0; r < rows; ++r) {
    UnitRec& v = gUnit[r];
    if (r == unit || !v.inPlay || v.side != u.side || v.typeRow != u.typeRow) continue;
    v.edited = 1;
    v.swimSpeed = u.swimSpeed;
    std::memcpy(v.rounds, u.rounds, sizeof v.rounds);
    CopyArmour(r, unit);
    v.liftCapacity = u.liftCapacity;
    v.cost = u.cost;
    v.electronicWarfare = u.electronicWarfare;
    v.fireControl = u.fireControl;
    v.loadCost = u.loadCost;
    v.men = u.men;
    v.moveClass = u.moveClass;
    v.radio = u.radio;
    v.riverKit = u.riverKit;
    v.rangeFinder = u.rangeFinder;
    v.rateOfFire = u.rateOfFire;
    v.carriesInside = u.carriesInside;
    v.size = u.size;
    v.smokeRounds = u.smokeRounds;
    v.dischargers = u.dischargers;
    v.speed = u.speed;
    v.stabiliser = u.stabiliser;
    v.survivability = u.survivability;
    v.unitClass = u.unitClass;
    v.vision = u.vision;
    for (int s = 0; s < 4; ++s) {
      v.slotActive[s] = 1;
      v.weaponNation[s] = u.weaponNation[s];
      v.weaponSlot[s] = u.weaponSlot[s];
      v.reservedWeaponRows[s] = u.reservedWeaponRows[s];
      v.weapons[s] = u.weapons[s];
    }
    // The whole field is copied, so no tail of a longer old name is left behind.
    std::memcpy(v.name, u.name, sizeof v.name);
    // The icons come last, when the row already holds all its new values.
    SetUnitIcon(v.side, r);
    SetStrengthIcon(r);
  }
}

namespace {

// Two runs of ids are used for arithmetic and must stay unbroken: 3 to 6 are weapon slots 1 to 4,
// and 11 to 17 are the armour faces 0 to 6.
enum UnitEditId : int16_t {
  kEditName = 2,
  kEditWeapon1 = 3,
  kEditWeapon4 = 6,
  kEditSpeed = 7,
  kEditSize = 8,
  kEditRadio = 9,
  kEditMen = 10,
  kEditFrontHull = 11,
  kEditTop = 17,
  kEditExperience = 18,
  kEditMorale = 19,
  kEditCost = 20,
  kEditUnitLeader = 21,
  kEditFormationLeader = 22,
  kEditFireControl = 23,
  kEditExit = 24,
  kEditMisc = 27,
  kEditClone = 30,
};

struct EditItem {
  int16_t id;
  const char* text;
  const char* help;
};
// The order here is the order on the screen. A second newline in a text leaves a gap after its
// group.
constexpr EditItem kUnitItems[] = {
    {kEditName, " Name\n", "Type in New Unit Name\n"},
    {3, " Weapon 1\n", "Change Weapon #1\n"},
    {4, " Weapon 2\n", "Change Weapon #2\n"},
    {5, " Weapon 3\n", "Change Weapon #3\n"},
    {6, " Weapon 4\n\n", "Change Weapon #4\n"},
    {kEditSpeed, " Speed\n", "Change the Unit's Speed\n"},
    {kEditSize, " Size\n", "Change the Unit's Size (1-6)\n"},
    {kEditRadio, " Radio\n", "Set to 1 if Unit has a Radio\n"},
    {kEditFireControl, " Fire Control\n", "Set the Fire Control Rating for the Main Gun"},
    {kEditMen, " Men\n\n", "Change the Number of Men in the Unit\n"},
    {11, " Armour - Front Hull\n", "Change the Front Hull Armour\n"},
    {12, " Armour - Side Hull\n", "Change the Side Hull Armour\n"},
    {13, " Armour - Rear Hull\n", "Change the Rear Hull Armour\n"},
    {14, " Armour - Front Turret\n", "Change the Front Turret Armour\n"},
    {15, " Armour - Side Turret\n", "Change the Side Turret Armour\n"},
    {16, " Armour - Rear Turret\n", "Change the Rear Turret Armour\n"},
    {17, " Armour - Top\n\n", "Change the Top Armour\n"},
    {kEditExperience, " Experience\n", "Change the Unit Experience\n"},
    {kEditMorale, " Morale\n", "Change the Unit Morale\n"},
    {kEditCost, " Cost\n\n", "Change the Unit Value\n"},
    {kEditMisc, "Miscellaneous", "Edit Misc Data items"},
};
struct EditButton {
  int16_t id, x;
  const char* caption;
  const char* help;
};
constexpr EditButton kUnitButtons[] = {
    {kEditClone, 58, "Clone", "Update all examples of this unit to these values"},
    {kEditUnitLeader, 190, "Unit Leader", "Edit Unit Leader Data\n"},
    {kEditFormationLeader, 322, "Formation Leader", "Edit Formation Leader Data\n"},
    {kEditExit, 454, "Exit", "Exit and Return to the Map\n"},
};

void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

// A label at x 75 and its value at x 170 on the current line.
void Line(const char* label, const char* format, int value) {
  PrintAt(75, TextState.cursorY, "%s", label);
  PrintAt(170, TextState.cursorY, format, value);
}

// The editors' lists: plain text lines, one under the other from x.
void OpenTextMenu(int x, int y, const char* title) {
  // The style and the left margin stay in force for the items added next, so EndTextMenu has to
  // follow once the list is complete.
  ButtonStyle = ButtonStyleRec{};
  ButtonStyle.on = 1;
  TextState.leftMargin = static_cast<int16_t>(x);
  OpenMenu(&EditMenu, x, y, -1, title);
}

void EndTextMenu() {
  TextState.leftMargin = 0;
  ButtonStyle = ButtonStyleRec{};
}

// Sets up the bare page for either editor: panes, information line, backdrop and an empty set of
// help texts. It has to run before anything is printed or added to the menu, since it clears what
// was there.
void BeginEditPage() {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  // The information line is placed relative to the centred page, so it moves with the page on a
  // larger screen.
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  UseShapeFile("BATTLE.SHP");
  DrawBackdropShape("BIGLCD2.SHP");
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  ClearHelpTexts();
}

// In the small font: the starter large font is too tall for the column to
// clear the buttons at y 395.
void DrawUnitValues(int unit) {
  const UnitRec& u = gUnit[unit];
  SetFont(GameFonts[kFontSmall]);
  Ink(14);
  SetTextCursor(73, 145);
  PrintAtCursor("%s%d> ", FormationLetterName(u.formation), u.place);
  PrintAtCursor("%.15s \n", u.name);
  TextState.leftMargin = 75;
  SetTextCursor(75, TextState.cursorY);
  Ink(10);
  PrintAtCursor("Weapon\n\n");
  for (int s = 0; s < 4; ++s) {
    const int row = u.weapons[s];
    // A slot without a valid weapon row prints a dash and must not be used as an index into the
    // weapon table.
    if (row < 0 || row >= kWeaponRows) {
      PrintAtCursor("  -  \n");
      continue;
    }
    PrintAt(75, TextState.cursorY, "%.15s ", WeaponTable[row].name);
    PrintAt(200, TextState.cursorY, "he %d", u.rounds[s][kAmmoHe]);
    PrintAt(260, TextState.cursorY, "ap %d\n", u.rounds[s][kAmmoAp]);
    SetTextCursor(75, TextState.cursorY);
  }
  PrintAtCursor("\n");
  Ink(118);
  PrintAt(75, TextState.cursorY, "Smoke Ammo");
  // The dischargers at the right are printed before the smoke rounds at the left because the
  // newline ends the text of the latter; the other way round they would fall on the next line.
  PrintAt(200, TextState.cursorY, "SD ");
  PrintAt(210, TextState.cursorY, "%3d ", u.dischargers);
  PrintAt(170, TextState.cursorY, "%3d\n", u.smokeRounds);
  SetTextCursor(75, TextState.cursorY);
  Line("Sabot Ammo", "%3d\n", u.rounds[0][kAmmoSabot]);
  SetTextCursor(75, TextState.cursorY);
  Line("HEAT Ammo", "%3d\n\n", u.rounds[0][kAmmoHeat]);
  SetTextCursor(75, TextState.cursorY);
  Ink(242);
  const auto& a = u.armour;
  PrintAt(75, TextState.cursorY, "Armour Hull   ");
  // Front, side and rear, each as steel with HEAT in brackets: 12 steel and 20 HEAT show as
  // "12[20]". For the sides only the first of the two locations is shown.
  PrintAt(170, TextState.cursorY, "%2d[%d] %2d[%d] %2d[%d]\n", a[0][0], a[0][3], a[1][0], a[1][3], a[3][0], a[3][3]);
  SetTextCursor(75, TextState.cursorY);
  PrintAt(75, TextState.cursorY, "Armour Turret ");
  // The fourth pair is the top armour, location 8.
  PrintAt(170, TextState.cursorY, "%2d[%d] %2d[%d] %2d[%d] %d[%d]\n", a[4][0], a[4][3], a[5][0], a[5][3], a[7][0],
          a[7][3], a[8][0], a[8][3]);
  SetTextCursor(75, TextState.cursorY);
  Line("Speed", "%3d\n", u.speed);
  SetTextCursor(75, TextState.cursorY);
  Line("Men ", "%3d\n", u.men);
  SetTextCursor(75, TextState.cursorY);
  Line("Radio ", "%3d\n\n", u.radio);
  SetTextCursor(75, TextState.cursorY);
  Ink(15);
  Line("Fire Control ", "%3d\n\n", u.fireControl);
  SetTextCursor(75, TextState.cursorY);
  Ink(67);
  Line("Exp ", "%3d\n", u.experience);
  SetTextCursor(75, TextState.cursorY);
  Line("Morale ", "%3d\n", u.morale);
  SetTextCursor(75, TextState.cursorY);
  Line("Size ", "%3d\n", u.size);
  SetTextCursor(75, TextState.cursorY);
  Line("Cost ", "%3d\n", u.cost);
  SetTextCursor(75, TextState.cursorY);
  PrintAt(75, TextState.cursorY, "Class ");
  PrintAt(170, TextState.cursorY, "%s\n\n", UnitClassNameTable[u.unitClass]);
  // The margin and the colour are given back, because the menu drawn next uses the same text
  // state.
  TextState.leftMargin = 0;
  Ink(10);
}

// Builds the page from the unit's current values, its icons included, after each choice. Values,
// list, picture and buttons are all added again, since BeginEditPage wiped the page.
void DrawUnitEdit(int unit) {
  SetSideFigureSets();
  SetUnitIcon(gUnit[unit].side, unit);
  SetStrengthIcon(unit);
  BeginEditPage();
  DrawUnitValues(unit);
  SetFont(GameFonts[kFontLarge]);
  OpenTextMenu(380, 40, "       EDIT UNIT DATA\n");
  for (const EditItem& item : kUnitItems) AddItem(item.id, &EditMenu, "%s", item.text);
  EndTextMenu();
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  ShowPicture(gUnit[unit].picture, dx + 115, dy + 55);
  // The buttons' coordinates are meant for the whole screen, so that pane is made current after
  // the picture is drawn.
  SetCurrentPane(kPaneWholeScreen);
  for (const EditButton& b : kUnitButtons)
    AddPictureButtonKey(&EditMenu, b.id, b.x, 395, CurrentShapeSet(), 8, 0, "%s", b.caption);
  for (const EditItem& item : kUnitItems) AddHelpText(item.id, "%s", item.help);
  for (const EditButton& b : kUnitButtons) AddHelpText(b.id, "%s", b.help);
  BeginMenu(&EditMenu);
  UpdateScreen();
}

uint8_t AskByte(const char* prompt, int value) {
  return AskByteWithDefault(kPaneInfoLine, prompt, static_cast<int16_t>(value));
}

// Asks for steel, HEAT and ERA in turn with the present values as defaults. Nothing is stored
// until all three are answered, and the ERA count is limited only on storing.
void EditArmourFace(int unit, int face) {
  int steel = 0, heat = 0, era = 0;
  ArmourFaceValues(unit, face, &steel, &heat, &era);
  const ArmourFaceRec& f = kFaces[face];
  steel = AskNumberWithDefault(kPaneInfoLine, f.steelPrompt, static_cast<int16_t>(steel)) & 0xff;
  heat = AskNumberWithDefault(kPaneInfoLine, f.heatPrompt, static_cast<int16_t>(heat)) & 0xff;
  era = AskByteWithDefault(kPaneInfoLine, f.eraPrompt, static_cast<int16_t>(era));
  StoreArmourFace(unit, face, steel, heat, era);
}

// An owner side other than 1 counts as side 0, which keeps the index within the two nations.
int SideNation(int unit) { return gScenario.Nation[gLoc[unit].ownerSide == 1 ? 1 : 0]; }

// Shows the weapons of the side's nation and asks for a number until it is not a request for
// another list. The slot is then filled or emptied, and the ammunition is asked for only if a
// weapon was put in.
void EditWeapon(int unit, int slot) {
  UnitRec& u = gUnit[unit];
  const int nation = SideNation(unit);
  LoadOobFile(nation);
  int16_t code = 1;
  int number = 0;
  char prompt[40];
  for (;;) {
    // The list's 40 lines a column are 8 pixels apart: the map labels'
    // font is the one small enough.
    SetFont(GameFonts[kFontLabels]);
    ShowWeaponPickList(u.unitClass, code);
    SetFont(GameFonts[kFontLarge]);
    std::snprintf(prompt, sizeof prompt, "Weapon %d ID : ", slot);
    number = AskNumber(kPaneInfoLine, prompt);
    // -1 to -3 are no weapons but choose the list to show: -2 draws list 2 and asks again.
    if (number >= -3 && number <= -1) {
      code = static_cast<int16_t>(-number);
      continue;
    }
    break;
  }
  // Caught here for the sake of a clearer notice; SetUnitWeapon would refuse the number as well.
  if (number > kLastWeaponSlot) {
    EditorNotice("Weapon numbers run from 1 to 249");
    return;
  }
  if (!SetUnitWeapon(unit, slot, number, nation)) {
    EditorNotice("That weapon cannot be loaded: the slot is unchanged");
    return;
  }
  // The slot has been emptied, so there is no ammunition to ask for.
  if (number <= 0) return;
  const int s = slot - 1;
  std::snprintf(prompt, sizeof prompt, "Weapon %d HE Ammo : ", slot);
  u.rounds[s][kAmmoHe] = AskByte(prompt, u.rounds[s][kAmmoHe]);
  std::snprintf(prompt, sizeof prompt, "Weapon %d AP Ammo : ", slot);
  u.rounds[s][kAmmoAp] = AskByte(prompt, u.rounds[s][kAmmoAp]);
  // Smoke, discharger shots, sabot and HEAT are asked for with the first slot only; the last two
  // are stored in its rounds.
  if (slot == 1) {
    u.smokeRounds = static_cast<uint8_t>(AskNumberWithDefault(kPaneInfoLine, "Smoke Ammo : ", u.smokeRounds));
    u.dischargers = AskByte("Smoke Discharger Shots:", u.dischargers);
    u.rounds[0][kAmmoSabot] = AskByte("Sabot Ammo : ", u.rounds[0][kAmmoSabot]);
    u.rounds[0][kAmmoHeat] = AskByte("HEAT Ammo : ", u.rounds[0][kAmmoHeat]);
  }
  u.edited = 1;
}

// The answers are stored one by one, so those already given stand whatever follows. Damage is set
// to the number typed and not added to what the unit has.
void EditMisc(UnitRec& u) {
  u.electronicWarfare = AskByte("EW Rating: ", u.electronicWarfare);
  u.loadCost = AskByte("Cost to Carry: ", u.loadCost);
  u.liftCapacity = AskByte("Carry Capacity: ", u.liftCapacity);
  u.damage = AskByte("Damage Unit this amount: ", u.damage);
  u.carriesInside = AskByte("0=Passengers are riders, else APC: ", u.carriesInside);
  u.survivability = AskByte("Survivability: ", u.survivability);
  // Any answer but 0 is stored as 1.
  u.radio = AskByte("Radio (0 or 1): ", u.radio) != 0 ? 1 : 0;
}

void EditRatings(UnitRec& u) {
  u.fireControl = AskByte("Fire Control Rating : ", u.fireControl);
  u.rangeFinder = AskByte("Range Finder Rating: ", u.rangeFinder);
  u.stabiliser = AskByte("Stabiliser Rating: ", u.stabiliser);
  u.rateOfFire = AskByte("Rate of Fire: ", u.rateOfFire);
  u.vision = AskByte("Vision : ", u.vision);
}

void EditName(UnitRec& u) {
  char buffer[120] = {};
  // The old name is offered for editing. One byte less than the field is copied into a zeroed
  // buffer, so the text always ends.
  std::memcpy(buffer, u.name, sizeof u.name - 1);
  if (!PromptText(kPaneInfoLine, buffer, "New Name : ", false, 16, 8, 3, nullptr)) return;
  // Cleared only after the prompt was accepted, so a cancelled one leaves the old name. Clearing
  // also removes the rest of a longer name and keeps the last byte zero.
  std::memset(u.name, 0, sizeof u.name);
  std::memcpy(u.name, buffer, std::min<size_t>(std::strlen(buffer), sizeof u.name - 1));
}

// Waits for a single key; anything but y or Y leaves the other units as they are.
void AskClone(int unit) {
  SetCurrentPane(kPaneInfoLine);
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  PrintAt(16, 1, "Update all unit hardware to these values Y/N? ");
  UpdateScreen();
  WaitForKey();
  const int key = InputState.lastKey;
  // The answer is taken out of the input state so that it is not left there for the next menu
  // poll.
  InputState.lastKey = 0;
  SetCurrentPane(kPaneWholeScreen);
  if (key == 'y' || key == 'Y') ApplyToLikeUnits(unit);
}

// The leader of the formation's commanding unit (its HQ unit), -1 none.
int FormationLeaderOf(int unit) {
  const int formation = gUnit[unit].formation;
  // Both the formation and its head are checked before they are used as indexes. The -1 returned
  // makes LeaderEditScreen show its notice and go back.
  if (formation >= kFormationRows) return -1;
  const int hq = gForm[formation].head;
  return InPlayRow(hq) ? gUnit[hq].leader : -1;
}

// Acts on an id; false when the screen ends.
bool RunUnitEditId(int unit, int id) {
  UnitRec& u = gUnit[unit];
  // The ids in a run are turned into a slot or a face: id 5 edits weapon 3, and id 13 edits face
  // 2, the rear hull.
  if (id >= kEditWeapon1 && id <= kEditWeapon4) {
    EditWeapon(unit, id - kEditWeapon1 + 1);
  } else if (id >= kEditFrontHull && id <= kEditTop) {
    EditArmourFace(unit, id - kEditFrontHull);
  } else {
    switch (id) {
      case kEditName: EditName(u); break;
      case kEditSpeed:
        u.speed = AskByte("New Speed : ", u.speed);
        u.swimSpeed = AskByte("New Water Speed: ", u.swimSpeed);
        break;
      case kEditSize: u.size = AskByte("New Size : ", u.size); break;
      case kEditRadio: u.radio = AskByte("Radio 0=NO 1=YES : ", u.radio); break;
      case kEditFireControl: EditRatings(u); break;
      case kEditMen: u.men = AskByte("Number of Men : ", u.men); break;
      case kEditExperience: u.experience = AskByte("Unit Experience :", u.experience); break;
      case kEditMorale: u.morale = AskByte("Unit Morale : ", u.morale); break;
      case kEditCost: u.cost = EditedCost(AskNumberWithDefault(kPaneInfoLine, "Unit Cost : ", u.cost)); break;
      case kEditMisc: EditMisc(u); break;
      case kEditUnitLeader: LeaderEditScreen(u.leader); break;
      case kEditFormationLeader: LeaderEditScreen(FormationLeaderOf(unit)); break;
      case kEditClone: AskClone(unit); break;
      case kEditExit:
      case kEscapeId: return false;
      // An id without an action of its own keeps the screen open.
      default: return true;
    }
  }
  return true;
}

// One pass of an editor's loop; the id chosen, -1 none.
int PollEditor() {
  ServiceMessages();
  SleepMs(5);
  const int id = PollMenus(true);
  ShowInfoLine(12, false);
  return id;
}

// Shared way out of both editors; for the leader editor opened from a unit it closes the very menu
// the unit page uses, which the redraw there opens again.
void LeaveEditor() {
  ResetInput();
  CloseMenu(&EditMenu);
  ClearActiveMenus();
}

// The ids from rank to the armour rating must follow one another, because both the prompt and the
// command rating are found by subtraction.
enum LeaderEditId : int16_t {
  kLeaderName = 2,
  kLeaderRank = 3,
  kLeaderRally = 4,
  kLeaderArmour = 7,
  kLeaderExit = 25,
};
constexpr EditItem kLeaderItems[] = {
    {kLeaderName, " Name\n", "Type in New Leader Name\n"},
    {kLeaderRank, " Rank\n", "Change Leader's Rank\n"},
    {kLeaderRally, " Rally Rating\n", "Change Leader's Rally Rating\n"},
    {5, " Infantry Command Rating\n", "Change Leader's Infantry Command Rating\n"},
    {6, " Artillery Command Rating\n", "Change Leader's Artillery Command Rating\n"},
    {7, " Armour Command Rating\n", "Change Leader's Armour Command Rating\n"},
};
// Indexed by the id less kLeaderRank, so the order is that of the menu.
const char* const kLeaderPrompts[] = {"Enter Rank # ", "Enter Rally # ", "Enter Infantry Command # ",
                                      "Enter Artillery Command # ", "Enter Armour Command # "};

// Draws the leader's values at the left and the list at the right from the current record, as the
// unit page does.
void DrawLeaderEdit(int leader) {
  const LeaderRec& l = gLeader[leader];
  BeginEditPage();
  SetFont(GameFonts[kFontLarge]);
  Ink(240);
  PrintAt(60, 90, "%s %.15s\n\n", LeaderRankText(leader), l.name);
  Ink(118);
  SetFont(GameFonts[kFontSmall]);  // the labels clear x 180
  const char* const labels[] = {"Rally", "Infantry Command", "Artillery Command", "Armour Command"};
  const int values[] = {l.rally, l.command[0], l.command[1], l.command[2]};
  // Label and value share one y. The value's newline moves the cursor, which gives the y of the
  // next pair.
  int y = TextState.cursorY;
  for (int k = 0; k < 4; ++k) {
    PrintAt(60, y, "%s", labels[k]);
    PrintAt(180, y, "%3d\n", values[k]);
    y = TextState.cursorY;
  }
  Ink(10);
  SetFont(GameFonts[kFontLarge]);
  OpenTextMenu(328, 68, "      EDIT LEADER DATA\n\n");
  for (const EditItem& item : kLeaderItems) {
    AddItem(item.id, &EditMenu, "%s", item.text);
    AddHelpText(item.id, "%s", item.help);
  }
  EndTextMenu();
  AddPictureButtonKey(&EditMenu, kLeaderExit, 75, 395, CurrentShapeSet(), 253, 0, "%s", "Exit");
  AddHelpText(kLeaderExit, "Exit the Leader Editor\n");
  BeginMenu(&EditMenu);
  UpdateScreen();
}

void EditLeaderName(LeaderRec& l) {
  // The buffer starts empty, so unlike a unit's name the old one is not offered for editing.
  char buffer[120] = {};
  SetFont(GameFonts[kFontInfo]);
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  if (!PromptText(kPaneInfoLine, buffer, "New Name >", true, 16, 8, 3, nullptr)) return;
  std::memset(l.name, 0, sizeof l.name);
  std::memcpy(l.name, buffer, std::min<size_t>(std::strlen(buffer), sizeof l.name - 1));
}

// A rank or rating typed: Esc leaves the value, a rank is held to the table.
void EditLeaderNumber(LeaderRec& l, int id) {
  // For example, id 6 takes the prompt at index 3, "Enter Artillery Command # ", and its answer
  // goes to command[1].
  const int typed = AskNumber(kPaneInfoLine, kLeaderPrompts[id - kLeaderRank]);
  if (typed == -9999) return;
  if (id == kLeaderRank)
    l.rank = EditedRank(typed);
  else if (id == kLeaderRally)
    l.rally = static_cast<uint8_t>(typed);
  else
    l.command[id - kLeaderRally - 1] = static_cast<uint8_t>(typed);
}

}  // namespace

// Edits a leader row until Exit or Esc. It can be called with -1, which gives the notice without
// touching the menu, so the callers need not check for a leader first.
void LeaderEditScreen(int leader) {
  if (!LeaderRow(leader)) {
    EditorNotice("This unit has no leader to edit");
    return;
  }
  ClearActiveMenus();
  ResetInput();
  ClearHelpTexts();
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  LeaderRec& l = gLeader[leader];
  bool redraw = true;
  for (;;) {
    if (redraw) DrawLeaderEdit(leader);
    redraw = false;
    const int id = PollEditor();
    if (id == kLeaderExit || id == kEscapeId) break;
    if (id == kLeaderName) EditLeaderName(l);
    if (id >= kLeaderRank && id <= kLeaderArmour) EditLeaderNumber(l, id);
    // A redraw follows each menu choice, whether or not it changed a value; passes without one
    // only flip the screen.
    if (id > 0) redraw = true;
    FlipScreen();
  }
  FillPane(PaneTable[kPaneMapView].pane, 0);
  LeaveEditor();
}

// Edits one unit until Exit or Esc; a number outside the unit rows returns at once. The panes are
// defined again on each redraw, so coming back from the leader editor needs no extra step.
void UnitEditScreen(int unit) {
  if (!InPlayRow(unit)) return;
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  StopPaletteCycling();
  // The unit counts as edited from the moment the screen opens, even if it is left without a
  // change.
  gUnit[unit].edited = 1;
  ClearActiveMenus();
  bool redraw = true;
  for (;;) {
    if (redraw) DrawUnitEdit(unit);
    redraw = false;
    const int id = PollEditor();
    // RunUnitEditId acts only on a real choice, and its false result is the one way out of the
    // loop.
    if (id > 0 && !RunUnitEditId(unit, id)) break;
    if (id > 0) redraw = true;
    FlipScreen();
  }
  LeaveEditor();
  // Set after the menu is closed, so the information line shows the map's details again.
  InfoLineState.showsMapInfo = 1;
}
