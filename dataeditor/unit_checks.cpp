/*
 * Scans the in-memory unit, weapon and formation tables and returns the findings as lines of text.
 * The orphan check first turns the formations into day ranges per unit class, then steps through
 * each unit's service week by week against those ranges. Listing and deleting spare weapons rest
 * on one index of carried weapons, built from the unit table at the start of the run. Only the
 * deletion changes a table; the other checks just read.
 */
#include "dataeditor/unit_checks.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "dataeditor/editor_state.h"
#include "dataeditor/page_fields.h"
#include "oobfiles/unit_class_codes.h"

namespace {

const OobUnitRec& Unit(int u) { return OobUnits[static_cast<size_t>(u)]; }
const OobWeaponRec& Weapon(int w) { return OobWeapons[static_cast<size_t>(w)]; }
std::string Num(int n) { return std::to_string(n); }

std::string Dates(const OobUnitRec& u) {
  return FormatText(" - Available %.2d/%.3d to %.2d/%.3d", u.firstMonth, u.firstYear, u.lastMonth, u.lastYear);
}

std::string ClassText(int c) { return Num(c) + " " + UnitClassName(static_cast<uint8_t>(c)); }

}  // namespace

CheckLines FindUnitsOfClass(int c) {
  CheckLines lines{"Searching for Units of class " + ClassText(c)};
  for (int i = 1; i <= 999; ++i) {
    const OobUnitRec& u = Unit(i);
    if (!UnitExists(i) || u.unitClass != c) continue;
    std::string line = FormatText("%.3d - %.15s ", i, TrimName(u.name).c_str()) + Dates(u) + " ";
    if (HasX3RadioCode(i)) line += "*has X3 Radio Code*";
    // Nation does not filter the search: a unit of another nation is listed like the rest and only
    // gets this note.
    if (u.nation != CurrentOob) line += " - Foreign Unit (nat " + Num(u.nation) + ") ";
    lines.push_back(line);
  }
  return lines;
}

CheckLines FindForeignUnits() {
  CheckLines lines{"Foreign uints found:"};
  for (int i = 1; i <= 999; ++i) {
    const OobUnitRec& u = Unit(i);
    if (!UnitExists(i) || u.nation == CurrentOob) continue;
    lines.push_back("Unit " + FormatText("%.3d - ", i) + " " + TrimName(u.name) + " (class " + ClassText(u.unitClass) +
                    ")" + " is assigned to nation " + Num(u.nation) + " " + NationName(u.nation));
  }
  return lines;
}

// Counts years from March, so that a leap day is the last day of its year and the month lengths
// follow one formula. Worked example: 1 January 1950 becomes y 1949, era 4, yoe 349, doy 306 and
// doe 127775, which gives day 712163.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  // Division in C++ rounds toward zero, so a negative year is shifted first to land in the era
  // below: January of year 0 has y = -1 and needs era -1, which keeps yoe within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Months run from March = 0 to February = 11, and (153 * m + 2) / 5 is the number of days before
  // month m: 0 for March, 31 for April, 61 for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

// Reverses DaysFromCivil step by step: era, year of the era, day of the March-based year, then
// month and day. Day 712163 gives era 4, doe 127775, yoe 349, doy 306 and mp 10, hence 1 January
// 1950.
void CivilFromDays(int64_t z, int64_t* year, int* month, int* day) {
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The leap days are taken out before dividing by 365. Without that, doe 127775 would give year
  // 350 instead of 349.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = yoe + era * 400 + (*month <= 2);
}

