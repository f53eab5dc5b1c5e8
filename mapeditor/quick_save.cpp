/*
 * Writes the live map to the fixed quick-save slot and tells the user how it went. The map file
 * goes first, and its success alone decides whether the comment is rewritten.
 */
#include "mapeditor/quick_save.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "mapeditor/editor_notice.h"
#include "saves/slot_comments.h"
#include "saves/tables.h"
#include "shell/screen_resources.h"

namespace {

constexpr int kArrowCursor = 0, kHourglassCursor = 2;
constexpr uint32_t kSavedNoticeMs = 1000, kFailedNoticeMs = 5000;
constexpr int kFailureColour = 15;

SaveBlockList QuickSaveList() {
  SaveBlockList list{};
  const int32_t ids[] = {2, 3, 4, 5, 6, 7, 8, 16, 17, 20, 28, 29, 38, 39, 47, 48, 54};
  for (size_t i = 0; i < std::size(ids); ++i) list[i] = ids[i];
  return list;
}

}  // namespace

const SaveBlockList EditorQuickSaveBlockList = QuickSaveList();

// With last 100000 below the wrap and now at 200000, the difference is 300000, so a save is due.
bool AutoSaveDue(uint32_t now, uint32_t last) { return now - last >= kAutoSavePeriodMs; }

bool EditorQuickSave() {
  SelectCursor(nullptr, kHourglassCursor);
  const bool written = WriteSaveFile(kSaveKindMap, kQuickSaveSlot, 0, &EditorQuickSaveBlockList);
  if (written) {
    // snprintf stops at its terminator, so without this the tail of a longer earlier comment would
    // stay in the buffer.
    std::memset(MapComment, 0, sizeof MapComment);
    std::snprintf(MapComment, sizeof MapComment, "AUTO-SAVE MAP %d", kQuickSaveSlot);
    WriteMapComment(kQuickSaveSlot);
    EditorNotice("AUTO Saved Map to save slot 999...", kSavedNoticeMs, 2, 2);
  } else {
    // The reason goes on the line below: the disk full, the folder not
    // writable, and that the slot's previous map is kept.
    const std::string notice = " *** AUTO Save to map save slot 999 - FAILED !! *** \n" + SaveFileError();
    EditorNotice(notice.c_str(), kFailedNoticeMs, 2, 2, kFailureColour);
  }
  // Both outcomes pass through here, so a failed write also gives the arrow back.
  SelectCursor(nullptr, kArrowCursor);
  return written;
}
