/*
 * Makes the computer purchase's text files in memory: for each nation a list giving every opponent
 * a selector, for each selector in use a list of periods with plan numbers, and the plans
 * themselves. MakeNation first rebuilds the nation's order of battle in the shared tables, because
 * each plan is checked against the formations that nation can buy. The first error ends the work.
 * Nothing is written to disk here; the caller gets the files in a vector.
 */
#include "datakit/starter_picklists.h"

#include <cstdio>
#include <map>
#include <set>

#include "datakit/source_table.h"
#include "datakit/starter_oobs.h"
#include "oobfiles/obat_image.h"

// Each of these needs a nationNNN folder in both the pick list and the order of battle sources.
const int kPickListNations[4] = {7, 11, 12, 44};

namespace {

// Values are numbered 0 to 145. The entries of kSlotValues index a plan without a further check,
// so they must stay below this count.
constexpr int kPlanValues = 146;
constexpr int kSelectorLines = 99;

// The plan values that name formation slots (the others are points,
// chances, counts and the beach spread).
const std::set<int> kSlotValues = {1,   2,   5,   8,   9,   10,  13,  16,  17,  18,  19,  20,  22,  23,  27,  28,
                                   29,  30,  31,  32,  33,  34,  35,  37,  38,  40,  41,  43,  44,  46,  47,  49,
                                   51,  54,  57,  59,  61,  64,  66,  69,  72,  75,  78,  81,  82,  84,  87,  88,
                                   89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 102, 108, 109, 111,
                                   112, 113, 115, 116, 117, 118, 119, 120, 127, 128, 130, 131, 133, 134, 135, 140,
                                   141, 142, 143, 144, 145};

// Years are kept in full, such as 1967. The line field is the row's index in eras.csv; Where turns
// it into the line number shown in a message.
struct Era {
  int selector, firstMonth, firstYear, lastMonth, lastYear, plan, line;
};

std::string Where(const SourceTable& t, size_t row) { return t.path + " line " + std::to_string(t.lines[row]); }

// The line end is spelled out as CR LF because WriteBytes writes in binary mode and adds nothing.
void AddLine(std::vector<uint8_t>* bytes, const std::string& text) {
  bytes->insert(bytes->end(), text.begin(), text.end());
  bytes->push_back('\r');
  bytes->push_back('\n');
}

// Both numbers are always passed, and a format with one field ignores the second.
// "PK%3.3d%3.3d.dat" with 11 and 5 gives PK011005.dat.
std::string Name(const char* format, int a, int b) {
  char name[64];
  std::snprintf(name, sizeof name, format, a, b);
  return name;
}

// The template slots of the shared formation table.
bool TemplateSlots(const std::string& oobFolder, std::set<int>* slots, std::string* error) {
  // Read from the source table, not from OobFormations, since a built nation has dropped some
  // templates and may hold copies in other slots. A plan may name template slots only.
  SourceTable t;
  if (!ReadSource(oobFolder + "/formations.csv", &t, error)) return false;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    Row row(t, i, error);
    slots->insert(static_cast<int>(row.Number("OB Slot No", 1, kObatFormationSlots - 1)));
  }
  return error->empty();
}

// True when the nation's built order of battle offers the slot in some year
// of the period.
bool OfferedIn(int slot, const Era& e) {
  // One shared year is enough, and months are not compared. A formation of 70 to 80 passes for
  // 1967 to 1973, since 70 <= 73 and 80 >= 67. The years of copies in other slots do not count.
  const OobFormationRec& f = OobFormations[slot];
  if (f.name.empty()) return false;
  return f.firstYear <= e.lastYear - 1900 && f.lastYear >= e.firstYear - 1900;
}

bool ReadPlan(const std::string& folder, int plan, std::vector<long>* values, std::string* error) {
  SourceTable t;
  const std::string path = folder + Name("/plan%4.4d.csv", plan, 0);
  if (!ReadSource(path, &t, error)) return false;
  if (!KnownColumns(t, {"Index", "Value", "Meaning"}, error)) return false;
  if (t.rows.size() != kPlanValues) {
    *error = path + ": " + std::to_string(t.rows.size()) + " values, a plan has " + std::to_string(kPlanValues);
    return false;
  }
  for (size_t i = 0; i < t.rows.size() && error->empty(); ++i) {
    Row row(t, i, error);
    // Row i must carry index i, because the values are stored by position and later looked up by
    // that number.
    if (row.Number("Index", 0, kPlanValues - 1) != static_cast<long>(i)) row.Fail("Index", "values out of order");
    values->push_back(row.Number("Value", -32768, 32767));
  }
  return error->empty();
}