namespace {

using DayRange = std::pair<int64_t, int64_t>;  // first and last day, both in

// Both ends are the first day of a month, so the closing month counts only up to its first day.
// Units and formations pass through the same rule, which keeps their ranges comparable.
DayRange ServiceDays(int firstYear, int firstMonth, int lastYear, int lastMonth) {
  return {DaysFromCivil(firstYear, StartMonth(firstMonth), 1), DaysFromCivil(lastYear, EndMonth(lastMonth), 1)};
}

// For each unit class, the days some formation holding a unit of that
// class is in service, as sorted ranges that do not touch; and whether any
// formation holds the class at all.
struct ClassCover {
  std::array<std::vector<DayRange>, 256> days;
  std::array<bool, 256> held{};
};

// Collects a range for each class a formation holds, then sorts and merges the ranges of each
// class. Formations of all nations take part, as the nation is not looked at.
ClassCover IndexFormationsByClass() {
  ClassCover cover;
  for (int f = 1; f <= 999; ++f) {
    const OobFormationRec& r = OobFormations[static_cast<size_t>(f)];
    // One flag per class, so a formation with several units of the same class adds its range once.
    std::array<bool, 256> classes{};
    for (uint16_t m : r.subUnits)
      if (m >= 1 && m <= 999) classes[Unit(m).unitClass] = true;
    const DayRange range = ServiceDays(r.firstYear, r.firstMonth, r.lastYear, r.lastMonth);
    for (int c = 0; c < 256; ++c) {
      if (!classes[static_cast<size_t>(c)]) continue;
      // Set even when the formation's dates run backwards and add no range, so a class can be held
      // and still have no days.
      cover.held[static_cast<size_t>(c)] = true;
      if (range.second >= range.first) cover.days[static_cast<size_t>(c)].push_back(range);
    }
  }
  for (std::vector<DayRange>& ranges : cover.days) {
    // Sorting by first day lets the merge compare each range with the last merged one alone.
    std::sort(ranges.begin(), ranges.end());
    std::vector<DayRange> merged;
    for (const DayRange& r : ranges) {
      // The + 1 also joins ranges that merely follow each other: 10..19 and 20..30 become 10..30.
      // The maximum keeps a range inside a longer one from shortening it: 10..50 and 20..30 stay
      // 10..50.
      if (!merged.empty() && r.first <= merged.back().second + 1) merged.back().second = std::max(merged.back().second, r.second);
      else merged.push_back(r);
    }
    ranges = std::move(merged);
  }
  return cover;
}

// The first weekly date after the unit's first date that no range covers,
// or -1 when all are covered.
int64_t FirstUncoveredWeek(const OobUnitRec& u, const std::vector<DayRange>& ranges) {
  // Needs the ranges sorted and apart, as IndexFormationsByClass leaves them. The dates only grow,
  // so p never has to move back. Example: service 100..130 tests days 107, 114, 121 and 128;
  // against 100..110 and 120..140 the answer is 114.
  const DayRange service = ServiceDays(u.firstYear, u.firstMonth, u.lastYear, u.lastMonth);
  if (service.second < service.first) return -1;
  // The first day itself is not tested, and a service shorter than seven days gives no weeks and
  // so no finding.
  const int64_t weeks = (service.second - service.first) / 7;
  size_t p = 0;
  for (int64_t k = 1; k <= weeks; ++k) {
    const int64_t d = service.first + 7 * k;
    while (p < ranges.size() && ranges[p].second < d) ++p;
    // Range p is now the first that ends on or after d; if it starts later, d lies in a gap.
    if (p == ranges.size() || ranges[p].first > d) return d;
  }
  return -1;
}

std::string OrphanHead(int i) {
  const OobUnitRec& u = Unit(i);
  return FormatText("%.3d - ", i) + TrimName(u.name) + " (" + FormatText("%.3d - ", u.unitClass) +
         UnitClassName(u.unitClass) + ") ";
}

}  // namespace

