/*
 * Walks the formation and unit tables of the open file and turns what it finds into text lines.
 * Most routines run over formations 1 to 999, sort each member value into unit or sub-formation,
 * and only then look the record up, because Form and Unit do no range check. The date passes turn
 * a year and month into one running month number, so spans compare as plain integers. The finder
 * lists come in pairs: one routine builds 999 lines in record order, the other takes the record
 * number and explains that record. The gap pass depends on a class index that must be built before
 * it starts.
 */
#include "dataeditor/formation_checks.h"

#include <array>

#include "dataeditor/editor_state.h"
#include "dataeditor/formation_page.h"
#include "dataeditor/page_fields.h"
#include "dataeditor/record_commands.h"
#include "dataeditor/unit_page.h"

namespace {

// The index is not checked here, so a caller must first have brought f into the table's range; the
// same holds for Unit.
const OobFormationRec& Form(int f) { return OobFormations[static_cast<size_t>(f)]; }
const OobUnitRec& Unit(int u) { return OobUnits[static_cast<size_t>(u)]; }
std::string FormName(int f) { return TrimName(Form(f).name); }
std::string UnitName(int u) { return TrimName(Unit(u).name); }
std::string Num(int n) { return std::to_string(n); }

// 0 is an empty slot and 1000 would be formation 0, so neither counts as a unit.
bool IsUnitMember(int v) { return v >= 1 && v <= 999; }
// The formation a member names, or 0 when it names none inside the table.
int SubFormationOf(int v) { return v >= 1001 && v <= 1999 ? v - 1000 : 0; }

// Looks at the formation's own slots only. A formation link is searched as 1000 plus its number,
// so formation 12 is found with value 1012.
bool ListsMember(int f, int value) {
  for (uint16_t m : Form(f).subUnits)
    if (m == value) return true;
  return false;
}

// A (year, month) as one number, months counted as the date passes do.
int StartKey(int year, int month) { return year * 12 + StartMonth(month) - 1; }
// Keys count months from year 0 with January as 0: July of year 49 is 49 * 12 + 6 = 594. A bad end
// month counts as December, so year 45 with month 0 at both ends spans keys 540 to 551, the whole
// year.
int EndKey(int year, int month) { return year * 12 + EndMonth(month) - 1; }

}  // namespace

int StartMonth(int month) { return month >= 1 && month <= 12 ? month : 1; }
int EndMonth(int month) { return month >= 1 && month <= 12 ? month : 12; }

// The range test comes first, so any number may be passed in, including 0 and the target of a
// broken link.
bool FormationExists(int f) { return f >= 1 && f <= 999 && !FormName(f).empty(); }
bool UnitExists(int u) { return u >= 1 && u <= 999 && !UnitName(u).empty(); }
// Unlike UnitExists this reads the record at once, so u must already be a valid slot. A value of
// 93 qualifies, 130 does not.
bool HasX3RadioCode(int u) { return Unit(u).radio % 10 == 3; }

CheckLines UnitClassLines() {
  CheckLines lines;
  for (int c = 0; c < 256; ++c) lines.push_back(FormatText("%02d - ", c) + UnitClassName(static_cast<uint8_t>(c)));
  return lines;
}

// Only direct unit members are compared; a class that occurs solely inside a sub-formation does
// not make the parent match.
CheckLines FindFormationsUsingClass(int c) {
  CheckLines lines;
  int found = 0;
  for (int f = 1; f <= 999; ++f) {
    bool match = false, x3 = false;
    for (uint16_t v : Form(f).subUnits) {
      // The member test must stay in front: a value of 1000 or more is a formation link and would
      // index past the units.
      if (!IsUnitMember(v) || Unit(v).unitClass != c) continue;
      match = true;
      // The loop goes on after the first match because a later member of the same class may be the
      // one with the X3 code.
      x3 |= HasX3RadioCode(v);
    }
    if (!match) continue;
    const OobFormationRec& r = Form(f);
    lines.push_back(FormatText("%03d  ", f) + FormName(f) + " - Available: " +
                    FormatText("%.2d/%.2d-%.2d/%.2d", r.firstMonth, r.firstYear, r.lastMonth, r.lastYear) +
                    (x3 ? " *X3 CODE*" : ""));
    ++found;
  }
  lines.push_back(Num(found) + " formations found using UC " + Num(c));
  return lines;
}

