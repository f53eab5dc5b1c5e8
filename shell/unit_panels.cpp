/*
 * Draws the panels that describe units, unit types and the battle: the message strip, the boxes
 * over the map, the purchase and information sheets, and the mission panel. Values come either
 * from the live unit rows or, through SheetType, from the loaded order of battle. The functions
 * print through the shared text state and often leave font, colour and pane changed, so each sets
 * what it needs first. The boxes over the map start with MapBox, wait for input and then set the
 * text background to 0. Where a box needs another nation's order of battle, it loads that and
 * afterwards reloads the previous one.
 */
#include "shell/unit_panels.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <string>

#include "combat/enemy_searches.h"
#include "combat/line_of_sight.h"
#include "combat/rate_of_fire.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/nation_tables.h"
#include "forces/oob_loading.h"
#include "forces/passengers.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_rules.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "shell/unit_data_sheet.h"
#include "combat/target_upkeep.h"
#include "forces/unit_helpers.h"
#include "shell/info_line.h"
#include "core/loaded_files.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

// Indexed by a unit's command link, which the status strip caps at 2.
const char* const CommandLinkTexts[3] = {"  Out of Contact", "  Radio Contact", "  In Contact"};
// Indexed by flight level; only levels 0 to 2 have a text, so the level is checked before use.
const char* const AltitudeTexts[3] = {"LANDED", "LOW ALTITUDE", "HIGH ALTITUDE"};
// In the order of the values in ClassLocomotionTable, so an entry cannot be moved on its own.
const char* const LocomotionNames[8] = {"Foot", "Wheel", "AT-Wheel", "Track", "Barge", "Boat", "Amphib", "Air"};
const char* const MissionNames[4] = {"Assault", "Advance", "Delay", "Defend"};
// The empty first entry lets month numbers 1 to 12 index the table directly.
const char* const MonthNames[13] = {"",     "Jan",  "Feb",  "March", "April", "May", "June",
                                    "July", "Aug",  "Sept", "Oct",   "Nov",   "Dec"};

namespace {

namespace U = ObatUnitColumns;

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
bool ValidRow(int unit) { return unit >= 0 && unit < kUnitRows; }
// The colour holds for later prints until it is set again. Several panels here return without
// resetting it.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }
int CursorY() { return TextState.cursorY; }
const char* MonthName(int m) { return m >= 1 && m <= 12 ? MonthNames[m] : ""; }
// The mask keeps the class within 0 to 255, and a locomotion value without a name gives an empty
// text.
const char* LocomotionName(int unitClass) {
  const int l = ClassLocomotionTable[unitClass & 255];
  return l >= 0 && l < 8 ? LocomotionNames[l] : "";
}

// Values of a unit slot of the loaded order of battle.
struct SheetType {
  const uint8_t* image = nullptr;
  int slot = 0;
  int Byte(int column, int width = 1, int index = 0) const { return OobByte(column, slot, kObatUnitSlots, width, index); }
  int Word(int column) const { return OobWord(column, slot, kObatUnitSlots); }
  int Class() const { return Byte(U::kClass); }
  // Gives 0 for an empty place and also for a number outside the weapon slots, so one test against
  // 0 covers both.
  int Weapon(int i) const {
    const int w = Byte(U::kWeapons, 4, i);
    return w > 0 && w < kObatWeaponSlots ? w : 0;
  }
  // Takes the place 0 to 3 and looks up the weapon number itself.
  std::string WeaponName(int i) const { return ObatName(image, ObatWeaponColumns::kName, Weapon(i)); }
  int He(int i) const { return Byte(U::kRounds, 8, 2 * i); }
  int Ap(int i) const { return Byte(U::kRounds, 8, 2 * i + 1); }
};

// Fails for a slot out of range, when no order of battle is loaded, or when the image cannot be
// had. The sheet is usable only after true: in the last case its slot is already set but its image
// is null.
bool LoadedSheetType(int slot, SheetType* t) {
  if (slot < 0 || slot >= kObatUnitSlots || LoadedOobNation < 0) return false;
  t->image = LoadOobFile(LoadedOobNation);
  t->slot = slot;
  return t->image != nullptr;
}

// The weapon line of a weapon slot in the record and aircraft layouts:
// rounds of the main kind (AP when it has any) and the HE rounds behind.
void PrintAircraftWeapon(int x, const std::string& name, int he, int ap, const char* second, int secondX) {
  PrintAt(x + 10, CursorY(), "%.15s ", name.c_str());
  PrintAt(x + 130, CursorY(), "x %d ", ap > 0 ? ap : he);
  // With 4 AP and 200 HE rounds the row shows "x 4" and then 200 through the second format; with
  // no AP it shows the HE rounds alone. The second format must end the line itself, because only
  // the other branch prints a line break.
  if (ap > 0)
    PrintAt(x + secondX, CursorY(), second, he);
  else
    PrintAtCursor("\n");
}

// Leaves the line open, so that the caller can put the EW value beside it or end it.
void PrintVisionLine(int x, int vision) {
  if (vision < 40) {
    PrintAt(x + 10, CursorY(), "Vision");
  } else {
    Ink(vision < 50 ? 14 : 13);
    PrintAt(x + 10, CursorY(), "TI/GSR");
  }
  PrintAt(x + 120, CursorY(), " %3d", vision);
  Ink(10);
}

// The row is read once for both prints. The format takes one int and has to bring the line break.
void PrintValueLine(int x, const char* label, const char* format, int value) {
  const int y = CursorY();
  PrintAt(x + 10, y, "%s", label);
  PrintAt(x + 120, y, format, value);
}

// The frame for a box over the map view: cleared, edged in colour 14.
void MapBox(int x1, int y1) {
  ClearHexMarks();
  KeepCursorWellInView();
  EraseRect(kPaneMapView, 3, 3, x1, y1);
  const PaneRec* p = PaneTable[kPaneMapView].pane;
  DrawLine(p, 3, 3, x1, 3, 0, 14);
  DrawLine(p, x1, 3, x1, y1, 0, 14);
  DrawLine(p, x1, y1, 3, y1, 0, 14);
  DrawLine(p, 3, y1, 3, 3, 0, 14);
  TextState.background = -1;
  SetCurrentPane(kPaneMapView);
  ResetInput();
}

// The label starts at the cursor, for which the callers set the left margin to 8; the value stands
// at x 90 on the same row.
void LabelAndValue(const char* label, const char* format, int value) {
  PrintAtCursor("%s", label);
  PrintAt(90, CursorY(), format, value);
}

}  // namespace

