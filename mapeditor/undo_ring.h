// The undo ring and the user snapshot: whole copies of the map (Undo and Redo
// step over the last twelve; Snapshot and Restore keep one the user chose).
// The edit loop pushes a copy before every change, so the first Undo after a
// change brings back the map as it was before it.
//
// The ring does not branch: a push after some undos writes at the push
// index, and a walk past the oldest or newest copy wraps round. A step that
// would leave a live map the ring does not hold (the edit made since the
// last push) first pushes it, so Redo can bring that edit back.
#pragma once

struct MapCopyRec;

// The map into the slot at the push index, which moves on (12 wraps to 0);
// the undo cursor follows it.
void PushUndoCopy();
// Step back / forward to the next used slot and restore it, with the notice
// "At Undo point %d" / "Advance to Redo point %d". Nothing while no slot is
// used.
void UndoMapEdit();
void RedoMapEdit();
void SaveUserSnapshot();
void RestoreUserSnapshot();

// The map into a copy, and a copy back over the map (a different size is
// taken over with a new border; the hex marks are cleared).
void CopyMapInto(MapCopyRec* copy);
void RestoreMapCopy(const MapCopyRec& copy);
// Whether the live map is byte for byte the copy.
bool MapEqualsCopy(const MapCopyRec& copy);