namespace {

// The air and ground units among a formation's members, one level down.
void HasMixedAirGround(int f, CheckLines* findings, bool* air, bool* ground) {
  // The flags are only ever raised, so the caller has to start both at false.
  auto classify = [&](int u) { (IsBigIconClass(Unit(u).unitClass) ? *air : *ground) = true; };
  const OobFormationRec& r = Form(f);
  for (int i = 0; i < kObatSubUnits; ++i) {
    const int v = r.subUnits[static_cast<size_t>(i)];
    if (IsUnitMember(v)) classify(v);
    // Gives 0 for units, empty slots, 1000 and links past formation 999, so the lookup below stays
    // inside the table.
    const int s = SubFormationOf(v);
    if (!s) continue;
    // The search stops at this level, so a formation that links back to itself cannot cause an
    // endless walk. Each formation found among these members adds its own finding.
    for (uint16_t m : Form(s).subUnits) {
      if (IsUnitMember(m)) classify(m);
      else if (m >= 1000)
        findings->push_back("Slot " + Num(i + 1) + " points to sub formation " + Num(s) + " " + FormName(s) +
                            " which itself contains formations - ILLEGAL!");
    }
  }
}

}  // namespace

CheckLines CheckFormationLinks(int f) {
  CheckLines findings;
  if (!FormationExists(f)) return findings;
  const OobFormationRec& r = Form(f);
  if (r.nation != CurrentOob) findings.push_back("Formation is not of this nationality ( is " + Num(r.nation) + " )");
  bool air = false, ground = false;
  HasMixedAirGround(f, &findings, &air, &ground);
  // Purchase screen 5 is the one on which mixing air and ground units is accepted.
  if (air && ground && r.buyPage != 5)
    findings.push_back("Formation contains mixed air and ground units, but is NOT type 5 purchase screen");
  for (int i = 1; i <= kObatSubUnits; ++i) {
    const int v = r.subUnits[static_cast<size_t>(i - 1)];
    if (v <= 0) continue;
    // Slot 1 must hold a unit. A formation there gets this one finding, and the continue skips the
    // tests of the link's target.
    if (i == 1 && v >= 1000) {
      findings.push_back("Formation in slot 1 or unit>" + Num(v));
      continue;
    }
    if (v <= 999) {
      if (!UnitExists(v)) findings.push_back("Slot " + Num(i) + " Points to a non-existing unit " + Num(v));
      continue;
    }
    // 1000 becomes formation 0 and 2500 becomes 1500; FormationExists refuses both without a
    // lookup, so they are reported as non-existing.
    const int s = v - 1000;
    if (!FormationExists(s)) findings.push_back("Slot " + Num(i) + " Points to a non-existing formation " + Num(s));
    // The range is tested again because the nation is read from the record itself. A nameless
    // record inside the table still has a nation, so one slot can yield both findings.
    if (s >= 1 && s <= 999 && Form(s).nation != CurrentOob)
      findings.push_back("Slot " + Num(i) + " Points to a sub formation not of the parent nationality " + Num(s) + " " +
                         FormName(s) + " " + " (is nation " + Num(Form(s).nation) + ")");
  }
  // The heading is added last so that it also reaches the lines HasMixedAirGround put in.
  for (std::string& line : findings) line = "Formation " + Num(f) + " - " + FormName(f) + " - " + line;
  return findings;
}

CheckLines RunBrokenLinkSearch(const std::string& startedAt) {
  CheckLines lines{"Started at " + startedAt};
  // The list returned by CheckFormationLinks lives until the inner loop ends, which is why its
  // strings can be moved out instead of copied.
  for (int f = 1; f <= 999; ++f)
    for (std::string& line : CheckFormationLinks(f)) lines.push_back(std::move(line));
  lines.push_back("Run completed");
  return lines;
}

