/*
 * Carries out the editor's commands on the tables in memory, the open file and its CSV dumps,
 * mostly answering with a CommandOutcome for the window to show. A commit parses the page's texts,
 * stores them in the current record and refills the page from the table. Moves go through the
 * transfer records of copy and paste, replacing what was held there. Current record numbers,
 * tables, image and formation rules are shared globals, so code that changes them only for a look
 * or a trial puts them back afterwards.
 */
#include "dataeditor/record_commands.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "dataeditor/editor_state.h"
#include "dataeditor/paste_dialog.h"
#include "oobfiles/obat_csv.h"

std::vector<std::string> FindHistory;
std::vector<uint8_t> TablesAsSaved;

namespace {

CommandOutcome ConversionError(const std::string& error) {
  CommandOutcome out;
  out.messages.push_back({MessageKind::Error, "Error", error});
  return out;
}

// The formation page's rule state, kept while a move looks at its target.
struct FormationRulesState {
  // The initialisers take the globals at construction, so the object must be made before the first
  // call that can change them. There is no destructor to put them back: a path that needs the old
  // state has to call Restore itself.
  int32_t type = PageFormationType;
  bool allow = AllowSubFormations, sections = SectionsOnly;
  void Restore() const {
    PageFormationType = type;
    AllowSubFormations = allow;
    SectionsOnly = sections;
  }
};

}  // namespace

CommandOutcome CommitWeapon(WeaponPage* page) {
  std::string error;
  // Returning before the refill leaves the typed texts on the page, so the user can correct the
  // one that failed.
  if (!SaveWeapon(*page, CurrentWeapon, &error)) return ConversionError(error);
  *page = ShowWeapon(CurrentWeapon);
  return {true, {}, {}};
}

CommandOutcome CommitUnit(UnitPage* page) {
  CommandOutcome out;
  page->numberColour = ColourRole::Navy;
  // The two refusals end differently. A failed weapon check skips the save and falls through to
  // ShowUnit, which replaces the typed texts, while a conversion error returns early and keeps
  // them.
  if (CheckUnitWeapons(page->edits, &out.messages)) {
    std::string error;
    if (!SaveUnit(*page, CurrentUnit, &error)) {
      out.messages.push_back({MessageKind::Error, "Error", error});
      return out;
    }
    out.done = true;
  }
  *page = ShowUnit(CurrentUnit);
  return out;
}

CommandOutcome CommitFormation(FormationPage* page) {
  CommandOutcome out;
  // The check gets the page itself, not a copy, so it can alter it before SaveFormation reads it.
  if (!CheckFormationSlots(page, EditorCurrentFormation, &out.messages)) {
    out.messages.push_back({MessageKind::Warning, "Warning", "Formation data was NOT saved!"});
    return out;
  }
  std::string error;
  if (!SaveFormation(*page, EditorCurrentFormation, &error)) return ConversionError(error);
  *page = ShowFormation(EditorCurrentFormation, &out.messages);
  out.done = true;
  return out;
}

CommandOutcome CommitInfo(std::string* comment) {
  SaveInfo(*comment);
  *comment = ShowInfo();
  return {true, {}, {}};
}

namespace {

// Parses the texts against the base record only to learn whether they convert; the parsed record
// is dropped and no table is touched.
template <typename Rec, size_t N>
bool AllNumbers(const std::array<PageField<Rec>, N>& fields, const std::array<std::string, N>& texts,
                const Rec& base, std::vector<EditorMessage>* reasons) {
  std::string error;
  if (ParseFields(fields, texts, base, &error)) return true;
  reasons->push_back({MessageKind::Error, "Error", error});
  return false;
}

// Whether the page holds a typed edit and whether it could be stored: the
// look every record page shares; the pages with checks add theirs.
template <typename Rec, size_t N>
PendingEdit TypedEdit(const std::array<PageField<Rec>, N>& fields, const std::array<std::string, N>& edits,
                      const std::array<std::string, N>& filled, const Rec& rec) {
  PendingEdit p;
  // Texts are compared, not values: "05" typed over "5" counts as an edit. When nothing was typed,
  // storable and passes stay false with no reasons, so a caller must look at typed first.
  p.typed = edits != filled;
  if (p.typed) p.storable = AllNumbers(fields, edits, rec, &p.reasons);
  p.passes = p.storable;
  return p;
}

}  // namespace

