#include "mapeditor/undo_ring.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "mapeditor/editor_notice.h"
#include "mapeditor/tables.h"
#include "forces/unit_helpers.h"
#include "core/hex_map.h"

namespace {

constexpr uint32_t kRingNoticeMs = 500;

// The tables a copy holds, each with its place in the copy.
struct CopiedTable {
  void* live;
  size_t offset;
  size_t size;
};
const CopiedTable kCopiedTables[] = {
    {gTerrain, offsetof(MapCopyRec, terrain), sizeof gTerrain},
    {gRiver, offsetof(MapCopyRec, river), sizeof gRiver},
    {gRoad, offsetof(MapCopyRec, road), sizeof gRoad},
    {gPaved, offsetof(MapCopyRec, paved), sizeof gPaved},
    {gField, offsetof(MapCopyRec, field), sizeof gField},
    {gEdge, offsetof(MapCopyRec, edge), sizeof gEdge},
    {gTerId, offsetof(MapCopyRec, terId), sizeof gTerId},
    {gBlock, offsetof(MapCopyRec, block), sizeof gBlock},
    {gLoc, offsetof(MapCopyRec, loc), sizeof gLoc},
};

int16_t Wrapped(int slot) { return static_cast<int16_t>((slot % kUndoSlots + kUndoSlots) % kUndoSlots); }

bool AnySlotUsed() {
  for (uint8_t used : UndoRing.used)
    if (used) return true;
  return false;
}

// True when the live map is the copy it was last stored in or restored
// from, so stepping from the cursor loses nothing.
bool LiveMapInRing() {
  const int s = UndoRing.liveSlot;
  return s >= 0 && s < kUndoSlots && UndoRing.used[s] && MapEqualsCopy(UndoCopies[s]);
}

// Before a step: a live map the ring does not hold is pushed, and the
// cursor stands on it, so the step leaves from the live map's own slot.
void KeepLiveMap() {
  if (LiveMapInRing()) return;
  PushUndoCopy();
  UndoRing.cursor = UndoRing.liveSlot;
}

void StepTo(int direction, const char* format) {
  if (!AnySlotUsed()) return;
  KeepLiveMap();
  int16_t& cursor = UndoRing.cursor;
  do cursor = Wrapped(cursor + direction);
  while (!UndoRing.used[cursor]);
  char line[48];
  std::snprintf(line, sizeof line, format, cursor + 1);
  EditorNotice(line, kRingNoticeMs);
  MapCopyRec& copy = UndoCopies[cursor];
  RestoreMapCopy(copy);
  // A new border and the cleared marks make the live map differ from the
  // copy; the slot takes them, so that the next step still counts the live
  // map as held and walks on from here.
  if (!MapEqualsCopy(copy)) CopyMapInto(&copy);
  UndoRing.liveSlot = cursor;
}

}  // namespace

void CopyMapInto(MapCopyRec* copy) {
  auto* bytes = reinterpret_cast<uint8_t*>(copy);
  for (const CopiedTable& t : kCopiedTables) std::memcpy(bytes + t.offset, t.live, t.size);
  copy->maxX = static_cast<int16_t>(gMaxX);
  copy->maxY = static_cast<int16_t>(gMaxY);
}

void RestoreMapCopy(const MapCopyRec& copy) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&copy);
  for (const CopiedTable& t : kCopiedTables) std::memcpy(t.live, bytes + t.offset, t.size);
  if (copy.maxX != gMaxX || copy.maxY != gMaxY) {
    gMaxX = copy.maxX;
    gMaxY = copy.maxY;
    ResetMapBorder();
  }
  ClearHexMarks();
}

bool MapEqualsCopy(const MapCopyRec& copy) {
  if (copy.maxX != gMaxX || copy.maxY != gMaxY) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&copy);
  for (const CopiedTable& t : kCopiedTables)
    if (std::memcmp(t.live, bytes + t.offset, t.size) != 0) return false;
  return true;
}

void PushUndoCopy() {
  UndoRingRec& ring = UndoRing;
  const int16_t slot = Wrapped(ring.pushIndex);
  CopyMapInto(&UndoCopies[slot]);
  ring.used[slot] = 1;
  ring.liveSlot = slot;
  ring.pushIndex = Wrapped(slot + 1);
  ring.cursor = ring.pushIndex;
}

void UndoMapEdit() { StepTo(-1, "At Undo point %d\n"); }

void RedoMapEdit() { StepTo(+1, "Advance to Redo point %d\n"); }

void SaveUserSnapshot() {
  EditorNotice("Saving User Snapshot of Map\n", kRingNoticeMs);
  SnapshotTaken = 1;
  CopyMapInto(&UserSnapshotCopy);
}

void RestoreUserSnapshot() {
  EditorNotice("Restoring User Snapshot of Map\n", kRingNoticeMs);
  RestoreMapCopy(UserSnapshotCopy);
}
