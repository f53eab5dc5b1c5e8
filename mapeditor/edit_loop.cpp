#include "mapeditor/edit_loop.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "core/scenario_record.h"
#include "screens/map_edit_screen.h"
#include "mapeditor/clearing_tools.h"
#include "mapeditor/editor_notice.h"
#include "mapeditor/quick_save.h"
#include "mapeditor/selection.h"
#include "mapeditor/tables.h"
#include "mapeditor/undo_ring.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/slot_lists.h"
#include "forces/unit_helpers.h"
#include "shell/info_line.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/waits.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

// newbut.shp: the help button's pictures, for the selection panel, and the
// narrow captioned button of the editor's block, two of which share a row.
constexpr int16_t kCaptionedPicture = 20, kNarrowCaptionedPicture = 1086;
constexpr int16_t kHighestRegion = 250, kGeneratorAnswer = 500;
constexpr int kNoticeColour = 12;

// The block sits below the tool buttons (down to y 378): fourteen buttons in
// two columns of seven rows, added in the order of their description, down
// to y 478. From 600 high the minimap (at the panel's y 519 then) lies below
// it; a lower screen leaves the minimap out for the block.
constexpr int16_t kBlockTop = 380, kBlockPitch = 14;
constexpr int16_t kBlockLeft = 1, kBlockRight = 53;
constexpr int16_t BlockX(int cell) { return cell % 2 ? kBlockRight : kBlockLeft; }
constexpr int16_t BlockY(int cell) { return static_cast<int16_t>(kBlockTop + kBlockPitch * (cell / 2)); }
constexpr int kHelpCell = 0;

enum class Shown { Always, WithSnapshot, WithPaste, Selecting, ZoneComplete };

struct EditorButtonRec {
  int16_t id;
  int cell;  // the block's cell; the selection panel's buttons give y instead
  int16_t y;
  const char* caption;
  uint16_t key;
  const char* help;
  Shown shown;
};

// The normal panel's block after the game's help button (cell 0).
const EditorButtonRec kBlockButtons[] = {
    {kEditorSnapshot, 1, 0, "Snapshot", ':', "Save map to undo buffer  [:]", Shown::Always},
    {kEditorRestore, 2, 0, "Restore", '@', "Restore User Snapshot of the map [@]", Shown::WithSnapshot},
    {kEditorUndo, 3, 0, "Undo", '{', "Restore map from undo buffer [{]", Shown::Always},
    {kEditorRedo, 4, 0, "Redo", '}', "Restore map from undo buffer (in opposite direction) [}]", Shown::Always},
    {kEditorLoadMap, 5, 0, "Load Map", 'l', "Load a custom map [L]", Shown::Always},
    {kEditorSelect, 6, 0, "Select", 'z', "Start marking a selection area to cut or copy [Z]", Shown::Always},
    {kEditorPaste, 7, 0, "Paste", ']', "Paste at current X,Y [ ] ]", Shown::WithPaste},
    {kEditorClearCursor, 8, 0, "Clr Cursor", ' ', "Clear Cursor Placement (Select Only) [SPACE]", Shown::Always},
    {kEditorRemoveAllDamage, 9, 0, "-DAMAGE", '!', "Remove ALL damage from MAP [!]", Shown::Always},
    {kEditorMapGen, 10, 0, "Map Gen", '\\', "Go Directly to the Map Generator [\\\\]", Shown::Always},
    {kEditorRndMap, 11, 0, "Rnd Map", '=', "Generate a Random Map using the current Map Loc Code [=]", Shown::Always},
    {kEditorMapLoc, 12, 0, "Map Loc", ',', "Set Map Location Code, or use Map Generator [,]", Shown::Always},
    {kEditorQuickSave, 13, 0, "QuickSave", '~', "Quick save to Auto-Save Slot 999 [~]", Shown::Always},
};
// The selection panel, at x 25 with the help button's pictures.
const EditorButtonRec kSelectionButtons[] = {
    {kEditorMark, -1, 80, "Mark", 'a', "Reset Anchor hex marker [A]", Shown::Selecting},
    {kEditorSet, -1, 100, "Set", 's', "Select opposite corner of selection zone [S]", Shown::Selecting},
    {kEditorStop, -1, 120, "Stop", 'q', "Quit Selecting a zone [Q]", Shown::Selecting},
    {kEditorCopy, -1, 160, "COPY", 'c', "COPY selection to the paste buffer [C]", Shown::ZoneComplete},
    {kEditorCut, -1, 180, "CUT", 'v', "CUT selection to the paste buffer [V]", Shown::ZoneComplete},
    {kEditorZap, -1, 220, "ZAP", 'z', "Clear ALL Terrain from selection [Z]", Shown::ZoneComplete},
    {kEditorSelectionDamage, -1, 240, "-DAMAGE", 'p', "Clear all DAMAGE from selection [P]", Shown::ZoneComplete},
    {kEditorAll, -1, 400, "ALL", 'q', "Select the entire Map [U]", Shown::Selecting},
};

