/*
 * Draws one unit type's data as a full-screen sheet of text, picture and notes, and holds it until
 * a key or click. ShowUnitDataSheet runs the wait and has UnitDataSheet paint once, which prepares
 * panes, backdrop, font and fixed-width text before SheetLines prints the values. The text flows
 * down on the cursor in TextState, so the order of the prints is the layout. Meanwhile a text hook
 * records how far right the lower lines reach, and the note file is laid out beyond that edge. The
 * order of battle must already be loaded, because nothing here loads one.
 */
#include "shell/unit_data_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "forces/oob_loading.h"
#include "core/unit_classes.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/unit_names.h"
#include "platform/window.h"
#include "screens/tables.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

namespace {

namespace U = ObatUnitColumns;
namespace W = ObatWeaponColumns;

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
// The colour stays in the shared table until the next call, so the line helpers that change it set
// 10 again before they return.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }
int CursorY() { return TextState.cursorY; }

constexpr int kLabelX = 50, kValueX = 180;

// The unit slot's values in the loaded image.
struct SheetUnit {
  int slot;
  // The width is the number of bytes a slot has in the column, and the index picks one of them.
  int Byte(int column, int width = 1, int index = 0) const { return OobByte(column, slot, kObatUnitSlots, width, index); }
  int Word(int column) const { return OobWord(column, slot, kObatUnitSlots); }
  // The weapon slot of place i (0..3); the column's bytes above the 249
  // weapon slots name no weapon and count as empty.
  int Weapon(int i) const {
    const int w = Byte(U::kWeapons, 4, i);
    return w < kObatWeaponSlots ? w : 0;
  }
  // The eight bytes are four pairs of HE (kind 0) and AP (kind 1): place 2 with kind 1 reads byte
  // 5.
  int Rounds(int i, int kind) const { return Byte(U::kRounds, 8, 2 * i + kind); }
};

int WeaponByte(int column, int w, int width = 1, int index = 0) {
  return OobByte(column, w, kObatWeaponSlots, width, index);
}
std::string WeaponName(int w) {
  const uint8_t* image = OobImage.bytes.data();
  return ObatName(image, W::kName, w);
}

// A label at x 50 and its value at x 180 on the same line.
void LabelValue(const char* label, const char* format, int value, int colour = 10) {
  Ink(colour);
  // Read once, before either print, so that label and value share a row. The format must take
  // exactly one int and carries the line break that moves the cursor on.
  const int y = CursorY();
  PrintAt(kLabelX, y, "%s", label);
  PrintAt(kValueX, y, format, value);
  Ink(10);
}

void WeaponLine(const SheetUnit& t, int i) {
  const int w = t.Weapon(i);
  if (w == 0) {
    PrintAt(kLabelX, CursorY(), "  -  \n");
    return;
  }
  const int y = CursorY();
  PrintAt(kLabelX, y, "%.15s ", WeaponName(w).c_str());
  PrintAt(184, y, "%3d ", WeaponByte(W::kAccuracy, w));
  PrintAt(240, y, "%3d:%-3d ", WeaponByte(W::kKill, w, 2, 0), WeaponByte(W::kKill, w, 2, 1));
  const int hePen = WeaponByte(W::kPenetration, w, 2, 0), apPen = WeaponByte(W::kPenetration, w, 2, 1);
  // An AP penetration of 222 or more is printed as 0: the pair 12 and 230 reads " 12:0".
  if (apPen >= 222)
    PrintAt(292, y, "%3d:0 ", hePen);
  else
    PrintAt(292, y, "%3d:%-3d ", hePen, apPen);
  PrintAt(368, y, "%2d ", WeaponByte(W::kHeatPenetration, w));
  PrintAt(428, y, "%2d ", WeaponByte(W::kSabotPenetration, w));
  PrintAt(468, y, "%3d:%-3d ", WeaponByte(W::kRange, w), WeaponByte(W::kSabotRange, w));
  PrintAt(540, y, "%3d ", WeaponByte(W::kWarhead, w));
  // None of the columns above has a line break, so the row is ended here, once.
  PrintAtCursor("\n");
}

// Builds the row in two steps: snprintf puts the weapon note into a format, which PrintAt then
// fills with the numbers. The note thus becomes part of a format and must hold no percent sign.
// The longest format is 33 characters plus a note of 10, which fits the 64 bytes.
void AmmoLine(const SheetUnit& t, int i, int unitClass) {
  const int w = t.Weapon(i);
  const int y = CursorY();
  if (w == 0) {
    PrintAt(kLabelX, y, "  -  \n");
    return;
  }
  const std::string name = WeaponName(w);
  const char* note = WeaponNoteFor(WeaponByte(W::kClass, w));
  const int he = t.Rounds(i, 0), ap = t.Rounds(i, 1);
  char format[64];
  // Only the first place has SABOT and HEAT counts. The other form puts 15 spaces there instead,
  // so in fixed-width text the note starts at character 40 in both. Without a note the chosen
  // format has no %s, and snprintf ignores the extra argument.
  if (i == 0 && unitClass != kClassFighterBomber) {
    std::snprintf(format, sizeof format, *note ? "%%-15.15s  %%3d  %%3d  %%3d   %%3d    %s" : "%%-15.15s  %%3d  %%3d  %%3d   %%3d ",
                  note);
    PrintAt(kLabelX, y, format, name.c_str(), he, ap, t.Byte(U::kSabotRounds), t.Byte(U::kHeatRounds));
  } else {
    std::snprintf(format, sizeof format, *note ? "%%-15.15s  %%3d  %%3d               %s" : "%%-15.15s  %%3d  %%3d", note);
    PrintAt(kLabelX, y, format, name.c_str(), he, ap);
  }
  PrintAtCursor("\n");
}

// Reactive armour values above 10 are advanced ERA, shown as "A" and the
// value less 10.
char EraCode(int v) { return v > 10 ? 'A' : ' '; }
// 14 is shown as "A4", while 10 is still shown as 10.
int EraValue(int v) { return v > 10 ? v - 10 : v; }

// The 14 armour bytes are seven steel values followed by seven HEAT values. Each seven holds hull
// front, side and rear, then turret front, side, rear and top; the ERA bytes follow the same
// order. Each value takes four characters in every row, which keeps the columns together in
// fixed-width text.
void ArmourBlock(const SheetUnit& t) {
  auto steel = [&](int i) { return t.Byte(U::kArmour, 14, i); };
  auto heat = [&](int i) { return t.Byte(U::kArmour, 14, 7 + i); };
  auto era = [&](int i) { return t.Byte(U::kEra, 7, i); };
  Ink(14);
  PrintAt(224, CursorY(), "F   S   R   T \n\n");
  Ink(10);
  auto row = [](const char* label, int x, const char* format, auto... values) {
    const int y = CursorY();
    PrintAt(kLabelX, y, "%s", label);
    PrintAt(x, y, format, values...);
  };
  row("Armour Hull (Steel)", 204, " %3d %3d %3d \n", steel(0), steel(1), steel(2));
  row("Armour Turret (Steel)", 204, " %3d %3d %3d %3d \n\n", steel(3), steel(4), steel(5), steel(6));
  row("Armour Hull (HEAT)", 204, " %3d %3d %3d \n", heat(0), heat(1), heat(2));
  row("Armour Turret (HEAT)", 204, " %3d %3d %3d %3d \n\n", heat(3), heat(4), heat(5), heat(6));
  row("Armour Hull (ERA)", 210, " %c%-2d %c%-2d %c%-2d \n", EraCode(era(0)), EraValue(era(0)), EraCode(era(1)),
      EraValue(era(1)), EraCode(era(2)), EraValue(era(2)));
  row("Armour Turret (ERA)", 210, " %c%-2d %c%-2d %c%-2d %c%-2d \n", EraCode(era(3)), EraValue(era(3)),
      EraCode(era(4)), EraValue(era(4)), EraCode(era(5)), EraValue(era(5)), EraCode(era(6)), EraValue(era(6)));
  PrintAt(kLabelX, CursorY(), " (A=ADVANCED ERA)\n\n");
}

void SpeedLine(const SheetUnit& t) {
  const int speed = t.Byte(U::kSpeed), swim = t.Byte(U::kSwimSpeed);
  if (swim == 0) {
    LabelValue("Speed", "%3d\n", speed);
    return;
  }
  // Spaces draw nothing, so each pair of prints reads as one text.
  const int y = CursorY();
  // Both pairs start at the same x, and the leading spaces of the second text leave room for the
  // first. Speed 40 and swim speed 10 read " 40:10". Only the last print breaks the line, since an
  // earlier break would split the row.
  Ink(10);
  PrintAt(kLabelX, y, "Speed :         ");
  Ink(118);
  PrintAt(kLabelX, y, "        Amphibious");
  Ink(10);
  PrintAt(kValueX, y, "%3d:  ", speed);
  Ink(118);
  PrintAt(kValueX, y, "    %d\n", swim);
  Ink(10);
}

// The order of the tests decides the meaning of the value. Classes with an EW display show the
// plain number, even for 15 or 1 to 4. After them 15 means GPS fire control for observers and
// prints no line for other classes, and 1 to 4 are shots only when the locomotion is not 0.
void EwLine(const SheetUnit& t, int unitClass, int locomotion) {
  const int ew = t.Byte(U::kEw);
  if (InEwDisplayClasses(unitClass)) {
    LabelValue("EW", "%3d\n", ew);
    return;
  }
  if (ew == 15) {
    if (InObserverClasses(unitClass)) LabelValue("GPS Arty F/C", "%3d\n", ew, 14);
    return;
  }
  if (locomotion == 0) {
    LabelValue("EW ", "%3d\n", ew);
    return;
  }
  struct Shots {
    int ew;
    const char* label;
    const char* value;
  };
  // The stored value is a code, not the count shown: 4 prints "VIRSS Shots" with 2.
  static constexpr Shots kShots[] = {
      {3, "VIRSS Shots", "  1\n"}, {4, "VIRSS Shots", "  2\n"}, {1, "CIWS Shots", "  1\n"}, {2, "CIWS Shots", "  2\n"}};
  for (const Shots& s : kShots) {
    if (s.ew != ew) continue;
    Ink(14);
    const int y = CursorY();
    PrintAt(kLabelX, y, "%s", s.label);
    PrintAt(kValueX, y, "%s", s.value);
    Ink(10);
    return;
  }
  LabelValue("EW", "%3d\n", ew);
}

// Three bands: below 40 is plain vision, 40 to 49 is TI/GSR in colour 14, and 50 upward is TI/GSR
// in colour 13.
void VisionLine(const SheetUnit& t) {
  const int vision = t.Byte(U::kVision);
  if (vision < 40)
    LabelValue("Vision", "%3d\n", vision);
  else
    LabelValue("TI/GSR", "%3d\n", vision, vision < 50 ? 14 : 13);
}

void RangeFinderLine(const SheetUnit& t, int unitClass) {
  const int finder = t.Byte(U::kRangeFinder);
  if (finder >= 20)
    LabelValue(InObserverClasses(unitClass) ? "Artillery Laser R/F" : "Laser Range Finder", "%3d\n", finder, 14);
  else
    LabelValue("Range Finder", "%3d\n", finder);
}

// The notes' box of the sheet, and the right edge of the sheet's lines that
// reach down into it, measured as they are printed: the notes stand right of
// them (a vehicle's armour block reaches past the box's left edge).
constexpr int kNotesX0 = 220, kNotesY0 = 250, kNotesX1 = 590, kNotesY1 = 450;
struct NotesRoom {
  TextHook outer = nullptr;
  int right = 0;
};
// Kept outside SheetLines because the hook is a plain function and gets no pointer to the caller's
// data.
NotesRoom gNotesRoom;

// Runs for the texts printed while SheetLines has it installed. It hands each one to the hook that
// was there before, then skips those that end at or above the top of the notes' box: with a font
// height of 10, a line at y 240 is skipped and one at 241 counts.
void MeasureSheetLine(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text) {
  if (gNotesRoom.outer) gNotesRoom.outer(pane, x, y, table, text);
  if (!text || y + FontHeightOf(TextState.font) <= kNotesY0) return;
  // Only the part before the first line break is measured.
  std::string line(text, std::strcspn(text, "\n"));
  // For a line of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  if (!line.empty()) gNotesRoom.right = std::max(gNotesRoom.right, x + TextWidth(line.c_str()));
}

void SheetLines(const SheetUnit& t, int nation) {
  // Keeps the hook now in place, to be called on and put back later, and starts the measured edge
  // at 0 for this sheet.
  gNotesRoom = NotesRoom{TextState.hook, 0};
  SetTextHook(MeasureSheetLine);
  const int unitClass = t.Byte(U::kClass);
  const int locomotion = ClassLocomotionTable[unitClass];
  const uint8_t* image = OobImage.bytes.data();
  Ink(243);
  // Printed before the title because it leaves the cursor near the bottom. The title's fixed y of
  // 50 brings it up again, and the lines after that follow the cursor.
  PrintAt(35, 445, "(Click on this screen or press any key to exit)\n");
  SetFont(GameFonts[kFontLarge]);
  Ink(118);
  PrintAt(kLabelX, 50, "%.15s \n", ObatName(image, U::kName, t.slot).c_str());
  SetFont(GameFonts[kFontNormal]);
  Ink(14);
  PrintAt(kLabelX, CursorY(), "%s\n\n", UnitClassNameTable[unitClass]);
  Ink(10);
  PrintAt(kLabelX, CursorY(), "Weapon\n");
  Ink(14);
  PrintAt(kValueX, CursorY(), " ACC      KILL    PEN     HEAT    APCR    RANGE   WARHEAD \n");
  Ink(10);
  for (int i = 0; i < 4; ++i) WeaponLine(t, i);
  PrintAtCursor("\n");
  PrintAt(kLabelX, CursorY(), "Ammo loadout:\n\n");
  Ink(14);
  PrintAt(kLabelX, CursorY(),
          InStrikeAircraftClasses(unitClass) ? "Weapon            HE  #Guns\n"
                                           : "Weapon            HE   AP  SABOT HEAT   NOTES\n");
  Ink(10);
  for (int i = 0; i < 4; ++i) AmmoLine(t, i, unitClass);
  PrintAtCursor("\n");
  // For aircraft the first two armour bytes are printed as durability and armour instead of hull
  // front and side.
  if (locomotion == kLocomotionAircraft) {
    LabelValue("Durability", " %2d \n", t.Byte(U::kArmour, 14, 0));
    LabelValue("Armour", " %2d \n\n", t.Byte(U::kArmour, 14, 1));
  } else if ((locomotion >= 2 && locomotion <= 8) || unitClass == kClassFortifications) {
    ArmourBlock(t);
  }
  const int dischargers = t.Byte(U::kSmokeDischargers);
  if (dischargers > 0) PrintAt(kLabelX, CursorY(), "Smoke Discharger shots %d \n\n", dischargers);
  if (locomotion != kLocomotionAircraft) LabelValue("Survivability ", "%3d\n\n", t.Byte(U::kSurvivability));
  SpeedLine(t);
  LabelValue("Men ", "%3d\n\n", t.Byte(U::kCrew));
  LabelValue("Rate of Fire ", "%3d\n", t.Byte(U::kRateOfFire));
  EwLine(t, unitClass, locomotion);
  VisionLine(t);
  if (locomotion > 0 && unitClass != kClassFighterBomber && unitClass != kClassCoinFighter)
    LabelValue("Stabiliser ", "%3d\n", t.Byte(U::kStabiliser));
  const int fireControl = t.Byte(U::kFireControl);
  if (fireControl > 99)
    LabelValue("AA Radar F/C", "%3d\n", fireControl, 14);
  else
    LabelValue("Fire Control ", "%3d\n", fireControl);
  RangeFinderLine(t, unitClass);
  if (!InStrikeAircraftClasses(unitClass)) {
    LabelValue("Lift Capacity ", "%3d\n", t.Byte(U::kLiftCapacity));
    LabelValue("Load Cost ", "%3d\n", t.Byte(U::kLoadCost));
  }
  LabelValue("Size ", "%3d\n", t.Byte(U::kSize));
  LabelValue("Cost (at exp=70)", "%3d\n", t.Word(U::kCost));

  PrintAtCursor("\n");
  // The hook comes off before the notes are drawn, so that their own lines neither reach it nor
  // change the measured edge.
  SetTextHook(gNotesRoom.outer);
  Ink(13);
  int dx = 0, dy = 0;
  // The lines above are placed within the pane, while the notes' box is given in screen
  // coordinates and needs the offsets added.
  ScreenOffsets(&dx, &dy);
  ShowPicture(t.Word(U::kPicture), dx + 430, dy + 140);
  char path[64];
  // The precision pads with zeros: nation 12 and slot 45 give et012045.txt.
  std::snprintf(path, sizeof path, "game data/text/et%-.3d%-.3d.txt", nation, t.slot);
  // A measured edge of 260 moves the box to 268; one of 200 leaves it at 220.
  const int notesX0 = std::max(kNotesX0, gNotesRoom.right + 8);
  // Only the first page is drawn, as the returned position is not used. A file that cannot be read
  // leaves the space empty.
  ShowTextFile(path, dx + notesX0, dy + kNotesY0, dx + kNotesX1, dy + kNotesY1, false, 0);
}

}  // namespace