// Runs two passes over one index. A unit whose class no formation holds has no ranges either, so
// it can appear in both parts of the result.
CheckLines FindOrphanClasses(const CheckProgress& progress) {
  const ClassCover cover = IndexFormationsByClass();
  CheckLines lines;
  for (int i = 1; i <= 999; ++i)
    if (Unit(i).nation == CurrentOob && !cover.held[Unit(i).unitClass]) lines.push_back(OrphanHead(i) + " - ORPHANED -");
  lines.insert(lines.end(), {" ", " ==================== ",
                             "Searching for units which do not have a container formation at a particular date",
                             " ==================== ", " "});
  for (int i = 1; i <= 999; ++i) {
    const OobUnitRec& u = Unit(i);
    if (u.nation != CurrentOob) continue;
    const std::string head = OrphanHead(i);
    // Called before the search, so the display also names units that turn out to have no gap.
    if (progress) progress(head);
    const int64_t d = FirstUncoveredWeek(u, cover.days[u.unitClass]);
    if (d < 0) continue;
    int64_t year = 0;
    int month = 0, day = 0;
    CivilFromDays(d, &year, &month, &day);
    lines.push_back(head + " - has no corresponding formation at - " + Num(month) + "/" + std::to_string(year));
  }
  lines.insert(lines.end(), {" ", " ==================== ", "**** Run Complete ****"});
  return lines;
}

CheckLines FindBadAmmo() {
  CheckLines lines{" ", " ==================== ", "Searching for bad ammo assignments"};
  for (int n = 1; n <= 999; ++n) {
    if (!UnitExists(n)) continue;
    const OobUnitRec& u = Unit(n);
    for (int k = 1; k <= 4; ++k) {
      const int w = u.weapons[static_cast<size_t>(k - 1)];
      // Rounds are stored in pairs, HE then AP: slot 3 uses rounds[4] and rounds[5].
      const int he = u.rounds[static_cast<size_t>(2 * k - 2)], ap = u.rounds[static_cast<size_t>(2 * k - 1)];
      // Sabot and HEAT rounds are a single count per unit and belong to slot 1, so the other slots
      // take them as 0.
      const int sabot = k == 1 ? u.sabotRounds : 0, heat = k == 1 ? u.heatRounds : 0;
      const std::string head = "Unit " + Num(n) + "  " + u.name + " weapon slot " + Num(k) + " - ";
      if (w == 0) {
        if (he || ap || sabot || heat) lines.push_back(head + "Ammo Issued to null weapon slot");
        continue;
      }
      // Must come before the weapon is looked up, since the stored number may lie beyond the 249
      // weapons these checks cover.
      if (w > 249) {
        lines.push_back(head + "weapon " + Num(w) + " is not in the weapon table");
        continue;
      }
      const OobWeaponRec& x = Weapon(w);
      const std::string slot = head + x.name;
      if (sabot > 0 && x.sabotPenetration == 0) lines.push_back(slot + " - bad Sabot ammo ");
      if (heat > 0 && x.heatPenetration == 0) lines.push_back(slot + " - bad HEAT ammo ");
      if (he > 0 && x.heKill == 0) lines.push_back(slot + " - bad HE ammo ");
      const int c = u.unitClass;
      // For these four aircraft classes the AP count is not tested against the weapon's AP
      // penetration.
      if (ap > 0 && c != kClassFighterBomber && c != kClassSeadAircraft && c != kClassGunshipAircraft &&
          c != kClassCoinFighter) {
        // A penetration of 222 passes the zero test but marks HEAT rounds in the AP count, so the
        // weapon must then have a HEAT penetration.
        if (x.apPenetration == 0) lines.push_back(slot + " - bad AP ammo ");
        else if (x.apPenetration == 222 && x.heatPenetration == 0) lines.push_back(slot + " - bad HEAT AP ammo (222 code)");
      }
    }
  }
  lines.insert(lines.end(), {"", "== Run Complete =="});
  return lines;
}

CheckLines WeaponUserLines() {
  CheckLines lines;
  for (int w = 1; w <= 249; ++w) lines.push_back(FormatText("%.3d - ", w) + TrimName(Weapon(w).name));
  return lines;
}

// An empty optional means the number is out of range or the weapon has no name; a weapon without
// users still returns its heading line. A unit carrying the weapon in two slots gets two lines.
std::optional<CheckLines> FindWeaponUsers(int n) {
  if (n < 1 || n > 249 || TrimName(Weapon(n).name).empty()) return std::nullopt;
  CheckLines lines{"users of weapon ID " + Num(n) + " " + TrimName(Weapon(n).name) + ":"};
  for (int i = 1; i <= 999; ++i) {
    if (!UnitExists(i)) continue;
    const OobUnitRec& u = Unit(i);
    for (int k = 1; k <= 4; ++k)
      if (u.weapons[static_cast<size_t>(k - 1)] == n)
        lines.push_back(FormatText("%.3d - ", i) + TrimName(u.name) + FormatText(" - uClass %.3d : ", u.unitClass) +
                        " slot " + Num(k) +
                        FormatText(" - Available %.2d/%.3d to %.2d/%.3d", u.firstMonth, u.firstYear, u.lastMonth,
                                   u.lastYear));
  }
  return lines;
}