// Draws into the message pane without bringing the screen up to date, which is left to the caller.
// The background is put back, but the small font, colour 10 and the message pane stay set.
void DrawBattleHeader() {
  const int16_t background = TextState.background;
  SetFont(GameFonts[kFontSmall]);
  Ink(13);
  SetCurrentPane(kPaneMessage);
  // The scenario editor shows the location's name instead of a turn number.
  if (!ScenarioEditorActive)
    PrintAt(450, 4, " Turn %d ", gScenario.CurrentTurn);
  else
    PrintAt(2, 24, "Location: %.30s", gScenario.LocationName);
  PrintAt(450, 14, " Visibility %d ", gScenario.Visibility);
  PrintAt(450, 24, " Length %d ", gScenario.TurnCount);
  TextState.background = background;
  Ink(10);
}

// Describes a unit in the message strip: in full for the active side or in the scenario editor, by
// name and status for another side's visible unit, and not at all for a hidden one. It is more
// than a display, because it can drop the unit's target and prunes its list of seen targets.
void DrawUnitStatusPanel(int unit, int update) {
  TextState.background = -1;
  SetCurrentPane(kPaneMessage);
  FillPane(PaneTable[kPaneMessage].pane, 0);
  SetFont(GameFonts[kFontSmall]);
  Ink(13);
  ResetInput();
  // The strip has been cleared by now, so an invalid row such as -1 leaves it empty.
  if (!ValidRow(unit)) return;
  UnitRec& u = gUnit[unit];
  if (u.side == ActiveSide || ScenarioEditorActive) {
    if (!ScenarioEditorActive) {
      // Values above 2 are shown as 2, the last text of the table.
      const int link = std::min<int>(u.commandLink, 2);
      Ink(link == 2 ? 11 : link == 1 ? 14 : 15);
      PrintAt(116, 4, "%s\n", CommandLinkTexts[link]);
      Ink(13);
    }
    PrintAt(2, 4, "%s", FormationLetterName(u.formation));
    if (FormationWideFlag)
      PrintAtCursor("-ALL> ");
    else
      PrintAtCursor("%d>  ", u.place);
    PrintAtCursor("%.15s ", u.name);
    PrintAt(2, 14, "%s  ", UnitStatusText(unit, true));
    // A carried unit shows only its outermost carrier; orders, shots, range and moves are left
    // out.
    if (u.carrier >= 0) {
      PrintAt(2, 24, "CARRIED BY: %.15s ", gUnit[TopCarrier(unit)].name);
      if (update) UpdatePane(kPaneMessage);
      return;
    }
    // The level test also guards the lookups in AltitudeTexts below.
    const bool lowHelicopter = IsHelicopterClass(u.unitClass) && u.airborne && u.flightLevel >= 0 && u.flightLevel <= 2;
    if (u.nextPassenger >= 0) {
      PrintAt(200, 24, "LOADED: %d (of %d)", PassengerLoad(unit), CarryCapacity(unit));
      if (lowHelicopter) PrintAtCursor(", %s", AltitudeTexts[u.flightLevel]);
    } else if (lowHelicopter) {
      PrintAt(200, 24, "%s", AltitudeTexts[u.flightLevel]);
    }
    // On turn 0 the strip ends here, before any target is checked or changed.
    if (gScenario.CurrentTurn == 0) {
      if (update) UpdatePane(kPaneMessage);
      return;
    }
    const int target = u.orderWord;
    // The range test comes first because the field also holds order codes, which are not unit
    // rows. The target is dropped, and its ranging count with it, when its status is above 3, when
    // the line of sight value exceeds 99 or when it is hidden.
    if (target >= 0 && target < kUnitRows &&
        (gUnit[target].status > 3 || LineOfSight(unit, target, SightRange(unit)) > 99 || gLoc[target].hidden)) {
      u.orderWord = -1;
      u.rangingCount = 0;
    }
    // Done before the nearest seen enemy is looked up below, so that the number shown comes from
    // the pruned list.
    PruneSeenTargets(unit);
    // Read again because the target may just have been set to -1.
    const int order = u.orderWord;
    if (order == 1001 || order == 1004)
      PrintAt(2, 24, "BOMBARD: %d,%d", u.missionColumn, u.missionRow);
    else if (order == 1002 || order == 1003)
      PrintAt(2, 24, "SMOKE HEX: %d,%d", u.missionColumn, u.missionRow);
    else if (order >= 0 && order < kUnitRows)
      PrintAt(2, 24, "TARGET: %.15s", gUnit[order].name);
    else
      PrintAt(2, 24, "ENEMY SEEN: %d", NearestSeenEnemy(unit));
    PrintAt(200, 4, "SHOTS: ");
    // One mark for each weapon place: "-" for none or one knocked out, "X" when the present order
    // is one of the listed codes, a rate of fire for an active place and "*" for an inactive one.
    // Two active weapons, one switched off and an empty place could read 3:2:*:-.
    for (int s = 0; s < 4; ++s) {
      if (s > 0) PrintAtCursor(":");
      if (u.weapons[s] < 0 || u.slotKnockedOut[s])
        PrintAtCursor("-");
      else if (IsIn(order, {1001, 1002, 1005, 1006, 1100}))
        PrintAtCursor("X");
      else if (u.slotActive[s])
        PrintAtCursor("%d", RateOfFire(unit, s, 0));
      else
        PrintAtCursor("*");
    }
    if (OpFireFilters[unit].Filtered) {
      Ink(14);
      PrintAt(300, 4, "RANGE: - Filtered");
      Ink(13);
    } else if (gSettings.QXVRangeCode == 0) {
      PrintAt(300, 4, "RANGE: %u yards", u.fireRange * 50u);
    } else if (gSettings.QXVRangeCode == 1) {
      PrintAt(300, 4, "RANGE: %u metres", u.fireRange * 50u);
    } else {
      PrintAt(300, 4, "RANGE: %u hexes", unsigned{u.fireRange});
    }
    const int locomotion = ClassLocomotionTable[u.unitClass];
    const int slow = locomotion == 0 || locomotion == 1 ? 1 : 0;
    const int left = u.speed - u.movementUsed;
    // Foot and wheeled units, locomotion 0 and 1, can show moves only at status 0; the others also
    // at status 1.
    const int fit = 2 - slow;
    // The motorcycle classes are excepted from that limit: at status 1 they still show what is
    // left.
    if (IsIn(u.unitClass, {kClassMotorcycle, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf}) && u.status == 1 &&
        left >= 0)
      PrintAt(200, 14, "MOVES: %d :", left);
    else if (left >= 0 && u.status < fit)
      PrintAt(200, 14, "MOVES: %d :", left);
    else if (u.status < fit)
      PrintAt(200, 14, "MOVES: %d :", 0);
    else
      PrintAt(200, 14, "MOVES: %s :", "-");
    Ink(100);
    // The swimming allowance is reduced by the same movement used: a swim speed of 8 after 10
    // points used is shown as 0, not -2. A unit that cannot swim shows 0 as well.
    if (u.swimSpeed > 0) {
      const int swimLeft = u.swimSpeed - u.movementUsed;
      PrintAt(265, 14, "%d", swimLeft >= 0 && u.status < fit ? swimLeft : 0);
    } else if (u.status < fit) {
      PrintAt(265, 14, "%d", 0);
    } else {
      PrintAt(265, 14, "%s", "-");
    }
    Ink(13);
    if (u.suppression > 0) PrintAt(300, 14, "SUPPRESSION: %d ", u.suppression);
    if (update) UpdateScreen();
    Ink(10);
    return;
  }
  // Reached only for a unit of another side. A hidden one prints nothing, and the cleared strip
  // gives no hint of it.
  if (!ScenarioEditorActive && !gLoc[unit].hidden) {
    PrintAt(2, 4, "%.15s\n", u.name);
    PrintAt(2, 14, "%s\n", UnitStatusText(unit, true));
    if (update) UpdateScreen();
    Ink(10);
  }
}

