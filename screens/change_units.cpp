/*
 * Swaps bought units for other types of their nation and lets a side pick the nation it buys from
 * as ally or as captured stock. The change screen lists the types the selected unit may become,
 * tested by class, nation, date and price, and rebuilds that list after every command, because a
 * change spends gMoney. A chosen type is applied to one unit or to its whole type group. The
 * nation screen writes its pick straight into gScenario.Nation and puts the old one back on
 * cancel. Type data is read from the OOB file currently loaded, so the side's file must be loaded
 * before types are listed or priced.
 */
#include "screens/change_units.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "ai/computer_purchase.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/captured_purchase.h"
#include "forces/cost_rules.h"
#include "forces/nation_tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "screens/purchase_screens.h"
#include "forces/unit_creation.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/crews.h"
#include "oobfiles/weapon_class_codes.h"
#include "platform/window.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "screens/preferences_screen.h"
#include "core/hex_geometry.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

// Indexed by the class kind from ClassKindTable; gives the page 1 to 4 on which a type is listed.
// Kinds 4 and 5 share page 3, kinds 2 and 6 page 4, kinds 3 and 7 page 2. Kind 0 gives page 0,
// which has no button.
const int16_t KindToChangePage[8] = {0, 1, 4, 2, 3, 3, 4, 2};