CheckLines TemplateUnitLines() {
  // Which units stand in some formation, found in one pass.
  std::array<bool, 1000> used{};
  // The bound keeps formation links out of the array. Empty slots mark entry 0, which the loop
  // below never reads.
  for (int f = 1; f <= 999; ++f)
    for (uint16_t m : Form(f).subUnits)
      if (m < 1000) used[m] = true;
  CheckLines lines;
  for (int n = 1; n <= 999; ++n) {
    std::string line = FormatText("%.3d - ", n);
    // A missing unit keeps its bare number line, so line n - 1 always stands for unit n.
    if (UnitExists(n))
      line += UnitName(n) + (used[static_cast<size_t>(n)] ? " - Template Unit " : "") + (HasX3RadioCode(n) ? " (X3!)" : "");
    lines.push_back(line);
  }
  return lines;
}

// A unit with no name gives no result. Otherwise each formation is named once, however many of its
// slots hold the unit; parents that reach it through a sub-formation are not listed.
std::optional<CheckLines> ShowTemplateUnitUse(int n) {
  if (!UnitExists(n)) return std::nullopt;
  CheckLines lines{"unit " + Num(n) + " " + UnitName(n) + (HasX3RadioCode(n) ? " has an X3 Radio Code" : "")};
  for (int f = 1; f <= 999; ++f)
    if (ListsMember(f, n)) lines.push_back("Used in Formation " + Num(f) + " " + FormName(f));
  return lines;
}

namespace {

std::string Foreign(int nation) {
  return nation != CurrentOob ? " - nation is " + Num(nation) + "!" : "";
}

// The line is put in upper case before the search, so the marker is found in any case, but the
// text searched for must itself stay in upper case.
bool IsInvalidLine(const std::string& lineText) {
  return UpperLatin1(lineText).find("*INVALID*") != std::string::npos;
}

}  // namespace

CheckLines PlatoonLines() {
  CheckLines lines;
  for (int f = 1; f <= 999; ++f) {
    const int type = Form(f).formationType;
    // Types 0, 1 and 4 count as platoons for this list. Others still take up a line, so that the
    // position keeps giving the formation number.
    const bool valid = FormationExists(f) && (type == 0 || type == 1 || type == 4);
    lines.push_back(FormatText("%.3d - ", f) + (valid ? FormName(f) + Foreign(Form(f).nation) : "*INVALID*"));
  }
  return lines;
}

std::optional<CheckLines> ShowPlatoonUse(int n, const std::string& lineText) {
  // The line text decides as well as the number: a line marked invalid writes nothing even when n
  // lies inside the table.
  if (IsInvalidLine(lineText) || n < 1 || n > 999) return std::nullopt;
  CheckLines lines{"Platoon " + Num(n) + " " + FormName(n) + " used in the following:"};
  for (int f = 1; f <= 999; ++f)
    if (ListsMember(f, 1000 + n))
      lines.push_back("Used in Formation " + Num(f) + " " + FormName(f) + " of type " + Num(Form(f).formationType) +
                      " - " + FormationTypeText(Form(f).formationType));
  return lines;
}

CheckLines CompanyLines() {
  CheckLines lines;
  for (int f = 1; f <= 999; ++f) {
    const int type = Form(f).formationType;
    // Only types 2 and 3 are listed by name here; any other type, 5 included, gets the invalid
    // marker.
    const bool valid = FormationExists(f) && (type == 2 || type == 3);
    lines.push_back(FormatText("%.3d - ", f) +
                    (valid ? FormName(f) + " - " + FormationTypeText(type) + Foreign(Form(f).nation) : "*INVALID*"));
  }
  return lines;
}