// One visit's own state beside the game screen's.
struct EditorVisitRec {
  uint32_t autoSaveClock = 0;  // timeGetTime of the last auto-save
  bool clearPanel = false;     // the panel changes between normal and selection
};
EditorVisitRec gVisit;

bool IsShown(Shown shown) {
  switch (shown) {
    case Shown::WithSnapshot: return SnapshotTaken != 0;
    case Shown::WithPaste: return PasteAvailable != 0;
    case Shown::ZoneComplete: return SelectionZone.complete != 0;
    default: return true;
  }
}

MapEditButtonRec Button(int16_t id, int16_t x, int16_t y, int16_t picture, uint16_t key, const char* caption) {
  MapEditButtonRec b;
  b.id = id;
  b.x = x;
  b.y = y;
  b.picture = picture;
  b.key = key;
  std::snprintf(b.caption, sizeof b.caption, "%s", caption);
  return b;
}

void SelectionPanel(const MapEditState& s, MapEditPanelRec* panel) {
  MapEditPanelRec game;
  GameMapEditPanel(s, &game);
  panel->count = 0;
  for (int i = 0; i < game.count; ++i)
    if (game.buttons[i].id == kEditZoomIn || game.buttons[i].id == kEditZoomOut) AddMapEditButton(panel, game.buttons[i]);
  for (const EditorButtonRec& b : kSelectionButtons)
    if (IsShown(b.shown)) AddMapEditButton(panel, Button(b.id, 25, b.y, kCaptionedPicture, b.key, b.caption));
}

}  // namespace

void EditorMapEditPanel(const MapEditState& s, MapEditPanelRec* panel) {
  if (SelectionZone.selecting) {
    SelectionPanel(s, panel);
    return;
  }
  GameMapEditPanel(s, panel);
  // Page 1 has the fill buttons where the game has its generator and
  // region code buttons.
  if (s.page == 1) {
    if (MapEditButtonRec* b = MapEditButtonAt(panel, 36, 320)) *b = Button(kEditFill, 36, 320, 625, '7', "");
    if (MapEditButtonRec* b = MapEditButtonAt(panel, 68, 320)) *b = Button(kEditFillRange, 68, 320, 630, '6', "");
  }
  if (MapEditButtonRec* help = MapEditButtonAt(panel, 25, 380)) {
    help->x = BlockX(kHelpCell);
    help->y = BlockY(kHelpCell);
    help->picture = kNarrowCaptionedPicture;
  }
  for (const EditorButtonRec& b : kBlockButtons)
    if (IsShown(b.shown))
      AddMapEditButton(panel, Button(b.id, BlockX(b.cell), BlockY(b.cell), kNarrowCaptionedPicture, b.key, b.caption));
}