void DrawUnitSummary(int unit) {
  if (!ValidRow(unit)) return;
  const UnitRec& u = gUnit[unit];
  MapBox(260, 400);
  // A hidden unit outside the editor gets the empty frame, and the wait below still runs.
  if (!gLoc[unit].hidden || ScenarioEditorActive) {
    TextState.leftMargin = 8;
    PrintAt(8, 100, "%.15s \n", u.name);
    PrintAt(8, 108, "%s \n\n", UnitStatusText(unit, true));
    PrintAt(8, CursorY(), "WEAPON\n\n");
    for (int s = 0; s < 4; ++s) {
      const WeaponRec* w = WeaponAt(u.weapons[s]);
      if (w)
        PrintAtCursor("%.15s \n", w->name);
      else
        PrintAtCursor("  -                  \n");
    }
    PrintAtCursor("\n\n");
    LabelAndValue("Speed ", " %3d \n", u.speed);
    LabelAndValue("Men ", " %3d \n", u.men);
    LabelAndValue("Size ", " %3d \n", u.size);
    LabelAndValue("Cost ", " %3d \n", u.cost);
    PrintAtCursor("Class ");
    PrintAt(90, CursorY(), " %s \n\n", LocomotionName(u.unitClass));
    // Foot units have no icon here; fortifications get one whatever their locomotion.
    if (ClassLocomotionTable[u.unitClass] > 0 || u.unitClass == kClassFortifications) {
      PrintAtCursor("\n");
      DrawUnitIcon(8, CursorY(), unit, false, 0);
    }
    Ink(14);
    PrintAt(12, CursorY(), "\nPress I for more info\n");
    ShowUnitPhotoAt(u.picture, 40, 30);
    UpdateScreen();
  }
  while (!InputState.lastKey && !InputState.leftClick && !InputState.rightClick) {
    ServiceMessages();
    SleepMs(5);
    FlipScreen();
  }
  // Saved before the input is reset, since the test for "i" below still needs it.
  const int key = InputState.lastKey;
  ResetInput();
  // The data sheet's loop ends on any last key other than 0, so the "i" that opens it must not be
  // left there.
  InputState.lastKey = 0;
  if (key == 'i' || key == 'I') {
    const UnitTypeRec* type = UnitTypeAt(u.typeRow);
    // A type's key is the nation times 1000 plus the slot: key 12045 of nation 12 gives slot 45.
    // Without a type row the unit's own slot is used.
    const int slot = type ? type->key - u.nation * 1000 : u.oobSlot;
    // The loaded order of battle is shared, so the one in use is noted and loaded again once the
    // sheet has closed. Below 0 there was none to return to.
    const int previous = LoadedOobNation;
    LoadOobFile(u.nation);
    ShowUnitDataSheet(slot, u.nation);
    if (previous >= 0) LoadOobFile(previous);
  }
  TextState.background = 0;
  KeepCursorWellInView();
}

