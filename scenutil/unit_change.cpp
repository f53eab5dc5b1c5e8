/*
 * Carries out the bulk changes to units and leaders on the shared tables and makes the text lines
 * that show them. Listing loads the chosen player's order of battle, and the type details, the
 * service test and the rebuild then read that loaded image, so the lists must be filled before a
 * type slot is used. Icon changes write to the unit table and the report grid together, where unit
 * n has report row n + 1. Ratings are parsed in full before a unit or leader is touched.
 */
#include "scenutil/unit_change.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "flow/tables.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "forces/unit_creation.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/unit_names.h"
#include "saves/tables.h"
#include "scenutil/text_fields.h"
#include "core/random.h"

namespace U = ObatUnitColumns;

namespace {

bool UnitRow(int row) { return row >= 0 && row < kUnitRows; }
bool TypeSlot(int slot) { return slot >= 0 && slot < kObatUnitSlots; }

std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The mask keeps the index within 0..255, while the printed number is the class as given.
std::string ClassText(int unitClass) {
  return Format("Class: %3.3d %s", unitClass, UnitClassNameTable[unitClass & 0xFF]);
}

// With no order of battle loaded the name is empty; otherwise it is cut to 15 characters.
std::string TypeName(int slot) {
  const uint8_t* image = OobImage.bytes.empty() ? nullptr : OobImage.bytes.data();
  return image ? ObatName(image, U::kName, slot).substr(0, 15) : std::string();
}

// Months count only in the first and last year. For a type serving from June 43 to May 45, May 43
// is too early, January 44 passes whatever the months, and June 45 is too late.
bool InService(int slot) {
  const int year = gScenario.Year, month = gScenario.Month;
  const int firstYear = OobByte(U::kFirstYear, slot, kObatUnitSlots), lastYear = OobByte(U::kLastYear, slot, kObatUnitSlots);
  const int firstMonth = OobByte(U::kFirstMonth, slot, kObatUnitSlots);
  const int lastMonth = OobByte(U::kLastMonth, slot, kObatUnitSlots);
  return firstYear <= year && year <= lastYear && !(firstYear == year && firstMonth > month) &&
         !(lastYear == year && lastMonth < month);
}

}  // namespace

UnitChangeLists FillUnitLists(int player, bool problemUnitsOnly, bool problemClassesOnly, const ReportGrid& report) {
  UnitChangeLists lists;
  const int nation = gScenario.Nation[player & 1];
  ScenarioEditorActive = 1;
  // Must come before the type pass below, whose OobByte calls read the loaded file.
  LoadOobFile(nation);
  // Each row adds exactly one line, even when its unit is filtered out, so a line's index in the
  // list is also the unit's row.
  for (int n = 0; n < kUnitRows; ++n) {
    const UnitRec& unit = gUnit[n];
    if (!unit.inPlay) {
      lists.unitLines.push_back(Format("%3.3d %s", n, "---"));
      continue;
    }
    if (unit.side != player) {
      lists.unitLines.push_back(Format("%3.3d %s", n, "-Enemy Unit-"));
      continue;
    }
    const std::string& problem = report[n + 1][kColProblem];
    const bool counts = !problemUnitsOnly || problem.find_first_of("Yy") != std::string::npos;
    if (!counts) {
      lists.unitLines.push_back(Format("%3.3d %s", n, "-Non Problem Unit-"));
      continue;
    }
    // Collected here for the type pass, which can then be narrowed to these classes; the unit loop
    // therefore has to run first.
    if (problemUnitsOnly) lists.problemClass[unit.unitClass] = true;
    const std::string place = Format("%s%d", FormationLetterName(unit.formation), unit.place);
    lists.unitLines.push_back(Format("%3.3d - %s - %.15s - OOB index: %3.3d Class: %3.3d %s", n, place.c_str(),
                                     LatinName(unit.name, sizeof unit.name).c_str(), unit.oobSlot, unit.unitClass,
                                     UnitClassNameTable[unit.unitClass]));
  }
  // The nation's types in service, class by class and in slot order within
  // a class: one pass over the slots, each slot's class read once beside it,
  // then a stable sort by class.
  std::vector<std::pair<int, int>> slots;  // class, slot
  for (int s = 0; s < kObatUnitSlots; ++s) {
    if (OobByte(U::kNation, s, kObatUnitSlots) != nation) continue;
    const int unitClass = OobByte(U::kClass, s, kObatUnitSlots);
    if (problemClassesOnly && !lists.problemClass[unitClass]) continue;
    if (InService(s)) slots.emplace_back(unitClass, s);
  }
  std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [unitClass, s] : slots) {
    lists.typeLines.push_back(Format("%s  - Class: %3.3d %s", TypeName(s).c_str(), unitClass, UnitClassNameTable[unitClass]));
    // Pushed in step with typeLines: the slot of a chosen line is found at the same index, as
    // sorting and filtering leave no other link between them.
    lists.typeSlots.push_back(s);
  }
  return lists;
}

