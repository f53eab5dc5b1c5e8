/*
 * Defines the state shared by the selection, paste and undo code; a reset reassigns only the small
 * records and the flags.
 */
#include "mapeditor/tables.h"

SelectionZoneRec SelectionZone;
PasteCellRec MapPasteCells[kMapColumns][kMapRows];
MapPasteStateRec MapPasteBuffer;
uint8_t PasteAvailable = 0;
MapCopyRec UndoCopies[kUndoSlots];
UndoRingRec UndoRing;
MapCopyRec UserSnapshotCopy;
uint8_t SnapshotTaken = 0;

void ResetMapEditorTables() {
  SelectionZone = SelectionZoneRec{};
  MapPasteBuffer = MapPasteStateRec{};
  PasteAvailable = 0;
  UndoRing = UndoRingRec{};
  SnapshotTaken = 0;
}