namespace {

void EditorHelp(const MapEditState& s) {
  GameMapEditHelp(s);
  if (s.page == 1) {
    AddHelpText(kEditFill, "Fill Area with Current Terrain [7] \n");
    AddHelpText(kEditFillRange, "Set Terrain Fill Range [6] \n");
  }
  for (const EditorButtonRec& b : kBlockButtons) AddHelpText(b.id, "%s", b.help);
  for (const EditorButtonRec& b : kSelectionButtons) AddHelpText(b.id, "%s", b.help);
}

// A Y/N question at 3, 3 on colour 12: true for y.
bool Confirm(const char* question) {
  MapEditMessage(kNoticeColour, 3, 3, "%s", question);
  return MapEditKey() == 'y';
}

// After the map was replaced: a cursor that a smaller map left outside comes
// back inside and the view centres on it.
void ShowCursorOnMap(MapEditState& s) {
  if (ClampHexToMap(&CursorHex.col, &CursorHex.row)) CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
  s.redraw = true;
}

// After a screen of its own (a slot list, the map generator) took the whole
// screen, all of it is drawn again: the panel's empty cells would keep what
// that screen drew there.
void RedrawAfterOwnScreen(MapEditState& s) {
  s.redraw = true;
  s.fullRedraw = true;
}

void SwitchPanel(MapEditState& s) {
  gVisit.clearPanel = true;
  s.redraw = true;
}

// --- The editor's commands

void Quit(MapEditState& s, int) { s.leave = true; }

void SaveMap(MapEditState& s, int) {
  SaveMapList();
  KeepCursorWellInView();
  RedrawAfterOwnScreen(s);
}

void RingCommand(MapEditState& s, int id) {
  switch (id) {
    case kEditorSnapshot: SaveUserSnapshot(); break;
    case kEditorRestore: RestoreUserSnapshot(); break;
    case kEditorUndo: UndoMapEdit(); break;
    case kEditorRedo: RedoMapEdit(); break;
    default: return;
  }
  ShowCursorOnMap(s);
}

void LoadMap(MapEditState& s, int) {
  StopPaletteCycling();
  if (LoadMapList()) {
    ShowMapText = 1;
    LocUrbanisation = 0;
  }
  ShowCursorOnMap(s);
  RedrawAfterOwnScreen(s);
}

void SelectionCommand(MapEditState& s, int id) {
  s.tool = kToolNone;
  s.redraw = true;
  switch (id) {
    case kEditorSelect:
      ResetSelectionZone();
      SelectionZone.selecting = 1;
      SelectionZone.complete = 0;
      SwitchPanel(s);
      break;
    case kEditorMark:
      ResetSelectionZone();
      SetSelectionAnchor();
      break;
    case kEditorSet: MarkSelectionZone(); break;
    case kEditorStop:
      ResetSelectionZone();
      SwitchPanel(s);
      break;
    case kEditorAll: SelectWholeMap(); break;
    case kEditorCopy:
    case kEditorCut:
      CopySelectionToBuffer(id == kEditorCut ? 1 : 0);
      ResetSelectionZone();
      PasteAvailable = 1;
      SwitchPanel(s);
      break;
    default: break;
  }
}

void Paste(MapEditState& s, int) {
  s.tool = kToolNone;
  ClearHexMarks();
  if (InMapArray(CursorHex.col, CursorHex.row)) gBlock[CursorHex.col][CursorHex.row].mark = 1;
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
  MapEditMessage(0, 2, 2, "Paste here? [Y/N]");
  if (MapEditKey() == 'y') {
    PushUndoCopy();
    PasteBufferAtCursor(CursorHex.col, CursorHex.row);
    KeepCursorWellInView();
  }
  ClearHexMarks();
  s.redraw = true;
}

void ClearCursor(MapEditState& s, int) {
  s.tool = kToolNone;
  EditorNotice("Cleared Mouse Terrain Placement", 333);
  s.redraw = true;
}

void ClearingCommand(MapEditState& s, int id) {
  s.redraw = true;
  switch (id) {
    case kEditorRemoveAllDamage:
      if (!Confirm("Remove ALL damage from the Map [Y/N]?\n")) return;
      PushUndoCopy();
      RemoveAllDamage();
      ClearHexMarks();
      ResetSelectionZone();
      return;
    case kEditorZap:
      if (!Confirm("CLEAR All terrain from the selection [Y/N]?\n")) return;
      PushUndoCopy();
      ClearSelectionTerrain();
      break;
    case kEditorSelectionDamage:
      if (!Confirm("Remove ALL damage from the Selection [Y/N]?\n")) return;
      PushUndoCopy();
      RemoveSelectionDamage();
      break;
    default: return;
  }
  ClearHexMarks();
  ResetSelectionZone();
  SwitchPanel(s);
}

void MapGen(MapEditState& s, int) {
  RunGeneratorFromEdit(s);
  RedrawAfterOwnScreen(s);
}

void MapLoc(MapEditState& s, int) {
  s.redraw = true;
  PushUndoCopy();
  char prompt[100];
  std::snprintf(prompt, sizeof prompt, "Enter map region (0..%d) or 500 for the Map Generator: ", kHighestRegion);
  const int16_t code = MapEditAskNumber(prompt);
  if (code == kGeneratorAnswer) {
    MapGen(s, kEditorMapGen);
    return;
  }
  if (code < 0) return;
  gScenario.MapRegionCode = static_cast<uint16_t>(std::min(code, kHighestRegion));
  LocUrbanisation = 0;
  ShowLocationLine("");
  GenerateMapForRegion(1);
  ShowMapText = 1;
  WaitMs(2000);
}

// The game's regeneration key, with the urbanisation override cleared
// before the overrides are handed over.
void RndMap(MapEditState& s, int) {
  PushUndoCopy();
  s.overrides.LocUrbanisation = 0;
  for (size_t i = 0; i < GameMapEditKeyCount; ++i)
    if (GameMapEditKeys[i].key == '=') GameMapEditKeys[i].run(s, '=');
}

void QuickSave(MapEditState& s, int) {
  EditorQuickSave();
  s.redraw = true;
}

const MapEditCommandRec kEditorCommands[] = {
    {kEditQuit, Quit},
    {kEditSaveMap, SaveMap},
    {kEditorSnapshot, RingCommand},
    {kEditorRestore, RingCommand},
    {kEditorUndo, RingCommand},
    {kEditorRedo, RingCommand},
    {kEditorLoadMap, LoadMap},
    {kEditorSelect, SelectionCommand},
    {kEditorMark, SelectionCommand},
    {kEditorSet, SelectionCommand},
    {kEditorStop, SelectionCommand},
    {kEditorAll, SelectionCommand},
    {kEditorCopy, SelectionCommand},
    {kEditorCut, SelectionCommand},
    {kEditorPaste, Paste},
    {kEditorClearCursor, ClearCursor},
    {kEditorRemoveAllDamage, ClearingCommand},
    {kEditorZap, ClearingCommand},
    {kEditorSelectionDamage, ClearingCommand},
    {kEditorMapGen, MapGen},
    {kEditorMapLoc, MapLoc},
    {kEditorRndMap, RndMap},
    {kEditorQuickSave, QuickSave},
};

// The keys of the game's screen the editor keeps; the map switches, the
// location line and the key forms of the region and regeneration commands
// are buttons here or not offered.
bool EditorKeepsKey(uint16_t key) {
  for (uint16_t k : {uint16_t{kKeyEnter}, uint16_t{'#'}, uint16_t{'*'}, uint16_t{'.'}, uint16_t{';'}, uint16_t{'<'},
                     uint16_t{'>'}, uint16_t{'_'}, uint16_t{'m'}})
    if (key == k) return true;
  return false;
}

// --- The hooks

void OnEnter(MapEditState&) {
  gVisit = EditorVisitRec{};
  gVisit.autoSaveClock = timeGetTime();
  ResetSelectionZone();
  // The ring always holds the map as it was entered.
  PushUndoCopy();
}

void OnLeave(MapEditState&) { ResetSelectionZone(); }

bool ArrowKeyWaiting() {
  const InputStateRec& in = InputState;
  return in.leftArrows > 0 || in.upArrows > 0 || in.rightArrows > 0 || in.downArrows > 0;
}

int AfterPoll(MapEditState&, int id) { return EditorPassId(id, timeGetTime(), &gVisit.autoSaveClock); }

void BeforeRedraw(MapEditState&) {
  if (!gVisit.clearPanel) return;
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  gVisit.clearPanel = false;
}

// The editor's tables: its own commands before the game's, and the game's
// keys it keeps.
struct EditorTablesRec {
  std::vector<MapEditCommandRec> commands;
  std::vector<MapEditKeyRec> keys;
  MapEditLoopRec loop;
};

const EditorTablesRec& EditorTables() {
  static const EditorTablesRec tables = [] {
    EditorTablesRec t;
    t.commands.assign(std::begin(kEditorCommands), std::end(kEditorCommands));
    t.commands.insert(t.commands.end(), GameMapEditCommands, GameMapEditCommands + GameMapEditCommandCount);
    for (size_t i = 0; i < GameMapEditKeyCount; ++i)
      if (EditorKeepsKey(GameMapEditKeys[i].key)) t.keys.push_back(GameMapEditKeys[i]);
    return t;
  }();
  return tables;
}

}  // namespace

