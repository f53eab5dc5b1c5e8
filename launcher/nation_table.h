// The launcher's table of nation names, one for the whole program: slot n
// holds nation n (slot 0 is never used). The names come from the data
// editor's settings file and are kept as the file's bytes (Latin-1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct NationSlotRec {
  int32_t Id = 0;
  bool Used = false;
  std::string Name;
  int32_t Code = 0;     // the launcher stores the nation number here too
  int32_t ListRow = 0;  // how many nations the picker's list held before this one
};

constexpr int kNationSlots = 100;
// Start value: every slot unused (ClearNationTable).
extern NationSlotRec NationSlots[kNationSlots];

// Marks every slot as not in use.
void ClearNationTable();

// For id 1..99 stores used, name, id and code in slot id and returns id (the
// list row is not stored); -123 for an id below 1 and -321 above 99, storing
// nothing.
int32_t AddNation(int32_t id, bool used, const std::string& name, int32_t code, int32_t listRow);

// False when id is outside 1..99 or the slot is not in use; else copies id,
// used, name and code into *slot.
bool FindNation(int32_t id, NationSlotRec* slot);

// The used nations in id order.
std::vector<int32_t> UsedNations();

// Registers nations 1..92 from section "NationNames" (keys "obat1" ..
// "obat92") of the data editor's settings file at the game path; a missing
// file or name gives "Unused". Nations 93..99 are never registered.
void LoadNationNames(const char* editorSettingsPath);
extern const char* const kEditorSettingsPath;  // "\tolvane\tlzuv.ini"

// The caption of a player's nation button: the name of the nation, the
// number first kept within 1..93; empty when no such nation is registered.
std::string PlayerNationCaption(int32_t nation);