// Gives eight entries whatever the row: name, class, men, cost and four weapons. A bad or inactive
// row returns the placeholders, and a weapon row outside WeaponTable leaves its own placeholder
// standing.
std::vector<std::string> UnitDetails(int row) {
  std::vector<std::string> d = {"Inactive", " ---", " --- ", " ---", " ---", " ---", " ---", " ---"};
  if (!UnitRow(row) || !gUnit[row].inPlay) return d;
  const UnitRec& unit = gUnit[row];
  d[0] = LatinName(unit.name, sizeof unit.name);
  d[1] = ClassText(unit.unitClass);
  d[2] = "Men : " + std::to_string(unit.men);
  d[3] = "Cost @70: " + std::to_string(unit.cost);
  for (int s = 0; s < 4; ++s)
    if (unit.weapons[s] >= 0 && unit.weapons[s] < kWeaponRows)
      d[4 + s] = LatinName(WeaponTable[unit.weapons[s]].name, 15);
  return d;
}

// Gives nine entries, one more than UnitDetails: the slot number sits at index 4 and moves the
// weapons to 5..8. A weapon number of 0 keeps the placeholder.
std::vector<std::string> TypeDetails(int slot) {
  std::vector<std::string> d(9, " ---");
  if (!TypeSlot(slot)) return d;
  d[0] = TypeName(slot);
  d[1] = ClassText(OobByte(U::kClass, slot, kObatUnitSlots));
  d[2] = "Men : " + std::to_string(OobByte(U::kCrew, slot, kObatUnitSlots));
  d[3] = "Cost @70: " + std::to_string(OobWord(U::kCost, slot, kObatUnitSlots));
  d[4] = "OOB Slot: " + std::to_string(slot);
  const uint8_t* image = OobImage.bytes.empty() ? nullptr : OobImage.bytes.data();
  for (int w = 0; w < 4; ++w) {
    const int weapon = OobByte(U::kWeapons, slot, kObatUnitSlots, 4, w);
    if (weapon > 0 && image) d[5 + w] = ObatName(image, ObatWeaponColumns::kName, weapon).substr(0, 15);
  }
  return d;
}

bool RebuildUnitAsType(int row, int slot, bool keepName) {
  if (!UnitRow(row) || !TypeSlot(slot) || !gUnit[row].inPlay) return false;
  // A full copy, not a reference, because the row is overwritten below; it serves both the undo
  // and the values carried over.
  const UnitRec kept = gUnit[row];
  UnitRec& unit = gUnit[row];
  unit.damage = 0;
  for (int s = 0; s < 4; ++s) {
    unit.weapons[s] = -1;
    unit.reservedWeaponRows[s] = -1;
    unit.weaponNation[s] = 0;
    unit.weaponSlot[s] = 0;
  }
  // The side comes from the copy, so the new unit stays with its old owner. A negative result
  // means that nothing was created.
  if (CreateUnit(row, slot, kept.side, false) < 0) {
    // The type could not be had: the unit goes back as it was, unpaid.
    unit = kept;
    return false;
  }
  // Charged only after creation has succeeded. The same adjusted cost goes to both totals and the
  // unit: at 120, gSpent rises by 120, gMoney falls by 120 and the unit's cost reads 120.
  const int cost = AdjustedUnitCost(OobWord(U::kCost, slot, kObatUnitSlots), kept.side, 0, 0);
  gSpent += cost;
  gMoney -= cost;
  // Experience and morale belong to the old unit and are put back over whatever creation gave the
  // new one.
  unit.experience = kept.experience;
  unit.morale = kept.morale;
  unit.cost = static_cast<uint16_t>(cost);
  if (keepName) StoreLatinName(LatinName(kept.name, sizeof kept.name), unit.name, sizeof unit.name);
  return true;
}

namespace {

std::string IconLine(int n) {
  const UnitRec& unit = gUnit[n];
  return Format("%3.3d", n) + " - " + LatinName(unit.name, sizeof unit.name) + "  - i" + std::to_string(unit.icon) +
         " d" + std::to_string(unit.desertIcon) + " w" + std::to_string(unit.winterIcon) + " -";
}

}  // namespace

// A unit is listed once even if two or three of its icons match.
std::vector<std::string> IconSearchLines(int icon) {
  std::vector<std::string> lines;
  for (int n = 0; n < kUnitRows; ++n) {
    const UnitRec& unit = gUnit[n];
    if (unit.inPlay && (unit.desertIcon == icon || unit.winterIcon == icon || unit.icon == icon))
      lines.push_back(IconLine(n));
  }
  return lines;
}

