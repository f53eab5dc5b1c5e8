// The scenario fixer's unit report: one slot loaded into the game's tables,
// every unit shown as an 18-column row of texts, the units whose weapons or
// ammunition do not fit the weapon data marked, and the edited texts read
// back into the unit table on save. The texts are Latin-1, as the game's
// names are; the forms convert them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "forces/tables.h"

constexpr int kReportColumns = 18;
constexpr int kReportRows = kUnitRows + 1;  // row 0 titles, row n + 1 unit n
using ReportRow = std::array<std::string, kReportColumns>;
using ReportGrid = std::vector<ReportRow>;

enum ReportColumn {
  kColUnit = 0, kColName, kColPlayer, kColOob, kColNation, kColChanged, kColAuxiliary, kColIdTag, kColIcon,
  kColDesertIcon, kColWinterIcon, kColFormation, kColFormLeader, kColExperience, kColMorale, kColMen,
  kColOobIndex, kColProblem
};
extern const char* const kReportTitles[kReportColumns];
extern const int kReportColumnWidths[kReportColumns];
// The edit mask of a column by its title: "ccccccccccccccc;0; " for the name,
// "99;0; " for the nation, "999;0; " for the id tag, empty for the others.
const char* ReportEditMask(const std::string& title);

// The fixer's state, alive for the whole run.
struct FixerStateRec {
  int loadedSlot = -1;        // the slot in the tables, -1 none
  bool problemFound = false;  // some unit of the loaded slot has a problem
  int nameSearchPosition = 0;  // last unit row the name search examined
  int weaponProblem[kUnitRows][4];        // -1 none, else the weapon row
  uint8_t ammoProblem[kUnitRows][4][4];   // [unit][slot][AmmoKind], 1 wrong
  uint16_t loadedIcon[kUnitRows], loadedDesertIcon[kUnitRows], loadedWinterIcon[kUnitRows];
};
extern FixerStateRec gFixer;

// Reads the slot's scenario (every table as the game stores it) and prepares
// the units as the game does before play. False leaves the tables as they
// were and the loaded slot at -1.
bool LoadScenarioSlot(int slot);

// The fighter-bombers, SEAD, gunship and COIN aircraft classes carry AP
// rounds for weapons without AP penetration by design.
bool IsProblemClass(int unitClass);
// Whether the nation's order of battle has no unit type at the slot: true
// too (and the problem flag set) for a nation, slot or file that cannot be
// read, so another nation's image is never taken for it.
bool IsOobTypeEmpty(int nation, int slot);
void FindProblemUnits();

// A grid of 1001 empty rows with the titles in row 0; clears the problem flag.
ReportGrid EmptyReport();
// Every unit row's texts (finding the problem units first); a nation above
// 99 is set to 0 in the unit as it is shown.
void FillUnitReport(ReportGrid* grid);
// Columns 13 and 14 from the units' experience and morale.
void RefreshRatingColumns(ReportGrid* grid);

// Reads the starred columns back into the units (the OOB index column is
// rewritten with what was stored), marks the table a scenario and writes the
// slot's container. The result of the write.
bool SaveScenarioEdits(int slot, ReportGrid* grid);
// The title, at most 33 characters with zeros behind, as the slot's comment.
void WriteScenarioTitle(int slot, const std::string& title);

// The next unit row after the search position whose name contains the text
// (trimmed, any letter case), wrapping once to the rows before it; -1 when
// none (the text empty or not found). Moves the search position.
int SearchUnitName(const ReportGrid& grid, const std::string& text);

// The problem units list: the loaded title, a rule, an empty line, then one
// line per unit whose problem column says yes.
std::vector<std::string> ProblemListLines(const ReportGrid& grid, const std::string& loadedTitle);
// Writes the lines, each ended by CR LF, to a file the user chose.
bool WriteProblemList(const std::string& path, const std::vector<std::string>& lines);

// "%2.2d/19%2.2d" or "%2.2d/20%2.2d" of the scenario's month and year.
std::string BattleDateText();
