/*
 * Carries a unit between its table record and the texts of the unit page, and judges the typed
 * weapons against the typed class. One field table drives both directions: ShowUnit turns a record
 * into texts, and SaveUnit parses the texts back into a record. SaveUnit does not run the weapon
 * checks, so a caller that wants them must call CheckUnitWeapons first and heed its result.
 * Clearing the page or applying a pick changes only the page, and the table follows when SaveUnit
 * runs.
 */
#include "dataeditor/unit_page.h"

#include "oobfiles/icon_choice.h"
#include "oobfiles/unit_class_codes.h"
#include "oobfiles/weapon_class_codes.h"

namespace {

using U = OobUnitRec;
constexpr int32_t kWord = 65535;  // icons and pictures are 16-bit fields

}  // namespace

// Each row ties an edit to its caption, its lowest and highest value and the record member it
// fills. The row order matters: code here reaches a slot's weapon as kUnitWeapon1 plus an offset,
// so the four weapon rows must stay together and in order. The name row has no member function,
// since the name is text and not a number. Months run from 1 to 12, so 0 is not a month value
// here.
const std::array<PageField<OobUnitRec>, kUnitFieldCount> UnitPageFields = {{
    {"UnitnameEdit", "", 15, 0, 0, nullptr},
    {"UnitClassEdit", "Unit Class", 3, 0, 255, [](U& u) { return FieldRef(&u.unitClass); }},
    {"UnitIconEdit", "Icon", 5, 0, kWord, [](U& u) { return FieldRef(&u.icon); }},
    {"UnitLBMEdit", "LBM", 9, 0, kWord, [](U& u) { return FieldRef(&u.picture); }},
    {"UnitSizeEdit", "Size", 2, 0, 255, [](U& u) { return FieldRef(&u.size); }},
    {"UnitCrewEdit", "Crew", 3, 0, 255, [](U& u) { return FieldRef(&u.crew); }},
    {"UnitWpn1Edit", "Weapon 1", 3, 0, 249, [](U& u) { return FieldRef(&u.weapons[0]); }},
    {"UnitWpn2Edit", "Weapon 2", 3, 0, 249, [](U& u) { return FieldRef(&u.weapons[1]); }},
    {"UnitWpn3Edit", "Weapon 3", 3, 0, 249, [](U& u) { return FieldRef(&u.weapons[2]); }},
    {"UnitWpn4Edit", "Weapon 4", 3, 0, 249, [](U& u) { return FieldRef(&u.weapons[3]); }},
    {"UnitWpn1HEAmmoEdit", "HE", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[0]); }},
    {"UnitWpn1APAmmoEdit", "AP", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[1]); }},
    {"UnitWpn2HEAmmoEdit", "HE", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[2]); }},
    {"UnitWpn2APAmmoEdit", "AP", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[3]); }},
    {"UnitWpn3HEAmmoEdit", "HE", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[4]); }},
    {"UnitWpn3APAmmoEdit", "AP", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[5]); }},
    {"UnitWpn4HEAmmoEdit", "HE", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[6]); }},
    {"UnitWpn4APAmmoEdit", "AP", 3, 0, 255, [](U& u) { return FieldRef(&u.rounds[7]); }},
    {"UnitSpeedEdit", "Speed", 3, 0, 255, [](U& u) { return FieldRef(&u.speed); }},
    {"UnitSteelHFEdit", "HF", 3, 0, 255, [](U& u) { return FieldRef(&u.steel[0]); }},
    {"UnitSteelHSEdit", "HS", 3, 0, 255, [](U& u) { return FieldRef(&u.steel[1]); }},
    {"UnitSteelHREdit", "HR", 3, 0, 255, [](U& u) { return FieldRef(&u.steel[2]); }},
    {"UnitSteelTFEdit", "TF", 3, 0, 255, [](U& u) { return FieldRef(&u.steel[3]); }},
    {"UnitSteelTSEdit", "TS", 3, 0, 255, [](U& u) { return FieldRef(&u.steel[4]); }},
    {"UnitSteelTREdit", "TR", 3, 0, 255, [](U& u) { return FieldRef(&u.steel[5]); }},
    {"UnitSteelTopEdit", "Top", 3, 0, 255, [](U& u) { return FieldRef(&u.steel[6]); }},
    {"UnitHEATHFEdit", "HF", 3, 0, 255, [](U& u) { return FieldRef(&u.heat[0]); }},
    {"UnitHEATHSEdit", "HS", 3, 0, 255, [](U& u) { return FieldRef(&u.heat[1]); }},
    {"UNITHEATHREdit", "HR", 3, 0, 255, [](U& u) { return FieldRef(&u.heat[2]); }},
    {"UnitHEATTFEdit", "TF", 3, 0, 255, [](U& u) { return FieldRef(&u.heat[3]); }},
    {"UNITHEATTSEdit", "TS", 3, 0, 255, [](U& u) { return FieldRef(&u.heat[4]); }},
    {"UnitHEATTREdit", "TR", 3, 0, 255, [](U& u) { return FieldRef(&u.heat[5]); }},
    {"UnitHEATTopEdit", "Top", 3, 0, 255, [](U& u) { return FieldRef(&u.heat[6]); }},
    {"UnitERAHFEdit", "HF", 3, 0, 255, [](U& u) { return FieldRef(&u.era[0]); }},
    {"UnitERAHSEdit", "HS", 3, 0, 255, [](U& u) { return FieldRef(&u.era[1]); }},
    {"UnitERAHREdit", "HR", 3, 0, 255, [](U& u) { return FieldRef(&u.era[2]); }},
    {"UnitERATFEdit", "TF", 3, 0, 255, [](U& u) { return FieldRef(&u.era[3]); }},
    {"UnitERATSEdit", "TS", 3, 0, 255, [](U& u) { return FieldRef(&u.era[4]); }},
    {"UnitERATREdit", "TR", 3, 0, 255, [](U& u) { return FieldRef(&u.era[5]); }},
    {"UnitERATopEdit", "Top", 3, 0, 255, [](U& u) { return FieldRef(&u.era[6]); }},
    {"UnitRadioEdit", "Radio", 2, 0, 255, [](U& u) { return FieldRef(&u.radio); }},
    {"UnitYrAvailEdit", "Avaiable From", 3, 0, 120, [](U& u) { return FieldRef(&u.firstYear); }},
    {"UnitYrUnavailEdit", "Until", 3, 0, 120, [](U& u) { return FieldRef(&u.lastYear); }},
    {"UnitCostEdit", "Cost", 3, 0, 999, [](U& u) { return FieldRef(&u.cost); }},
    // A byte: nations beyond 99 would wrap (300 to 44), and 99 is the last
    // nation there is.
    {"UnitNationEdit", "Nation", 2, 0, 99, [](U& u) { return FieldRef(&u.nation); }},
    {"UnitFCEdit", "Fire control", 3, 0, 255, [](U& u) { return FieldRef(&u.fireControl); }},
    {"UnitSabotAmmoEdit", "Sabot", 3, 0, 255, [](U& u) { return FieldRef(&u.sabotRounds); }},
    {"UnitHEATAmmoEdit", "HEAT", 3, 0, 255, [](U& u) { return FieldRef(&u.heatRounds); }},
    {"UnitStabiliserEdit", "Stabiliser", 3, 0, 255, [](U& u) { return FieldRef(&u.stabiliser); }},
    {"UnitSurviveEdit", "Survivability", 3, 0, 255, [](U& u) { return FieldRef(&u.survivability); }},
    {"UnitVisionEdit", "Vision", 3, 0, 255, [](U& u) { return FieldRef(&u.vision); }},
    {"UnitSwimEdit", "Swim", 3, 0, 255, [](U& u) { return FieldRef(&u.swimSpeed); }},
    {"UnitSDEdit", "Smoke Dischargers", 2, 0, 255, [](U& u) { return FieldRef(&u.smokeDischargers); }},
    {"UnitROFEdit", "ROF", 2, 0, 255, [](U& u) { return FieldRef(&u.rateOfFire); }},
    {"UnitCarryEdit", "Carry", 3, 0, 255, [](U& u) { return FieldRef(&u.liftCapacity); }},
    {"UnitWeightEdit", "Weight", 3, 0, 255, [](U& u) { return FieldRef(&u.loadCost); }},
    {"UnitEWEdit", "EW", 2, 0, 255, [](U& u) { return FieldRef(&u.ew); }},
    {"UnitRFEdit", "Range Finder", 3, 0, 255, [](U& u) { return FieldRef(&u.rangeFinder); }},
    {"UnitMCEdit", "Move Class", 2, 0, 255, [](U& u) { return FieldRef(&u.moveClass); }},
    {"UnitMonthAvailEdit", "Of", 3, 1, 12, [](U& u) { return FieldRef(&u.firstMonth); }},
    {"UnitMonthUnAvailEdit", "Of", 3, 1, 12, [](U& u) { return FieldRef(&u.lastMonth); }},
    {"UnitSoundByteEdit", "Sound", 3, 0, 255, [](U& u) { return FieldRef(&u.unitSound); }},
    {"UnitWPNSound1Edit", "Sound", 3, 0, 255, [](U& u) { return FieldRef(&u.weaponSounds[0]); }},
    {"UnitWPNSound2Edit", "Sound", 3, 0, 255, [](U& u) { return FieldRef(&u.weaponSounds[1]); }},
    {"UnitWPNSound3Edit", "Sound", 3, 0, 255, [](U& u) { return FieldRef(&u.weaponSounds[2]); }},
    {"UnitWPNSound4Edit", "Sound", 3, 0, 255, [](U& u) { return FieldRef(&u.weaponSounds[3]); }},
    {"UnitWinterIconEdit", "Winter Icon", 5, 0, kWord, [](U& u) { return FieldRef(&u.winterIcon); }},
    {"UnitDesertIconEdit", "Desert Icon", 5, 0, kWord, [](U& u) { return FieldRef(&u.desertIcon); }},
}};

