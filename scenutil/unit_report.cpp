/*
 * Moves a scenario's units between the game tables and a grid of texts. LoadScenarioSlot fills the
 * tables, FillUnitReport checks weapons and ammunition and then turns the units into rows, and
 * SaveScenarioEdits parses the rows back and writes the slot. gFixer carries results between these
 * steps: the problem marks, which the problem column and the problem list read, and the icons as
 * they stood at the fill, against which the save detects a change. A grid must come from
 * EmptyReport first, because the other functions index its rows without a check.
 */
#include "scenutil/unit_report.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>

#include "flow/unit_upkeep.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "core/unit_classes.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/unit_names.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/tables.h"
#include "scenutil/formation_editor.h"
#include "scenutil/slot_files.h"
#include "scenutil/text_fields.h"
#include "flow/tables.h"

// The arrays start as zero, and a 0 in weaponProblem counts as a problem since -1 alone means
// none, so FindProblemUnits must run before the marks are read.
FixerStateRec gFixer;

// The order must follow ReportColumn. ReportEditMask compares these texts exactly, so a retitled
// "Name*", "OOB*" or "id tag*" column loses its mask.
const char* const kReportTitles[kReportColumns] = {
    "Unit", "Name*", "Player", "OOB*", "Nation", "Changed?*", "Auxiliary?", "id tag*", "Icon*", "Desert Icon*",
    "Winter Icon*", "Formation", "Form Leader? ", "Experience*", "Morale*", "Men*", "OOB Index*", "Problem?"};
const int kReportColumnWidths[kReportColumns] = {65, 142, 46, 43, 106, 64, 64, 40, 64, 64, 73, 79, 64, 64, 49, 43, 64, 64};