// Prints a type's sheet at the shared sheet position in one of two layouts, chosen by
// TypeButtonLinks.sheetLayout. Layout 0 adds the EW entry beside the vision and applies the
// purchase modifiers to the cost; layout 1 adds the period of availability. The header switch only
// changes the colour of the ammunition heading in the second layout.
void DrawTypeDataSheet(int slot, int side, int headerSwitch) {
  SheetType t;
  if (!LoadedSheetType(slot, &t)) return;
  const int x = InfoSheetX, y = InfoSheetY;
  const int layout = TypeButtonLinks.sheetLayout;
  const int c = t.Class();
  // In layout 0 these classes have a sheet of their own. The two bomber classes are not listed and
  // go on below, which is why aircraft weapon lines and bomber icons are still handled there.
  if (layout == 0 && IsIn(c, {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassParatroopTransport,
                              kClassTransportAircraft, kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter})) {
    DrawAircraftSheet(slot);
    return;
  }
  const std::string name = ObatName(t.image, U::kName, slot);
  SetFont(GameFonts[kFontLarge]);
  Ink(118);
  PrintAt(x + (layout ? 10 : 2), y + (layout ? 1 : 13), "%.15s     \n", name.c_str());
  SetFont(GameFonts[kFontSmall]);
  Ink(14);
  PrintAt(x + (layout ? 10 : 2), y + (layout ? 13 : 25), "%s     \n", UnitClassNameTable[c]);
  SetFont(GameFonts[kFontNormal]);
  const int wx = x + (layout ? 10 : 2), wy = y + (layout ? 25 : 40);
  Ink(10);
  PrintAt(wx, wy, "WEAPONS\n\n");
  Ink(14);
  PrintAt(wx, wy, "WEAPONS                   AMMO\n\n");
  if (layout)
    Ink(headerSwitch == 0 ? 13 : 10);
  else
    Ink(241);
  PrintAt(x + (layout ? 10 : 8), y + (layout ? 35 : 50), "                    HE   AP  SABOT HEAT\n\n");
  Ink(10);
  const bool aircraftLines = IsIn(c, {kClassFighterBomber, kClassLevelBomber, kClassSeadAircraft, kClassGunshipAircraft,
                                      kClassCoinFighter, kClassCoinBomber});
  for (int i = 0; i < 4; ++i) {
    if (aircraftLines) {
      if (!t.Weapon(i))
        PrintAt(x + 20, CursorY(), "  -   \n");
      else
        PrintAircraftWeapon(x, t.WeaponName(i), t.He(i), t.Ap(i), "(%d) \n", 150);
      continue;
    }
    if (!t.Weapon(i)) {
      PrintAt(x + 10, CursorY(), "  -  \n");
      continue;
    }
    PrintAt(x + 10, CursorY(), "%.15s ", t.WeaponName(i).c_str());
    PrintAt(x + 105, CursorY(), " %d ", t.He(i));
    PrintAt(x + 130, CursorY(), " %d", t.Ap(i));
    // Only the first weapon has SABOT and HEAT counts, and the last of them ends the row; the
    // other rows need a line break of their own.
    if (i == 0) {
      PrintAt(x + 162, CursorY(), " %d", t.Byte(U::kSabotRounds));
      PrintAt(x + 192, CursorY(), " %d \n", t.Byte(U::kHeatRounds));
    } else {
      PrintAtCursor("\n");
    }
  }
  PrintAtCursor("\n");
  const int speed = t.Byte(U::kSpeed), swim = t.Byte(U::kSwimSpeed);
  if (swim > 0) {
    const int ly = CursorY();
    PrintAt(x + 10, ly, "Speed");
    PrintAt(x + 10, ly, "      : Amphibious");
    PrintAt(x + 120, ly, "  %d:  ", speed);
    PrintAt(x + 120, ly, "     %d\n", swim);
  } else {
    PrintValueLine(x, "Speed", " %3d\n", speed);
  }
  PrintValueLine(x, "Carry capacity", " %3d \n", t.Byte(U::kLiftCapacity));
  PrintValueLine(x, "Men ", " %3d \n", t.Byte(U::kCrew));
  const int fireControl = t.Byte(U::kFireControl);
  if (fireControl > 99) {
    Ink(14);
    PrintValueLine(x, "AA Radar F/C", " %3d \n", fireControl);
    Ink(10);
  } else {
    PrintValueLine(x, "Fire Control ", " %3d \n", fireControl);
  }
  PrintValueLine(x, "Size ", " %3d \n", t.Byte(U::kSize));
  PrintVisionLine(x, t.Byte(U::kVision));
  const int ew = t.Byte(U::kEw);
  // The vision line is still open here: this layout prints the EW entry beside it, the other just
  // ends it.
  if (layout == 0) {
    const int ey = CursorY();
    const int locomotion = ClassLocomotionTable[c];
    // The same classes as in InEwDisplayClasses, which the full data sheet uses. A class added to
    // one list must be added to the other for both sheets to agree.
    if (IsIn(c, {kClassFlak, kClassAreaSam, kClassSpFlak, kClassInfantrySam, kClassSpSam, kClassFighterBomber,
                 kClassGlider, kClassLightAircraft, kClassHelicopter, kClassParatroopTransport, kClassTransportAircraft,
                 kClassLevelBomber, kClassLightSpaaVehicle, kClassAaTruck, kClassAttackHelicopter,
                 kClassLightHelicopter, kClassHeavyHelicopter, kClassSeadAircraft, kClassGunshipAircraft,
                 kClassLtAttackHelicopter, kClassCoinArmedHelo, kClassCoinFighter, kClassCoinBomber})) {
      PrintAt(x + 150, ey, "EW%3d\n", ew);
    } else if (locomotion > 0 && IsIn(ew, {1, 2, 3, 4})) {
      Ink(14);
      // Indexed by the EW value itself; the empty entry stands for 0, which the test above does
      // not let through.
      const char* texts[] = {"", "CIWS Shots 1\n", "CIWS Shots 2\n", "VIRSS Shots 1\n", "VIRSS Shots 2\n"};
      PrintAt(x + 150, ey, "%s", texts[ew]);
    } else if (ew == 15) {
      if (InObserverClasses(c)) {
        Ink(14);
        PrintAt(x + 150, ey, "GPS Arty F/C\n");
      }
    } else {
      PrintAt(x + 150, ey, "EW%3d\n", ew);
    }
    Ink(10);
  } else {
    PrintAtCursor("\n");
  }
  // A negative side shows the plain cost from the order of battle. Otherwise the map editor has
  // its own rule, and elsewhere only layouts other than 1 count the purchase modifiers for morale
  // and experience.
  int cost = t.Word(U::kCost);
  if (side >= 0 && gProgram == ProgramKind::MapEditor)
    cost = ZeroUnitCost(cost, side, 0, 0);
  else if (side >= 0)
    cost = layout == 1 ? AdjustedUnitCost(cost, side, 0, 0)
                       : AdjustedUnitCost(cost, side, PurchaseMoraleModifier, PurchaseExperienceModifier);
  PrintValueLine(x, "Cost ", " %3d \n\n", cost);
  const int firstMonth = t.Byte(U::kFirstMonth), lastMonth = t.Byte(U::kLastMonth);
  // With either month missing the whole line is left out.
  if (layout == 1 && firstMonth > 0 && lastMonth > 0) {
    Ink(242);
    int first = t.Byte(U::kFirstYear);
    // A first year of 0 is taken as 10 and so shown as 1910.
    if (first == 0) first = 10;
    const int last = t.Byte(U::kLastYear);
    // Years count from 1900, and the century is part of the format, hence four forms. First year
    // 85 and last year 103 use "19%d to %s 20%.2d" with 85 and 3, which reads 1985 to 2003.
    const char* format = first < 100 ? (last < 100 ? "Available %s 19%d to %s 19%d" : "Available %s 19%d to %s 20%.2d")
                                     : (last < 100 ? "Available %s 20%.2d to %s 19%d" : "Available %s 20%.2d to %s 20%.2d");
    PrintAt(x + 10, CursorY(), format, MonthName(firstMonth), first >= 100 ? first - 100 : first, MonthName(lastMonth),
            last >= 100 ? last - 100 : last);
  }
  Ink(14);
  if (ClassLocomotionTable[c] > 0 || c == kClassFortifications) {
    const int ty = CursorY();
    const bool air = IsIn(
        c, {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassParatroopTransport, kClassTransportAircraft,
            kClassLevelBomber, kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber});
    // In this layout aircraft and helicopter icons stand at a fixed height, while the others
    // follow the end of the text.
    if (layout == 1) {
      if (air)
        DrawTypeIcon(x + 40, 180, slot);
      else if (IsHelicopterClass(c))
        DrawTypeIcon(x + 40, 225, slot);
      else
        DrawTypeIconWide(x + 7, ty + 20, slot);
    } else {
      if (c == kClassLevelBomber || c == kClassCoinBomber)
        DrawTypeIcon(x + 40, 320, slot);
      else if (IsHelicopterClass(c))
        DrawTypeIcon(x + 40, ty - 60, slot);
      else
        DrawTypeIconWide(x, ty + 5, slot);
    }
  }
}

