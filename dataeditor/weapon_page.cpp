/*
 * Carries one weapon between its record in OobWeapons and the texts of the page. ShowWeapon fills
 * the edits through WeaponPageFields and SaveWeapon reads them back through the same table, so
 * both directions agree on which edit belongs to which member. Clearing the page or picking a
 * class changes the page alone; the record changes only in SaveWeapon. The info functions do the
 * same for the file's comment.
 */
#include "dataeditor/weapon_page.h"

// Entries stand in WeaponField order, because the edits are indexed by that enum: a new field
// needs its enum value and its entry at the same position. The name has no number accessor, hence
// the nullptr.
const std::array<PageField<OobWeaponRec>, kWeaponFieldCount> WeaponPageFields = {{
    {"WeaponNameEdit", "", 15, 0, 0, nullptr},
    {"WeaponClassEdit", "Weapon Class", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.weaponClass); }},
    {"WeaponSizeEdit", "Weapon Sound", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.size); }},
    {"WarheadSizeEdit", "Warhead Size", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.warhead); }},
    {"WeaponHEPenEdit", "HE Penetration", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.hePenetration); }},
    {"WeaponHEKillEdit", "HE Kill", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.heKill); }},
    {"WeaponAPPenEdit", "AP Penetration", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.apPenetration); }},
    {"WeaponAPKillEdit", "AP Kill", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.apKill); }},
    {"WeaponAccuracyEdit", "Accuracy", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.accuracy); }},
    {"WeaponRangeEdit", "Weapon Range", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.range); }},
    {"WeaponsabotrangeEdit", "Sabot Range", 3, 0, 255, [](OobWeaponRec& w) { return FieldRef(&w.sabotRange); }},
    {"WeaponSabotPenEdit", "Sabot Penetration", 3, 0, 255,
     [](OobWeaponRec& w) { return FieldRef(&w.sabotPenetration); }},
    {"WeaponHEATPenEdit", "HEAT Penetration", 3, 0, 255,
     [](OobWeaponRec& w) { return FieldRef(&w.heatPenetration); }},
}};

WeaponPage ShowWeapon(int n) {
  WeaponPage page;
  const OobWeaponRec& w = OobWeapons[n];
  page.numberLabel = NumberLabel("Weapon", n);
  ShowFields(WeaponPageFields, w, &page.edits);
  page.classLabel = WeaponClassName(w.weaponClass);
  return page;
}

bool SaveWeapon(const WeaponPage& page, int n, std::string* error) {
  std::optional<OobWeaponRec> w = ParseFields(WeaponPageFields, page.edits, OobWeapons[n], error);
  if (!w) return false;
  // Reached only after every edit has parsed, so a bad number in the last edit cannot leave a
  // half-changed weapon.
  OobWeapons[n] = *w;
  return true;
}

void ClearWeaponPage(WeaponPage* page) {
  for (std::string& t : page->edits) t.clear();
}

void ApplyWeaponClassPick(WeaponPage* page, int result) {
  // Class 0 is a valid pick; only a negative result leaves the page as it was.
  if (result < 0) return;
  page->edits[kWeaponClass] = std::to_string(result);
  page->classLabel = WeaponClassName(static_cast<uint8_t>(result));
}

std::string ShowInfo() { return OobComment; }

void SaveInfo(const std::string& text) { OobComment = text.substr(0, kObatCommentBytes); }
