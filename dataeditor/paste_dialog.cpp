/*
 * Moves unit, weapon and formation records between pages, paste buffers and the tables in memory.
 * A Prepare function first sets PasterMode and PasterKind, which the list, PasterOk and PasterAll
 * then go by. When copying, a FillXferBuffer function parses the page into the transfer record and
 * PasterOk stores that in a slot. When pasting, PasterOk loads the slot into the transfer record
 * and a PasteTo function shows it on the page. PasterAll skips the transfer records and works
 * between buffer and table.
 */
#include "dataeditor/paste_dialog.h"

#include <cstdio>
#include <initializer_list>

#include "dataeditor/editor_state.h"

// The PasteTo functions only read the transfer records, so one copied record can be pasted onto
// several targets.
XferRec<OobUnitRec> UnitXferRecord;
XferRec<OobWeaponRec> WeaponXferRecord;
XferRec<OobFormationRec> FormationXferRecord;
PasteOptionsRec PasteOptions;
uint8_t PasterKind = kWeaponBuffer;
uint8_t PasterMode = kPasteMode;

namespace {

template <typename Rec>
void MarkUnused(std::array<PasteSlotRec<Rec>, kPasteSlots>& buffer) {
  for (PasteSlotRec<Rec>& slot : buffer) {
    slot.used = 0;
    slot.sourceOob = 100;
  }
}

template <typename Rec>
std::string PasterLine(const PasteSlotRec<Rec>& slot, int n) {
  char text[96];
  if (slot.used) {
    // The name is padded to 16 characters so that the brackets line up: slot 7 from file 12 starts
    // with "007: " and shows "[12]" before the nation's name.
    std::snprintf(text, sizeof text, "%03d: %-16s [%02d]  ", n, slot.record.name.c_str(), slot.sourceOob);
    return text + NationName(static_cast<int16_t>(slot.sourceOob));
  }
  std::snprintf(text, sizeof text, "%03d: %-16s [..]  ...", n, "*Unused*");
  return text;
}

template <typename Rec>
std::vector<std::string> Lines(const std::array<PasteSlotRec<Rec>, kPasteSlots>& buffer) {
  std::vector<std::string> lines;
  for (int n = 1; n < kPasteSlots; ++n) lines.push_back(PasterLine(buffer[n], n));
  return lines;
}

template <typename Rec>
bool SlotOk(std::array<PasteSlotRec<Rec>, kPasteSlots>& buffer, XferRec<Rec>& xfer, int n) {
  PasteSlotRec<Rec>& slot = buffer[static_cast<size_t>(n)];
  if (PasterMode == kCopyMode) {
    // Copying replaces whatever the slot held, used or not, and so cannot fail.
    slot.record = xfer.record;
    slot.sourceOob = xfer.sourceOob;
    slot.used = 1;
    return true;
  }
  // An empty slot is refused before the transfer record is touched, so that keeps its former
  // contents.
  if (!slot.used) return false;
  xfer.record = slot.record;
  return true;
}

template <typename Rec, size_t N>
void All(std::array<PasteSlotRec<Rec>, kPasteSlots>& buffer, std::array<Rec, N>& table, int last) {
  // Slot s and table entry s belong together, counted from 1, so last must be a valid index in
  // both arrays.
  for (int s = 1; s <= last; ++s) {
    PasteSlotRec<Rec>& slot = buffer[static_cast<size_t>(s)];
    if (PasterMode == kCopyMode) {
      slot.used = 0;
      slot.record = table[static_cast<size_t>(s)];
      slot.sourceOob = CurrentOob;
      // A table entry without a name counts as empty, so its slot is listed as unused although the
      // record was copied.
      slot.used = slot.record.name.empty() ? 0 : 1;
    } else {
      table[static_cast<size_t>(s)] = slot.record;
    }
  }
}

// The unit fields as the transfer reads them: the page's, but months may
// be 0.
const std::array<PageField<OobUnitRec>, kUnitFieldCount>& UnitTransferFields() {
  // Built once, on the first call, from a copy, so the page's own table keeps its limits. With the
  // lower limit at 0, a month of 0 is within range.
  static const std::array<PageField<OobUnitRec>, kUnitFieldCount> fields = [] {
    std::array<PageField<OobUnitRec>, kUnitFieldCount> f = UnitPageFields;
    f[kUnitFirstMonth].low = f[kUnitLastMonth].low = 0;
    return f;
  }();
  return fields;
}

template <typename Rec, size_t N>
bool Fill(const std::array<PageField<Rec>, N>& fields, const std::array<std::string, N>& edits, XferRec<Rec>* xfer,
          std::string* error) {
  // Parsing starts from the present transfer record, so members that no field covers keep their
  // values. On a bad text nothing is assigned, and the caller finds the reason in *error.
  std::optional<Rec> rec = ParseFields(fields, edits, xfer->record, error);
  if (!rec) return false;
  xfer->record = *rec;
  xfer->sourceOob = CurrentOob;
  return true;
}

void PutUnitFields(const OobUnitRec& rec, UnitPage* page, std::initializer_list<int> fields) {
  // The field references need a record they could write to, so a copy is used even though it is
  // only read.
  OobUnitRec copy = rec;
  for (int i : fields) page->edits[static_cast<size_t>(i)] = std::to_string(UnitPageFields[i].ref(copy).Get());
}

void PutUnitRange(const OobUnitRec& rec, UnitPage* page, int first, int count) {
  OobUnitRec copy = rec;
  // The fields must be numbered consecutively: a first of kUnitWeapon1 and a count of 4 cover the
  // four weapon slots.
  for (int i = first; i < first + count; ++i)
    page->edits[static_cast<size_t>(i)] = std::to_string(UnitPageFields[i].ref(copy).Get());
}

}  // namespace

