/*
 * Moves one formation between its table record and the texts of the formation page, and keeps the
 * rules on which members each formation type may have. ShowFormation fills the page and sets three
 * shared values: the page's type and the two flags derived from it. The slot captions and the slot
 * check read those flags, so SetFormationTypeRules has to run before them whenever the type
 * changes. Saving is a separate step that parses the texts and does not test the slot rules, so
 * CheckFormationSlots belongs before it.
 */
#include "dataeditor/formation_page.h"

// Follows the type on the page, which can differ from the stored record until the page is saved.
int32_t PageFormationType = 0;
bool AllowSubFormations = false;
// Set only together with AllowSubFormations, so it narrows that permission and never stands alone.
bool SectionsOnly = false;

namespace {

using F = OobFormationRec;
// i counts from 0, while the page's slots count from 1.
FieldRef SlotRef(F& f, int i) { return FieldRef(&f.subUnits[static_cast<size_t>(i)]); }

}  // namespace

// The row order is tied to the kForm indices used on the page's edits, and the ten slot rows must
// stay together because slot k is reached as kFormSlot1 + k - 1. The slot limit 1999 is 1000 plus
// the last formation. Slot 1 has the same limit, so its units-only rule is kept by
// CheckFormationSlots, not by this table.
const std::array<PageField<OobFormationRec>, kFormFieldCount> FormationPageFields = {{
    {"FormNameEdit", "", 15, 0, 0, nullptr},
    {"FormNationEdit", "Nation", 2, 0, 255, [](F& f) { return FieldRef(&f.nation); }},
    {"FormAvailEdit", "Available from", 3, 0, 120, [](F& f) { return FieldRef(&f.firstYear); }},
    {"FormMonthAvailEdit", "Available from", 0, 1, 12, [](F& f) { return FieldRef(&f.firstMonth); }},
    {"FormUntilEdit", "Until", 3, 0, 120, [](F& f) { return FieldRef(&f.lastYear); }},
    {"FormMonthUnAvailEdit", "Until", 0, 1, 12, [](F& f) { return FieldRef(&f.lastMonth); }},
    {"FormPageEdit", "Purchase screen", 2, 0, 255, [](F& f) { return FieldRef(&f.buyPage); }},
    {"FormTypeEdit", "Formation Type", 2, 0, 255, [](F& f) { return FieldRef(&f.formationType); }},
    {"FormSlot1Edit", "Unit 1", 4, 0, 1999, [](F& f) { return SlotRef(f, 0); }},
    {"FormSlot2Edit", "Unit/Formation 2", 4, 0, 1999, [](F& f) { return SlotRef(f, 1); }},
    {"FormSlot3Edit", "Unit/Formation 3", 4, 0, 1999, [](F& f) { return SlotRef(f, 2); }},
    {"FormSlot4Edit", "Unit/Formation 4", 4, 0, 1999, [](F& f) { return SlotRef(f, 3); }},
    {"FormSlot5Edit", "Unit/Formation 5", 4, 0, 1999, [](F& f) { return SlotRef(f, 4); }},
    {"FormSlot6Edit", "Unit/Formation 6", 4, 0, 1999, [](F& f) { return SlotRef(f, 5); }},
    {"FormSlot7Edit", "Unit/Formation 7", 4, 0, 1999, [](F& f) { return SlotRef(f, 6); }},
    {"FormSlot8Edit", "Unit/Formation 8", 4, 0, 1999, [](F& f) { return SlotRef(f, 7); }},
    {"FormSlot9Edit", "Unit/Formation 9", 4, 0, 1999, [](F& f) { return SlotRef(f, 8); }},
    {"FormSlot10Edit", "Unit/Formation 10", 4, 0, 1999, [](F& f) { return SlotRef(f, 9); }},
    {"FormExpModEdit", "Experience Modifier", 3, -25, 25, [](F& f) { return FieldRef(&f.experience); }},
    {"FormMoraleModEdit", "Morale Modifier", 3, -25, 25, [](F& f) { return FieldRef(&f.morale); }},
}};

// The range is tested before the cast, since 256 would otherwise wrap to 0 and show the name of
// type 0.
std::string FormationTypeText(int32_t type) {
  return type >= 0 && type <= 255 ? FormationTypeName(static_cast<uint8_t>(type)) : "Unknown";
}

std::string BuyPageText(int32_t page) {
  return page >= 0 && page <= 255 ? BuyPageName(static_cast<uint8_t>(page)) : "Unknown";
}