std::optional<CheckLines> ShowCompanyMembers(int n, const std::string& lineText) {
  if (IsInvalidLine(lineText) || n < 1 || n > 999) return std::nullopt;
  CheckLines lines{"Company " + Num(n) + " " + FormName(n) + " uses the following subordinate units or platoons:"};
  auto country = [](int nation) { return nation != CurrentOob ? " Wrong Country! (" + Num(nation) + ")" : ""; };
  for (uint16_t v : Form(n).subUnits) {
    if (v == 0) continue;
    // The split is at 1001, not 1000: the value 1000 names neither a unit nor a formation of the
    // table and has its own branch below.
    if (v >= 1001) {
      const int s = v - 1000;
      // A link past the last formation names nothing to look up.
      if (s > 999) {
        lines.push_back("Formation " + Num(s) + " BROKEN LINK!");
        continue;
      }
      // The record lies inside the table even when it has no name, so type and nation can be shown
      // beside the broken link text.
      lines.push_back("Formation " + Num(s) + " " + (FormationExists(s) ? FormName(s) : "BROKEN LINK!") + " (" +
                      FormationTypeText(Form(s).formationType) + ")" + country(Form(s).nation));
    } else if (v == 1000) {
      lines.push_back("Template Unit " + Num(v) + " BROKEN LINK!");
    } else {
      const OobUnitRec& u = Unit(v);
      lines.push_back("Template Unit " + Num(v) + " " + (UnitExists(v) ? UnitName(v) : "BROKEN LINK!") + " (class " +
                      Num(u.unitClass) + " " + UnitClassName(u.unitClass) + ")" + country(u.nation));
    }
  }
  return lines;
}

CheckLines RunX3DatesCheck() {
  CheckLines lines{" problem X3 template units in formations found:"};
  for (int f = 1; f <= 999; ++f) {
    if (!FormationExists(f)) continue;
    const OobFormationRec& r = Form(f);
    for (int j = 1; j <= kObatSubUnits; ++j) {
      // Only direct unit members with the X3 code are compared; units inside sub-formations are
      // met when the loop reaches that formation.
      const int u = r.subUnits[static_cast<size_t>(j - 1)];
      if (!IsUnitMember(u) || !HasX3RadioCode(u)) continue;
      const OobUnitRec& x = Unit(u);
      std::string found;
      // Months count only when the years are equal. A formation from 6/43 to 12/45 with a unit
      // from 1/44 to 12/46 gets the start year text and no end text.
      if (r.firstYear < x.firstYear)
        found += " -- Unit start year (" + Num(x.firstYear) + ") > formation start year (" + Num(r.firstYear) + ") ";
      else if (r.firstYear == x.firstYear && r.firstMonth < x.firstMonth)
        found += " -- Start years equal(" + Num(x.firstYear) + " }, but unit start month (" + Num(x.firstMonth) +
                 ") > Formation start month (" + Num(r.firstMonth) + ")";
      // The end is tested apart from the start, so one slot can collect both texts in a single
      // result line.
      if (x.lastYear < r.lastYear)
        found += " -- Unit end year (" + Num(x.lastYear) + ") < Formation end year (" + Num(r.lastYear) + ") ";
      else if (x.lastYear == r.lastYear && x.lastMonth < r.lastMonth)
        found += " -- End Years equal (" + Num(x.lastYear) + "), but Unit End Month (" + Num(x.lastMonth) +
                 ") is < Formation End Month (" + Num(r.lastMonth) + ") ";
      if (found.empty()) continue;
      lines.push_back("Formation " + Num(f) + " " + FormName(f) + " Slot " + Num(j) + " " + UnitName(u));
      lines.push_back(" ==> " + found);
    }
  }
  return lines;
}

