// The commands of the main window on the page in front (commit, restore's
// refill, erase, move, find, search and replace), on the open file (save,
// save as, the CSV dumps) and on all records of one kind (deleting a
// nation's records, resetting the seasonal icons).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dataeditor/editor_messages.h"
#include "dataeditor/formation_page.h"
#include "dataeditor/unit_page.h"
#include "dataeditor/weapon_page.h"

// What a command leaves for the window: its messages, in order, and the
// status bar text when it sets one.
struct CommandOutcome {
  bool done = false;
  std::vector<EditorMessage> messages;
  std::string status;
};

// Commit of each page into the current record. A page that is refused or
// holds an edit that is no number keeps what was typed (the unit page is
// refilled from the table after a refused weapon check); a stored page is
// refilled from the table.
CommandOutcome CommitWeapon(WeaponPage* page);
CommandOutcome CommitUnit(UnitPage* page);
CommandOutcome CommitFormation(FormationPage* page);
CommandOutcome CommitInfo(std::string* comment);

// An edit typed on the page in front and not committed, as the window looks
// at it before a command that would refill the page or write the file: a
// save, a save as, a CSV dump, another record, another page or file, the
// end of the program. `typed` when the page's texts differ from those it
// was last filled with from its record (`filled`: the texts as the page
// showed them then, its own touches included); `passes` when a commit would
// store it (every edit a number and the page's checks passed), and when
// not, the page's own messages in `reasons` and whether it could be stored
// at all (`storable`: every edit a number). The look changes nothing.
struct PendingEdit {
  bool typed = false;
  bool passes = false;
  bool storable = false;
  std::vector<EditorMessage> reasons;
};
PendingEdit PendingWeaponEdit(const WeaponPage& page, const WeaponTexts& filled);
PendingEdit PendingUnitEdit(const UnitPage& page, const UnitTexts& filled);
PendingEdit PendingFormationEdit(const FormationPage& page, const FormationTexts& filled);
PendingEdit PendingInfoEdit(const std::string& comment, const std::string& filled);
// The player's Commit of an edit its page's checks refused: stored as
// typed, and the page refilled from the table. A text that is no number
// still refuses it, with the conversion error.
CommandOutcome StoreUnitDespiteChecks(UnitPage* page);
CommandOutcome StoreFormationDespiteChecks(FormationPage* page);

// Whether the open file's tables differ from the file as it was last read
// or saved: what the end of the program, or opening another file, would
// lose. NoteTablesAsSaved marks the tables as the file's.
void NoteTablesAsSaved();
bool TablesChangedSinceSaved();

// Move of the current record to record t (from the page's pick list). The
// target page is built and checked first, so a move the target refuses
// moves nothing; else the current record gets the erase defaults, record t
// the page's record (the paste options applying), and t becomes current.
CommandOutcome MoveWeapon(const WeaponPage& page, int t);
CommandOutcome MoveUnit(const UnitPage& page, int t);
CommandOutcome MoveFormation(const FormationPage& page, int t);

// The find box's earlier texts, newest first, in lower case.
extern std::vector<std::string> FindHistory;
// The open file's tables packed as they were last read or saved (empty
// while none is open).
extern std::vector<uint8_t> TablesAsSaved;
// Latin-1 letter case: every byte of a name is one character.
std::string UpperLatin1(const std::string& text);
std::string LowerLatin1(const std::string& text);
// Find next on a record page: from the record after the current one, then
// from the first (when the current number is 2 or more). done with the
// current number changed when found; else the not-found message.
CommandOutcome FindNextRecord(uint8_t page, const std::string& findText);
// Search and replace of whole names, ignoring case; the number renamed (none
// for an empty search text).
int SearchAndReplaceNames(uint8_t page, const std::string& search, const std::string& replace);

// Save and save as of the open file, with the status text on success.
CommandOutcome SaveCurrentObat();
CommandOutcome SaveObatAsPath(const std::string& path);
// The three CSV files of the open file; or of every file 1..99 of the
// folder, the open file's tables, image and number kept aside and put back
// after the run. progress gets each number as it is reached.
CommandOutcome DumpCurrentCsv();
CommandOutcome DumpAllCsv(const std::function<void(const std::string&)>& progress);

// Delete All Marked: nation a's units and/or formations emptied.
void DeleteNationRecords(int nation, bool units, bool formations);
// Reset All Icons: every unit's winter and desert icon := its icon.
void ResetAllIcons();