bool MakeNation(int nation, const std::string& pickFolder, const std::string& oobFolder,
                const std::set<int>& templates, std::vector<DataFile>* files, std::string* error) {
  const std::string folder = pickFolder + Name("/nation%03d", nation, 0);
  // OfferedIn reads the shared formation table, so this nation has to be built before its plans
  // are checked.
  if (!BuildStarterOob(nation, oobFolder, error)) return false;
  SourceTable selectors, eras;
  if (!ReadSource(folder + "/selectors.csv", &selectors, error) || !ReadSource(folder + "/eras.csv", &eras, error))
    return false;
  if (!KnownColumns(selectors, {"Opponent", "Selector"}, error) ||
      !KnownColumns(eras, {"Selector", "First Month", "First Year", "Last Month", "Last Year", "Plan"}, error))
    return false;
  // An opponent that selectors.csv does not list keeps selector 0.
  std::vector<long> lines(kSelectorLines, 0);
  // Selector 0 counts as used from the start, so eras.csv must always have periods for it.
  std::set<int> used = {0};
  for (size_t i = 0; i < selectors.rows.size() && error->empty(); ++i) {
    Row row(selectors, i, error);
    const long opponent = row.Number("Opponent", 1, kSelectorLines);
    const long selector = row.Number("Selector", 0, 999);
    // The guard keeps an out-of-range opponent from being used as an index. If an opponent is
    // listed twice, the later row wins.
    if (error->empty()) lines[opponent - 1] = selector;
    used.insert(static_cast<int>(selector));
  }
  std::map<int, std::vector<Era>> bySelector;
  for (size_t i = 0; i < eras.rows.size() && error->empty(); ++i) {
    Row row(eras, i, error);
    Era e{};
    e.selector = static_cast<int>(row.Number("Selector", 0, 999));
    e.firstMonth = static_cast<int>(row.Number("First Month", 1, 12));
    // The index files hold years less 1900, so these limits come out as 46 to 255.
    e.firstYear = static_cast<int>(row.Number("First Year", 1946, 2155));
    e.lastMonth = static_cast<int>(row.Number("Last Month", 1, 12));
    e.lastYear = static_cast<int>(row.Number("Last Year", 1946, 2155));
    e.plan = static_cast<int>(row.Number("Plan", 1, 9999));
    e.line = static_cast<int>(i);
    bySelector[e.selector].push_back(e);
  }
  if (!error->empty()) return false;
  DataFile selectorFile{Name("game data/picklists/PK2%3.3d00.dat", nation, 0), {}};
  for (long v : lines) AddLine(&selectorFile.bytes, std::to_string(v));
  files->push_back(std::move(selectorFile));
  std::map<int, std::vector<Era>> eraOfPlan;
  for (int s : used) {
    if (!bySelector.count(s)) {
      *error = folder + "/eras.csv: no periods for selector " + std::to_string(s);
      return false;
    }
    DataFile index{Name("game data/picklists/PK%3.3d%3.3d.dat", nation, s), {}};
    for (const Era& e : bySelector[s]) {
      // Periods keep their order from eras.csv. May 1967 to June 1973 with plan 12 is written as
      // "5 67 6 73 12".
      AddLine(&index.bytes, std::to_string(e.firstMonth) + " " + std::to_string(e.firstYear - 1900) + " " +
                                std::to_string(e.lastMonth) + " " + std::to_string(e.lastYear - 1900) + " " +
                                std::to_string(e.plan));
      // Only periods of selectors in use get here, so a plan named solely by an unused selector is
      // neither read nor written. A plan shared by several periods is read once and checked
      // against each.
      eraOfPlan[e.plan].push_back(e);
    }
    files->push_back(std::move(index));
  }
  for (const auto& [plan, periods] : eraOfPlan) {
    std::vector<long> values;
    if (!ReadPlan(folder, plan, &values, error)) return false;
    const std::string path = folder + Name("/plan%4.4d.csv", plan, 0);
    for (int n : kSlotValues) {
      const long slot = values[n];
      // Zero or less names no formation, so there is nothing to check.
      if (slot <= 0) continue;
      if (!templates.count(static_cast<int>(slot))) {
        *error = path + ": value " + std::to_string(n) + " names slot " + std::to_string(slot) +
                 ", which formations.csv does not have";
        return false;
      }
      for (const Era& e : periods)
        if (!OfferedIn(static_cast<int>(slot), e)) {
          *error = path + ": value " + std::to_string(n) + " names slot " + std::to_string(slot) + ", which nation " +
                   std::to_string(nation) + " cannot buy in " + std::to_string(e.firstYear) + " to " +
                   std::to_string(e.lastYear) + " (" + Where(eras, static_cast<size_t>(e.line)) + ")";
          return false;
        }
    }
    DataFile planFile{Name("game data/picklists/P%3.3d%4.4d.dat", nation, plan), {}};
    // One value per line in index order, so value n stands on line n + 1.
    for (long v : values) AddLine(&planFile.bytes, std::to_string(v));
    files->push_back(std::move(planFile));
  }
  return true;
}

}  // namespace

bool MakeStarterPickLists(const std::string& pickFolder, const std::string& oobFolder, std::vector<DataFile>* files,
                          std::string* error) {
  error->clear();
  std::set<int> templates;
  // The template slots are the same for every nation, so they are read once and passed along.
  if (!TemplateSlots(oobFolder, &templates, error)) return false;
  for (int nation : kPickListNations)
    if (!MakeNation(nation, pickFolder, oobFolder, templates, files, error)) return false;
  return true;
}