namespace {

namespace U = ObatUnitColumns;

// The change-unit screen's commands. A type line's id is its place in the
// list of eligible types from kChangeTypeIds on; a page button's is the page
// (1 armour, 2 artillery, 3 infantry, 4 miscellaneous) from kChangePageIds.
enum ChangeUnitId : int {
  // The list index is added to this, so the first type has id 2 and the type at index 23 has id
  // 25.
  kChangeTypeIds = 2,
  kChangeMoreTypes = 1000,
  kChangePreviousTypes = 1001,
  kChangePageIds = 2000,
  kChangeArmourPage = 2001,
  kChangeArtilleryPage = 2002,
  kChangeInfantryPage = 2003,
  kChangeMiscPage = 2004,
  kChangeOneOrAll = 2098,
  kChangeExit = 2099,
};

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
// Recolours one entry of the text table, so the colour holds for everything printed until the next
// call.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }
// Any side other than 1 counts as side 0, which keeps the index into gScenario.Nation within its
// two sides.
int SideIndex(int side) { return side == 1 ? 1 : 0; }
int UnitByte(int column, int slot, int width = 1, int index = 0) {
  return OobByte(column, slot, kObatUnitSlots, width, index);
}
// Looks only at the first of the four weapon places. Weapon 0 means none, and a number past the
// weapon table is rejected before the class lookup can read outside it.
bool FirstWeaponNaval(int slot) {
  const int w = UnitByte(U::kWeapons, slot, 4, 0);
  return w > 0 && w < kObatWeaponSlots &&
         OobByte(ObatWeaponColumns::kClass, w, kObatWeaponSlots) == kWeaponNavalArtillery;
}
// Helicopters are absent here, so EditorRules does not hold them to the limits it sets for
// aircraft.
bool IsAirClass(int c) {
  return IsIn(
      c, {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassParatroopTransport, kClassTransportAircraft,
          kClassLevelBomber, kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber});
}

// Decides by the unit's present class and kind (c0, k0) against the candidate's (c, k). The tests
// run from special to general and the first that returns wins, so their order matters: moving the
// kind 1 block above the helicopter test, for instance, could change what a helicopter may become.
bool OutsideEditorRules(int unit, int s) {
  const UnitRec& u = gUnit[unit];
  const int c0 = u.unitClass, k0 = ClassKindTable[c0];
  const int c = UnitByte(U::kClass, s), k = ClassKindTable[c];
  const bool naval = FirstWeaponNaval(s);
  // These classes are refused as a target whatever the unit is now, the side's first unit
  // included, because this test comes before all others.
  if (IsIn(c, {kClassFortifications, kClassLandingBarge, kClassAssaultBoat, kClassLcsRocket, kClassFighterBomber,
               kClassLcg, kClassGlider, kClassBargeCarrier, kClassLightAircraft, kClassCrew, kClassHq,
               kClassParatroopTransport, kClassTransportAircraft, kClassLevelBomber, kClassDemolition,
               kClassSeadAircraft, kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber}))
    return false;
  // The side's first unit is free of the kind rules below: any class that passed the list above
  // will do, unless its first weapon is naval.
  if (unit == FirstUnitOfSide(u.side)) return !naval;
  if (IsHelicopterClass(c0)) return IsHelicopterClass(c) || k == 2;
  if (k0 == 1) {
    // These kind 1 classes may also cross over to kinds 2, 3 and 7, as long as the new type has no
    // naval first weapon. Any other target kind falls through to the last line of the block and is
    // refused there.
    if (IsIn(c0, {kClassAssaultGun, kClassSpAtgm, kClassSpArtillery, kClassSpFlak, kClassSpSam, kClassSpMortar,
                  kClassSpGun, kClassWheeledSpAtgm, kClassHelicopter, kClassLightSpaaVehicle, kClassSpHowitzer,
                  kClassLightSpMortar, kClassSpRocketLauncher, kClassSelfPropelledGun, kClassAaTruck,
                  kClassAttackHelicopter, kClassLightHelicopter, kClassHeavyHelicopter, kClassLtAttackHelicopter,
                  kClassCoinArmedHelo, kClassRocketApc}) &&
        IsIn(k, {1, 2, 3, 7}))
      return !naval;
    if (IsIn(c0, {kClassArmouredCar, kClassScoutVehicle, kClassHeavyArmouredCar}) && IsIn(k, {1, 2})) return true;
    // An observer vehicle is settled here and never reaches the plain kind 1 rule, so a kind 1
    // target is accepted only when InObserverClasses takes its class.
    if (c0 == kClassFoVehicle)
      return (InObserverClasses(c) ||
              IsIn(k, {2, 3, 7})) &&
             !naval;
    // What remains of kind 1 stays within kind 1.
    return k == 1;
  }
  // Kinds 2 and 6 are interchangeable, and beyond them only the light scouting and motorcycle
  // classes named here are open.
  if (k0 == 2 || k0 == 6)
    return IsIn(k, {2, 6}) || IsIn(c, {kClassArmouredCar, kClassScoutVehicle, kClassMotorcycle, kClassHeavyArmouredCar,
                                       kClassMotorcycleLightInf, kClassMotorcycleHeavyInf});
  if (k0 == 3 || k0 == 7) {
    // Guns may become another gun or one of the listed support classes, which reach into other
    // kinds: self-propelled guns, observers, machine-guns and the light helicopter.
    if (IsIn(k, {3, 7}) || IsIn(c, {kClassMachinegun, kClassAssaultGun, kClassSpAtgm, kClassSpArtillery, kClassSpFlak,
                                    kClassInfantrySam, kClassSpSam, kClassSpMortar, kClassSpGun, kClassWheeledSpAtgm,
                                    kClassFoVehicle, kClassForwardObserver, kClassLightSpaaVehicle, kClassSpHowitzer,
                                    kClassLightSpMortar, kClassSpRocketLauncher, kClassSelfPropelledGun, kClassParaMg,
                                    kClassParaMgSection, kClassHeavyMg, kClassHeavyMgSection, kClassAaTruck,
                                    kClassMgUnit, kClassMgSection, kClassLightHelicopter, kClassParaFo, kClassMarineFo,
                                    kClassRocketApc, kClassMachinegunTeam})) {
      if (naval) return false;
      // Kind 7 gets a narrower choice than kind 3. A kind 3 unit may become a machine-gun or
      // infantry SAM class, while a kind 7 unit is turned down for the same target.
      if (k0 == 7 && IsIn(c, {kClassMachinegun, kClassInfantrySam, kClassParaMg, kClassParaMgSection, kClassHeavyMg,
                              kClassHeavyMgSection, kClassMgUnit, kClassMgSection, kClassMachinegunTeam}))
        return false;
      return true;
    }
    return false;
  }
  if (k0 == 4 || k0 == 5) {
    if (!(IsIn(k, {3, 4, 5}) || c == kClassFoVehicle || c == kClassLightHelicopter)) return false;
    // Only a unit that is already an observer on foot may take the observer vehicle; other units
    // of kinds 4 and 5 are refused it.
    if (c == kClassFoVehicle && !IsIn(c0, {kClassForwardObserver, kClassParaFo, kClassMarineFo})) return false;
    // The way back from the gun rule above: of kinds 4 and 5, only the machine-gun and infantry
    // SAM classes may become a kind 3 type, and never one with a naval first weapon.
    if (k == 3 && (!IsIn(c0, {kClassMachinegun, kClassInfantrySam, kClassParaMg, kClassParaMgSection, kClassHeavyMg,
                              kClassHeavyMgSection, kClassMgUnit, kClassMgSection, kClassMachinegunTeam}) ||
                   naval))
      return false;
    return true;
  }
  // Reached by units of a kind with no block above, such as kind 0; they cannot be changed outside
  // the editor unless an earlier test let them through.
  return false;
}

// The editor ignores the unit's kind. It limits moves into and out of the aircraft classes, then
// asks only whether the type belongs on the open page, so a gun can become infantry by switching
// pages.
bool EditorRules(int unit, int s, int page) {
  const UnitRec& u = gUnit[unit];
  const int c0 = u.unitClass;
  const int c = UnitByte(U::kClass, s), k = ClassKindTable[c];
  // A unit of an aircraft class can only become a fighter-bomber or a coin fighter.
  if (IsAirClass(c0) && c != kClassFighterBomber && c != kClassCoinFighter) return false;
  // Units that are not aircraft are kept out of the remaining aircraft classes. Fighter-bomber and
  // coin fighter are missing from this list on purpose of the page rules: both can be picked on
  // page 2.
  if (c0 != kClassFighterBomber && c0 != kClassCoinFighter &&
      IsIn(c,
           {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassParatroopTransport, kClassTransportAircraft,
            kClassLevelBomber, kClassSeadAircraft, kClassGunshipAircraft, kClassCoinBomber}))
    return false;
  const int p = KindToChangePage[k];
  // Stays false for a page outside 1 to 4, so a selected unit whose kind maps to page 0 shows an
  // empty list until a page button is pressed.
  bool pageOk = false;
  switch (page) {
    case 4:
      // Fortifications appear on this page whatever their kind; pages 1 and 2 exclude them by name
      // so that they are not offered there as well.
      pageOk = p == 4 || c == kClassFortifications;
      break;
    case 1:
      pageOk = p == 1 && !IsIn(c, {kClassFortifications, kClassFighterBomber, kClassCoinFighter});
      break;
    case 2:
      pageOk = (p == 2 || c == kClassFighterBomber || c == kClassCoinFighter) && c != kClassFortifications;
      break;
    // Page 3 also offers the kind 1 types when the selected unit is the first unit of side 0; the
    // first unit of side 1 gets no such addition.
    case 3: pageOk = p == 3 || (p == 1 && u.side == 0 && unit == FirstUnitOfSide(0)); break;
  }
  if (!pageOk) return false;
  // Assault boats and crews are barred in both directions: nothing becomes one, and one becomes
  // nothing else.
  return !IsIn(c, {kClassAssaultBoat, kClassCrew}) && !IsIn(c0, {kClassAssaultBoat, kClassCrew});
}

}  // namespace