namespace {

// The existing units of the open file's nation by class, with the months
// they are available: the gap pass looks up a class instead of every unit.
struct ClassSpan {
  // Month keys from StartKey and EndKey, both ends included.
  int first, last;
  bool x3;
};
using ClassIndex = std::array<std::vector<ClassSpan>, 256>;

ClassIndex IndexUnitsByClass() {
  ClassIndex index;
  for (int u = 1; u <= 999; ++u) {
    const OobUnitRec& x = Unit(u);
    // Units of other nations are left out, so they cannot close a gap in the formations checked.
    if (!UnitExists(u) || x.nation != CurrentOob) continue;
    index[x.unitClass].push_back({StartKey(x.firstYear, x.firstMonth), EndKey(x.lastYear, x.lastMonth), HasX3RadioCode(u)});
  }
  return index;
}

// The gap lines of one formation: its months in order up to the first with
// a slot no unit of the class covers. *x3 when an X3 unit was passed over.
void CheckFormationGaps(int f, const ClassIndex& index, CheckLines* lines, bool* x3) {
  const OobFormationRec& r = Form(f);
  // The scan is held to years 49 to 120, that is 1949 to 2020. Only the year is clamped: a start
  // of 6/46 is scanned from 6/49.
  const int firstYear = r.firstYear < 49 ? 49 : r.firstYear;
  const int lastYear = r.lastYear > 120 ? 120 : r.lastYear;
  const int last = EndKey(lastYear, r.lastMonth);
  for (int key = StartKey(firstYear, r.firstMonth); key <= last; ++key) {
    bool gap = false;
    for (int slot = 1; slot <= kObatSubUnits; ++slot) {
      const int v = r.subUnits[static_cast<size_t>(slot - 1)];
      if (!IsUnitMember(v)) continue;
      // Only the class of the slot's unit matters from here on; any indexed unit of that class can
      // cover the month.
      const uint8_t cls = Unit(v).unitClass;
      bool covered = false;
      for (const ClassSpan& span : index[cls]) {
        if (span.first > key || span.last < key) continue;
        // An X3 unit never covers a month, it only raises the warning flag. The loop does not stop
        // at the first cover, so the flag is set even when another unit fills the slot.
        if (span.x3) *x3 = true;
        else covered = true;
      }
      if (covered) continue;
      gap = true;
      // The key is turned back into a date: 594 gives 594 % 12 + 1 = 7 and 1900 + 49, shown as
      // 7\1949.
      lines->push_back("Formation " + Num(f) + "  " + r.name + " - Slot " + Num(slot) + " " + UnitClassName(cls) +
                       " not available at date " + Num(key % 12 + 1) + "\\" + Num(1900 + key / 12));
    }
    // Leaving only after the slot loop reports all slots that lack a unit in the first bad month,
    // while later months are not repeated.
    if (gap) return;
  }
}

void CheckSubFormationDates(int f, CheckLines* lines) {
  const OobFormationRec& r = Form(f);
  const int fFrom = StartKey(r.firstYear, r.firstMonth), fTo = EndKey(r.lastYear, r.lastMonth);
  for (int k = 1; k <= kObatSubUnits; ++k) {
    const int s = SubFormationOf(r.subUnits[static_cast<size_t>(k - 1)]);
    if (!s) continue;
    const OobFormationRec& sub = Form(s);
    const int sFrom = StartKey(sub.firstYear, sub.firstMonth), sTo = EndKey(sub.lastYear, sub.lastMonth);
    const std::string head =
        Num(f) + " - " + FormName(f) + " - " + " Sub Formation Slot " + Num(k) + " => " + Num(s) + " " + FormName(s);
    // For a parent from 1/44 to 12/45 the keys are 528 to 551. A sub-formation starting 3/46 has
    // key 554, so it gets this error and also the milder start line below.
    if (sFrom > fTo) lines->push_back(head + " Starts AFTER Formation END Date - ERROR!");
    if (sTo < fFrom) lines->push_back(head + " Ends BEFORE Company START Date - ERROR!");
    if (sFrom > fFrom) lines->push_back(head + " Starts after Company Start Date");
    if (sTo < fTo) lines->push_back(head + " Finishes Before Company End Date");
  }
}

void CheckCompaniesInCompanies(int f, CheckLines* lines) {
  const OobFormationRec& r = Form(f);
  // Parents of type 0 or 1 are passed over here; links inside type 0 are the business of
  // RunPlatoonInPlatoonCheck.
  if (r.formationType == 0 || r.formationType == 1) return;
  for (int k = 1; k <= kObatSubUnits; ++k) {
    const int s = SubFormationOf(r.subUnits[static_cast<size_t>(k - 1)]);
    if (s && Form(s).formationType > 1)
      lines->push_back("Checking " + Num(f) + " == " + FormName(f) + " Sub Formation Slot " + Num(k) + " => " +
                       Num(s) + " " + FormName(s) + " is a COMPANY inside a COMPANY type formation!");
  }
}

void Progress(const CheckProgress& progress, int f) {
  // The callback may be empty, and calling an empty std::function throws.
  if (progress) progress("Checking " + Num(f) + " == " + FormName(f));
}

}  // namespace