bool IsBigIconClass(int c) { return InClassSet(c, kBigIconClasses); }

// Gives an empty label for 0, which means no weapon, and for numbers past 249, so a stray byte in
// a record never indexes the table.
std::string WeaponLabelName(int n) { return n >= 1 && n <= 249 ? OobWeapons[n].name : ""; }

UnitPage ShowUnit(int n) {
  UnitPage page;
  const OobUnitRec& u = OobUnits[n];
  page.numberLabel = NumberLabel("Unit", n);
  page.nameUsedInFormations = UnitUsedInFormations(n);
  ShowFields(UnitPageFields, u, &page.edits);
  page.nationLabel = NationName(u.nation);
  page.classLabel = UnitClassName(u.unitClass);
  page.moveClassLabel = MoveClassName(u.moveClass);
  // These labels come from the stored weapons, so they show the record as it is and not what is
  // being typed.
  for (int k = 0; k < 4; ++k) page.weaponNameLabels[k] = WeaponLabelName(u.weapons[k]);
  // Red marks a slot that has no name although it belongs to the open nation; a nameless slot of
  // another nation stays navy.
  page.numberColour = TrimName(u.name).empty() && u.nation == CurrentOob ? ColourRole::Red : ColourRole::Navy;
  return page;
}

namespace {

const char* const kNotSaved = " Unit data not saved!";

void Refuse(std::vector<EditorMessage>* messages, const std::string& text) {
  messages->push_back({MessageKind::Error, "Error", text});
}

}  // namespace

