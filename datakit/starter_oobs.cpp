/*
 * Turns the source tables into order of battle files, one nation at a time. BuildStarterOob reads
 * the three tables, resets the shared in-memory tables with NewObat and then loads weapons, units
 * and formations in that order, since units are checked against weapons and formations against
 * units. WriteStarterOobs saves each nation before the next build replaces it in OobWeapons,
 * OobUnits and OobFormations. A bad cell puts a message in the error string, and the loaders stop
 * at the first row that leaves it non-empty.
 */
#include "datakit/starter_oobs.h"

#include <cstdio>
#include <vector>

#include "datakit/editor_settings.h"
#include "datakit/source_table.h"
#include "oobfiles/obat_image.h"

// Nations are built in this order, so after WriteStarterOobs the in-memory tables hold the last
// one, 44.
const int kStarterNations[kStarterNationCount] = {1, 3, 4, 6, 7, 11, 12, 44};

namespace {

// What most types of a class have: target size, locomotion (0 foot,
// 1 wheel, 2 armoured wheel, 3 track, 4 barge, 5 boat, 6 amphibious, 7 air), radio
// chance, vision, rate of fire, survivability, lift (level x 100 +
// capacity) and the load cost it weighs as a passenger.
struct ClassDefaults {
  int unitClass;
  // The rows below fill these by position, so the order must not change. Lift has to fit a byte:
  // 230 for class 41 is level 2 with capacity 30, and 104 for class 26 is level 1 with capacity 4.
  uint8_t size, move, radio, vision, rateOfFire, survivability, lift, loadCost;
};
// A class used in a units table needs a row here, or LoadUnits rejects the unit even when its own
// cells give every value. The order of the rows does not matter as long as each class appears
// once.
constexpr ClassDefaults kClassDefaults[] = {
    {0, 3, 0, 50, 10, 3, 3, 15, 0},     {134, 1, 0, 100, 0, 1, 0, 0, 0},
    {1, 1, 0, 50, 10, 3, 0, 0, 0},      {2, 1, 0, 30, 10, 2, 0, 0, 0},     {4, 1, 0, 30, 10, 4, 0, 0, 0},
    {5, 1, 0, 40, 8, 3, 0, 0, 4},       {6, 2, 0, 30, 8, 3, 0, 0, 8},      {8, 2, 0, 40, 10, 5, 0, 0, 6},
    {11, 3, 2, 90, 9, 4, 2, 0, 10},     {12, 4, 3, 90, 8, 4, 2, 0, 15},    {18, 4, 3, 90, 8, 3, 2, 0, 20},    {19, 4, 3, 90, 9, 2, 2, 0, 14},
    {20, 1, 0, 50, 10, 3, 0, 0, 0},     {22, 4, 3, 90, 10, 5, 2, 0, 20},   {23, 4, 2, 90, 7, 3, 2, 12, 14},
    {25, 4, 3, 90, 7, 3, 2, 12, 15},    {26, 2, 1, 60, 7, 0, 1, 104, 6},   {27, 4, 1, 40, 6, 0, 1, 120, 10},
    {29, 1, 0, 50, 14, 1, 0, 0, 0},     {34, 4, 6, 90, 7, 0, 2, 28, 20},   {37, 5, 3, 90, 7, 2, 3, 0, 25},    {41, 5, 4, 60, 6, 0, 2, 230, 0},
    {42, 2, 5, 20, 8, 0, 1, 12, 0},     {44, 3, 7, 100, 12, 2, 3, 0, 0},   {45, 1, 0, 30, 14, 1, 0, 0, 0},
    {54, 1, 0, 10, 10, 2, 0, 0, 0},     {55, 1, 0, 100, 10, 3, 0, 0, 0},   {56, 4, 1, 50, 6, 0, 1, 0, 10},
    {57, 4, 3, 100, 12, 2, 2, 0, 15},   {58, 1, 0, 80, 14, 2, 0, 0, 0},    {59, 5, 3, 90, 8, 4, 3, 0, 25},
    {63, 1, 0, 100, 12, 1, 0, 0, 0},    {125, 4, 3, 90, 8, 4, 3, 8, 20},   {130, 5, 3, 90, 6, 2, 2, 0, 25},
    {137, 5, 1, 90, 6, 1, 1, 0, 14},    {152, 2, 0, 40, 8, 2, 0, 0, 6},    {154, 3, 0, 60, 6, 2, 0, 0, 10},
    {155, 0, 0, 100, 0, 2, 0, 0, 0},    {156, 0, 0, 100, 0, 2, 0, 0, 0},   {203, 4, 7, 100, 12, 3, 2, 0, 0},
    {204, 4, 7, 100, 10, 2, 1, 12, 0},  {205, 5, 7, 100, 10, 1, 1, 130, 0}, {206, 1, 0, 40, 10, 1, 0, 0, 0},
    // Off-map batteries and the aircraft of the support-fire runs.
    {10, 0, 0, 100, 0, 2, 0, 0, 0},     {31, 0, 0, 100, 0, 4, 0, 0, 0},    {211, 0, 0, 100, 0, 6, 0, 0, 0},
    {50, 2, 7, 100, 14, 0, 1, 0, 0},    {47, 4, 7, 100, 8, 0, 1, 130, 0},  {60, 5, 7, 100, 10, 0, 2, 130, 0},
    {61, 5, 7, 100, 10, 0, 2, 130, 0},  {62, 5, 7, 100, 10, 2, 3, 0, 0},   {215, 5, 7, 100, 12, 4, 3, 0, 0},
    {214, 3, 7, 100, 12, 2, 3, 0, 0},   {96, 1, 0, 50, 10, 3, 0, 0, 0},
};

// The file's movement class counts one above the locomotion it gives (2 Wheel,
// 3 A/T Wheel, 4 Track, as the data editor names them), and 0 leaves the
// class's own locomotion: the only way to say foot, barge, boat or air.
uint8_t FileMoveClass(uint8_t locomotion) {
  // Track, 3, becomes 4. Foot, 0, and the values from 4 up become 0, so air, 7, is left to the
  // class.
  return locomotion >= 1 && locomotion <= 3 ? static_cast<uint8_t>(locomotion + 1) : 0;
}

// The first matching row wins. Null means an unknown class, which LoadUnits reports against the
// Class ID cell.
const ClassDefaults* DefaultsOf(int unitClass) {
  for (const ClassDefaults& d : kClassDefaults)
    if (d.unitClass == unitClass) return &d;
  return nullptr;
}

// The length is counted in bytes, not characters. A bad name is still returned; the failure set on
// the row is what ends the caller's loop.
std::string Name(Row& row) {
  const std::string name = row.Text("Name");
  if (name.empty() || name.size() > kObatNameBytes) row.Fail("Name", "a name of 1 to 15 characters is needed");
  return name;
}

// Slot 0 is refused because a unit's weapon number 0 means no weapon.
bool LoadWeapons(const SourceTable& t, std::string* error) {
  if (!KnownColumns(t, {"OB Slot No", "Name", "Weapon Class", "Weapon Size", "Warhead Size", "HE Pen", "HE Kill",
                        "AP Pen", "AP Kill", "Accuracy", "Range", "Sabot Range", "Sabot Pen", "HEAT Pen"},
                    error))
    return false;
  for (size_t i = 0; i < t.rows.size() && error->empty(); ++i) {
    Row row(t, i, error);
    const long slot = row.Number("OB Slot No", 1, kObatWeaponSlots - 1);
    OobWeaponRec& w = OobWeapons[slot];
    // A non-empty name marks a slot as taken. This works because NewObat runs before each nation
    // is loaded; names left from the previous nation would look like duplicates.
    if (!w.name.empty()) row.Fail("OB Slot No", "slot given twice");
    w.name = Name(row);
    // The range is checked before the cast, so a value above 255 is reported and not cut down to a
    // byte.
    auto byte = [&](const char* column) { return static_cast<uint8_t>(row.Number(column, 0, 255)); };
    w.weaponClass = static_cast<uint8_t>(row.Number("Weapon Class", 1, 26));
    w.size = byte("Weapon Size"), w.warhead = byte("Warhead Size"), w.hePenetration = byte("HE Pen");
    w.heKill = byte("HE Kill"), w.apPenetration = byte("AP Pen"), w.apKill = byte("AP Kill");
    w.accuracy = byte("Accuracy"), w.range = byte("Range"), w.sabotRange = byte("Sabot Range");
    w.sabotPenetration = byte("Sabot Pen"), w.heatPenetration = byte("HEAT Pen");
  }
  // After an error the table is left partly filled in memory, so it must not be saved when this is
  // false.
  return error->empty();
}

// Needs OobWeapons loaded for the same nation. Cells without a value fall back to the class
// defaults for the fields that have them, otherwise mostly to 0.
bool LoadUnits(const SourceTable& t, int nation, std::string* error) {
  // The order here is the index order of the steel, heat and era arrays, and the smoke discharger
  // rule below relies on HF being place 0.
  const char* const armourPlaces[7] = {"HF", "HS", "HR", "TF", "TS", "TR", "Top"};
  std::vector<std::string> known = {"OB Slot No", "Name", "Class ID", "Cost", "Crew", "Speed", "1st Year Avail",
                                    "Last Year Avail", "Graphic (Icon) ID", "Picture (LBM) ID", "Fire Control",
                                    "Stabiliser", "Size", "Move Class ID", "Radio%", "Vision", "Rate of Fire",
                                    "Survivability", "Lift Cap", "Load Cost", "Swim Spd", "Nr S/D", "Range Finder",
                                    "EW", "Wpn1 HEAT Rds", "Wpn1 SABOT Rds"};
  for (int w = 1; w <= 4; ++w) {
    known.push_back("Weapon " + std::to_string(w));
    known.push_back("Wpn" + std::to_string(w) + " HE Rds");
    known.push_back("Wpn" + std::to_string(w) + " AP Rds");
  }
  for (const char* p : armourPlaces) {
    known.push_back(std::string("Steel ") + p);
    known.push_back(std::string("HEAT ") + p);
    known.push_back(std::string("ERA ") + p);
  }
  if (!KnownColumns(t, known, error)) return false;
  for (size_t i = 0; i < t.rows.size() && error->empty(); ++i) {
    Row row(t, i, error);
    const long slot = row.Number("OB Slot No", 1, kObatUnitSlots - 1);
    OobUnitRec& u = OobUnits[slot];
    if (!u.name.empty()) row.Fail("OB Slot No", "slot given twice");
    u.name = Name(row);
    u.nation = static_cast<uint8_t>(nation);
    u.unitClass = static_cast<uint8_t>(row.Number("Class ID", 0, 255));
    const ClassDefaults* d = DefaultsOf(u.unitClass);
    if (!d) row.Fail("Class ID", "no defaults for class " + std::to_string(u.unitClass));
    // For an unknown class a zeroed record lets the rest of the row be read without a null
    // pointer. The error is already set, so loading ends after this row.
    const ClassDefaults none{};
    if (!d) d = &none;
    auto byte = [&](const char* column, long fallback = 0) {
      return static_cast<uint8_t>(row.Number(column, 0, 255, fallback));
    };
    u.cost = static_cast<uint16_t>(row.Number("Cost", 1, 999));
    u.crew = byte("Crew");
    u.speed = byte("Speed");
    // Years count from 1900: 46 is 1946 and 120 is 2020. ServiceRuns walks the same span, so
    // widening one means widening the other.
    u.firstYear = static_cast<uint8_t>(row.Number("1st Year Avail", 46, 120));
    // The first year is the lower limit, so a last year before it is reported as out of range.
    u.lastYear = static_cast<uint8_t>(row.Number("Last Year Avail", u.firstYear, 120));
    // The tables give no months, so a unit serves whole years.
    u.firstMonth = 1, u.lastMonth = 12;
    u.icon = static_cast<uint16_t>(row.Number("Graphic (Icon) ID", 0, 8383));
    // Without a number of its own a unit takes 100 plus its icon: icon 12 gives picture 112.
    // WriteStarterOobs collects the result, so that picture gets made too.
    u.picture = static_cast<uint16_t>(row.Number("Picture (LBM) ID", 1, 65535, 100 + u.icon));
    u.fireControl = byte("Fire Control");
    u.stabiliser = byte("Stabiliser");
    u.size = byte("Size", d->size);
    // A number in the table is already in the file's numbering, while the default is a locomotion
    // and has to be converted: wheel, 1, is stored as 2.
    u.moveClass = byte("Move Class ID", FileMoveClass(d->move));
    u.radio = byte("Radio%", d->radio);
    u.vision = byte("Vision", d->vision);
    u.rateOfFire = byte("Rate of Fire", d->rateOfFire);
    u.survivability = byte("Survivability", d->survivability);
    u.liftCapacity = byte("Lift Cap", d->lift);
    u.loadCost = byte("Load Cost", d->loadCost);
    u.swimSpeed = byte("Swim Spd");
    u.smokeDischargers = byte("Nr S/D");
    u.rangeFinder = byte("Range Finder");
    u.ew = byte("EW");
    u.heatRounds = byte("Wpn1 HEAT Rds");
    u.sabotRounds = byte("Wpn1 SABOT Rds");
    for (int w = 0; w < 4; ++w) {
      const std::string n = std::to_string(w + 1);
      u.weapons[w] = byte(("Weapon " + n).c_str());
      // The limit is tested first so that the name lookup stays inside the table. Weapon 0 skips
      // the lookup, as it stands for an empty mount.
      if (u.weapons[w] >= kObatWeaponSlots || (u.weapons[w] && OobWeapons[u.weapons[w]].name.empty()))
        row.Fail("Weapon " + n, "no weapon in slot " + std::to_string(u.weapons[w]));
      // HE rounds sit at even places and AP rounds at odd ones: weapon 2 has w = 1 and uses places
      // 2 and 3.
      u.rounds[2 * w] = byte(("Wpn" + n + " HE Rds").c_str());
      u.rounds[2 * w + 1] = byte(("Wpn" + n + " AP Rds").c_str());
    }
    for (int p = 0; p < 7; ++p) {
      u.steel[p] = byte((std::string("Steel ") + armourPlaces[p]).c_str());
      // HEAT armour falls back to the steel value of the same place, so steel has to be read
      // first. ERA falls back to 0.
      u.heat[p] = byte((std::string("HEAT ") + armourPlaces[p]).c_str(), u.steel[p]);
      u.era[p] = byte((std::string("ERA ") + armourPlaces[p]).c_str());
    }
    // Runs after the armour loop because it needs the front hull steel: with no Nr S/D given, 10
    // or more there brings 2 dischargers and 9 brings none.
    if (!row.Has("Nr S/D") && u.steel[0] >= 10) u.smokeDischargers = 2;
  }
  return error->empty();
}

// The years a formation can be bought: those in which every class among
// its entries (and its sub-formations' entries) has a type in service.
bool ClassInService(int unitClass, int year) {
  // One unit of the class is enough, and both its first and last year count as in service. Years
  // are counted from 1900, as in the unit records.
  for (int s = 1; s < kObatUnitSlots; ++s) {
    const OobUnitRec& u = OobUnits[s];
    if (!u.name.empty() && u.unitClass == unitClass && u.firstYear <= year && u.lastYear >= year) return true;
  }
  return false;
}

// Entries from 1000 up name formations, so 1005 is formation slot 5; zero and numbers outside both
// ranges are passed over. A unit entry stands for its class, so the named unit may be out of
// service if another of that class is in. Sub-formations are followed two levels down, which also
// ends the recursion when formations name each other.
bool FormationInService(int slot, int year, int depth = 0) {
  const OobFormationRec& f = OobFormations[slot];
  for (uint16_t sub : f.subUnits) {
    if (sub >= 1 && sub < kObatUnitSlots) {
      if (!ClassInService(OobUnits[sub].unitClass, year)) return false;
    } else if (sub >= 1000 && sub < 1000 + kObatFormationSlots && depth < 2) {
      if (OobFormations[sub - 1000].name.empty() || !FormationInService(sub - 1000, year, depth + 1)) return false;
    }
  }
  return true;
}

// A run of years (since 1900) in which a formation can be bought.
struct YearRun {
  // Both ends belong to the run, so a single year has first equal to last.
  int first, last;
};
// Copies of a template for its other runs of years go from this slot on,
// above the slots the computer's built-in plan buys.
constexpr int kFormationCopyFirst = 200;

// A year either extends the last run or opens a new one. With service in 60 to 70 and 80 to 90,
// year 80 finds the last run ending at 70, not 79, so the result is {60, 70} and {80, 90}. It is
// empty when no year qualifies.
std::vector<YearRun> ServiceRuns(int slot) {
  std::vector<YearRun> runs;
  for (int year = 46; year <= 120; ++year) {
    if (!FormationInService(slot, year)) continue;
    if (!runs.empty() && runs.back().last == year - 1)
      runs.back().last = year;
    else
      runs.push_back({year, year});
  }
  return runs;
}

void SetYears(OobFormationRec* f, YearRun run) {
  f->firstYear = static_cast<uint8_t>(run.first), f->lastYear = static_cast<uint8_t>(run.last);
  f->firstMonth = 1, f->lastMonth = 12;
}

// Works in two passes: the rows are stored first, then dated, because a formation may name one
// that comes later in the table. Units must be loaded before either pass.
bool LoadFormations(const SourceTable& t, int nation, std::string* error) {
  std::vector<std::string> known = {"OB Slot No", "Name", "Form Type", "Buy Page", "Exp Mod", "Mor Mod"};
  // Column numbers are padded to two digits, Subunit 01 to Subunit 10. The expression gives
  // "Subunit 10" for every number from 10 up, so it suits at most ten entries.
  for (int i = 1; i <= kObatSubUnits; ++i) known.push_back(i < 10 ? "Subunit 0" + std::to_string(i) : "Subunit 10");
  if (!KnownColumns(t, known, error)) return false;
  for (size_t i = 0; i < t.rows.size() && error->empty(); ++i) {
    Row row(t, i, error);
    const long slot = row.Number("OB Slot No", 1, kObatFormationSlots - 1);
    OobFormationRec& f = OobFormations[slot];
    if (!f.name.empty()) row.Fail("OB Slot No", "slot given twice");
    f.name = Name(row);
    f.nation = static_cast<uint8_t>(nation);
    f.formationType = static_cast<uint8_t>(row.Number("Form Type", 0, 5));
    f.buyPage = static_cast<uint8_t>(row.Number("Buy Page", 0, 10));
    f.experience = static_cast<int8_t>(row.Number("Exp Mod", -127, 127));
    f.morale = static_cast<int8_t>(row.Number("Mor Mod", -127, 127));
    bool roleMissing = false;
    for (int s = 0; s < kObatSubUnits; ++s) {
      const std::string column = s < 9 ? "Subunit 0" + std::to_string(s + 1) : "Subunit 10";
      const long sub = row.Number(column, 0, 1999);
      f.subUnits[s] = static_cast<uint16_t>(sub);
      // Only unit entries are judged here. A missing sub-formation shows up in FormationInService,
      // where an empty name puts the parent out of service.
      roleMissing = roleMissing || (sub >= 1 && sub < 1000 && OobUnits[sub].name.empty());
    }
    // This also means a stored formation has at least one class to test; one without entries would
    // pass FormationInService in every year.
    if (f.subUnits[0] == 0 || f.subUnits[0] >= 1000) row.Fail("Subunit 01", "the first entry must be a unit");
    // A role the nation never had (its tables leave the slot empty): it does
    // without the formation.
    if (roleMissing) f = {};
  }
  if (!error->empty()) return false;
  // Dates once every template is in, so sub-formations are known. The years
  // a template can be bought come in runs (an army may lack a role for a
  // decade): the longest run dates the template's own slot, and each other
  // run dates a copy in a free slot, so no year offers a formation whose
  // roles are not all in service.
  std::vector<int> templates;
  for (int s = 1; s < kObatFormationSlots; ++s)
    if (!OobFormations[s].name.empty()) templates.push_back(s);
  // All runs are worked out before a slot is changed. The loop below clears formations that are
  // never in service and adds copies, and doing that in between would alter the answer for
  // formations that name them.
  std::vector<std::vector<YearRun>> runs(templates.size());
  for (size_t i = 0; i < templates.size(); ++i) runs[i] = ServiceRuns(templates[i]);
  int nextFree = kFormationCopyFirst;
  for (size_t i = 0; i < templates.size(); ++i) {
    OobFormationRec& f = OobFormations[templates[i]];
    if (runs[i].empty()) {
      f = {};  // nothing of it is in service: the nation does without it
      continue;
    }
    size_t longest = 0;
    // With >= a tie goes to the later run: of 60 to 70 and 80 to 90, the template's own slot gets
    // 80 to 90.
    for (size_t r = 1; r < runs[i].size(); ++r)
      if (runs[i][r].last - runs[i][r].first >= runs[i][longest].last - runs[i][longest].first) longest = r;
    for (size_t r = 0; r < runs[i].size(); ++r) {
      if (r == longest) continue;
      while (nextFree < kObatFormationSlots && !OobFormations[nextFree].name.empty()) ++nextFree;
      // With no slot left, the remaining runs get no copy, but the template itself is still dated
      // below.
      if (nextFree >= kObatFormationSlots) break;
      // The copy differs from the template only in its dates. Its name marks the slot as used, so
      // the search for the next one moves past it.
      OobFormations[nextFree] = f;
      SetYears(&OobFormations[nextFree], runs[i][r]);
    }
    SetYears(&f, runs[i][longest]);
  }
  return true;
}

}  // namespace

