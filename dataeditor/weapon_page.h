// The Weapons page and the Info page: one weapon of the open file, and the
// file's comment.
#pragma once

#include <array>
#include <string>

#include "dataeditor/page_fields.h"

enum WeaponField {
  kWeaponName,
  kWeaponClass,
  kWeaponSize,
  kWeaponWarhead,
  kWeaponHePenetration,
  kWeaponHeKill,
  kWeaponApPenetration,
  kWeaponApKill,
  kWeaponAccuracy,
  kWeaponRange,
  kWeaponSabotRange,
  kWeaponSabotPenetration,
  kWeaponHeatPenetration,
  kWeaponFieldCount
};
using WeaponTexts = std::array<std::string, kWeaponFieldCount>;
extern const std::array<PageField<OobWeaponRec>, kWeaponFieldCount> WeaponPageFields;

struct WeaponPage {
  WeaponTexts edits;
  std::string numberLabel;  // WeaponNumberLabel
  std::string classLabel;   // WeaponClassLabel
};

// ShowWeapon: the page of weapon n (1..249).
WeaponPage ShowWeapon(int n);
// SaveWeapon: stores the page into weapon n. False, with the conversion
// error in *error and the weapon untouched, when an edit is no number.
bool SaveWeapon(const WeaponPage& page, int n, std::string* error);
// ClearWeaponPage: every edit empty; the labels stay.
void ClearWeaponPage(WeaponPage* page);
// WpnClassPickbtnClick's result: 0 or more sets the class and its text.
void ApplyWeaponClassPick(WeaponPage* page, int result);

// ShowInfo and SaveInfo: the comment, at most 80 characters.
std::string ShowInfo();
void SaveInfo(const std::string& text);