// Judges slot k, counted from 1 to 4, from the page's texts and not from the stored record. It
// returns false when the weapon must not be saved and adds the reason to messages. A warning alone
// still returns true. The first refusal ends the check, so a slot gets at most one error.
bool CheckWeaponForClass(const UnitTexts& edits, int k, std::vector<EditorMessage>* messages) {
  const std::string& text = edits[kUnitWeapon1 + k - 1];
  // The slot is judged by the weapon a commit would store, so a number past
  // the table is checked as the 249 it becomes.
  const int w = EditNumber(0, 249, text).value_or(0);
  // An empty, unreadable or zero slot carries no weapon and suits every class, including those
  // refused just below.
  if (TrimName(text).empty() || w < 1) return true;
  const int c = EditNumber(0, 255, edits[kUnitClass]).value_or(0);
  // Class and range are those of the weapon in the table now, so editing a weapon can change the
  // verdict on a unit that was accepted before.
  const int g = OobWeapons[w].weaponClass;
  const int r = OobWeapons[w].range;
  const std::string slot = "The weapon in slot " + std::to_string(k);
  if (c == 47 || c == 50 || c == 60 || c == 61) {
    // The explicit std::string is needed because two character pointers cannot be joined with +;
    // the messages below start from slot, which is already a string.
    Refuse(messages, std::string("Gliders, Transports and spotter planes do not use weapons! \r\n") + kNotSaved);
    return false;
  }
  if (g == kWeaponAntiRadiation && c != 214) {
    Refuse(messages, slot + " is ANTI RADIATION MISSILE type\r\nhowever the unit is NOT a Wild Weasel aircraft\r\n\r\n" +
                         kNotSaved);
    return false;
  }
  // Only classes 210 and 211 may carry this weapon class; for other unit classes it is refused
  // outright, not just warned about.
  if (g == kWeaponMinelet && c != 210 && c != 211) {
    Refuse(messages, slot + " is CLUSTER MINE type\r\nhowever the unit is NOT a rocket or tube minelet battery type"
                            "\r\n\r\n" + kNotSaved);
    return false;
  }
  // The mismatch with non-air classes is advisory only: the message is added and the check goes
  // on. The two tests that follow can still refuse the weapon for classes 62 and 215.
  if (g == kWeaponAircraft) {
    if (!InClassSet(c, kAirWeaponClasses))
      messages->push_back({MessageKind::Warning, "Warning",
                           slot + " is air weapon class 11\r\nhowever the unit is NOT a Level Bomber, Gunship, "
                                  "helicopter or Wild Weasel aircraft\r\n\r\n ADVISORY - non air units do not use "
                                  "class 11 weapons!"});
    // Range tells bombs from other air weapons: for class 62 a range of 0 or 1 passes, while 2 or
    // more is refused.
    if (c == 62 && r > 1) {
      Refuse(messages, slot + " is air weapon class 11\r\nhowever the weapon is not a bomb ( range of 1)\r\n\r\n"
                              "Level Bomber will only drop CBU, bombs or napalm!\r\n\r\n" + kNotSaved);
      return false;
    }
    // Works the other way round from the bomber rule: class 215 needs a range above 0, so a weapon
    // of range 5 passes here but fails for class 62.
    if (c == 215 && r == 0) {
      Refuse(messages, "The weapon in slot is invalid for circling gunship class aircraft\r\n Unit data not saved!");
      return false;
    }
  }
  if (g == kWeaponGuidedBomb && (c == 62 || c == 215)) {
    Refuse(messages, slot + " is air ASM weapon class 17\r\nand is invalid for this unit class\r\n\r\n" + kNotSaved);
    return false;
  }
  return true;
}