CheckLines RunFormationDateCheck(const CheckProgress& progress) {
  CheckLines lines{"Checking gaps in formations", ""};
  // The index holds copies of the unit dates, so the units must not change before the gap pass has
  // ended.
  const ClassIndex index = IndexUnitsByClass();
  for (int f = 1; f <= 999; ++f) {
    if (!FormationExists(f)) continue;
    Progress(progress, f);
    // Reset for each formation, otherwise one X3 unit would bring the warning to all formations
    // after it.
    bool x3 = false;
    CheckFormationGaps(f, index, &lines, &x3);
    if (x3) lines.insert(lines.end(), {"", "WARNING  Formation " + Num(f) + " - Units ignored due to X3 radiocode", ""});
  }
  lines.insert(lines.end(), {"", "============ checking formations =========", ""});
  for (int f = 1; f <= 999; ++f) {
    if (!FormationExists(f)) continue;
    Progress(progress, f);
    CheckSubFormationDates(f, &lines);
  }
  lines.insert(lines.end(), {"", "============ companies containing companies check =========", ""});
  for (int f = 1; f <= 999; ++f) {
    if (!FormationExists(f)) continue;
    Progress(progress, f);
    CheckCompaniesInCompanies(f, &lines);
  }
  lines.insert(lines.end(), {"", "============ run complete =========", ""});
  return lines;
}

CheckLines RunPlatoonInPlatoonCheck(const CheckProgress& progress) {
  CheckLines lines{"Checking for any platoons containing platoons", ""};
  for (int f = 1; f <= 999; ++f) {
    if (!FormationExists(f) || Form(f).formationType != 0) continue;
    Progress(progress, f);
    bool first = true;
    // Starts at slot 2 because a formation in slot 1 is already a finding of the broken link
    // search.
    for (int k = 2; k <= kObatSubUnits; ++k) {
      const int v = Form(f).subUnits[static_cast<size_t>(k - 1)];
      if (v < 1000) continue;
      // The heading is written with the first bad slot only, so a platoon without links leaves no
      // line.
      if (first) lines.push_back("Checking " + Num(f) + " == " + FormName(f) + " is a platoon");
      first = false;
      lines.push_back("  ERROR -  Slot " + Num(k) + " contains a platoon (" + Num(v) + ")");
    }
  }
  lines.insert(lines.end(), {"", "============ run complete =========", ""});
  return lines;
}

int SelectNextMatch(const std::string& text, const std::vector<std::string>& lines, int selected) {
  // With no lines there is nothing to select, and a selection of -1 is handed back unchanged.
  if (lines.empty()) return selected;
  const int before = selected < 0 ? 0 : selected;
  const std::string key = UpperLatin1(text);
  auto matches = [&](int i) { return UpperLatin1(lines[static_cast<size_t>(i)]).find(key) != std::string::npos; };
  const int count = static_cast<int>(lines.size());
  for (int i = before + 1; i < count; ++i)
    if (matches(i)) return i;
  for (int i = 0; i < count; ++i)
    if (i != before && matches(i)) return i;
  return before;
}
