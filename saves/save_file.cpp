// Until the save container is built a save only counts the request; the
// block list is kept as it will be handed over.
#include "saves/save_file.h"

int32_t SaveRequests = 0;

SaveBlockListRec DefaultSaveBlockList() { return SaveBlockListRec{}; }

void AddSaveBlockId(SaveBlockListRec* list, int id) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i)
    if (list->ids[i] == id) return;
  if (list->count < kSaveBlockListCapacity) list->ids[list->count++] = static_cast<int16_t>(id);
}

bool WriteSaveFile(int, int, int, const SaveBlockListRec&) {
  ++SaveRequests;
  return false;
}
