/*
 * Keeps a fixed global table in which a nation's number is its slot index, so lookups need no
 * search. LoadNationNames fills it through AddNation, while FindNation and UsedNations pass over
 * slots not marked used. Captions stay empty until nations have been registered.
 */
#include "launcher/nation_table.h"

#include <algorithm>

#include "platform/profile.h"

NationSlotRec NationSlots[kNationSlots];
const char* const kEditorSettingsPath = "\\tolvane\\tlzuv.ini";

void ClearNationTable() {
  for (NationSlotRec& slot : NationSlots) slot = NationSlotRec{};
}

int32_t AddNation(int32_t id, bool used, const std::string& name, int32_t code, int32_t /*listRow*/) {
  if (id < 1) return -123;
  if (id >= kNationSlots) return -321;
  NationSlotRec& slot = NationSlots[id];
  slot.Used = used;
  slot.Name = name;
  slot.Id = id;
  slot.Code = code;
  return id;
}

bool FindNation(int32_t id, NationSlotRec* slot) {
  if (id < 1 || id >= kNationSlots || !NationSlots[id].Used) return false;
  slot->Id = NationSlots[id].Id;
  slot->Used = NationSlots[id].Used;
  slot->Name = NationSlots[id].Name;
  slot->Code = NationSlots[id].Code;
  return true;
}

std::vector<int32_t> UsedNations() {
  std::vector<int32_t> ids;
  for (int32_t id = 1; id < kNationSlots; ++id)
    if (NationSlots[id].Used) ids.push_back(id);
  return ids;
}

void LoadNationNames(const char* path) {
  const ProfileBatch file(path);  // read once for every name
  for (int32_t n = 1; n <= 92; ++n) {
    char name[300];
    GetPrivateProfileString("NationNames", ("obat" + std::to_string(n)).c_str(), "Unused", name, sizeof name, path);
    // A nation is marked used even when its name fell back to "Unused", so UsedNations lists it
    // too.
    AddNation(n, true, name, n, 0);
  }
}

std::string PlayerNationCaption(int32_t nation) {
  NationSlotRec found;
  // Clamping turns 0 into 1 and 150 into 93; a slot not in use gives an empty caption.
  return FindNation(std::clamp(nation, 1, 93), &found) ? found.Name : std::string();
}