// The layout 0 sheet for most fixed-wing classes. The cost is the plain one from the order of
// battle, without the adjustments for side, morale or experience that DrawTypeDataSheet makes.
void DrawAircraftSheet(int slot) {
  SheetType t;
  if (!LoadedSheetType(slot, &t)) return;
  const int x = InfoSheetX, y = InfoSheetY;
  SetFont(GameFonts[kFontLarge]);
  Ink(118);
  PrintAt(x + 10, y + 18, "%.15s     \n", ObatName(t.image, U::kName, slot).c_str());
  SetFont(GameFonts[kFontSmall]);
  Ink(14);
  PrintAt(x + 10, y + 29, "%s     \n", UnitClassNameTable[t.Class()]);
  SetFont(GameFonts[kFontNormal]);
  Ink(10);
  PrintAt(x + 10, y + 40, "WEAPONS\n\n");
  for (int i = 0; i < 4; ++i) {
    if (!t.Weapon(i))
      PrintAt(x + 20, CursorY(), "  -                  \n");
    else
      PrintAircraftWeapon(x, t.WeaponName(i), t.He(i), t.Ap(i), "ammo %d \n", 164);
  }
  PrintAtCursor("\n");
  PrintValueLine(x, "Speed ", " %3d \n", t.Byte(U::kSpeed));
  PrintValueLine(x, "Fire Control ", " %3d \n", t.Byte(U::kFireControl));
  PrintValueLine(x, "Size ", " %3d \n", t.Byte(U::kSize));
  PrintValueLine(x, "Cost ", " %3d \n", t.Word(U::kCost));
  PrintValueLine(x, "Carry capacity", " %3d \n", t.Byte(U::kLiftCapacity));
  PrintVisionLine(x, t.Byte(U::kVision));
  // Goes on the row that PrintVisionLine left open, and ends it.
  PrintAt(x + 150, CursorY(), "EW%3d\n", t.Byte(U::kEw));
  DrawTypeIcon(x + 20, 330, slot);
}

