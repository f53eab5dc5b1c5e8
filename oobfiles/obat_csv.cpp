/*
 * Builds each dump as text in memory from the loaded tables and hands it to WriteCsvFile in one
 * go. The three writers share a pattern: a header line, then a line for each slot from 1 up,
 * opened by LeadingCells and closed early by Unused when the slot has no name. A text that cannot
 * be written does not stop the loop; the CsvWriter remembers it and the failure surfaces when the
 * file is written. DumpObatCsv runs the three writers in turn and collects their messages.
 */
#include "oobfiles/obat_csv.h"

#include <cstdio>

#include "oobfiles/csv_cells.h"
#include "oobfiles/editor_lookups.h"

namespace {

// The nation cells come from CurrentOob, so they are the same on every line; a unit's or
// formation's own nation has a separate cell later.
void LeadingCells(CsvWriter& csv, int slot) {
  csv.Number(CurrentOob);
  csv.Text(NationName(static_cast<int16_t>(CurrentOob)));
  csv.Number(slot);
}

void Unused(CsvWriter& csv, int dashes) {
  csv.Text("XUNUSEDX");
  csv.Repeat("-", dashes);
  csv.EndLine();
}

// Slot 0 is skipped when a file is unpacked, so its name is empty and a unit without a weapon gets
// a blank cell.
std::string WeaponNameOf(uint8_t slot) { return slot < kObatWeaponSlots ? OobWeapons[slot].name : ""; }

// One number covers two tables: 12 gives the name of unit 12 in square brackets, 1005 the name of
// formation 5. Zero and anything from 2000 up give an empty cell.
std::string SubUnitText(uint16_t sub) {
  if (sub >= 1 && sub <= 999) return "[" + OobUnits[sub].name + "]";
  if (sub >= 1000 && sub <= 1999) return OobFormations[sub - 1000].name;
  return "";
}

}  // namespace

// Two digits are the least, not the most: 7 gives obatDUMP07 and 123 gives obatDUMP123.
std::string ObatCsvBaseName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "obatDUMP%02d", n);
  return name;
}

bool WriteUnitCsv(const std::string& path, ObatMessage* message) {
  CsvWriter csv;
  // Raw, because the header already contains its commas and Text would record it as unwritable.
  // The order here must match the order of the Number and Text calls below.
  csv.Raw(
      "Nation ID,Nationality,OB Slot No,Name,Nation,Class ID,Class,Cost,Size,Crew,Speed,Swim Spd,"
      "Move Class ID,Move Class,Radio%,Survivability,Lift Cap,Load Cost,1st Month Avail,1st Year Avail,"
      "Last Month Avail,Last Year Avail,Fire Control,Stabiliser,Vision,Nr S/D,Rate of Fire,EW,Range Finder,"
      "Weapon 1,Wpn 1 Name,Wpn1 HE Rds,Wpn1 AP Rds,Wpn1 HEAT Rds,Wpn1 SABOT Rds,Wpn1 Sound,"
      "Weapon 2,Wpn 2 Name,Wpn2 HE Rds,Wpn2 AP Rds,Wpn2 Sound,Weapon 3,Wpn 3 Name,Wpn3 HE Rds,Wpn3 AP Rds,"
      "Wpn3 Sound,Weapon 4,Wpn 4 Name,Wpn4 HE Rds,Wpn4 AP Rds,Wpn4 Sound,Steel HF,Steel HS,Steel HR,Steel TF,"
      "Steel TS,Steel TR,Steel Top,HEAT HF,HEAT HS,HEAT HR,HEAT TF,HEAT TS,HEAT TR,HEAT Top,ERA HF,ERA HS,"
      "ERA HR,ERA TF,ERA TS,ERA TR,ERA Top,Unit Sound,Graphic (Icon) ID,Picture (LBM) ID");
  csv.EndLine();
  for (int s = 1; s < kObatUnitSlots; ++s) {
    const OobUnitRec& u = OobUnits[s];
    LeadingCells(csv, s);
    if (u.name.empty()) {
      // Three leading cells, the marker and 71 dashes make 75 cells, the same as a line for a
      // named unit.
      Unused(csv, 71);
      continue;
    }
    csv.Text(u.name);
    csv.Number(u.nation);
    csv.Number(u.unitClass);
    csv.Text(UnitClassName(u.unitClass));
    for (int v : std::initializer_list<int>{u.cost, u.size, u.crew, u.speed, u.swimSpeed}) csv.Number(v);
    csv.Number(u.moveClass);
    csv.Text(MoveClassName(u.moveClass));
    for (int v : std::initializer_list<int>{u.radio, u.survivability, u.liftCapacity, u.loadCost, u.firstMonth, u.firstYear, u.lastMonth,
                  u.lastYear, u.fireControl, u.stabiliser, u.vision, u.smokeDischargers, u.rateOfFire, u.ew,
                  u.rangeFinder})
      csv.Number(v);
    // Weapon w owns rounds 2w and 2w + 1, HE first and AP second, so the third weapon reads
    // entries 4 and 5. The HEAT and sabot counts exist for the first weapon alone and sit before
    // its sound, as in the header.
    for (int w = 0; w < 4; ++w) {
      csv.Number(u.weapons[w]);
      csv.Text(WeaponNameOf(u.weapons[w]));
      csv.Number(u.rounds[2 * w]);
      csv.Number(u.rounds[2 * w + 1]);
      if (w == 0) {
        csv.Number(u.heatRounds);
        csv.Number(u.sabotRounds);
      }
      csv.Number(u.weaponSounds[w]);
    }
    for (uint8_t v : u.steel) csv.Number(v);
    for (uint8_t v : u.heat) csv.Number(v);
    for (uint8_t v : u.era) csv.Number(v);
    csv.Number(u.unitSound);
    csv.Number(u.icon);
    csv.Number(u.picture);
    csv.EndLine();
  }
  return WriteCsvFile(path, csv, message);
}