// The three icon kinds are tested independently, and the count is of units, not icons: a unit with
// 12 as both standard and desert icon, with both boxes on, has both replaced and adds 1. The
// closing "Changed" line is written even when the count is 0.
int ReplaceIcons(int from, int to, bool standard, bool desert, bool winter, ReportGrid* report,
                 std::vector<std::string>* lines) {
  lines->clear();
  int count = 0;
  for (int n = 0; n < kUnitRows; ++n) {
    UnitRec& unit = gUnit[n];
    if (!unit.inPlay) continue;
    bool changed = false;
    // Taken by reference, so the cells set below change the caller's grid and keep it in step with
    // the unit.
    ReportRow& row = (*report)[n + 1];
    if (standard && unit.icon == from) {
      unit.icon = static_cast<int16_t>(to);
      row[kColIcon] = std::to_string(unit.icon);
      changed = true;
    }
    if (desert && unit.desertIcon == from) {
      unit.desertIcon = static_cast<uint16_t>(to);
      row[kColDesertIcon] = std::to_string(unit.desertIcon);
      changed = true;
    }
    if (winter && unit.winterIcon == from) {
      unit.winterIcon = static_cast<uint16_t>(to);
      row[kColWinterIcon] = std::to_string(unit.winterIcon);
      changed = true;
    }
    if (changed) {
      // The unit keeps its own icons from now on: a later refill of the
      // report takes the new icons as the loaded ones, so the save alone
      // would not mark it, and the next load would take the type's again.
      unit.edited = 1;
      row[kColChanged] = "Yes";
      ++count;
      lines->push_back(IconLine(n));
    }
  }
  lines->push_back("Changed " + std::to_string(count));
  return count;
}

namespace {

constexpr const char* kRatingWords[kRatingKinds] = {"Morale", "Experience", "Rally", "InfCommand", "ArmCommand", "ArtCommand"};
// The most each rating may hold: the morale, experience and rally scales,
// and the byte of the command ratings.
constexpr int kRatingLimits[kRatingKinds] = {95, 140, 100, 255, 255, 255};

struct RatingRange {
  int low = 0, range = 0;
};

// low, then a draw below the range when there is one, held to 0..limit.
uint8_t Rate(const RatingRange& r, int limit) {
  // With low 60 and range 30 the draw is 0..29 and the rating 60..89. A low below 0 starts from 0.
  int value = std::min(std::max(r.low, 0), limit);
  if (r.range > 0) {
    const int draw = RandomBelow(static_cast<int16_t>(r.range));
    value += draw;
  }
  // The sum can pass the limit even though the low value can't: morale from 90 with range 30
  // reaches 119 and is held to 95, so each draw of 5 or more gives 95.
  return static_cast<uint8_t>(std::clamp(value, 0, limit));
}

}  // namespace

// Returns an empty string on success, or the message for the first bad number. Groups are also an
// output: their high text and range flag may be changed for the caller to show.
std::string ApplyLeaderRatings(const std::string& nationText, std::array<RatingGroup, kRatingKinds>* groups) {
  // Text that is not a number becomes nation 0, which ends the call below after the groups have
  // been checked but before a unit or leader changes.
  const int nation = std::clamp(CellInteger(nationText).value_or(0), 0, 99);
  std::array<RatingRange, kRatingKinds> ranges;
  for (int k = 0; k < kRatingKinds; ++k) {
    RatingGroup& g = (*groups)[k];
    // A group that is off is not parsed, so bad text in it raises no error.
    if (!g.on) continue;
    std::optional<int> low = CellInteger(g.low);
    if (!low) return std::string(kRatingWords[k]) + " Min Value is not an integer";
    ranges[k].low = *low;
    if (g.range) {
      std::optional<int> high = CellInteger(g.high);
      if (!high) return std::string(kRatingWords[k]) + " Max Value is not an integer";
      if (*low < *high) {
        // Measured from 0 when low is negative, to match the start Rate uses: -10 to 20 gives a
        // range of 20, not 30.
        ranges[k].range = *high - std::max(*low, 0);
      } else {
        // High not above low leaves nothing to draw from, so the group becomes a fixed value: 70
        // and 60 turn into 70 and 70 with the range off.
        g.high = g.low;
        g.range = false;
      }
    } else {
      g.high = g.low;
    }
  }
  if (nation == 0) return {};
  const auto& on = *groups;
  // Rate is called anew for each unit and rating, so with a range two units of the nation can end
  // up with different values.
  for (UnitRec& unit : gUnit) {
    if (!unit.inPlay || unit.nation != nation) continue;
    if (on[kRateMorale].on) unit.morale = Rate(ranges[kRateMorale], kRatingLimits[kRateMorale]);
    if (on[kRateExperience].on) unit.experience = Rate(ranges[kRateExperience], kRatingLimits[kRateExperience]);
  }
  for (LeaderRec& leader : gLeader) {
    if (!leader.inUse || leader.nation != nation) continue;
    if (on[kRateRally].on) leader.rally = Rate(ranges[kRateRally], kRatingLimits[kRateRally]);
    if (on[kRateInfantry].on) leader.command[0] = Rate(ranges[kRateInfantry], kRatingLimits[kRateInfantry]);
    // The command array runs infantry, artillery, armour, while kRatingWords names armour before
    // artillery; the indexes are therefore written out instead of being taken from the group
    // order.
    if (on[kRateArtillery].on) leader.command[1] = Rate(ranges[kRateArtillery], kRatingLimits[kRateArtillery]);
    if (on[kRateArmour].on) leader.command[2] = Rate(ranges[kRateArmour], kRatingLimits[kRateArmour]);
  }
  return {};
}