PendingEdit PendingWeaponEdit(const WeaponPage& page, const WeaponTexts& filled) {
  return TypedEdit(WeaponPageFields, page.edits, filled, OobWeapons[CurrentWeapon]);
}

PendingEdit PendingUnitEdit(const UnitPage& page, const UnitTexts& filled) {
  PendingEdit p = TypedEdit(UnitPageFields, page.edits, filled, OobUnits[CurrentUnit]);
  if (!p.typed) return p;
  // The check writes to its own list, which is copied only on refusal; a message from a check that
  // passed does not show up as a reason. Conversion errors, if there are any, come first.
  std::vector<EditorMessage> checks;
  const bool checked = CheckUnitWeapons(page.edits, &checks);
  if (!checked) p.reasons.insert(p.reasons.end(), checks.begin(), checks.end());
  p.passes = p.storable && checked;
  return p;
}

PendingEdit PendingFormationEdit(const FormationPage& page, const FormationTexts& filled) {
  PendingEdit p = TypedEdit(FormationPageFields, page.edits, filled, OobFormations[EditorCurrentFormation]);
  if (!p.typed) return p;
  // The slot check reads and sets the page's rule state: it is put back.
  const FormationRulesState rules;
  // The check takes a page it may change, so it works on a copy and the caller's page stays as
  // typed.
  FormationPage copy = page;
  const bool checked = CheckFormationSlots(&copy, EditorCurrentFormation, &p.reasons);
  rules.Restore();
  p.passes = p.storable && checked;
  return p;
}

PendingEdit PendingInfoEdit(const std::string& comment, const std::string& filled) {
  PendingEdit p;
  p.typed = comment != filled;
  // A comment is free text with nothing to convert or check, so it passes even when it was not
  // typed in.
  p.passes = p.storable = true;
  return p;
}

// The same steps as CommitUnit without CheckUnitWeapons; only a text that does not convert can
// still stop it here.
CommandOutcome StoreUnitDespiteChecks(UnitPage* page) {
  std::string error;
  if (!SaveUnit(*page, CurrentUnit, &error)) return ConversionError(error);
  *page = ShowUnit(CurrentUnit);
  return {true, {}, {}};
}

CommandOutcome StoreFormationDespiteChecks(FormationPage* page) {
  std::string error;
  if (!SaveFormation(*page, EditorCurrentFormation, &error)) return ConversionError(error);
  CommandOutcome out;
  *page = ShowFormation(EditorCurrentFormation, &out.messages);
  out.done = true;
  return out;
}

namespace {

// The open file's tables packed as a save would write them, the image left
// as it was.
std::vector<uint8_t> PackedTables() {
  // The Pack calls write into OobImage, so the whole image is copied first and put back once the
  // packed bytes are taken. Both the saved mark and the later comparison use this function, so
  // they compare like with like.
  const OobImageRec kept = OobImage;
  PackWeapons();
  PackUnits();
  PackFormations();
  // The clamp keeps the end iterator within the image's capacity, whatever length the packing
  // leaves.
  const size_t length = static_cast<size_t>(std::clamp<int32_t>(OobImage.length, 0, kObatImageCapacity));
  std::vector<uint8_t> bytes(OobImage.bytes.begin(), OobImage.bytes.begin() + static_cast<std::ptrdiff_t>(length));
  OobImage = kept;
  return bytes;
}

}  // namespace

void NoteTablesAsSaved() { TablesAsSaved = OobLoaded ? PackedTables() : std::vector<uint8_t>{}; }

