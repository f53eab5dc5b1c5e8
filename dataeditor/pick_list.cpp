/*
 * Builds the numbered lines of a pick list for one kind of value and turns the chosen line back
 * into a number. The lines run from 0 without gaps, so a line's position is its value, and
 * PickResult depends on that. A refused formation keeps its line, with kInvalidChoice as its text,
 * and PickResult knows it by that text alone.
 */
#include "dataeditor/pick_list.h"

#include <cstdio>

#include "dataeditor/formation_page.h"
#include "oobfiles/editor_lookups.h"
#include "oobfiles/obat_image.h"

std::string PickListCaption(uint8_t kind) {
  // The captions stand in the order of PickListKind, which indexes them; a kind above
  // kPickPurchasePage gives the bare prefix.
  static const char* const kCaptions[] = {"Unit",        "Formation", "Movement Class", "Formation Type",
                                          "Nationality", "Unit Class", "Unit Weapon",   "Weapon Class",
                                          "Purchase Page"};
  return std::string("Pick List : ") + (kind <= kPickPurchasePage ? kCaptions[kind] : "");
}

namespace {

// The last value is inclusive. An unknown kind gives -1, so the loop in PickListLines does not run
// and the list is empty.
int LastValueOf(uint8_t kind) {
  switch (kind) {
    case kPickUnit:
    case kPickFormation: return 999;
    case kPickMoveClass: return 9;
    case kPickFormationType: return 4;
    case kPickNationality: return 99;
    case kPickUnitClass: return 255;
    case kPickWeapon: return 249;
    case kPickWeaponClass: return 26;
    case kPickPurchasePage: return 10;
    default: return -1;
  }
}

// With PageFormationType 2, a formation of type 1 is offered and one of type 2 refused; with
// PageFormationType 3, only type 0 passes.
bool RefusedSubFormation(int n) {
  const int type = OobFormations[static_cast<size_t>(n)].formationType;
  return type > 1 || (PageFormationType == 3 && type != 0);
}

std::string LineText(uint8_t kind, int n) {
  switch (kind) {
    case kPickUnit: return n == 0 ? "NO UNIT" : OobUnits[static_cast<size_t>(n)].name;
    case kPickFormation:
      if (n == 0) return "NO UNIT";
      return RefusedSubFormation(n) ? kInvalidChoice : OobFormations[static_cast<size_t>(n)].name;
    case kPickMoveClass: return MoveClassName(static_cast<uint8_t>(n));
    case kPickFormationType: return FormationTypeName(static_cast<uint8_t>(n));
    case kPickNationality: return NationName(static_cast<int16_t>(n));
    case kPickUnitClass: return UnitClassName(static_cast<uint8_t>(n));
    case kPickWeapon: return n == 0 ? "NO WEAPON IN SLOT" : OobWeapons[static_cast<size_t>(n)].name;
    case kPickWeaponClass: return WeaponClassName(static_cast<uint8_t>(n));
    default: return BuyPageName(static_cast<uint8_t>(n));
  }
}

}  // namespace

std::vector<std::string> PickListLines(uint8_t kind) {
  std::vector<std::string> lines;
  // The width is a minimum: unit 7 reads "007 - ", movement class 7 reads "07 - ", and unit class
  // 200 still shows its three digits.
  const bool threeDigits = kind == kPickUnit || kind == kPickFormation || kind == kPickWeapon;
  for (int n = 0; n <= LastValueOf(kind); ++n) {
    char number[16];
    std::snprintf(number, sizeof number, threeDigits ? "%03d" : "%02d", n);
    lines.push_back(number + std::string(" - ") + LineText(kind, n));
  }
  return lines;
}

int32_t PickResult(bool accepted, int selectedLine, const std::vector<std::string>& lines) {
  if (!accepted) return kPickCancelled;
  if (selectedLine < 0 || selectedLine >= static_cast<int>(lines.size())) return kPickCancelled;
  const std::string& line = lines[static_cast<size_t>(selectedLine)];
  const std::string tail = std::string(" - ") + kInvalidChoice;
  // The size test comes first because the subtraction is unsigned and would wrap on a line shorter
  // than the tail.
  if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0) return 0;
  return selectedLine;
}