bool BuildStarterOob(int nation, const std::string& folder, std::string* error) {
  // The number is padded to three digits: nation 7 reads /nation007/units.csv.
  char unitsPath[64];
  std::snprintf(unitsPath, sizeof unitsPath, "/nation%03d/units.csv", nation);
  SourceTable weapons, units, formations;
  error->clear();
  // All three sources are read before NewObat, so an unreadable table leaves the previously built
  // nation in memory.
  if (!ReadSource(folder + "/weapons.csv", &weapons, error) || !ReadSource(folder + unitsPath, &units, error) ||
      !ReadSource(folder + "/formations.csv", &formations, error))
    return false;
  NewObat(static_cast<uint16_t>(nation));
  OobComment = std::string("Starter order of battle: ") + StarterNationName(nation);
  return LoadWeapons(weapons, error) && LoadUnits(units, nation, error) && LoadFormations(formations, nation, error);
}

// Numbers are added to both sets across all nations and the sets are not cleared first. The game
// folder root must be set and both target folders made before the call.
bool WriteStarterOobs(const std::string& folder, std::set<int>* icons, std::set<int>* pictures, std::string* error) {
  for (int nation : kStarterNations) {
    if (!BuildStarterOob(nation, folder, error)) return false;
    for (int s = 1; s < kObatUnitSlots; ++s)
      if (!OobUnits[s].name.empty()) {
        icons->insert(OobUnits[s].icon);
        pictures->insert(OobUnits[s].picture);
      }
    ObatMessage message;
    // Zero means saved. If the first save fails the second is not tried, and message holds the
    // reason for whichever failed.
    if (SaveObat(nation, "game data/oobs", &message) != 0 ||
        SaveObat(nation, "game data/oobs/default oobs", &message) != 0) {
      *error = message.text;
      return false;
    }
  }
  return true;
}