void DrawUnitRecordPanel(int unit) {
  // Drawn before the row is tested, so an invalid unit or one of another side gives an empty box
  // that still waits for a key.
  MapBox(260, 300);
  // The row is tested before anything is read for it, and the order of
  // battle loaded before is loaded again afterwards.
  if (ValidRow(unit) && (gUnit[unit].side == ActiveSide || ScenarioEditorActive)) {
    const int previous = LoadedOobNation;
    const UnitRec& u = gUnit[unit];
    // Slot numbers count within one nation's order of battle, so the one of the unit's side is
    // loaded before its slot is used for the icon.
    LoadOobFile(gScenario.Nation[u.side == 1 ? 1 : 0]);
    TextState.leftMargin = 8;
    PrintAt(8, 8, "%s%d>  ", FormationLetterName(u.formation), u.place);
    PrintAtCursor("%.15s\n\n", u.name);
    PrintAt(8, CursorY(), "WEAPON\n\n");
    for (int s = 0; s < 4; ++s) {
      const WeaponRec* w = WeaponAt(u.weapons[s]);
      if (!w) {
        PrintAtCursor("  -                  \n");
        continue;
      }
      const int he = u.rounds[s][kAmmoHe], ap = u.rounds[s][kAmmoAp];
      PrintAtCursor("%.15s ", w->name);
      // The main count is the AP rounds when there are any, with the HE rounds behind as "ammo"; 4
      // AP and 200 HE read "x 4" and "ammo 200".
      PrintAt(130, CursorY(), "x %d ", ap > 0 ? ap : he);
      if (ap > 0)
        PrintAt(190, CursorY(), "ammo %d \n", he);
      else
        PrintAtCursor("\n");
    }
    PrintAtCursor("\n");
    // A unit without a valid leader row shows 0 kills.
    const int kills = u.leader >= 0 && u.leader < kLeaderRows ? gLeader[u.leader].kills : 0;
    LabelAndValue("Experience ", " %3d  \n", u.experience);
    LabelAndValue("Morale ", " %3d \n\n", u.morale);
    LabelAndValue("Kills ", " %3d\n", kills);
    LabelAndValue("Damage ", " %3d\n", u.damage);
    LabelAndValue("Suppression ", " %3d\n\n", u.suppression);
    // Durability and armour are the first values of the first two armour rows, whatever the unit's
    // class.
    LabelAndValue("Durability ", " %2d \n", u.armour[0][0]);
    LabelAndValue("Armour ", " %2d \n\n", u.armour[1][0]);
    LabelAndValue("Size ", " %3d \n", u.size);
    LabelAndValue("Cost ", " %3d \n", u.cost);
    PrintAtCursor("Class ");
    PrintAt(90, CursorY(), "%s ( %s )\n\n", LocomotionName(u.unitClass), UnitClassNameTable[u.unitClass]);
    DimRect(kPaneWholeScreen, 290, 150, 470, 250);
    ShowUnitPhoto(u.picture, -1, 0, 0, 0);
    DrawTypeIcon(120, 55, u.oobSlot);
    UpdateScreen();
    // Done before the wait, so the former order of battle is back while the box is still on the
    // screen.
    if (previous >= 0) LoadOobFile(previous);
  }
  WaitForKey();
  TextState.background = 0;
}