// SheetLines sets both fields again on entry, so this matters only between sheets. Called during
// one, it would lose the hook that has to be put back.
void ResetNotesRoomCache() { gNotesRoom = NotesRoom{}; }

bool InStrikeAircraftClasses(int c) {
  return IsIn(c, {kClassFighterBomber, kClassLevelBomber, kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter,
                  kClassCoinBomber});
}
bool InEwDisplayClasses(int c) {
  return IsIn(c, {kClassFlak, kClassAreaSam, kClassSpFlak, kClassInfantrySam, kClassSpSam, kClassFighterBomber,
                  kClassGlider, kClassLightAircraft, kClassHelicopter, kClassParatroopTransport,
                  kClassTransportAircraft, kClassLevelBomber, kClassLightSpaaVehicle, kClassAaTruck,
                  kClassAttackHelicopter, kClassLightHelicopter, kClassHeavyHelicopter, kClassSeadAircraft,
                  kClassGunshipAircraft, kClassLtAttackHelicopter, kClassCoinArmedHelo, kClassCoinFighter,
                  kClassCoinBomber});
}

// Gives "" rather than nullptr when there is no note, since AmmoLine looks at the first character
// without a null test.
const char* WeaponNoteFor(int weaponClass) {
  struct Note {
    int weaponClass;
    const char* text;
  };
  static constexpr Note kWeaponNotes[] = {
      {4, "AAA"},        {12, "SAM"},     {13, "ATGM"},    {14, "BOMBLETS"},   {15, "MINELETS"},
      {16, "ARM"},       {17, "PGM"},     {19, "AUTOCANNON"}, {20, "TA-ATGM"}, {21, "DC-ATGM"},
      {22, "DC-HEAT"},   {23, "TA-HEAT"}, {24, "MBT-LAW"}, {25, "EXPLOSIVES"}, {26, "HESH"},
  };
  for (const Note& n : kWeaponNotes)
    if (n.weaponClass == weaponClass) return n.text;
  return "";
}