int EditorPassId(int id, uint32_t now, uint32_t* autoSaveClock) {
  if (id >= 0 && id != kEscapeId && ArrowKeyWaiting()) id = -1;
  if (id < 0 && AutoSaveDue(now, *autoSaveClock)) {
    *autoSaveClock = now;
    return kEditorQuickSave;
  }
  return id;
}

bool BlockLeavesMinimapRoom() {
  constexpr int kBlockCells = 1 + static_cast<int>(std::size(kBlockButtons));
  const uint32_t size = ShapeFrameSize(CurrentShapeSet(), kNarrowCaptionedPicture);
  const int blockBottom = BlockY(kBlockCells - 1) + static_cast<int>(size & 0xffff);
  return blockBottom <= ScreenLayout[kLayoutMinimap].y0;
}

void EditorMapEditLoop() {
  const EditorTablesRec& t = EditorTables();
  MapEditLoopRec loop;
  loop.minimapShown = BlockLeavesMinimapRoom;
  loop.buildPanel = EditorMapEditPanel;
  loop.registerHelp = EditorHelp;
  loop.commands = t.commands.data();
  loop.commandCount = t.commands.size();
  loop.keys = t.keys.data();
  loop.keyCount = t.keys.size();
  loop.beforeMapChange = PushUndoCopy;
  loop.onEnter = OnEnter;
  loop.onLeave = OnLeave;
  loop.afterPoll = AfterPoll;
  loop.beforeRedraw = BeforeRedraw;
  RunMapEditLoop(loop);
}