// The range check comes first because both rule sets index gUnit and the OOB columns directly. The
// page matters only in the editor; elsewhere it is ignored and all allowed kinds share one list.
bool ChangeClassAllowed(int unit, int slot, int page) {
  if (unit < 0 || unit >= kUnitRows || slot < 0 || slot >= kObatUnitSlots) return false;
  return ScenarioEditorActive ? EditorRules(unit, slot, page) : OutsideEditorRules(unit, slot);
}

// Prices a slot of the loaded OOB file for the side. The debug-file flag is switched off around
// the cost call and then restored, since the list prices many types on each redraw; an early
// return added between the two would leave the flag off.
int ChangePrice(int slot, int side) {
  const uint8_t debug = gSettings.FLAGDebugFileOn;
  gSettings.FLAGDebugFileOn = 0;
  const int price = AdjustedUnitCost(OobWord(U::kCost, slot, kObatUnitSlots), side, 0, 0);
  gSettings.FLAGDebugFileOn = debug;
  return price;
}

bool ChangeTypeListed(int unit, int slot, int page) {
  if (!ChangeClassAllowed(unit, slot, page)) return false;
  const int side = gUnit[unit].side;
  const int c = UnitByte(U::kClass, slot);
  // Landing barges and assault boats are given the side's own nation here, so they pass the nation
  // test whichever nation their record names.
  const int nation = c == kClassLandingBarge || c == kClassAssaultBoat ? gScenario.Nation[SideIndex(side)]
                                                                       : UnitByte(U::kNation, slot);
  if (nation != gScenario.Nation[SideIndex(side)]) return false;
  // A first year below 10, including 0, is raised to 10. The months count only in the first and
  // last year: a type from month 6 of year 44 is missing in month 5 of 44, present in month 6, and
  // present in every month of 45 if its last year is later.
  const int first = std::max(UnitByte(U::kFirstYear, slot), 10), last = UnitByte(U::kLastYear, slot);
  const int year = gScenario.Year, month = gScenario.Month;
  if (year < first || year > last) return false;
  if (year == first && month < UnitByte(U::kFirstMonth, slot)) return false;
  if (year == last && month > UnitByte(U::kLastMonth, slot)) return false;
  // A price equal to gMoney still passes. The editor lists types without regard to money.
  return ScenarioEditorActive || ChangePrice(slot, side) <= gMoney;
}