void InitPasteBuffers() {
  MarkUnused(WeaponPasteBuffer);
  MarkUnused(UnitPasteBuffer);
  MarkUnused(FormationPasteBuffer);
}

void PrepareWeaponPaste(uint8_t mode) {
  PasterMode = mode;
  PasterKind = kWeaponBuffer;
}

void PrepareUnitPaste(uint8_t mode) {
  PasterMode = mode;
  PasterKind = kUnitBuffer;
}

void PrepareFormationPaste(uint8_t mode) {
  // PasteAsTargetNation is not cleared with the others, because it is the one option that
  // PasteToFormation looks at.
  PasteOptions.PasteArmourOnly = PasteOptions.KeepTargetDates = PasteOptions.KeepTargetWeapons =
      PasteOptions.KeepTargetIcons = PasteOptions.KeepTargetUnitClass = false;
  PasterMode = mode;
  PasterKind = kFormationBuffer;
}

std::string ShowPasterCaption() {
  const char* kind = PasterKind == kWeaponBuffer ? "weapon buffer " : PasterKind == kUnitBuffer ? "unit buffer"
                                                                                               : "formation buffer ";
  return std::string("Select ") + kind + (PasterMode == kPasteMode ? " to PASTE from" : " to COPY to");
}

std::vector<std::string> FillPasterList() {
  if (PasterKind == kWeaponBuffer) return Lines(WeaponPasteBuffer);
  if (PasterKind == kUnitBuffer) return Lines(UnitPasteBuffer);
  return Lines(FormationPasteBuffer);
}

bool PasterOk(int line) {
  const int n = line + 1;
  if (n < 1 || n >= kPasteSlots) return false;
  if (PasterKind == kWeaponBuffer) return SlotOk(WeaponPasteBuffer, WeaponXferRecord, n);
  if (PasterKind == kUnitBuffer) return SlotOk(UnitPasteBuffer, UnitXferRecord, n);
  return SlotOk(FormationPasteBuffer, FormationXferRecord, n);
}

void PasterAll() {
  if (PasterKind == kWeaponBuffer) All(WeaponPasteBuffer, OobWeapons, kLastWeapon);
  else if (PasterKind == kUnitBuffer) All(UnitPasteBuffer, OobUnits, kLastUnit);
  else All(FormationPasteBuffer, OobFormations, kLastFormation);
}

bool FillXferBufferUnit(const UnitPage& page, std::string* error) {
  return Fill(UnitTransferFields(), page.edits, &UnitXferRecord, error);
}

bool FillXferBufferWpn(const WeaponPage& page, std::string* error) {
  return Fill(WeaponPageFields, page.edits, &WeaponXferRecord, error);
}

bool FillXferBufferFormation(const FormationPage& page, std::string* error) {
  return Fill(FormationPageFields, page.edits, &FormationXferRecord, error);
}

