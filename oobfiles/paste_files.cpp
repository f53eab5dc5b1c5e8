#include "oobfiles/paste_files.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "oobfiles/csv_cells.h"
#include "oobfiles/editor_lookups.h"
#include "platform/gamepath.h"

std::array<PasteSlotRec<OobUnitRec>, kPasteSlots> UnitPasteBuffer;
std::array<PasteSlotRec<OobWeaponRec>, kPasteSlots> WeaponPasteBuffer;
std::array<PasteSlotRec<OobFormationRec>, kPasteSlots> FormationPasteBuffer;

void ClearPasteBuffers() {
  UnitPasteBuffer.fill({});
  WeaponPasteBuffer.fill({});
  FormationPasteBuffer.fill({});
}

namespace {

// A travelling field of a record: its width in bits and how to read and
// write it, so one list serves export and import alike.
template <typename Rec>
struct Cell {
  int bits;
  std::function<uint16_t(const Rec&)> get;
  std::function<void(Rec&, uint16_t)> set;
};

template <typename Rec>
Cell<Rec> Byte(uint8_t Rec::*m) {
  return {8, [m](const Rec& r) { return uint16_t{r.*m}; }, [m](Rec& r, uint16_t v) { r.*m = static_cast<uint8_t>(v); }};
}
template <typename Rec>
Cell<Rec> Word(uint16_t Rec::*m) {
  return {16, [m](const Rec& r) { return r.*m; }, [m](Rec& r, uint16_t v) { r.*m = v; }};
}
template <typename Rec, typename T, size_t N>
Cell<Rec> Element(std::array<T, N> Rec::*m, int i) {
  return {static_cast<int>(sizeof(T) * 8), [m, i](const Rec& r) { return uint16_t{(r.*m)[i]}; },
          [m, i](Rec& r, uint16_t v) { (r.*m)[i] = static_cast<T>(v); }};
}

const std::vector<Cell<OobUnitRec>>& UnitCells() {
  using U = OobUnitRec;
  static const std::vector<Cell<U>> cells = [] {
    std::vector<Cell<U>> c = {Byte(&U::nation), Byte(&U::unitClass), Word(&U::cost), Byte(&U::size),
                              Byte(&U::crew), Byte(&U::speed), Byte(&U::swimSpeed), Byte(&U::moveClass),
                              Byte(&U::radio), Byte(&U::survivability), Byte(&U::liftCapacity),
                              Byte(&U::loadCost), Byte(&U::firstYear), Byte(&U::lastYear),
                              Byte(&U::fireControl), Byte(&U::stabiliser), Byte(&U::vision),
                              Byte(&U::smokeDischargers), Byte(&U::rateOfFire), Byte(&U::ew),
                              Byte(&U::rangeFinder)};
    for (int w = 0; w < 4; ++w) {
      c.push_back(Element(&U::weapons, w));
      c.push_back(Element(&U::rounds, 2 * w));
      c.push_back(Element(&U::rounds, 2 * w + 1));
      if (w == 0) {
        c.push_back(Byte(&U::heatRounds));
        c.push_back(Byte(&U::sabotRounds));
      }
    }
    for (int i = 0; i < 7; ++i) c.push_back(Element(&U::steel, i));
    for (int i = 0; i < 7; ++i) c.push_back(Element(&U::heat, i));
    for (int i = 0; i < 7; ++i) c.push_back(Element(&U::era, i));
    c.push_back(Word(&U::icon));
    c.push_back(Word(&U::picture));
    return c;
  }();
  return cells;
}

const std::vector<Cell<OobWeaponRec>>& WeaponCells() {
  using W = OobWeaponRec;
  static const std::vector<Cell<W>> cells = {
      Byte(&W::weaponClass), Byte(&W::size),       Byte(&W::warhead),          Byte(&W::hePenetration),
      Byte(&W::heKill),      Byte(&W::apPenetration), Byte(&W::apKill),        Byte(&W::accuracy),
      Byte(&W::range),       Byte(&W::sabotRange), Byte(&W::sabotPenetration), Byte(&W::heatPenetration)};
  return cells;
}

const std::vector<Cell<OobFormationRec>>& FormationCells() {
  using F = OobFormationRec;
  static const std::vector<Cell<F>> cells = [] {
    std::vector<Cell<F>> c = {Byte(&F::nation), Byte(&F::formationType), Byte(&F::buyPage), Byte(&F::firstYear),
                              Byte(&F::lastYear)};
    for (int i = 0; i < kObatSubUnits; ++i) c.push_back(Element(&F::subUnits, i));
    return c;
  }();
  return cells;
}

template <typename Rec>
struct Kind {
  const char* title;
  const char* word;
  const char* header;
  int unusedCells;
  std::array<PasteSlotRec<Rec>, kPasteSlots>* buffer;
  const std::vector<Cell<Rec>>& (*cells)();
};

const Kind<OobUnitRec> kUnits = {
    "UNIT PASTE BUFFER FROM ", "UNIT",
    "Slot No,Name,Nationality,Class,Cost,Size,Crew,Speed,Swim Speed,Movement Class,Radio%,Survivability,"
    "Lift Capacity,Load Cost,1st Year Avail,Last Year Avail,Fire Control,Stabiliser,Vision,No of SD,"
    "Rate of Fire,EW Factor,Range Finder,Weapon 1,Wpn1 HE Rds,Wpn1 AP Rds,Wpn1 HEAT Rds,Wpn1 SABOT Rds,"
    "Weapon 2,Wpn2 HE Rds,Wpn2 AP Rds,Weapon 3,Wpn3 HE Rds,Wpn3 AP Rds,Weapon 4,Wpn4 HE Rds,Wpn4 AP Rds,"
    "Steel HF,Steel HS,Steel HR,Steel TF,Steel TS,Steel TR,Steel Top,HEAT HF,HEAT HS,HEAT HR,HEAT TF,"
    "HEAT TS,HEAT TR,HEAT Top,ERA HF,ERA HS,ERA HR,ERA TF,ERA TS,ERA TR,ERA Top,Graphic (Icon) ID,"
    "Picture (LBM) ID,",
    59, &UnitPasteBuffer, UnitCells};
const Kind<OobWeaponRec> kWeapons = {
    "WEAPON PASTE BUFFER FROM ", "WEAPON",
    "Slot No,Name,Weapon Class,Weapon Size,Warhead Size,HE Pen,HE Kill,AP Pen,AP Kill,Accuracy,Range,"
    "Sabot Range,Sabot Pen,HEAT Pen,",
    13, &WeaponPasteBuffer, WeaponCells};
const Kind<OobFormationRec> kFormations = {
    "FORMATION PASTE BUFFER FROM ", "FORMATION",
    "Slot No,Name,Country,Form Type,Category,Avail From,To,Subunit 01,Count 01,Subunit 02,Count 02,"
    "Subunit 03,Count 03,Subunit 04,Count 04,Subunit 05,Count 05,Subunit 06,Count 06,Subunit 07,Count 07,"
    "Subunit 08,Count 08,Subunit 09,Count 09,Subunit 10,Count 10,",
    27, &FormationPasteBuffer, FormationCells};

template <typename Rec>
bool Export(const Kind<Rec>& kind, const std::string& path, ObatMessage* message) {
  CsvWriter csv;
  char number[16];
  std::snprintf(number, sizeof number, "%02u", static_cast<unsigned>(CurrentOob));
  csv.Text(std::string(kind.title) + OobFolder + "\\Obat" + number + " - " +
           NationName(static_cast<int16_t>(CurrentOob)));
  csv.EndLine();
  csv.Raw(kind.header);
  csv.EndLine();
  for (int s = 1; s < kPasteSlots; ++s) {
    const PasteSlotRec<Rec>& slot = (*kind.buffer)[s];
    csv.Number(s);
    if (!slot.used) {
      csv.Text("XUNUSEDX");
      csv.Repeat("X", kind.unusedCells);
    } else {
      csv.Text(slot.record.name);
      for (const Cell<Rec>& c : kind.cells()) csv.Number(c.get(slot.record));
    }
    csv.EndLine();
  }
  return WriteCsvFile(path, csv, message);
}

std::optional<uint16_t> ParseNumber(const std::string& cell, int bits) {
  if (cell.empty() || cell.size() > 9) return std::nullopt;
  long v = 0;
  for (char ch : cell) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  if (v >= (1L << bits)) return std::nullopt;
  return static_cast<uint16_t>(v);
}

template <typename Rec>
bool Import(const Kind<Rec>& kind, const std::string& path, ObatMessage* message) {
  auto fail = [&](const std::string& text) {
    if (message) *message = {"Warning", text};
    return false;
  };
  // A paste file is about a hundred kilobytes; anything far larger is no
  // paste file and is not read whole.
  constexpr size_t kMostBytes = 16u << 20;
  std::vector<uint8_t> bytes;
  if (!ReadGameFileBytes(path, &bytes, kMostBytes + 1)) return fail("Unable to open csv output file " + path);
  const std::string text(bytes.begin(), bytes.end());
  const std::vector<std::vector<std::string>> lines = SplitCsvText(text);
  const std::string first = lines.empty() || lines[0].empty() ? "" : lines[0][0];
  const bool marked = first.find(kind.word) != std::string::npos &&
                      (first.find("PASTE") != std::string::npos || first.find("DUMP") != std::string::npos);
  if (!marked || text.size() > kMostBytes) return fail(path + " appears NOT to be a valid WinZUV .csv file! ");

  // Everything is read into a copy first: the buffer changes only when the
  // whole file is good.
  std::array<PasteSlotRec<Rec>, kPasteSlots> staged = *kind.buffer;
  const std::vector<Cell<Rec>>& cells = kind.cells();
  for (int s = 1; s < kPasteSlots && s + 1 < static_cast<int>(lines.size()); ++s) {
    const std::vector<std::string>& line = lines[s + 1];
    const std::string where = path + ", line " + std::to_string(s + 2);
    if (line.size() < 2) return fail(where + ": the slot's cells are missing");
    if (line[1] == "XUNUSEDX") continue;
    if (line.size() < cells.size() + 2)
      return fail(where + ": " + std::to_string(cells.size() + 2) + " cells expected, " +
                  std::to_string(line.size()) + " found");
    PasteSlotRec<Rec>& slot = staged[s];
    slot.used = 1;
    slot.sourceOob = 99;
    slot.record.name = line[1].substr(0, kObatNameBytes);
    for (size_t c = 0; c < cells.size(); ++c) {
      const std::optional<uint16_t> v = ParseNumber(line[c + 2], cells[c].bits);
      if (!v)
        return fail(where + ", cell " + std::to_string(c + 3) + ": \"" + line[c + 2] + "\" is not a number from 0 to " +
                    std::to_string((1 << cells[c].bits) - 1));
      cells[c].set(slot.record, *v);
    }
  }
  *kind.buffer = std::move(staged);
  if (message) *message = {};
  return true;
}

}  // namespace

bool ExportUnitPasteCsv(const std::string& path, ObatMessage* m) { return Export(kUnits, path, m); }
bool ExportWeaponPasteCsv(const std::string& path, ObatMessage* m) { return Export(kWeapons, path, m); }
bool ExportFormationPasteCsv(const std::string& path, ObatMessage* m) { return Export(kFormations, path, m); }
bool ImportUnitPasteCsv(const std::string& path, ObatMessage* m) { return Import(kUnits, path, m); }
bool ImportWeaponPasteCsv(const std::string& path, ObatMessage* m) { return Import(kWeapons, path, m); }
bool ImportFormationPasteCsv(const std::string& path, ObatMessage* m) { return Import(kFormations, path, m); }