std::string SetFormationTypeRules(int n) {
  const int32_t t = PageFormationType;
  // Type 3 sets both flags, types 2 and 5 only the first, and the rest neither. The number n
  // affects the returned caption, not the flags.
  AllowSubFormations = t == 2 || t == 3 || t == 5;
  SectionsOnly = t == 3;
  if (t == 3) return "Combat Group (is allowed sub-formations of sections only)";
  if ((t == 2 || t == 5) && n == 1)
    return "First Formation (Battle Group HQ) - allowed sub-formations BUT NOT RECOMMENDED!";
  if (t == 2 || t == 5) return "Company type formation (is allowed sub-formations of platoons or sections)";
  return "Platoon type formation (may only contain units)";
}

namespace {

// The parameter is a formation type, not a formation number.
bool IsCompanyType(int f) { return f == 2 || f == 3 || f == 5; }

// The number a slot edit holds, made "0" when it holds none.
int SlotValue(std::string* text) {
  // Reading also repairs: a text that is no number is replaced by "0" in the page's own edit.
  std::optional<int32_t> v = PlainNumber(*text);
  if (!v) {
    *text = "0";
    return 0;
  }
  return *v;
}

// Rule 2 for slots 2..10, on the value a commit would store.
bool SlotValueAllowed(int v) {
  // Clamping first keeps the lookup inside the table: 2500 is judged as 1999, so by the type of
  // formation 999.
  if (v > 1999) v = 1999;
  if (v <= 999) return true;
  if (!AllowSubFormations) return false;
  const int f = OobFormations[v - 1000].formationType;
  // Under the sections rule type 0 alone passes; without it anything but the company types 2, 3
  // and 5 does.
  if (SectionsOnly) return f == 0;
  return !IsCompanyType(f);
}

std::string Availability(const OobFormationRec& f) {
  return std::to_string(f.firstMonth) + "/" + std::to_string(f.firstYear) + " to " + std::to_string(f.lastMonth) +
         "/" + std::to_string(f.lastYear);
}

std::string UnitNameOf(int v) { return v >= 0 && v <= 999 ? OobUnits[v].name : ""; }

}  // namespace

void ShowFormationSlot(FormationPage* page, int k) {
  // Uses the rule flags as they stand, so they must already match the page's type.
  const int v = SlotValue(&page->edits[kFormSlot1 + k - 1]);
  SlotCaptions& c = page->slotCaptions[static_cast<size_t>(k - 1)];
  // Cleared first, so the branches set only what they show and no old error text or colour
  // remains.
  c = {};
  if (k == 1) {
    if (v <= 999) {
      c.name = UnitNameOf(v);
      c.kind = "unit";
    } else {
      c.availability = "ERROR - form in slot 1!";
      c.availabilityColour = ColourRole::Maroon;
    }
    return;
  }
  if (v <= 999) {
    c.name = UnitNameOf(v);
    c.kind = "unit";
    return;
  }
  if (!AllowSubFormations) {
    // This branch comes before the test for numbers past the table, so it needs its own bound for
    // the name.
    if (v <= 1999) c.name = OobFormations[v - 1000].name;
    c.kind = "ERROR - form in plt!";
    c.kindColour = ColourRole::Maroon;
    return;
  }
  // Slot edits take four digits, so a number past formation 999 can stand
  // here before a commit clamps it; it names no formation.
  if (v > 1999) {
    c.kind = "ERROR - no such form!";
    c.kindColour = ColourRole::Maroon;
    return;
  }
  const OobFormationRec& sub = OobFormations[v - 1000];
  c.name = sub.name;
  c.kind = FormationTypeText(sub.formationType);
  // Company types are caught before the section rule, so a type 2 member of a combat group reads
  // as a company in a company. The section error is left for other types, such as 1 or 4.
  if (IsCompanyType(sub.formationType)) {
    c.kind = "ERROR - Co in a Co!";
    c.kindColour = ColourRole::Maroon;
  } else if (sub.formationType != 0 && SectionsOnly) {
    c.kind = "ERROR - Not a section!";
    c.kindColour = ColourRole::Maroon;
  } else {
    c.availability = Availability(sub);
  }
}