// OobLoaded is tested first, so nothing is packed while no file is open. Since bytes are compared
// and no flag is kept, a change that is later undone counts as no change.
bool TablesChangedSinceSaved() { return OobLoaded && PackedTables() != TablesAsSaved; }

// A target that is the current record, slot 0 or past the last slot does nothing and gives no
// message. Otherwise the page goes into the transfer record before its slot is erased, since the
// target is built from that copy.
CommandOutcome MoveWeapon(const WeaponPage& page, int t) {
  const int c = CurrentWeapon;
  if (t == c || t < 1 || t > kLastWeapon) return {};
  std::string error;
  if (!FillXferBufferWpn(page, &error)) return ConversionError(error);
  WeaponPage erased = page;
  ClearWeaponPage(&erased);
  SaveWeapon(erased, c, &error);
  // The paste works on the page of the current record, so the current number has to change before
  // the target page is built.
  CurrentWeapon = static_cast<uint16_t>(t);
  WeaponPage target = ShowWeapon(t);
  PasteToWeapon(&target);
  SaveWeapon(target, t, &error);
  return {true, {}, {}};
}

CommandOutcome MoveUnit(const UnitPage& page, int t) {
  const int c = CurrentUnit;
  if (t == c || t < 1 || t > kLastUnit) return {};
  std::string error;
  if (!FillXferBufferUnit(page, &error)) return ConversionError(error);
  CurrentUnit = static_cast<uint16_t>(t);
  UnitPage target = ShowUnit(t);
  PasteToUnit(&target);
  CommandOutcome out;
  // The check runs before either slot is written. On refusal only the current number has changed,
  // and putting it back undoes the move; for a move from 12 to 40, both records are still as they
  // were.
  if (!CheckUnitWeapons(target.edits, &out.messages)) {
    CurrentUnit = static_cast<uint16_t>(c);
    return out;
  }
  // The erased page starts as a copy of the source page, and ClearUnitPage then sets the erase
  // defaults on it.
  UnitPage erased = page;
  ClearUnitPage(&erased);
  SaveUnit(erased, c, &error);
  SaveUnit(target, t, &error);
  out.done = true;
  return out;
}

CommandOutcome MoveFormation(const FormationPage& page, int t) {
  const int c = EditorCurrentFormation;
  if (t == c || t < 1 || t > kLastFormation) return {};
  std::string error;
  if (!FillXferBufferFormation(page, &error)) return ConversionError(error);
  // Showing and checking the target can change the formation rules, so they are kept before the
  // first of these calls. A refusal restores them with the old current number; after a successful
  // move the target's rules stay, because t is now the current formation.
  const FormationRulesState rules;
  CommandOutcome out;
  EditorCurrentFormation = static_cast<uint16_t>(t);
  FormationPage target = ShowFormation(t, &out.messages);
  PasteToFormation(&target);
  if (!CheckFormationSlots(&target, t, &out.messages)) {
    out.messages.push_back({MessageKind::Warning, "Warning", "Formation data was NOT saved!"});
    EditorCurrentFormation = static_cast<uint16_t>(c);
    rules.Restore();
    return out;
  }
  FormationPage erased = page;
  ClearFormationPage(&erased);
  SaveFormation(erased, c, &error);
  SaveFormation(target, t, &error);
  out.done = true;
  return out;
}

// Each lower case letter lies 0x20 above its capital, so 0xE9 becomes 0xC9. 0xF7 is the division
// sign and is left alone, as is 0xFF, whose capital is not in Latin-1. The byte is read as
// unsigned because a plain char may be negative from 0x80 up.
std::string UpperLatin1(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 0x20);
  }
  return out;
}

// The mirror of UpperLatin1; here 0xD7, the multiplication sign, is the byte within the range that
// is no letter.
std::string LowerLatin1(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 0x20);
  }
  return out;
}