void DrawMissionPanel(int side, int mission) {
  for (int n : {kLayoutWholeScreen, kLayoutInfoLine, kLayoutMessagePane, kLayoutDataOverlay, kLayoutRightPanel,
                kLayoutMinimap}) {
    const RectRec& r = ScreenLayout[n];
    // The layout number serves as the pane number too, except for the minimap, whose pane has a
    // number of its own.
    DefinePane(n == kLayoutMinimap ? kPaneMinimap : n, r.x0, r.y0, r.x1, r.y1);
  }
  TextState.background = -1;
  SetCurrentPane(kPaneRightPanel);
  Ink(10);
  SetFont(GameFonts[kFontLarge]);
  PrintAt(25, 58, "MISSION\n");
  // A mission outside 0 to 3 is shown as the first one, "Assault".
  PrintAt(25, 70, "%s", MissionNames[mission >= 0 && mission < 4 ? mission : 0]);
  PrintAt(25, 90, "Turn %2d", gScenario.CurrentTurn);
  UseShapeFile("Icon0095.shp");
  const int s = side == 1 ? 1 : 0;
  // When both sides have the same nation, side 1 looks up picture 100 in place of its nation's
  // number.
  const int picture = gScenario.Nation[0] == gScenario.Nation[1] && s == 1 ? NationPictureIndex(100, 3)
                                                                         : NationPictureIndex(gScenario.Nation[s], 3);
  DrawShapeFrame(PaneTable[kPaneRightPanel].pane, CurrentShapeSet(), picture, 38, 25);
  UpdateScreen();
  SetFont(GameFonts[kFontSmall]);
}

int PaneIndexOf(const void* pane) {
  // Turned away first, since a null pane would otherwise match a table entry whose pane is null.
  if (!pane) return -1;
  for (int i = 0; i < 10; ++i)
    if (PaneTable[i].pane == pane) return i;
  return -1;
}

// Moves the shared picture pane to the given place, 180 by 100, and draws the photo into it. The
// pane stays there even when the file cannot be loaded; a picture number of 0 or less changes
// nothing.
void ShowUnitPhotoAt(int picture, int x, int y) {
  if (picture <= 0) return;
  DefinePane(kPanePictureBox, x, y, x + 180, y + 100);
  char path[64];
  // The number is padded to five digits: picture 123 gives pm00123.lbm.
  std::snprintf(path, sizeof path, "game data/pictures/pm%5.5d.lbm", picture);
  // Read once and checked against the bytes read.
  void* data = LoadPictureFile(path);
  if (!data) return;
  DrawPicture(PaneTable[kPanePictureBox].pane, data);
  // The picture data is pool memory owned here, and is released only after it has been drawn.
  PoolFree(data);
}
