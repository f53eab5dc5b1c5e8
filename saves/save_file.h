// Writing a saved game: the list of blocks a save is to hold and the write.
#pragma once

#include <cstdint>

constexpr int kSaveBlockListCapacity = 128;
struct SaveBlockListRec {
  int16_t count = 0;
  int16_t ids[kSaveBlockListCapacity] = {};
};

// The blocks every saved game holds.
SaveBlockListRec DefaultSaveBlockList();
// Adds a block id once; a full list keeps what it has.
void AddSaveBlockId(SaveBlockListRec* list, int id);
// Writes a saved game of the kind (6 the e-mail hand-over file) into the
// slot with the listed blocks; false when it could not be written.
bool WriteSaveFile(int kind, int slot, int flags, const SaveBlockListRec& list);
// How many saves WriteSaveFile was asked for, for the callers' checks until
// the container writes files.
extern int32_t SaveRequests;