// A unit counts as one and a formation as its number of filled slots, whatever fills them: 1012
// gives 4 when formation 12 has four members. Numbers past the table give 0.
int Totalise(int value) {
  if (value <= 0) return 0;
  if (value <= 999) return 1;
  if (value > 1999) return 0;
  int filled = 0;
  for (uint16_t m : OobFormations[value - 1000].subUnits) filled += m != 0;
  return filled;
}

int SlotCrewTotal(int value) {
  // The tests run in rising order, so each lookup below has its index already bounded.
  if (value <= 0) return 0;
  if (value <= 999) return OobUnits[value].crew;
  if (value > 1999) return 0;
  // A member of a sub-formation that is itself a formation has no unit
  // behind it, so it adds no men.
  int men = 0;
  for (uint16_t m : OobFormations[value - 1000].subUnits)
    if (m >= 1 && m <= 999) men += OobUnits[m].crew;
  return men;
}

void FormationTotals(const OobFormationRec& f, int* units, int* men) {
  *units = f.subUnits[0] >= 1 && f.subUnits[0] <= 999 ? 1 : 0;
  // Starts at the second slot because the first is counted above. Slots 5, 7 and 1012, with three
  // members in formation 12, give 1 + 1 + 3 = 5.
  for (int k = 1; k < kObatSubUnits; ++k) *units += Totalise(f.subUnits[static_cast<size_t>(k)]);
  *men = 0;
  for (uint16_t v : f.subUnits) *men += SlotCrewTotal(v);
}

void FormNationEditChange(FormationPage* page) {
  // A text that is no number becomes "0" and is then compared like a typed nation. Only the
  // colours follow; the nation name is set by the callers.
  std::optional<int32_t> nation = PlainNumber(page->edits[kFormNation]);
  if (!nation) {
    page->edits[kFormNation] = "0";
    nation = 0;
  }
  const bool own = *nation == CurrentOob;
  page->nationEditColour = own ? ColourRole::WindowText : ColourRole::Maroon;
  page->nationLabelColour = own ? ColourRole::Navy : ColourRole::Maroon;
}

void FormPageEditChange(FormationPage* page) {
  const int32_t v = PlainNumber(page->edits[kFormBuyPage]).value_or(0);
  // A negative number leaves both the text and the old label as they are. A text that is no number
  // counts as 0 and is rewritten.
  if (v < 0) return;
  page->edits[kFormBuyPage] = std::to_string(v);
  page->buyPageLabel = BuyPageText(v);
}

// Uses 999 as the upper limit, tighter than the field table's 1999, because slot 1 takes only a
// unit.
void FormSlot1EditKeyUp(FormationPage* page) {
  // A text that is no number (a lone minus sign) stays until it is mended;
  // the commit reports it.
  if (std::optional<std::string> v = ClampEditValue(0, 999, page->edits[kFormSlot1])) page->edits[kFormSlot1] = *v;
}

FormationPage ShowFormation(int n, std::vector<EditorMessage>* messages) {
  FormationPage page;
  // A reference, not a copy: the type reset below changes the table itself, before any save.
  OobFormationRec& f = OobFormations[n];
  ShowFields(FormationPageFields, f, &page.edits);
  PageFormationType = f.formationType;
  if (n > 1 && f.formationType == 5) {
    f.formationType = 2;
    PageFormationType = 2;
    // The edits were filled before the reset, so the type text has to be corrected by hand.
    page.edits[kFormType] = "2";
    messages->push_back({MessageKind::Error, "Error",
                         "Only the first formation can be the Bn HQ!\r\n\r\nThis formation code reset to " +
                             FormationTypeText(2)});
  }
  page.typeLabel = FormationTypeText(PageFormationType);
  // Must come before the slot captions, which depend on the flags set here.
  page.ruleCaption = SetFormationTypeRules(n);
  page.numberLabel = NumberLabel("Formation", n);
  page.nationLabel = NationName(f.nation);
  FormNationEditChange(&page);
  page.buyPageLabel = BuyPageText(f.buyPage);
  for (int k = 1; k <= kObatSubUnits; ++k) ShowFormationSlot(&page, k);
  int units = 0, men = 0;
  // Counted from the stored record, not from the edit texts.
  FormationTotals(f, &units, &men);
  page.totalCount = std::to_string(units);
  page.totalCrew = std::to_string(men);
  return page;
}