bool WriteWeaponCsv(const std::string& path, ObatMessage* message) {
  CsvWriter csv;
  csv.Raw(
      "Nation ID,Nationality,OB Slot No,Name,Weapon Class,Weapon Size,Warhead Size,HE Pen,HE Kill,AP Pen,"
      "AP Kill,Accuracy,Range,Sabot Range,Sabot Pen,HEAT Pen,");
  csv.EndLine();
  for (int s = 1; s < kObatWeaponSlots; ++s) {
    const OobWeaponRec& w = OobWeapons[s];
    LeadingCells(csv, s);
    if (w.name.empty()) {
      Unused(csv, 16);
      continue;
    }
    csv.Text(w.name);
    // Penetration and kill alternate here, HE before AP, to follow the header.
    for (int v : std::initializer_list<int>{w.weaponClass, w.size, w.warhead, w.hePenetration, w.heKill, w.apPenetration, w.apKill,
                  w.accuracy, w.range, w.sabotRange, w.sabotPenetration, w.heatPenetration})
      csv.Number(v);
    csv.EndLine();
  }
  return WriteCsvFile(path, csv, message);
}

bool WriteFormationCsv(const std::string& path, ObatMessage* message) {
  CsvWriter csv;
  csv.Raw(
      "Nation ID,Nationality,OB Slot No,Name,Country,Form Type,FT Desc,Buy Page,BP Desc,Avail From Mo,"
      "Avail From Yr,Avail To Mo,Avail To Yr,Exp Mod,Mor Mod,");
  // The tenth pair is written apart because its number needs no leading zero and its description
  // has no digit.
  for (int i = 1; i <= 9; ++i) csv.Raw("Subunit 0" + std::to_string(i) + ",Description" + std::to_string(i) + ",");
  csv.Raw("Subunit 10,Description,");
  csv.EndLine();
  for (int s = 1; s < kObatFormationSlots; ++s) {
    const OobFormationRec& f = OobFormations[s];
    LeadingCells(csv, s);
    if (f.name.empty()) {
      Unused(csv, 30);
      continue;
    }
    csv.Text(f.name);
    csv.Number(f.nation);
    csv.Number(f.formationType);
    csv.Text(FormationTypeName(f.formationType));
    csv.Number(f.buyPage);
    csv.Text(BuyPageName(f.buyPage));
    for (int v : std::initializer_list<int>{f.firstMonth, f.firstYear, f.lastMonth, f.lastYear}) csv.Number(v);
    csv.Number(f.experience);
    csv.Number(f.morale);
    // Each sub-unit takes two cells, the stored number and the name it stands for, so a number
    // without a name still shows.
    for (uint16_t sub : f.subUnits) {
      csv.Number(sub);
      csv.Text(SubUnitText(sub));
    }
    csv.EndLine();
  }
  return WriteCsvFile(path, csv, message);
}

// The number n goes into the file names alone; the contents are whatever is loaded, under
// CurrentOob.
bool DumpObatCsv(int n, const std::string& folder, std::vector<ObatMessage>* messages) {
  std::string base = folder;
  // An empty folder is left empty, so the files get bare names rather than a path starting with a
  // backslash.
  if (!base.empty() && base.back() != '\\' && base.back() != '/') base += "\\";
  base += ObatCsvBaseName(n);
  bool all = true;
  ObatMessage m;
  using Writer = bool (*)(const std::string&, ObatMessage*);
  const std::pair<const char*, Writer> files[] = {
      {"unit.csv", WriteUnitCsv}, {"wpns.csv", WriteWeaponCsv}, {"fmns.csv", WriteFormationCsv}};
  // The base already ends in the number, so suffix and base join to names such as
  // obatDUMP07unit.csv.
  for (const auto& [suffix, write] : files)
    if (!write(base + suffix, &m)) {
      all = false;
      if (messages) messages->push_back(m);
    }
  return all;
}