void PasteToUnit(UnitPage* page) {
  const OobUnitRec& r = UnitXferRecord.record;
  const PasteOptionsRec& o = PasteOptions;
  // The number is that of the unit being pasted onto, and it is set even when only the armour is
  // pasted.
  page->numberLabel = NumberLabel("Unit", CurrentUnit);
  if (!o.PasteArmourOnly) {
    page->edits[kUnitName] = r.name;
    // The nation is either the order of battle being edited or the one the unit came with, and
    // edit and label are set from the same number so that they agree.
    const int nation = o.PasteAsTargetNation ? CurrentOob : r.nation;
    page->edits[kUnitNation] = std::to_string(nation);
    page->nationLabel = NationName(static_cast<int16_t>(nation));
  }
  if (!o.PasteArmourOnly && !o.KeepTargetDates)
    PutUnitFields(r, page, {kUnitFirstYear, kUnitLastYear, kUnitFirstMonth, kUnitLastMonth});
  // Keeping the target's class holds back only the class and its label. The move class below is
  // still pasted.
  if (!o.PasteArmourOnly && !o.KeepTargetUnitClass) {
    PutUnitFields(r, page, {kUnitClass});
    page->classLabel = UnitClassName(r.unitClass);
  }
  if (!o.PasteArmourOnly) {
    PutUnitFields(r, page,
                  {kUnitMoveClass, kUnitCost, kUnitCrew, kUnitSize, kUnitCarry, kUnitWeight, kUnitPicture, kUnitSpeed,
                   kUnitSwim, kUnitEw, kUnitRadio, kUnitVision});
    page->moveClassLabel = MoveClassName(r.moveClass);
  }
  if (!o.PasteArmourOnly && !o.KeepTargetIcons) PutUnitFields(r, page, {kUnitIcon, kUnitWinterIcon, kUnitDesertIcon});
  if (!o.PasteArmourOnly)
    PutUnitFields(r, page,
                  {kUnitFireControl, kUnitRateOfFire, kUnitRangeFinder, kUnitSmokeDischargers, kUnitStabiliser,
                   kUnitSurvivability});
  if (!o.PasteArmourOnly && !o.KeepTargetWeapons) {
    PutUnitFields(r, page, {kUnitSabotRounds, kUnitHeatRounds});
    PutUnitRange(r, page, kUnitWeapon1, 4);
    // Eight fields, an HE and an AP count for each of the four weapons.
    PutUnitRange(r, page, kUnitRounds1, 8);
    for (int k = 0; k < 4; ++k) page->weaponNameLabels[static_cast<size_t>(k)] = WeaponLabelName(r.weapons[k]);
  }
  // Armour is outside every option: 21 fields, three kinds of armour on seven faces each, numbered
  // consecutively from kUnitSteel1.
  PutUnitRange(r, page, kUnitSteel1, 21);
  // The sounds go with the weapons, so a target that keeps its weapons keeps their sounds too.
  if (!o.PasteArmourOnly && !o.KeepTargetWeapons) {
    PutUnitFields(r, page, {kUnitSound});
    PutUnitRange(r, page, kUnitWeaponSound1, 4);
  }
}

void PasteToWeapon(WeaponPage* page) {
  page->numberLabel = NumberLabel("Weapon", CurrentWeapon);
  ShowFields(WeaponPageFields, WeaponXferRecord.record, &page->edits);
  // ShowFields puts in the trimmed name; this replaces it with the name as the record holds it.
  page->edits[kWeaponName] = WeaponXferRecord.record.name;
  page->classLabel = WeaponClassName(WeaponXferRecord.record.weaponClass);
}

void PasteToFormation(FormationPage* page) {
  const OobFormationRec& r = FormationXferRecord.record;
  page->numberLabel = NumberLabel("Formation", EditorCurrentFormation);
  ShowFields(FormationPageFields, r, &page->edits);
  const int nation = PasteOptions.PasteAsTargetNation ? CurrentOob : r.nation;
  // Overwrites the record's own nation, which ShowFields has just put in. It has to happen before
  // the handlers below, which are given the page as it stands.
  page->edits[kFormNation] = std::to_string(nation);
  page->nationLabel = NationName(static_cast<int16_t>(nation));
  FormNationEditChange(page);
  FormPageEditChange(page);
  FormTypeEditExit(page, EditorCurrentFormation);
  // The slots of a formation are counted from 1, so the last one is kObatSubUnits itself.
  for (int k = 1; k <= kObatSubUnits; ++k) ShowFormationSlot(page, k);
}