void UnitDataSheet(int slot, int nation) {
  if (slot < 1 || slot >= kObatUnitSlots) return;
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  // Must be on before the first print, as the columns and the measured widths depend on it. It is
  // still on when this returns; ShowUnitDataSheet turns it off, and any other caller has to do so
  // itself.
  TextState.fixedWidth = 1;
  ResetInput();
  ClearHelpTexts();
  DrawBackdropShape("biglcd.shp");
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  SetFont(GameFonts[kFontNormal]);
  SheetLines(SheetUnit{slot}, nation);
  UpdatePane(kPaneWholeScreen);
}

void ShowUnitDataSheet(int slot, int nation) {
  StopPaletteCycling();
  // A click left from opening the sheet would otherwise end the loop below at once.
  InputState.clickHappened = 0;
  bool drawn = false;
  while (true) {
    ServiceMessages();
    SleepMs(5);
    // The sheet is painted in the first round only; later rounds just service messages and flip
    // the screen.
    if (!drawn) {
      UnitDataSheet(slot, nation);
      drawn = true;
    }
    if (InputState.lastKey != 0 || InputState.clickHappened) break;
    FlipScreen();
    SleepMs(50);
  }
  ResetInput();
  InterfaceClick();
  TextState.fixedWidth = 0;
  ClearActiveMenus();
}
