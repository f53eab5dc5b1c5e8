// Changing units of the loaded scenario: rebuilding chosen units of a player
// as another type of that player's order of battle, finding and replacing
// icon numbers, and setting one nation's unit and leader ratings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scenutil/unit_report.h"

// The unit and type lists of the change dialog for player p (0 or 1).
struct UnitChangeLists {
  std::vector<std::string> unitLines;  // 1000, line n = unit row n
  std::vector<std::string> typeLines;
  std::vector<int> typeSlots;          // the order-of-battle slot of each type line
  std::array<bool, 256> problemClass{};
};
// Loads the player's order of battle (and marks the tables as a scenario
// being edited, as the game's own editor does).
UnitChangeLists FillUnitLists(int player, bool problemUnitsOnly, bool problemClassesOnly, const ReportGrid& report);

// The detail labels of a unit row and of a type slot: name, class, men,
// cost, then the four weapons.
std::vector<std::string> UnitDetails(int row);
std::vector<std::string> TypeDetails(int slot);

// Rebuilds the unit as type `slot` of its side's nation, keeping side,
// experience, morale and (when asked) its name, and spends the new cost.
// False when the type cannot be had: the unit stays as it was and nothing is
// spent.
bool RebuildUnitAsType(int row, int slot, bool keepName);

// "%3.3d - name  - i.. d.. w.. -" for every unit in play using the icon.
std::vector<std::string> IconSearchLines(int icon);
// The icons equal to `from` of the kinds asked become `to`, in the units and
// in the report's icon columns; the lines of the changed units and the count.
int ReplaceIcons(int from, int to, bool standard, bool desert, bool winter, ReportGrid* report,
                 std::vector<std::string>* lines);

// One group of the ratings dialog, as its controls stand.
struct RatingGroup {
  bool on = true;
  std::string low = "50", high = "65";
  bool range = true;
};
enum RatingKind { kRateMorale, kRateExperience, kRateRally, kRateInfantry, kRateArmour, kRateArtillery, kRatingKinds };
// Checks every group (a high not above low makes the group fixed at low: the
// groups come back with what the dialog then shows) and sets the ratings of
// the nation's units in play and leaders in use, each result held within
// 0..its limit. The message when a text is not a number (nothing changed
// then), else empty.
std::string ApplyLeaderRatings(const std::string& nationText, std::array<RatingGroup, kRatingKinds>* groups);