// Rebuilds the unit in its own row as the new type and charges the full price, with nothing
// credited for the old type. The unit's cost field then holds the new price.
void ChangeOneUnit(int unit, int slot, int side) {
  if (unit < 0 || unit >= kUnitRows) return;
  UnitRec& u = gUnit[unit];
  // Copied before CreateUnit runs, because the two values are written back over its result below.
  const int experience = u.experience, morale = u.morale;
  u.damage = 0;
  const int crew = u.crewLink;
  // Done while the unit is still the old type. The link must hold in both directions, so a crew
  // row that by now points at some other unit is left alone.
  if (crew >= 0 && crew < kUnitRows && gUnit[crew].crewLink == unit && u.crewed) RemountCrew(unit, crew, 999);
  // Empties all four weapon places before the new type is set up; -1 marks an unused row, while
  // nation and slot go to 0.
  for (int i = 0; i < 4; ++i) {
    u.weapons[i] = -1;
    u.reservedWeaponRows[i] = -1;
    u.weaponNation[i] = 0;
    u.weaponSlot[i] = 0;
  }
  // A unit with men left keeps its morale and, outside the editor, 95 percent of its experience,
  // rounded down: 70 becomes 66. A unit with no men is created with the last argument true and
  // keeps the values CreateUnit gives it.
  if (u.men > 0) {
    CreateUnit(unit, slot, side, false);
    u.morale = static_cast<uint8_t>(morale);
    u.experience = static_cast<uint8_t>(ScenarioEditorActive ? experience : experience * 95 / 100);
  } else {
    CreateUnit(unit, slot, side, true);
  }
  const int price = ChangePrice(slot, side);
  gSpent += price;
  gMoney -= price;
  u.cost = static_cast<uint16_t>(price);
}

// Changes the units in play and in the core that share the given unit's nation and OOB slot, in
// row order. The loop ends once gMoney is zero or below, so units in later rows may keep their old
// type.
void ChangeAllUnitsOfType(int unit, int slot, int side) {
  if (unit < 0 || unit >= kUnitRows) return;
  // Taken as copies before the loop, since the given unit is itself changed when its row comes up
  // and would no longer show the type being looked for.
  const int nation = gUnit[unit].nation, type = gUnit[unit].oobSlot;
  for (int r = 0; r < kUnitRows && gMoney > 0; ++r) {
    const UnitRec& u = gUnit[r];
    if (u.inPlay && u.nation == nation && u.oobSlot == type && u.core) ChangeOneUnit(r, slot, side);
  }
}

