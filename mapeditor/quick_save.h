// The edit screen's quick save and its timed auto-save: the map, with the
// map objects standing on it, into map slot 999 ("maps/qxmap999.dat" and its
// ".cmt"), overwriting whatever that slot held, without asking.
#pragma once

#include <cstdint>

#include "saves/save_container.h"

constexpr int kQuickSaveSlot = 999;
constexpr uint32_t kAutoSavePeriodMs = 300000;

// The map save list and gLoc (17): 2..8, 16, 17, 20, 28, 29, 38, 39, 47, 48,
// 54. Id 47 names no block and is passed over by the writer.
extern const SaveBlockList EditorQuickSaveBlockList;

// Whether an auto-save is due at now, the last one having been at last: 300
// seconds of the millisecond counter, measured by unsigned 32-bit
// subtraction, so the counter's wrap round 2^32 changes nothing.
bool AutoSaveDue(uint32_t now, uint32_t last);

// Writes the slot under the hourglass. The map is written first (the file is
// replaced only once written whole); only then the comment "AUTO-SAVE MAP
// 999" and the notice that says so. A failed write keeps the slot and its
// comment as they were and shows the failure for five seconds. True when the
// map was written.
bool EditorQuickSave();
