// The map editor program's map edit screen: the game's map edit screen
// (screens/map_edit_screen.h) run with its tables amended. While selecting
// the right panel holds only the zoom and selection buttons; otherwise the
// game's tool panel, with the fill buttons on both pages and a block of
// captioned buttons for the editor's own commands (undo, redo and the user
// snapshot, loading and regenerating the map, selection, paste, clearing
// damage and the quick save). Every change of the map is preceded by a push
// into the undo ring, and a quick save into map slot 999 happens by itself
// every five minutes.
#pragma once

#include <cstdint>

#include "screens/map_edit_screen.h"

// The editor's own ids, with the numbers its description gives.
enum EditorEditId : int16_t {
  kEditorSnapshot = 334,
  kEditorUndo = 335,
  kEditorRedo = 336,
  kEditorRestore = 337,
  kEditorLoadMap = 338,
  kEditorMark = 339,
  kEditorSet = 340,
  kEditorStop = 341,
  kEditorCopy = 342,
  kEditorCut = 343,
  kEditorAll = 344,
  kEditorSelect = 345,
  kEditorQuickSave = 346,
  kEditorMapLoc = 347,
  kEditorRndMap = 348,
  kEditorPaste = 349,
  kEditorClearCursor = 350,
  kEditorRemoveAllDamage = 351,
  kEditorZap = 352,
  kEditorSelectionDamage = 353,
  kEditorMapGen = 354,
};

// Runs the screen until its quit button (at once, without a question) or Esc.
void EditorMapEditLoop();

// The right panel for the state: the selection panel while selecting, else
// the game's tool panel amended, with the editor's block.
void EditorMapEditPanel(const MapEditState& state, MapEditPanelRec* panel);
// The id a pass acts on: a chosen command (Esc aside) is dropped while an
// arrow key waits to scroll the view; a pass without one is the quick save
// once five minutes passed since *autoSaveClock, which then becomes now.
int EditorPassId(int chosenId, uint32_t now, uint32_t* autoSaveClock);