// Runs until Exit or Esc. Each pass draws the screen if a command asked for it, then polls; the
// commands only alter local state or units, and the next redraw shows the result.
void ChangeUnitMenu(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  const int side = gUnit[unit].side;
  PurchaseSide = static_cast<int16_t>(side);
  UnitListPosition pos;
  pos.first = FirstUnitOfSide(side);
  // Must come before the first redraw, which reads classes, dates, names and prices from the
  // loaded file.
  LoadOobFile(gScenario.Nation[SideIndex(side)]);
  int page = KindToChangePage[ClassKindTable[gUnit[unit].unitClass]];
  int firstIndex = 0, selected = unit, shownHover = -1;
  bool changeAll = false, redraw = true, selectedChanged = true;
  std::vector<int> eligible;
  for (;;) {
    if (redraw) {
      redraw = false;
      // The page follows the unit only when another one is picked. A page chosen with the editor's
      // buttons therefore survives later redraws, including the one after a type change.
      if (selectedChanged) {
        page = KindToChangePage[ClassKindTable[gUnit[selected].unitClass]];
        selectedChanged = false;
      }
      ClearActiveMenus();
      ClearHelpTexts();
      TypeButtonLinks.attach = 1;
      TypeButtonLinks.dataSheet = 1;
      UseShapeFile("batbut.shp");
      int dx, dy;
      DefineCentredPanes(&dx, &dy);
      DrawTiledBackground(0);
      SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
      SetCurrentPane(kPaneWholeScreen);
      SetFont(GameFonts[kFontSmall]);
      TextState.background = -1;
      ButtonStyle = ButtonStyleRec{};
      ButtonStyle.on = 1;
      OpenMenu(&ScreenMenu, 0, 0, -1, "");
      // The backdrop name is shared state read by the list panel, so it is set just before the
      // panel is drawn and changed again straight after.
      UnitListBackdrop = "BIGLCD4.SHP";
      pos.last = UnitListPanel(1, pos.first, 1, 1, selected);
      UnitListBackdrop = "BIGLCD2.SHP";
      Ink(243);
      PrintAt(67, 44, "CHANGE UNIT MENU");
      if (!ScenarioEditorActive) {
        Ink(10);
        PrintAt(45, 59, "Spend: %d\n", gMoney);
      }
      Ink(1);
      PrintAt(38, 76, "   SELECT UNIT TYPE");
      Ink(10);
      eligible.clear();
      // Class 0 types are offered only in the editor. Looping over classes outside and slots
      // inside sorts the list by class, then by slot; slot 0 is never listed.
      const int firstClass = ScenarioEditorActive ? 0 : 1;
      for (int c = firstClass; c < 256; ++c)
        for (int s = 1; s < kObatUnitSlots; ++s)
          if (UnitByte(U::kClass, s) == c && ChangeTypeListed(selected, s, page)) eligible.push_back(s);
      const int count = static_cast<int>(eligible.size());
      int y = 90;
      // Shows a window of 20 lines. With 45 types and firstIndex 20, indexes 20 to 39 appear,
      // "More units" is added because 40 is below 45, and "Previous" because firstIndex is above
      // 0.
      for (int i = firstIndex; i < count && i < firstIndex + 20; ++i) {
        const int s = eligible[i];
        const std::string name = ObatName(LoadOobFile(LoadedOobNation), U::kName, s);
        const int c = UnitByte(U::kClass, s);
        // Guns with speed 0 are marked with one star, or with two when their size is over 2.
        const bool kind3 = ClassKindTable[c] == kKindGun && UnitByte(U::kSpeed, s) == 0;
        if (kind3 && UnitByte(U::kSize, s) > 2)
          AddItemAt(kChangeTypeIds + i, 38, y, &ScreenMenu, "  %.15s**\n", name.c_str());
        else if (kind3)
          AddItemAt(kChangeTypeIds + i, 38, y, &ScreenMenu, "  %.15s*\n", name.c_str());
        else
          AddItemAt(kChangeTypeIds + i, 38, y, &ScreenMenu, "  %.15s\n", name.c_str());
        // Links the line to its photo and data sheet by list index, not by button id. Entries from
        // index 999 on are not written, though their lines still appear.
        if (i < 999) {
          TypeButtonLinks.photos[i] = OobWord(U::kPicture, s, kObatUnitSlots);
          TypeButtonLinks.unitTypes[i] = static_cast<int16_t>(s);
        }
        AddHelpText(kChangeTypeIds + i, "%.15s", name.c_str());
        y += 13;
      }
      if (firstIndex + 20 < count) {
        AddItemAt(kChangeMoreTypes, 38, y, &ScreenMenu, "  More units\n");
        AddHelpText(kChangeMoreTypes, "Show more unit types");
        y += 13;
      }
      if (firstIndex > 0) {
        AddItemAt(kChangePreviousTypes, 38, y, &ScreenMenu, "  Previous\n");
        AddHelpText(kChangePreviousTypes, "Show previous unit types");
      }
      const void* shapes = PurchaseButtonShapes();
      const int frame = PurchaseButtonFrame();
      ButtonStyle.on = 0;
      if (ScenarioEditorActive) {
        AddPictureButton(&ScreenMenu, kChangeArmourPage, 237, 367, shapes, frame, "Armour");
        AddPictureButton(&ScreenMenu, kChangeInfantryPage, 357, 367, shapes, frame, "Infantry");
        AddPictureButton(&ScreenMenu, kChangeArtilleryPage, 237, 400, shapes, frame, "Artillery");
        AddPictureButton(&ScreenMenu, kChangeMiscPage, 357, 400, shapes, frame, "Misc");
        AddHelpText(kChangeArmourPage, "Select Armoured Units");
        AddHelpText(kChangeInfantryPage, "Select Infantry Type Units");
        AddHelpText(kChangeArtilleryPage, "Select Gun and Artillery Units");
        AddHelpText(kChangeMiscPage, "Select Miscellaneous Units");
      }
      AddPictureButton(&ScreenMenu, kChangeExit, 50, 400, shapes, frame, "Exit");
      AddHelpText(kChangeExit, "Exit Change unit screen");
      // The one-or-all switch is drawn only outside the editor, where changeAll otherwise keeps
      // its starting value of false.
      if (!ScenarioEditorActive) {
        AddPictureButton(&ScreenMenu, kChangeOneOrAll, 150, 400, shapes, frame, "%s",
                         changeAll ? "Change All" : "Change One");
        AddHelpText(
            kChangeOneOrAll, "%s",
            changeAll ? "Change the selected unit AND all others of its OOB type " : "Change only the selected unit");
      }
      AddActiveMenu(&ScreenMenu);
      InfoPhotoX = 267;
      InfoPhotoY = 42;
      InfoSheetX = 245;
      InfoSheetY = 120;
      FlipScreen();
    }
    const int id = PollPurchaseScreen(&shownHover);
    // A negative id means no command yet; the screen is left as drawn and polling goes on.
    if (id < 0) continue;
    redraw = true;
    const int count = static_cast<int>(eligible.size());
    const int typeIndex = id - kChangeTypeIds;
    // Type ids are accepted only inside the window on screen, so the index into eligible always
    // matches a line the player can see.
    if (id >= kChangeTypeIds && typeIndex < count && typeIndex >= firstIndex && typeIndex < firstIndex + 20) {
      const int s = eligible[typeIndex];
      if (changeAll)
        ChangeAllUnitsOfType(selected, s, side);
      else
        ChangeOneUnit(selected, s, side);
      // The list is read from whichever OOB file is loaded, so the side's own is loaded again
      // before the redraw.
      LoadOobFile(gScenario.Nation[SideIndex(side)]);
    } else if (id >= kChangeArmourPage && id <= kChangeMiscPage) {
      // Page ids run from 2001 to 2004, so taking off 2000 gives the page number itself.
      page = id - kChangePageIds;
    } else if (id == kChangeMoreTypes) {
      firstIndex += 20;
    } else if (id == kChangePreviousTypes) {
      firstIndex = std::max(0, firstIndex - 20);
    } else if (IsUnitRowId(id)) {
      selected = UnitRowOfId(id);
      selectedChanged = true;
    } else if (id == kUnitListPrevious || id == kUnitListNext || id == kUnitListFirst) {
      UnitListCommand(id, side, &pos);
      if (id == kUnitListFirst) firstIndex = 0;
    } else if (id == kChangeOneOrAll) {
      changeAll = !changeAll;
    } else if (id == kChangeExit || id == kEscapeId) {
      break;
    }
  }
  // Photo and data sheet positions, button links and button style are shared with other screens,
  // so they are set again on the way out, and pending input is cleared.
  InfoPhotoX = 240;
  InfoPhotoY = 40;
  InfoSheetX = 210;
  InfoSheetY = 120;
  TypeButtonLinks.attach = 0;
  TypeButtonLinks.dataSheet = 0;
  ButtonStyle = ButtonStyleRec{};
  LayoutScreen();
  ClearActiveMenus();
  ResetInput();
}