namespace {

// Any page other than weapons or units reads the formation table, so callers first make sure
// through CurrentRecordOf that the page has records. The reference points into the table itself.
const std::string& RecordName(uint8_t page, int n) {
  if (page == kWeaponsPage) return OobWeapons[static_cast<size_t>(n)].name;
  if (page == kUnitsPage) return OobUnits[static_cast<size_t>(n)].name;
  return OobFormations[static_cast<size_t>(n)].name;
}

// A text already in the history keeps its place; only a new one goes to the front.
void RememberFindText(const std::string& s) {
  const std::string lower = LowerLatin1(s);
  for (const std::string& line : FindHistory)
    if (TrimName(line) == lower) return;
  FindHistory.insert(FindHistory.begin(), lower);
}

// The key must already be in upper case, as only the name is converted here.
bool NameContains(uint8_t page, int n, const std::string& key) {
  return UpperLatin1(TrimName(RecordName(page, n))).find(key) != std::string::npos;
}

}  // namespace

CommandOutcome FindNextRecord(uint8_t page, const std::string& findText) {
  const std::string s = TrimName(findText);
  if (s.empty()) return {};
  RememberFindText(s);
  // The text is remembered before this test, so it enters the history even when the page has no
  // records to search.
  uint16_t* current = CurrentRecordOf(page);
  if (!current) return {};
  const std::string key = UpperLatin1(s);
  const int last = LastRecordOf(page), c = *current;
  // Slots are searched from 1, so 0 can stand for not found and also ends both loops at the first
  // hit.
  int found = 0;
  for (int n = c + 1; n <= last && !found; ++n)
    if (NameContains(page, n, key)) found = n;
  // The second pass ends on the current record itself. From record 5 of 249 the order is 6 to 249,
  // then 1 to 5, so a sole match on 5 is still found. From record 1 this pass does not run, and
  // record 1 is not looked at.
  for (int n = 1; n <= c && !found && c >= 2; ++n)
    if (NameContains(page, n, key)) found = n;
  if (found) {
    *current = static_cast<uint16_t>(found);
    return {true, {}, {}};
  }
  const char* kind = page == kWeaponsPage ? "weapon" : page == kUnitsPage ? "unit" : "formation";
  CommandOutcome out;
  out.messages.push_back(
      {MessageKind::Information, "Information", std::string("Could not find a ") + kind + " name containing " + key});
  return out;
}

// The whole name has to match, not a part as in FindNextRecord: searching for "tank" renames
// "Tank" but not "Tank II".
int SearchAndReplaceNames(uint8_t page, const std::string& search, const std::string& replace) {
  const std::string key = UpperLatin1(TrimName(search));
  // An empty search text would name every empty slot: it replaces nothing.
  if (!CurrentRecordOf(page) || key.empty()) return 0;
  std::string name = TrimName(replace);
  // The new name is cut to kObatNameBytes before it goes into the tables.
  if (name.size() > kObatNameBytes) name.resize(kObatNameBytes);
  int renamed = 0;
  for (int n = 1; n <= LastRecordOf(page); ++n) {
    if (UpperLatin1(RecordName(page, n)) != key) continue;
    if (page == kWeaponsPage) OobWeapons[static_cast<size_t>(n)].name = name;
    else if (page == kUnitsPage) OobUnits[static_cast<size_t>(n)].name = name;
    else OobFormations[static_cast<size_t>(n)].name = name;
    ++renamed;
  }
  return renamed;
}

namespace {

CommandOutcome SaveOutcome(int failed, const ObatMessage& m, const std::string& status) {
  CommandOutcome out;
  if (failed) {
    out.messages.push_back({MessageKind::Error, m.caption, m.text});
    return out;
  }
  out.done = true;
  out.status = status;
  return out;
}

}  // namespace

CommandOutcome SaveCurrentObat() {
  ObatMessage m;
  const int failed = SaveObat(CurrentOob, OobFolder, &m);
  // Only a successful save moves the mark; after a failed one the tables still count as changed.
  if (!failed) NoteTablesAsSaved();
  return SaveOutcome(failed, m, "Saved " + OobFolder + "/" + ObatFileName(CurrentOob));
}