CheckLines WeaponClassLines() {
  CheckLines lines;
  for (int c = 1; c <= 26; ++c) lines.push_back(FormatText("%.3d - ", c) + TrimName(WeaponClassName(static_cast<uint8_t>(c))));
  return lines;
}

CheckLines FindWeaponsOfClass(int c) {
  CheckLines lines{"Weapons of weapon Class " + Num(c) + ":"};
  for (int w = 1; w <= 249; ++w)
    if (Weapon(w).weaponClass == c) lines.push_back(FormatText("%.3d - ", w) + TrimName(Weapon(w).name));
  return lines;
}

namespace {

// Which weapons some unit slot carries, named or not and whatever the
// weapon's class: a nameless slot may still be filled in later, and a
// class-0 weapon a unit carries is still in use.
std::array<bool, 256> CarriedWeapons() {
  // With 256 flags any byte value can serve as an index, including numbers above 249.
  std::array<bool, 256> carried{};
  for (int i = 1; i <= 999; ++i)
    for (uint8_t w : Unit(i).weapons) carried[w] = true;
  return carried;
}

constexpr int kStandardBombSlot = 198;
constexpr int kLastExamined = 248;

}  // namespace

// Builds the whole index on each call, so a loop over many weapons should call CarriedWeapons
// once, as the two functions below do.
bool WeaponCarried(int w) { return w >= 0 && w <= 255 && CarriedWeapons()[static_cast<size_t>(w)]; }

OobWeaponRec StandardBomb() {
  OobWeaponRec bomb;
  bomb.name = "1000lb Bomb";
  bomb.weaponClass = 11;
  bomb.warhead = 48;
  bomb.hePenetration = 8;
  bomb.heKill = 96;
  bomb.accuracy = 1;
  bomb.range = 1;
  return bomb;
}

CheckLines ListSpareWeapons(const CheckProgress& progress) {
  const std::array<bool, 256> carried = CarriedWeapons();
  CheckLines lines{"Run starting ", ""};
  for (int w = 1; w <= kLastExamined; ++w) {
    const std::string head = FormatText("%.3d - ", w) + Weapon(w).name;
    if (progress) progress(head);
    if (w == kStandardBombSlot || carried[static_cast<size_t>(w)] || Weapon(w).name.empty()) continue;
    lines.push_back(head + " - UNUSED ");
  }
  lines.insert(lines.end(), {"", "Run completed"});
  return lines;
}

CheckLines DeleteSpareWeapons() {
  // Taken once before the loop; clearing weapons does not touch the units, so it stays valid
  // throughout.
  const std::array<bool, 256> carried = CarriedWeapons();
  CheckLines lines{"", "========================", ""};
  for (int w = 1; w <= kLastExamined; ++w) {
    OobWeaponRec& x = OobWeapons[static_cast<size_t>(w)];
    // Tested before the carried flag, so this slot is rewritten on each run, carried or not, and
    // without a result line.
    if (w == kStandardBombSlot) {
      x = StandardBomb();
      continue;
    }
    if (carried[static_cast<size_t>(w)]) continue;
    // The line has to be made before the record is cleared, because the name is lost then. A
    // nameless spare slot is cleared too, but silently.
    if (!x.name.empty()) lines.push_back(FormatText("%.3d - ", w) + x.name + " - UNUSED - DELETED");
    // Emptied in place: no later weapon moves, so the weapon numbers stored in the units keep
    // their meaning.
    x = {};
  }
  lines.insert(lines.end(), {"", "RUN COMPLETED"});
  return lines;
}