// --- The allied or captured nation screen ---------------------------------------

const char* const NationGridHelp[92] = {
    "Germany", "Egypt", "Poland", "Syria", "Israel", "Japan", "France", "Great Britain", "PLO", "Jordan", "Iran",
    "Russia", "USA", "USMC", "China", "Australia", "Gulf States", "Iraq", "India", "North Korea", "South Korea",
    "Taiwan", "Mujahideen", "North Vietnam", "South Vietnam", "Pakistan", "Afghanistan", "Belgium", "Netherlands",
    "Norway", "Canada", "Greece", "Turkey", "Spain", "Italy", "Denmark", "East Germany", "Czechoslovakia", "Hungary",
    "Romania", "Libya", "Yugoslavia", "Green", "Red", "Argentina", "Austria", "Cyprus", "Brazil", "Cuba", "Algeria",
    "Slovakia", "South Africa", "Switzerland", "Thailand", "Albania", "Angola", "Bosnia-Herzegovina", "Cambodia",
    "Chile", "Croatia", "Nigeria", "Chad", "Ethiopia", "Saudi Arabia", "Finland", "Sweden", "Sudan", "Lebanon",
    "Kenya", "Chechnya", "Indonesia", "Viet Cong", "Portugal", "Malaysia", "Zimbabwe", "South Yemen", "Yemen",
    "Eritrea", "Ukraine", "United Nations", "Mozambique", "Ecuador", "El Salvador", "Nicaragua", "Peru", "Rhodesia",
    "Bulgaria", "Somalia", "Tanzania", "Uganda", "Uruguay", "Paraguay"};