bool CheckUnitWeapons(const UnitTexts& edits, std::vector<EditorMessage>* messages) {
  bool ok = true;
  // The call stands before && ok so that it runs for each slot. With the operands swapped, the
  // first refusal would skip the remaining slots and their messages would be missing.
  for (int k = 1; k <= 4; ++k) ok = CheckWeaponForClass(edits, k, messages) && ok;
  return ok;
}

// Forces to 0 the values a class cannot have, whatever was typed. The unit's class must already be
// in the record, since it decides which rules apply.
void ApplyUnitClassRules(OobUnitRec* u) {
  if (u->unitClass == kClassDemolition) u->speed = u->swimSpeed = u->vision = 0;
  const int kind = ClassKindOf(u->unitClass);
  // Survivability is cleared for big icon classes, classes without an icon and class kinds 4 and
  // 5; the rest keep their value.
  if (IsBigIconClass(u->unitClass) || InClassSet(u->unitClass, kNoIconClasses) || kind == 4 || kind == 5)
    u->survivability = 0;
}

bool SaveUnit(const UnitPage& page, int n, std::string* error) {
  // Parses into a separate record, so when a field is refused the table still holds the old unit
  // unchanged and the function returns false.
  std::optional<OobUnitRec> u = ParseFields(UnitPageFields, page.edits, OobUnits[n], error);
  if (!u) return false;
  // Has to run between parsing and storing, so that the table never receives values the class
  // forbids. The page is not updated, so it keeps showing the typed numbers until ShowUnit fills
  // it again.
  ApplyUnitClassRules(&*u);
  OobUnits[n] = *u;
  return true;
}