namespace {

constexpr int kScenarioTitleLength = 33;
constexpr int kMostTagNation = 100;

bool WeaponRowReadable(int row) { return row >= 1 && row < kWeaponRows; }

// Sets marks but does not clear them; FindProblemUnits resets them first. A weapon slot is marked
// when rounds and name disagree: an unnamed weapon with rounds, or a named one whose four counts
// add up to 0.
void FindUnitProblems(int n) {
  const UnitRec& unit = gUnit[n];
  for (int s = 0; s < 4; ++s) {
    const int w = unit.weapons[s];
    if (w < 1) continue;
    if (!WeaponRowReadable(w)) {
      // A row past the weapon table cannot be looked at: it is wrong itself.
      gFixer.weaponProblem[n][s] = w;
      continue;
    }
    const WeaponRec& weapon = WeaponTable[w];
    const uint8_t* rounds = unit.rounds[s];
    const int total = rounds[kAmmoHe] + rounds[kAmmoAp] + rounds[kAmmoSabot] + rounds[kAmmoHeat];
    const bool named = weapon.name[0] != '\0';
    if ((!named && total > 0) || (named && total == 0)) gFixer.weaponProblem[n][s] = w;
    uint8_t* ammo = gFixer.ammoProblem[n][s];
    const uint8_t ap = weapon.penetration[kAmmoAp];
    // A penetration of 222 counts as no AP unless the weapon also has HEAT penetration: 222 with
    // HEAT 0 is marked, 222 with HEAT 90 is not. Units of the exempt classes skip the whole AP
    // test.
    if (rounds[kAmmoAp] > 0 && !IsProblemClass(unit.unitClass) &&
        (ap == 0 || (ap == 222 && weapon.penetration[kAmmoHeat] == 0)))
      ammo[kAmmoAp] = 1;
    // Sabot and HEAT are checked for the first weapon slot alone, AP and HE for all four.
    if (s == 0 && rounds[kAmmoSabot] > 0 && weapon.penetration[kAmmoSabot] == 0) ammo[kAmmoSabot] = 1;
    if (s == 0 && rounds[kAmmoHeat] > 0 && weapon.penetration[kAmmoHeat] == 0) ammo[kAmmoHeat] = 1;
    if (rounds[kAmmoHe] > 0 && weapon.kill[kAmmoHe] == 0) ammo[kAmmoHe] = 1;
  }
}

bool HasWeaponProblem(int n) {
  return std::any_of(std::begin(gFixer.weaponProblem[n]), std::end(gFixer.weaponProblem[n]),
                     [](int w) { return w != -1; });
}

bool HasAmmoProblem(int n) {
  for (const auto& slot : gFixer.ammoProblem[n])
    for (uint8_t bad : slot)
      if (bad) return true;
  return false;
}

std::string YesNo(bool yes) { return yes ? "Yes" : "No"; }

// Returns the formation cell and fills the leader cell as well. Row 12 with letters AB and place 3
// gives "12 - AB [AB3]"; a row outside the formation table keeps its number but has no letters,
// and its leader cell says "No".
std::string FormationText(int n, std::string* leader) {
  const UnitRec& unit = gUnit[n];
  const int row = unit.formation;
  const bool valid = row >= 0 && row < kFormationRows;
  const std::string letters = valid ? FormationLetterName(row) : "";
  *leader = valid && gForm[row].commander == n ? "Yes [" + std::to_string(row) + " - " + letters + "]" : "No";
  return std::to_string(row) + " - " + letters + " [" + letters + std::to_string(unit.place) + "]";
}

// The type check runs first and may raise the problem flag, but a weapon or ammunition text
// replaces its answer, so an empty type with bad ammunition reads "Yes - Ammo ". Each problem text
// must contain "Yes", because ProblemListLines picks its units by that word.
std::string ProblemText(int n) {
  std::string text = YesNo(IsOobTypeEmpty(gUnit[n].nation, gUnit[n].oobSlot));
  const bool weapons = HasWeaponProblem(n);
  const bool ammo = HasAmmoProblem(n);
  if (weapons || ammo) gFixer.problemFound = true;
  if (weapons && ammo) return "Yes - Wpn + Ammo";
  if (ammo) return "Yes - Ammo ";
  if (weapons) return "Yes - Wpn ";
  return text;
}

void FillUnitRow(int n, ReportRow* cells) {
  UnitRec& unit = gUnit[n];
  ReportRow& row = *cells;
  row[kColName] = LatinName(unit.name, sizeof unit.name);
  row[kColPlayer] = std::to_string(unit.side);
  row[kColOob] = std::to_string(unit.nation);
  // The OOB cell is already written, so nation 120 still shows as "120" beside the name of nation
  // 0. From here on the index into the names is valid, and the problem check below looks at nation
  // 0.
  if (unit.nation > 99) unit.nation = 0;
  row[kColNation] = NationShortNames[unit.nation];
  row[kColChanged] = YesNo(unit.edited != 0);
  row[kColAuxiliary] = YesNo(unit.campaignStatus != 0);
  row[kColIdTag] = std::to_string(unit.tagNation);
  row[kColIcon] = std::to_string(unit.icon);
  row[kColDesertIcon] = std::to_string(unit.desertIcon);
  row[kColWinterIcon] = std::to_string(unit.winterIcon);
  // Kept for ReadUnitRow's comparison. The signed icon is cast the same way in both places, so an
  // icon of -1 is 65535 on both sides and does not look changed.
  gFixer.loadedIcon[n] = static_cast<uint16_t>(unit.icon);
  gFixer.loadedDesertIcon[n] = unit.desertIcon;
  gFixer.loadedWinterIcon[n] = unit.winterIcon;
  row[kColFormation] = FormationText(n, &row[kColFormLeader]);
  row[kColExperience] = std::to_string(unit.experience);
  row[kColMorale] = std::to_string(unit.morale);
  row[kColMen] = std::to_string(unit.men);
  row[kColOobIndex] = std::to_string(unit.oobSlot);
  row[kColProblem] = ProblemText(n);
}

uint8_t ByteWithin(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Reads one unit's starred cells back; a cell that is not a number leaves
// its field alone.
void ReadUnitRow(int n, ReportRow* cells) {
  UnitRec& unit = gUnit[n];
  ReportRow& row = *cells;
  StoreLatinName(row[kColName], unit.name, sizeof unit.name);
  if (std::optional<int> v = CellInteger(row[kColOob])) {
    unit.nation = static_cast<uint8_t>(*v);
    if (unit.nation >= 100) unit.nation = 0;
  }
  if (std::optional<int> v = CellInteger(row[kColIdTag]))
    unit.tagNation = static_cast<uint8_t>(std::clamp(*v, 0, kMostTagNation));
  // The comparison is with the last fill and not with the unit's present value, so an icon
  // replaced in both table and grid since then still counts as a change.
  bool iconChanged = false;
  if (std::optional<int> v = CellInteger(row[kColIcon])) {
    unit.icon = static_cast<int16_t>(*v);
    iconChanged |= static_cast<uint16_t>(unit.icon) != gFixer.loadedIcon[n];
  }
  if (std::optional<int> v = CellInteger(row[kColDesertIcon])) {
    unit.desertIcon = static_cast<uint16_t>(*v);
    iconChanged |= unit.desertIcon != gFixer.loadedDesertIcon[n];
  }
  if (std::optional<int> v = CellInteger(row[kColWinterIcon])) {
    unit.winterIcon = static_cast<uint16_t>(*v);
    iconChanged |= unit.winterIcon != gFixer.loadedWinterIcon[n];
  }
  if (iconChanged) unit.edited = 1;
  // Values past a byte are held at its ends rather than cut to low bits.
  if (std::optional<int> v = CellInteger(row[kColMorale])) unit.morale = ByteWithin(*v);
  if (std::optional<int> v = CellInteger(row[kColExperience])) unit.experience = ByteWithin(*v);
  if (std::optional<int> v = CellInteger(row[kColMen])) unit.men = ByteWithin(*v);
  // An index outside the order of battle is held at its first or last slot, which keeps later
  // lookups in range.
  if (std::optional<int> v = CellInteger(row[kColOobIndex]))
    unit.oobSlot = static_cast<uint16_t>(std::clamp(*v, 0, kObatUnitSlots - 1));
  // An icon change has already set the mark and overrides this cell. Otherwise a y in either case
  // sets the mark, other text clears it, and an empty cell leaves it alone.
  if (!iconChanged) {
    const std::string changed = LowerLatin(row[kColChanged]);
    if (!changed.empty()) unit.edited = changed.find('y') != std::string::npos ? 1 : 0;
  }
  // Shows the value in force when the typed index was clamped or was not a number.
  row[kColOobIndex] = std::to_string(unit.oobSlot);
}

}  // namespace

const char* ReportEditMask(const std::string& title) {
  if (title == "Name*") return "ccccccccccccccc;0; ";
  if (title == "OOB*") return "99;0; ";
  if (title == "id tag*") return "999;0; ";
  return "";
}

bool LoadScenarioSlot(int slot) {
  // Cleared before the first check, so each early return leaves no slot marked as loaded.
  gFixer.loadedSlot = -1;
  if (slot < 0 || slot >= kScenarioSlots) return false;
  // An empty slot is no error worth a word: the load just fails.
  if (!GameFileExists(ScenarioDataName(slot))) return false;
  if (!ReadSaveFile(kSaveKindScenario, slot, 0, nullptr)) return false;
  PrepareUnitsForPlay();
  gFixer.loadedSlot = slot;
  return true;
}

bool IsProblemClass(int unitClass) {
  return unitClass == 44 || unitClass == 214 || unitClass == 215 || unitClass == 223;
}

bool IsOobTypeEmpty(int nation, int slot) {
  const uint8_t* image =
      nation >= 0 && nation <= 99 && slot >= 0 && slot < kObatUnitSlots ? LoadOobFile(nation) : nullptr;
  const bool empty = !image || ObatName(image, ObatUnitColumns::kName, slot).empty();
  // The flag is raised here and in ProblemText and cleared by EmptyReport, not by FillUnitReport,
  // so refilling the same grid keeps an earlier finding.
  if (empty) gFixer.problemFound = true;
  return empty;
}

// Units out of play are reset too but not examined, so they hold no marks from a scenario loaded
// before.
void FindProblemUnits() {
  for (auto& unit : gFixer.weaponProblem) std::fill(std::begin(unit), std::end(unit), -1);
  std::memset(gFixer.ammoProblem, 0, sizeof gFixer.ammoProblem);
  for (int n = 0; n < kUnitRows; ++n)
    if (gUnit[n].inPlay) FindUnitProblems(n);
}

ReportGrid EmptyReport() {
  ReportGrid grid(kReportRows);
  std::copy(std::begin(kReportTitles), std::end(kReportTitles), grid[0].begin());
  gFixer.problemFound = false;
  return grid;
}

void FillUnitReport(ReportGrid* grid) {
  std::memset(gFixer.loadedIcon, 0, sizeof gFixer.loadedIcon);
  std::memset(gFixer.loadedDesertIcon, 0, sizeof gFixer.loadedDesertIcon);
  std::memset(gFixer.loadedWinterIcon, 0, sizeof gFixer.loadedWinterIcon);
  // Must come before the rows are filled, since ProblemText reads the marks it sets.
  FindProblemUnits();
  for (int n = 0; n < kUnitRows; ++n) {
    ReportRow& row = (*grid)[n + 1];
    // Emptied first so that a unit now out of play keeps no texts from an earlier fill.
    row.fill({});
    row[kColUnit] = std::to_string(n);
    if (gUnit[n].inPlay)
      FillUnitRow(n, &row);
    else
      row[kColName] = " - INACTIVE - ";
  }
}

// Rewrites two columns only, so other cells typed into the grid but not yet saved survive, which a
// full refill would overwrite.
void RefreshRatingColumns(ReportGrid* grid) {
  for (int n = 0; n < kUnitRows; ++n) {
    ReportRow& row = (*grid)[n + 1];
    const bool inPlay = gUnit[n].inPlay != 0;
    row[kColExperience] = inPlay ? std::to_string(gUnit[n].experience) : "";
    row[kColMorale] = inPlay ? std::to_string(gUnit[n].morale) : "";
  }
}

// Units out of play are skipped, so the " - INACTIVE - " text is not stored as a name. The edits
// stay in the tables even when the write fails, and the remembered icons are not renewed until the
// next fill.
bool SaveScenarioEdits(int slot, ReportGrid* grid) {
  gScenario.IsScenario = 1;
  for (int n = 0; n < kUnitRows; ++n)
    if (gUnit[n].inPlay) ReadUnitRow(n, &(*grid)[n + 1]);
  return WriteSaveFile(kSaveKindScenario, slot, 0, nullptr);
}

void WriteScenarioTitle(int slot, const std::string& title) {
  std::memset(ScenarioComment, 0, sizeof ScenarioComment);
  std::memcpy(ScenarioComment, title.data(), std::min<size_t>(title.size(), kScenarioTitleLength));
  WriteScenarioComment(slot);
}

// Searches the grid and not the unit table, so names typed but not saved are found and the
// inactive rows' text can match too. The shared position lets a repeated call go on to the next
// match.
int SearchUnitName(const ReportGrid& grid, const std::string& text) {
  std::vector<std::string> names(kUnitRows);
  for (int n = 0; n < kUnitRows; ++n) names[n] = grid[n + 1][kColName];
  return SearchNames(names, text, &gFixer.nameSearchPosition);
}

// The problem cell chooses the units while the details come from gFixer, so the grid should belong
// to the latest fill. A unit whose only problem is an empty type gets a line without brackets; row
// 7 starts with "007 - ".
std::vector<std::string> ProblemListLines(const ReportGrid& grid, const std::string& loadedTitle) {
  std::vector<std::string> lines = {loadedTitle, "===========================", ""};
  static const char* const kAmmoTexts[4] = {" bad HE Ammo>", " bad AP Ammo>", " bad Sabot Ammo>", " bad HEAT Ammo>"};
  for (int n = 0; n < kUnitRows; ++n) {
    const ReportRow& row = grid[n + 1];
    if (LowerLatin(row[kColProblem]).find("yes") == std::string::npos) continue;
    char number[16];
    std::snprintf(number, sizeof number, "%3.3d - ", n);
    std::string line = number + row[kColName] + " - OOB " + row[kColOob] + " " + row[kColNation] + " " +
                       " (OOB Index " + row[kColOobIndex] + ")";
    for (int s = 0; s < 4; ++s)
      if (gFixer.weaponProblem[n][s] != -1)
        line += " [Weapon slot " + std::to_string(s + 1) + " = " + std::to_string(gFixer.weaponProblem[n][s]) + "]";
    // The texts are indexed by the ammunition kind itself, so their order must match those
    // constants.
    for (int s = 0; s < 4; ++s)
      for (int kind : {kAmmoHe, kAmmoAp, kAmmoSabot, kAmmoHeat})
        if (gFixer.ammoProblem[n][s][kind]) line += " <Slot " + std::to_string(s + 1) + kAmmoTexts[kind];
    lines.push_back(line);
  }
  return lines;
}

// Binary mode keeps CR LF exactly as written. The close is evaluated first, so the file is closed
// even after a failed line, and an error while flushing counts as failure.
bool WriteProblemList(const std::string& path, const std::vector<std::string>& lines) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = true;
  for (const std::string& line : lines) ok &= std::fprintf(file, "%s\r\n", line.c_str()) >= 0;
  return std::fclose(file) == 0 && ok;
}

// Years count from 1900: month 6 with year 44 gives "06/1944", and with year 103 gives "06/2003".
std::string BattleDateText() {
  char text[32];
  const int year = gScenario.Year;
  if (year <= 99)
    std::snprintf(text, sizeof text, "%2.2d/19%2.2d", gScenario.Month, year);
  else
    std::snprintf(text, sizeof text, "%2.2d/20%2.2d", gScenario.Month, year - 100);
  return text;
}