namespace {

// Nation codes by row and column of the flag grid; -1 leaves a cell empty. A code's place here
// fixes where its flag is drawn, not its button id.
constexpr int kGridRows[8][12] = {
    {12, 13, 7, 6, 44, 11, 30, 41, 34, 35, 29, 31},  {28, 27, 33, 53, 36, 57, 46, 39, 2, 37, 38, 32},
    {65, 66, 87, 73, 51, 79, 60, 55, 9, 10, 16, 47},  {21, 23, 72, 24, 25, 18, 26, 70, 17, 3, 67, 50},
    {19, 20, 15, 54, 81, 56, 86, 63, 68, 4, 8, 80},   {58, 74, 14, 49, 75, 69, 88, 78, 40, 22, 1, 64},
    {71, 5, 52, 90, 61, 45, 48, 82, 83, 84, 76, 77},  {42, 62, 89, 85, -1, -1, -1, -1, 59, 91, 92, 43}};
constexpr int kGridY[8] = {36, 65, 94, 123, 152, 182, 211, 240};

struct DatedButton {
  int code, fromMonth, fromYear, toMonth, toYear;
};
// Code, then first month and year, then last month and year. A nation without an entry is shown at
// every date.
constexpr DatedButton kDatedButtons[] = {
    {44, 5, 49, 12, 120}, {36, 10, 49, 9, 90},  {57, 3, 92, 12, 120},  {51, 1, 93, 12, 120}, {79, 8, 91, 12, 120},
    {60, 6, 91, 12, 120}, {47, 8, 60, 12, 120}, {23, 1, 48, 12, 120},  {72, 12, 46, 4, 75},  {24, 1, 48, 4, 75},
    {25, 8, 47, 12, 120}, {18, 8, 47, 12, 120}, {70, 11, 90, 12, 120}, {67, 1, 56, 12, 120}, {50, 11, 54, 12, 120},
    {19, 2, 48, 12, 120}, {20, 9, 48, 12, 120}, {81, 9, 74, 12, 120},  {56, 11, 75, 12, 120}, {86, 1, 48, 4, 80},
    {4, 5, 48, 12, 120},  {75, 5, 80, 12, 120}, {88, 7, 60, 12, 120},  {78, 1, 63, 12, 120}, {5, 7, 54, 12, 120},
    {90, 10, 62, 12, 120}, {61, 10, 60, 12, 120}, {76, 11, 67, 4, 90}, {62, 8, 60, 12, 120}, {89, 4, 64, 12, 120}};

// A code outside 0 to 99 falls back to entry 0 instead of reading past the table.
const char* NationName(int code) { return NationShortNames[code >= 0 && code < 100 ? code : 0]; }

}  // namespace

// Button ids 2 to 93 cover codes 1 to 92 once each. Id 2 takes code 44 out of turn, so ids 3 to 45
// give 1 to 43 and the rest skip over 44: id 46 gives 45. Other ids give -1.
int NationGridCode(int id) {
  if (id == 2) return 44;
  if (id >= 3 && id <= 45) return id - 2;
  if (id >= 46 && id <= 93) return id - 1;
  return -1;
}

bool NationFlagShownAtDate(int code) {
  for (const DatedButton& d : kDatedButtons)
    if (d.code == code) return DateInRange(d.fromMonth, d.fromYear, d.toMonth, d.toYear);
  return true;
}

// True only if the whole span lies within the nation's dates, ends included. Dates are compared as
// year * 12 + month: code 36 runs from 598 (10/49) to 1089 (9/90), so a span from 1/50 to 12/90,
// 601 to 1092, is refused.
bool NationFlagShownOverSpan(int code, int m1, int y1, int m2, int y2) {
  const auto months = [](int m, int y) { return y * 12 + m; };
  for (const DatedButton& d : kDatedButtons)
    if (d.code == code)
      return months(d.fromMonth, d.fromYear) <= months(m1, y1) && months(m2, y2) <= months(d.toMonth, d.toYear);
  return true;
}

// Searches the grid and turns the cell into pixels: code 7 is in row 0, column 2, giving x 140 and
// y 36. The code > 0 test keeps -1 from matching an empty cell. On failure x and y are left unset.
bool NationGridCell(int code, int* x, int* y) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c)
      if (kGridRows[r][c] == code && code > 0) {
        *x = 50 + 45 * c;
        *y = kGridY[r];
        return true;
      }
  return false;
}

