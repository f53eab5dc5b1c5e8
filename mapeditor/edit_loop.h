// The map editor program's map edit screen: the game's map edit screen with
// a column of captioned buttons for the editor's own commands (selection,
// copy, cut and paste, undo, redo and the user snapshot, clearing terrain
// and damage, loading and regenerating the map, the quick save), a push of
// the map into the undo ring before every change, and the timed auto-save.
#pragma once

// Stand-in: returns at once until the game's map edit screen it extends exists.
void EditorMapEditLoop();