void FormTypeEditExit(FormationPage* page, int n) {
  // Kept before the new type is stored, as it decides below whether the slot captions need to be
  // redone.
  const int32_t before = PageFormationType;
  std::string& text = page->edits[kFormType];
  std::optional<int32_t> type = PlainNumber(text);
  // An unreadable type becomes 0, the strictest case, in which no sub-formations are allowed.
  PageFormationType = type.value_or(0);
  text = std::to_string(PageFormationType);
  page->typeLabel = FormationTypeText(PageFormationType);
  page->ruleCaption = SetFormationTypeRules(n);
  if (PageFormationType != before)
    for (int k = 1; k <= kObatSubUnits; ++k) ShowFormationSlot(page, k);
}

bool CheckFormationSlots(FormationPage* page, int n, std::vector<EditorMessage>* messages) {
  // Takes over the type text first, so the slots are judged by the type now on the page even if
  // its edit was never left.
  FormTypeEditExit(page, n);
  // A formation in slot 1 ends the check at once with its own message; faults in slots 2 to 10 are
  // gathered into one.
  if (SlotValue(&page->edits[kFormSlot1]) > 999) {
    messages->push_back({MessageKind::Error, "Error", "The item in slot 1 must be a UNIT and not a FORMATION"});
    return false;
  }
  std::string report;
  for (int k = 2; k <= kObatSubUnits; ++k) {
    const int v = SlotValue(&page->edits[kFormSlot1 + k - 1]);
    if (SlotValueAllowed(v)) continue;
    const std::string slot = std::to_string(k);
    // The choice of text follows the order of tests in SlotValueAllowed, so the message names the
    // rule that refused the value.
    if (!AllowSubFormations) report += "The item in slot " + slot + " is not a UNIT\r\n";
    else if (SectionsOnly) report += "The formation in slot " + slot + " is not a SECTION\r\n";
    else report += "The Formation In slot " + slot + " cannot be a COMPANY\r\n";
  }
  if (report.empty()) return true;
  messages->push_back({MessageKind::Error, "Error", "Error(s) in formation data\r\n\r\n" + report});
  return false;
}

bool SaveFormation(const FormationPage& page, int n, std::string* error) {
  // Parsing yields a separate record, so a failure leaves the table entry as it was and reports
  // through error.
  std::optional<OobFormationRec> f = ParseFields(FormationPageFields, page.edits, OobFormations[n], error);
  if (!f) return false;
  OobFormations[n] = *f;
  return true;
}

void ClearFormationPage(FormationPage* page) {
  for (std::string& t : page->edits) t.clear();
  page->nationLabel.clear();
  page->buyPageLabel.clear();
  page->typeLabel.clear();
  for (SlotCaptions& c : page->slotCaptions) c = {};
  // Slot 1 keeps its caption on an empty page because it can only hold a unit.
  page->slotCaptions[0].kind = "unit";
  page->totalCount = "0";
}

// Formation 1 keeps its type, so no list is offered and the message is filled; otherwise the
// message is left untouched.
bool TypePickNeedsList(int n, EditorMessage* message) {
  if (n != 1) return true;
  *message = {MessageKind::Information, "Information",
              "Formation 1 is the one and only Bn HQ\r\nAnd the only class 5 formation allowed"};
  return false;
}

void ApplyFormationPick(FormationPage* page, int n, FormationPick pick, int result, int k, bool formation) {
  // A negative result means nothing was picked, and the page stays as it is.
  if (result < 0) return;
  switch (pick) {
    case FormationPick::Nation:
      page->edits[kFormNation] = std::to_string(result);
      page->nationLabel = NationName(static_cast<int16_t>(result));
      FormNationEditChange(page);
      break;
    case FormationPick::BuyPage:
      page->edits[kFormBuyPage] = std::to_string(result);
      page->buyPageLabel = BuyPageText(result);
      break;
    case FormationPick::Type:
      page->edits[kFormType] = std::to_string(result);
      // Goes through the exit routine so that the rules, the caption and, on a change, the slots
      // follow the new type.
      FormTypeEditExit(page, n);
      break;
    case FormationPick::Slot: {
      std::string& text = page->edits[kFormSlot1 + k - 1];
      // Formation 12 is written as 1012 and unit 12 as 12. A result of 0 empties the slot in both
      // cases, so 1000 is never written.
      text = result > 0 ? std::to_string(formation ? 1000 + result : result) : "0";
      ShowFormationSlot(page, k);
      // Done after ShowFormationSlot, which fills in the name of unit entry 0 for an empty slot.
      if (result == 0) page->slotCaptions[static_cast<size_t>(k - 1)].name.clear();
      break;
    }
  }
}