// Fills the page with the starting values of a blank unit. The number label, its colour and the
// note on use in formations are left as they were, because the page still stands for the same
// slot.
void ClearUnitPage(UnitPage* page) {
  // Comes first, as the lines below replace some of these zeros with other values.
  for (std::string& t : page->edits) t = "0";
  page->edits[kUnitName].clear();
  page->nationLabel = NationName(0);
  // The text and the label are set as a pair; changing the default class means changing both
  // numbers.
  page->edits[kUnitClass] = "216";
  page->classLabel = UnitClassName(216);
  page->moveClassLabel = MoveClassName(0);
  page->edits[kUnitFirstYear] = page->edits[kUnitLastYear] = "01";
  // The zero set above is outside the 1 to 12 the month fields allow, so both months need a value
  // of their own; with equal years they span January to December.
  page->edits[kUnitFirstMonth] = "1";
  page->edits[kUnitLastMonth] = "12";
  // The winter and desert icons are left blank instead of 0.
  page->edits[kUnitWinterIcon].clear();
  page->edits[kUnitDesertIcon].clear();
  for (std::string& label : page->weaponNameLabels) label.clear();
}

// Puts a number chosen from a list into its edit and refreshes the name label beside it, so the
// two agree. A negative result leaves the page untouched. The choice is not tested against the
// unit's class here; CheckUnitWeapons does that for weapons.
void ApplyUnitPick(UnitPage* page, UnitPick pick, int result) {
  if (result < 0) return;
  const std::string number = std::to_string(result);
  switch (pick) {
    case UnitPick::Nation:
      page->edits[kUnitNation] = number;
      page->nationLabel = NationName(static_cast<int16_t>(result));
      break;
    case UnitPick::MoveClass:
      page->edits[kUnitMoveClass] = number;
      page->moveClassLabel = MoveClassName(static_cast<uint8_t>(result));
      break;
    case UnitPick::UnitClass:
      page->edits[kUnitClass] = number;
      page->classLabel = UnitClassName(static_cast<uint8_t>(result));
      break;
    default: {
      // Relies on the weapon picks being numbered in a row from Weapon1: the third one gives k = 2
      // and so the edit kUnitWeapon1 + 2. Any pick without a case of its own lands here, so a new
      // kind of pick needs its own case to avoid indexing past the four weapons.
      const int k = static_cast<int>(pick) - static_cast<int>(UnitPick::Weapon1);
      page->edits[kUnitWeapon1 + k] = number;
      // Picking 0 writes "0" and empties the name label.
      page->weaponNameLabels[k] = WeaponLabelName(result);
      break;
    }
  }
}