bool NationGridPlace(int code, int* x, int* y) {
  if (!NationGridCell(code, x, y)) return false;
  // Column 9 works out at 455; this flag is drawn one pixel further left.
  if (code == 91) *x = 454;
  return true;
}

// Returns the nation the side ends up with. Each pick goes into gScenario.Nation at once, so the
// large flag and the help texts follow it on the next redraw; atEntry keeps the old code for Exit
// and Esc.
int AlliedCapturedScreen(int side) {
  const int s = SideIndex(side);
  TypeButtonLinks.attach = 0;
  TypeButtonLinks.dataSheet = 0;
  const int atEntry = gScenario.Nation[s];
  int shownHover = -1;
  bool redraw = true;
  for (;;) {
    if (redraw) {
      redraw = false;
      ClearActiveMenus();
      ClearHelpTexts();
      UseShapeFile("battle.shp");
      int dx, dy;
      DefineCentredPanes(&dx, &dy);
      DrawTiledBackground(0);
      DrawBackdropShape("BIGLCD2.SHP");
      SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
      SetCurrentPane(kPaneWholeScreen);
      SetFont(GameFonts[kFontSmall]);
      TextState.background = -1;
      ButtonStyle = ButtonStyleRec{};
      OpenMenu(&ScreenMenu, 0, 0, -1, "");
      const void* shapes = CurrentShapeSet();
      for (int id = 2; id <= 93; ++id) {
        const int code = NationGridCode(id);
        int x, y;
        // The place is looked up first, so x and y are set whenever the button is drawn. Nations
        // outside their dates are skipped and leave a gap in the grid.
        if (!NationGridPlace(code, &x, &y) || !NationFlagShownAtDate(code)) continue;
        if (AddPictureButton(&ScreenMenu, id, x, y, shapes, NationPictureIndex(static_cast<int16_t>(code), 1), "%s", ""))
          AddHelpText(id, "%s", NationGridHelp[id - 2]);
      }
      const int current = gScenario.Nation[s];
      const char* name = NationName(current);
      // Shows the current pick. No branch below handles id 1000, so clicking it only redraws the
      // screen.
      AddPictureButton(&ScreenMenu, 1000, 297, 325, shapes, NationPictureIndex(static_cast<int16_t>(current), 1), "%s",
                       "");
      AddHelpText(1000, "Player %d nationality is %s", s + 1, name);
      Ink(14);
      if (CapturedPurchaseOn == 1)
        PrintAt(284, 308, "CAPTURED");
      else
        PrintAt(296, 308, "ALLIED");
      Ink(10);
      if (CapturedPurchaseOn == 1) {
        AddPictureButton(&ScreenMenu, 200, 50, 390, shapes, 8, "SET ALLIED");
        AddHelpText(200, "Set %s units to allied status", name);
      } else {
        AddPictureButton(&ScreenMenu, 200, 50, 390, shapes, 8, "SET CAPTURED");
        AddHelpText(200, "Use %s units as captured items", name);
      }
      AddPictureButton(&ScreenMenu, 197, 185, 390, shapes, 8, "PREFERENCES");
      AddHelpText(197, "Go to the Preference Menu");
      AddPictureButton(&ScreenMenu, 198, 320, 390, shapes, 8, "EXIT");
      AddHelpText(198, "Cancel this selection");
      AddPictureButton(&ScreenMenu, 199, 455, 390, shapes, 8, "CONTINUE");
      if (CapturedPurchaseOn == 1)
        AddHelpText(199, "Pick %s as captured units and return to purchase menu", name);
      else
        AddHelpText(199, "Pick %s as an ally and return to purchase menu", name);
      AddActiveMenu(&ScreenMenu);
      FlipScreen();
    }
    const int id = PollPurchaseScreen(&shownHover);
    if (id < 0) continue;
    redraw = true;
    if (id >= 2 && id <= 93) {
      // The id range tested above is exactly the one NationGridCode maps, so -1 cannot be stored
      // here.
      gScenario.Nation[s] = static_cast<uint8_t>(NationGridCode(id));
    } else if (id == 200) {
      CapturedPurchaseOn = CapturedPurchaseOn ? 0 : 1;
    } else if (id == 197) {
      PreferencesScreen(0, 0);
    } else if (id == 199) {
      break;
    } else if (id == 198 || id == kEscapeId) {
      gScenario.Nation[s] = static_cast<uint8_t>(atEntry);
      break;
    }
  }
  ClearActiveMenus();
  return gScenario.Nation[s];
}