CommandOutcome SaveObatAsPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // For "x/y/a" the folder is "x/y" and the name "a"; for "/a" the slash itself is kept as the
  // folder, since an empty one would lose the root; for "a" the folder is the working directory.
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The chosen folder is allowed before SaveObatAs is asked to write there.
  AllowChosenFolder(folder);
  ObatMessage m;
  const int failed = SaveObatAs(name, folder, &m);
  return SaveOutcome(failed, m, "Saved " + path);
}

namespace {

void AddCsvWarnings(const std::vector<ObatMessage>& warnings, CommandOutcome* out) {
  for (const ObatMessage& w : warnings) out->messages.push_back({MessageKind::Warning, w.caption, w.text});
}

}  // namespace

CommandOutcome DumpCurrentCsv() {
  CommandOutcome out;
  std::vector<ObatMessage> warnings;
  DumpObatCsv(CurrentOob, OobFolder, &warnings);
  AddCsvWarnings(warnings, &out);
  out.done = true;
  out.status = "Text files written to " + OobFolder;
  return out;
}

CommandOutcome DumpAllCsv(const std::function<void(const std::string&)>& progress) {
  // Each file of the run is read into the editor's tables, so the open
  // file, with any edits not yet saved, waits aside until the run is over.
  const auto units = std::make_unique<decltype(OobUnits)>(OobUnits);
  // The table copies are held on the heap, not on the stack.
  const auto weapons = std::make_unique<decltype(OobWeapons)>(OobWeapons);
  const auto formations = std::make_unique<decltype(OobFormations)>(OobFormations);
  const std::string comment = OobComment;
  const OobImageRec image = OobImage;
  const uint16_t oob = CurrentOob;
  const bool loaded = OobLoaded;

  CommandOutcome out;
  for (int n = 1; n <= 99; ++n) {
    ObatMessage m;
    // A number that fails to load adds its message and the run goes on with the next; progress is
    // called for it too.
    const int failed = LoadObat(n, &m);
    if (failed) out.messages.push_back({MessageKind::Error, m.caption, m.text});
    if (!failed) {
      // The current number follows the file just loaded, so the globals agree with each other
      // while its CSV files are written.
      CurrentOob = static_cast<uint16_t>(n);
      std::vector<ObatMessage> warnings;
      DumpObatCsv(n, OobFolder, &warnings);
      AddCsvWarnings(warnings, &out);
    }
    if (progress) progress("Processing OOB Number " + std::to_string(n));
  }

  // Tables, comment, image, number and loaded flag go back together, as they describe one open
  // file. TablesAsSaved is not set here, so edits still unsaved before the run count as changes
  // afterwards.
  OobUnits = *units;
  OobWeapons = *weapons;
  OobFormations = *formations;
  OobComment = comment;
  OobImage = image;
  CurrentOob = oob;
  OobLoaded = loaded;
  out.done = true;
  out.status = "Text files written to " + OobFolder;
  return out;
}

// Slots are emptied in place and the others keep their numbers. Slot 0 is passed over for both
// kinds.
void DeleteNationRecords(int nation, bool units, bool formations) {
  if (units)
    for (int n = 1; n <= kLastUnit; ++n) {
      OobUnitRec& u = OobUnits[static_cast<size_t>(n)];
      if (u.nation != nation) continue;
      // The two bytes only the game reads stay, as every edit keeps them.
      OobUnitRec empty;
      empty.carried1 = u.carried1;
      empty.carried2 = u.carried2;
      u = empty;
    }
  if (formations)
    for (int n = 1; n <= kLastFormation; ++n)
      if (OobFormations[static_cast<size_t>(n)].nation == nation) OobFormations[static_cast<size_t>(n)] = {};
}

void ResetAllIcons() {
  for (int n = 1; n <= kLastUnit; ++n) {
    OobUnitRec& u = OobUnits[static_cast<size_t>(n)];
    // The assignment runs from right to left, so both seasonal icons take the value of icon, and
    // whatever they held before is replaced.
    u.winterIcon = u.desertIcon = u.icon;
  }
}
