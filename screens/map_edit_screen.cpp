/*
 * Runs an interactive loop in which a player paints terrain, lines and buildings onto the hex map.
 * Each pass polls the panel buttons, runs at most one command or leftover key, and gives the map a
 * click only when no redraw or exit is pending. MapEditState carries the chosen tool, the page and
 * a half-finished line from pass to pass; the map, the cursor and the season live in globals that
 * the painting code shares. Code that wants the panel rebuilt sets state.redraw, and the next pass
 * does it. Map changes follow one order: the change hook, the paint, then the passes that repair
 * lines, shores and transitions.
 */
#include "screens/map_edit_screen.h"
#include "screens/tables.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "flow/tables.h"
#include "location/tables.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/unit_helpers.h"
#include "core/hex_geometry.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "terrain/buildings.h"
#include "terrain/fixups.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/line_tiles.h"
#include "screens/map_generator_screen.h"
#include "terrain/placement.h"
#include "terrain/streams_roads.h"

// Empty braces take the default of each MapEditLoopRec member: the game's tables and null hooks.
// The hooks are tested for null before a call; buildPanel and registerHelp are called untested, so
// a loop must supply both.
const MapEditLoopRec GameMapEditLoop{};

namespace {

constexpr int kHelpPicture = 20;
constexpr int16_t kEntryColumn = 50, kEntryRow = 40;

bool Winter() { return gScenario.Season == 2; }
bool Summer() { return gScenario.Season == 1; }
// Reads the switch rather than Climate. EnterMapEdit sets the switch from Climate 3, and from then
// on the panel follows it even where the two differ.
bool Jungle() { return GenJungle == 1; }
bool MidWinterMonth() { return gScenario.Month == 12 || gScenario.Month == 1 || gScenario.Month == 2; }
// Wider than MidWinterMonth: November and March count here as well. It is consulted for season 1
// maps, where it selects another picture but not another button id.
bool ColdSummerMonth() {
  const int m = gScenario.Month;
  return (m >= 1 && m <= 3) || m == 11 || m == 12;
}
// Thick ice and frozen streams: a winter map outside the jungle in January or
// February.
bool IceMonths() { return Winter() && !Jungle() && (gScenario.Month == 1 || gScenario.Month == 2); }

// Narrows the plain numbers of the tables below to the record's 16-bit fields. A caption longer
// than 11 characters is cut, since the twelfth byte holds the terminator.
void Add(MapEditPanelRec* p, int id, int x, int y, int picture, int key, const char* caption = "") {
  MapEditButtonRec b;
  b.id = static_cast<int16_t>(id);
  b.x = static_cast<int16_t>(x);
  b.y = static_cast<int16_t>(y);
  b.picture = static_cast<int16_t>(picture);
  b.key = static_cast<uint16_t>(key);
  std::snprintf(b.caption, sizeof b.caption, "%s", caption);
  AddMapEditButton(p, b);
}

// The summer picture depends on more than the season. With Season 1, Climate 2, month 11 and the
// jungle switch off the result is 996; month 6 gives 315.
int ClearPicture() {
  if (Winter()) return 946;
  if (Summer()) return !Jungle() && gScenario.Climate <= 2 && ColdSummerMonth() ? 996 : 315;
  return 420;
}

// The picture buttons of the rows that depend on the season.
void AddSeasonRows(const MapEditState& s, MapEditPanelRec* p) {
  const bool page0 = s.page == 0;
  if (page0) Add(p, kEditClear, 4, 50, ClearPicture(), 'c');
  else Add(p, kEditContourClear, 4, 50, ClearPicture(), 'c');
  // Exactly one of the three swamp buttons is added, at one position and with one key, so 'u'
  // always lays the swamp that fits the map. Midwinter is tested before jungle: a winter jungle
  // map gets the winter swamp in January and the jungle swamp in November.
  if (Winter() && MidWinterMonth()) Add(p, kEditWinterSwamp, 36, 50, 961, 'u');
  else if (Jungle()) Add(p, kEditJungleSwamp, 36, 50, 966, 'u');
  else Add(p, kEditSwamp, 36, 50, 320, 'u');
  if (!page0) Add(p, kEditGreyRough, 68, 50, 991, 'r');
  else if (Summer()) Add(p, kEditSummerRough, 68, 50, 325, 'r');
  else if (Winter()) Add(p, kEditWinterRough, 68, 50, 986, 'r');
  else Add(p, kEditDesertRough, 68, 50, 981, 'r');
}

void AddHillRows(const MapEditState& s, MapEditPanelRec* p) {
  Add(p, kEditHill1, 4, 80, 330, '1', "1");
  Add(p, kEditHill2, 36, 80, 335, '2', "2");
  Add(p, kEditHill3, 68, 80, 340, '3', "3");
  Add(p, kEditHill4, 4, 110, 340, '4', "4");
  // The fifth hill button shows the current level as its caption, so a change of topLevel becomes
  // visible only after the panel is rebuilt.
  char top[8];
  std::snprintf(top, sizeof top, "%d", s.topLevel);
  Add(p, kEditTopHill, 36, 110, 340, '5', top);
  Add(p, kEditNextTopLevel, 68, 110, 340, 'k', "+");
}

void AddWaterAndCropRows(const MapEditState& s, MapEditPanelRec* p) {
  const bool page0 = s.page == 0;
  // The page is tested before the season, so page 1 offers hedgerow and trench even in the ice
  // months. On page 0 the ids themselves change with the ice, not just the pictures, so the
  // commands table needs entries for both.
  if (!page0) Add(p, kEditHedgerow, 4, 140, 560, 's');
  else if (IceMonths()) Add(p, kEditFrozenStream, 4, 140, 1016, 's');
  else Add(p, kEditStream, 4, 140, 345, 's');
  if (!page0) Add(p, kEditTrench, 36, 140, 565, 'w');
  else if (IceMonths()) Add(p, kEditThickIce, 36, 140, 1011, 'w');
  else Add(p, kEditWater, 36, 140, 350, 'w');
  if (page0) Add(p, kEditTrees, 68, 140, Jungle() ? 655 : 355, 't');
  else Add(p, kEditShortGrassA, 68, 140, 1056, 't');

  // Winter and summer maps show the same fields button on both pages; the page matters here only
  // in the remaining seasons, where it chooses between red and grey sand.
  if (Winter()) {
    if (MidWinterMonth()) Add(p, kEditMidWinterFields, 4, 170, 956, 'f');
    else Add(p, kEditLightSnowFields, 4, 170, 185, 'f');
  } else if (Summer()) {
    Add(p, kEditWheat, 4, 170, 360, 'f');
  } else if (page0) {
    Add(p, kEditRedSand, 4, 170, 971, 'f');
  } else {
    Add(p, kEditGreySand, 4, 170, 976, 'f');
  }
  if (Winter()) Add(p, kEditSnowDrifts, 36, 170, 195, 'v');
  else if (Summer()) Add(p, kEditCrops, 36, 170, 365, 'v');
  else Add(p, kEditVolcanicSand, 36, 170, 936, 'v');
  if (!page0) Add(p, kEditForestGround, 68, 170, 1066, 'g');
  else if (Winter()) Add(p, kEditWinterGrass, 68, 170, 190, 'g');
  else if (Summer()) Add(p, kEditHighGrass, 68, 170, !Jungle() && gScenario.Climate != 3 && ColdSummerMonth() ? 1001 : 370, 'g');
  else Add(p, kEditSoftSand, 68, 170, 941, 'g');
}

void AddBuildingAndLineRows(const MapEditState& s, MapEditPanelRec* p) {
  if (s.page == 0) {
    Add(p, kEditWoodenHouse, 4, 200, 375, 'h');
    Add(p, kEditStoneBuilding, 36, 200, 380, 'b');
    Add(p, kEditSpecialBuilding, 68, 200, 385, '/');
    Add(p, kEditSecondaryRoad, 4, 230, 395, 'd');
    Add(p, kEditPavedRoad, 36, 230, 400, 'p');
    // Jungle comes first in this chain, ahead of winter, so a winter map with the switch on offers
    // paddies and not stubble.
    if (Jungle()) Add(p, kEditPaddy, 68, 230, 880, 'a');
    else if (Winter()) Add(p, kEditStubble, 68, 230, 1006, 'a');
    else if (Summer()) Add(p, kEditTilledField, 68, 230, 951, 'a');
    else Add(p, kEditRedSandRough, 68, 230, 1021, 'a');
    return;
  }
  // The second page reuses the positions of the first and nearly all its keys: 'd' is the
  // secondary road on page 0 and the railway on page 1. A key's meaning therefore depends on the
  // panel built last.
  Add(p, kEditBrickCobbles, 4, 200, 1046, 'h');
  Add(p, kEditStoneCobbles, 36, 200, 1051, 'b');
  Add(p, kEditShortGrassB, 68, 200, 1061, 'l');
  Add(p, kEditRailway, 4, 230, 575, 'd');
  Add(p, kEditTramline, 36, 230, 570, 'p');
  Add(p, kEditBeachStrip, 68, 230, 405, 'a');
}

void AddLowerRows(const MapEditState& s, MapEditPanelRec* p) {
  if (s.page == 0) {
    Add(p, kEditImpassable, 4, 260, 885, 'y');
    Add(p, kEditOrchard, 36, 260, 895, 'o');
    Add(p, kEditMapText, 68, 260, 675, 'i');
    Add(p, kEditBareEarth, 4, 290, 1036, '9');
    Add(p, kEditBeachSand, 36, 290, 1041, '[');
    Add(p, kEditMud, 68, 290, 890, '8');
    // The picture reflects the switch as it stands, so toggling jungle calls for a redraw of the
    // panel.
    Add(p, kEditJungle, 4, 320, Jungle() ? 660 : 665, 'j');
    Add(p, kEditFill, 36, 320, 625, '7');
    Add(p, kEditFillRange, 68, 320, 630, '6');
  } else {
    Add(p, kEditPavement, 4, 260, 620, 'y');
    Add(p, kEditStreamsToRivers, 36, 260, 410, 'o');
    Add(p, kEditBeachHex, 68, 260, 420, 'i');
    Add(p, kEditLightDamage, 4, 290, 425, '9');
    Add(p, kEditHeavyDamage, 36, 290, 430, '0');
    Add(p, kEditCityGrid, 68, 290, 390, '8');
    Add(p, kEditRedEarth, 4, 320, 1071, 'j');
    Add(p, kEditGenerator, 36, 320, 1026, '\\');
    Add(p, kEditRegionCode, 68, 320, 720, ' ');
  }
  // The last four buttons are on both pages, which keeps save, quit, page change and help within
  // reach from either.
  Add(p, kEditSaveMap, 4, 350, 445, 'e');
  Add(p, kEditQuit, 36, 350, 440, 'q');
  Add(p, kEditNextPage, 68, 350, 850, 'n');
  Add(p, kEditHelp, 25, 380, kHelpPicture, '?', "Help");
}

// "random size", "single hex", "multiple hex" for the building tools.
const char* BuildingModeText() {
  switch (BuildingMode) {
    case 0: return "random size";
    case 1: return "single hex";
    case 2: return "multiple hex";
    default: return "";
  }
}

// The special buildings are tested as one inclusive range, so their tool numbers must stay
// contiguous and no other tool may be numbered between the first and the last.
bool IsBuildingTool(int tool) {
  return tool == kToolWoodenHouse || tool == kToolStoneBuilding ||
         (tool >= kToolSpecialFirst && tool <= kToolSpecialLast);
}

// The hook is asked again at each call and not cached, so the answer may change between two passes
// or even within one.
bool MinimapShown(const MapEditLoopRec& loop) { return !loop.minimapShown || loop.minimapShown(); }

// Rebuilds the screen from the state: the map first, then the panel, the minimap and the message
// line. The line tiles are relinked before the map is drawn, so the view shows the relinked
// pieces.
void Redraw(MapEditState& s, const MapEditLoopRec& loop) {
  if (loop.beforeRedraw) loop.beforeRedraw(s);
  LayoutScreen();
  RelinkLineTiles();
  // The flag is consumed here and nowhere else in the loop. Setting it alone does nothing, because
  // the loop calls Redraw for s.redraw only; set both.
  if (s.fullRedraw) {
    ClearScreen(0);
    s.fullRedraw = false;
  }
  DrawMapView(false, ActiveSide);
  // A minimap that a centring of the view drew where the panel's buttons go
  // is cleared away under them.
  if (!MinimapShown(loop)) FillPane(PaneTable[kPaneMinimap].pane, 0);
  // The shape file must be in use before the current set is read, because that one pointer is
  // handed to every picture button below.
  UseShapeFile("newbut.shp");
  const void* shapes = CurrentShapeSet();
  SetCurrentPane(kPaneRightPanel);
  BeginMenu(&gEditMenu);
  // The font is a current setting: large for the title that OpenMenu prints, then small before the
  // buttons and their captions are added.
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(&gEditMenu, 4, 1, -1, "    MAP EDIT\n");
  SetFont(GameFonts[kFontSmall]);
  MapEditPanelRec panel;
  loop.buildPanel(s, &panel);
  for (int i = 0; i < panel.count; ++i) {
    const MapEditButtonRec& b = panel.buttons[i];
    // The caption goes through "%s", so a percent sign in it is printed and not taken as a format.
    AddPictureButtonKey(&gEditMenu, b.id, b.x, b.y, shapes, b.picture, b.key, "%s", b.caption);
  }
  AddActiveMenu(&gEditMenu);
  if (MinimapShown(loop)) DrawMinimap(ActiveSide, false);
  ClearMessagePane();
  if (s.tool > kToolNone) PrintAt(16, 12, "%s", MapEditToolName(s.tool));
  if (IsBuildingTool(s.tool)) PrintAt(320, 12, "%s", BuildingModeText());
  DrawBattleHeader();
  UpdatePane(kPaneWholeScreen);
  // Cleared last, so a redraw requested by beforeRedraw or buildPanel during this call is dropped
  // and does not repeat every pass.
  s.redraw = false;
}

// The hex marks are cleared because a player may leave with a line started, and its start hex
// still carries a mark then.
void Leave() {
  ClearMessagePane();
  ResetInput();
  ClearHexMarks();
  CloseMenu(&gEditMenu);
  DrawTiledBackground(0);
}

// A key no button took, in lower case; consumed.
int PendingKey() {
  const int key = InputState.lastKey;
  InputState.lastKey = 0;
  // Only the letters A to Z are folded; digits and punctuation pass unchanged, so key tables must
  // list letters in lower case.
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

void RunCommand(MapEditState& s, const MapEditLoopRec& loop, int id) {
  for (size_t i = 0; i < loop.commandCount; ++i) {
    if (loop.commands[i].id != id) continue;
    // The id is passed along, so one function can serve several table entries.
    loop.commands[i].run(s, id);
    return;
  }
}

void RunKey(MapEditState& s, const MapEditLoopRec& loop, int key) {
  for (size_t i = 0; i < loop.keyCount; ++i) {
    if (loop.keys[i].key != key) continue;
    loop.keys[i].run(s, key);
    return;
  }
}

// The second click of a line tool on its start hex: a single piece.
void SinglePiece(MapEditState& s, int16_t c, int16_t r) {
  PaintHex(c, r, s.tool);
  gBlock[c][r].mark = 0;
  s.lineStarted = false;
  switch (s.tool) {
    case kToolSecondaryRoad:
    case kToolPavedRoad:
    case kToolRailway:
    case kToolTramline:
      MergeCrossingTiles(c, r);
      break;
    case kToolHedgerow:
    case kToolTrench: {
      // Either building flag is enough to clear the hex before the hedgerow or trench tile is
      // written.
      if (gBlock[c][r].flags & (kHexStoneBuilding | kHexWoodenBuilding)) ClearBuildings(c, r);
      int16_t side = 0;
      // Hedgerows and trenches are both stored in gRiver, so laying one on a hex replaces the tile
      // held there for the other.
      gRiver[c][r] = s.tool == kToolHedgerow ? HedgerowJoinTile(c, r, side) : TrenchJoinTile(c, r, side);
      break;
    }
    default:
      break;
  }
}

// Picks the tracer for the tool and passes on the last direction; the result is the direction the
// line ended in. A tool without a case yields -1, which Segment treats as a failed trace.
int16_t Trace(int tool, int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t last) {
  switch (tool) {
    case kToolSecondaryRoad: return TraceSecondaryRoad(x0, y0, x1, y1, last);
    case kToolPavedRoad: return TracePavedRoad(x0, y0, x1, y1, last);
    case kToolStream: return TraceStream(x0, y0, x1, y1, last);
    case kToolHedgerow: return TraceHedgerow(x0, y0, x1, y1, last);
    case kToolTrench: return TraceTrench(x0, y0, x1, y1, last);
    case kToolRailway: return TraceRailway(x0, y0, x1, y1, last);
    case kToolTramline: return TraceTramline(x0, y0, x1, y1, last);
    default: return -1;
  }
}

// A segment from the start hex to the cursor.
void Segment(MapEditState& s, int16_t c, int16_t r) {
  const int16_t last = Trace(s.tool, s.startColumn, s.startRow, c, r, s.lastDirection);
  s.lastDirection = last;
  ClearHexMarks();
  // Only these three tools run the repair passes here. Roads, railways and tramlines rely on the
  // redraw requested below, which relinks the line tiles for every tool.
  if (s.tool == kToolStream || s.tool == kToolHedgerow || s.tool == kToolTrench) {
    RelinkLineTiles();
    FixWaterAndShores();
    BuildTerrainTransitions();
  }
  KeepCursorWellInView();
  s.lineStarted = false;
  // The tracers report a failure as -1, which reads 65535 as a 16-bit word.
  if (static_cast<uint16_t>(last) == 65535) s.tool = kToolNone;
  s.redraw = true;
}

// Steps through a line by lineStarted: the first click marks and stores the start, a second on the
// same hex lays a single piece, and a second elsewhere traces a segment. Both kinds of second
// click clear lineStarted, and each click asks for a redraw.
void LineClick(MapEditState& s) {
  const int16_t c = CursorHex.col, r = CursorHex.row;
  if (!s.lineStarted) {
    if (InMapArray(c, r)) gBlock[c][r].mark = 1;
    s.startColumn = c;
    s.startRow = r;
    s.lineStarted = true;
    s.redraw = true;
    return;
  }
  if (c == s.startColumn && r == s.startRow) {
    SinglePiece(s, c, r);
    s.redraw = true;
    return;
  }
  Segment(s, c, r);
}

void MapClicks(MapEditState& s) {
  if (ClickMapHex()) {
    // The hook must run before the paint, while the map still holds its old contents. It also runs
    // for the first click of a line, which sets only a mark.
    BeforeMapChange();
    ResetInput();
    PaintAtCursor(s, false);
  } else if (RightClickMapHex(-1)) {
    // A right click means nothing to a line tool. Returning here, before the hook, keeps it from
    // counting as a change of the map.
    if (IsLineTool(s.tool)) return;
    BeforeMapChange();
    ResetInput();
    PaintAtCursor(s, true);
  }
}

}  // namespace

// The record is copied into the panel, so the caller's button may be a temporary. The game's own
// panel uses 37 of the 64 places on either page, which leaves 27 for a program that adds its own.
void AddMapEditButton(MapEditPanelRec* panel, const MapEditButtonRec& button) {
  if (panel->count >= kMapEditPanelCapacity) return;
  panel->buttons[panel->count++] = button;
}

// Compares the exact origin of a button and is no hit test: 4, 50 finds the clear button, 5, 50
// finds nothing. It suits a panel builder that alters a slot without knowing which season's id
// fills it. The pointer leads into the panel and stays valid only as long as the panel does.
MapEditButtonRec* MapEditButtonAt(MapEditPanelRec* panel, int x, int y) {
  for (int i = 0; i < panel->count; ++i)
    if (panel->buttons[i].x == x && panel->buttons[i].y == y) return &panel->buttons[i];
  return nullptr;
}

// Resets the count first, so whatever the panel held is discarded; a program adds its own buttons
// after this call. The layout is a grid with columns at 4, 36 and 68 and rows 30 pixels apart from
// 20 to 350, with Help alone at 25, 380.
void GameMapEditPanel(const MapEditState& s, MapEditPanelRec* p) {
  p->count = 0;
  Add(p, kEditZoomIn, 4, 20, 300, '+');
  Add(p, kEditZoomOut, 36, 20, 305, '-');
  Add(p, kEditErase, 68, 20, 310, 'x');
  AddSeasonRows(s, p);
  AddHillRows(s, p);
  AddWaterAndCropRows(s, p);
  AddBuildingAndLineRows(s, p);
  AddLowerRows(s, p);
}

// The loop calls this on every pass, not just on redraws, so the texts keep up with the page, the
// jungle switch and the top level. Many ids are registered whether or not the current page has
// their button.
void GameMapEditHelp(const MapEditState& s) {
  AddHelpText(kEditZoomIn, "Zoom the Map [+]\n");
  AddHelpText(kEditZoomOut, "Unzoom the Map [-]\n");
  AddHelpText(kEditClear, "Clear All Terrain From Hex - Add Level Terrain [C]\n");
  AddHelpText(kEditContourClear, "Add clear terrain to hex following the contours of the existing map  [C]");
  if (Winter() && MidWinterMonth()) AddHelpText(kEditWinterSwamp, "Add Winter Swamp Terrain to hex [U]\n");
  else if (Jungle()) AddHelpText(kEditJungleSwamp, "Make Swamp Terrain in Hex [U]\n");
  else AddHelpText(kEditSwamp, "Make Swamp Terrain in Hex [U]\n");
  AddHelpText(kEditHill1, "Create a Level 1 Hill in the Hex [1]\n");
  AddHelpText(kEditHill2, "Create a Level 2 Hill in the Hex [2]\n");
  AddHelpText(kEditHill3, "Create a Level 3 Hill in the Hex [3]\n");
  AddHelpText(kEditHill4, "Create a Level 4 Hill in the Hex [4]\n");
  // The level is filled in through the format: with topLevel 7 the help reads "Create a Level 7
  // Hill in the Hex [5]".
  AddHelpText(kEditTopHill, "Create a Level %d Hill in the Hex [5]\n", s.topLevel);
  AddHelpText(kEditNextTopLevel, "Cycle Through Top Hill Levels [K]\n");
  AddHelpText(kToolRough, "Make a Rough Terrain Hex [R]\n");
  AddHelpText(kEditSummerRough, "Add Rough to hex [R]\n");
  AddHelpText(kEditDesertRough, "Add Desert Rough to hex [R]\n");
  AddHelpText(kEditWinterRough, "Add Winter Rough to hex [R]\n");
  AddHelpText(kEditGreyRough, "Add Grey Rough to hex [R]\n");
  AddHelpText(kEditWater, "Make a Water Hex [W]\n");
  if (Winter() && !Jungle() && gScenario.Month == 12) {
    AddHelpText(kEditThickIce, "Add Thick Ice to Hex [W]\n");
    AddHelpText(kEditFrozenStream, "Add Frozen Stream to [S]Hex \n");
  } else if (IceMonths()) {
    AddHelpText(kEditThickIce, "Add Thick Ice to Hex [W]\n");
    AddHelpText(kEditFrozenStream, "Add Frozen Stream to Hex [S]\n");
  }
  AddHelpText(kEditTrees, "Add Trees to Hex [T]\n");
  if (s.page == 1) {
    AddHelpText(kEditRailway, "Make a Railway Line - Set Start and End Points [D]");
    AddHelpText(kEditTramline, "Make a Tramline - Set Start and End Points [P]");
  } else {
    AddHelpText(kEditSecondaryRoad, "Make a Secondary Road - Set Start and End Points [D]\n");
    AddHelpText(kEditPavedRoad, "Make a Paved Road - Set Start and End Points [P]\n");
    AddHelpText(kEditTilledField, "Add Tilled Fields to Hex [A]\n");
    if (Winter()) AddHelpText(kEditStubble, "Add Crop Stubble Fields to Hex [A] \n");
    if (!Winter() && !Summer()) AddHelpText(kEditRedSandRough, "Add Red Sand Rough to Hex [A]\n");
  }
  AddHelpText(kEditBareEarth, "Add Bare Earth to Hex [9]\n");
  AddHelpText(kEditBeachSand, "Add Beach Sand to Hex [ [ ]\n");
  AddHelpText(kEditBrickCobbles, "Add Brick Cobblestones to Hex [H] \n");
  AddHelpText(kEditStoneCobbles, "Add Stone Cobblestones to Hex [B]\n");
  AddHelpText(kEditShortGrassA, "Add Short Grass to Hex [T]\n");
  AddHelpText(kEditShortGrassB, "Add Short Grass to Hex [L]\n");
  AddHelpText(kEditForestGround, "Add Forest Ground Cover to Hex [G]\n");
  AddHelpText(kEditRedEarth, "Add Red Earth to Hex [J]\n");
  AddHelpText(kEditStream, "Make a Stream - Set Start and End Points [S]\n");
  AddHelpText(kEditWoodenHouse, "Add a Wooden Building to Hex [H]\n");
  AddHelpText(kEditStoneBuilding, "Add a Concrete/Stone Building to Hex [B]\n");
  if (Summer()) AddHelpText(kEditHighGrass, "Add High Grass to Hex [G]\n");
  else if (!Winter()) AddHelpText(kEditSoftSand, "Add soft sand to Hex [G]\n");
  AddHelpText(kEditBeachStrip, "Add a Strip of Beach - Make Half of the Map into Ocean [A]\n");
  if (Winter() && MidWinterMonth()) AddHelpText(kEditMidWinterFields, "Add Mid Winter Cultivated Fields to hex [F]\n");
  else if (Winter()) AddHelpText(kEditLightSnowFields, "Add Light Snow Cultivated Fields to hex [F]\n");
  else AddHelpText(kEditWheat, "Add Wheat Crops to Hex [F]\n");
  AddHelpText(kEditStreamsToRivers, "Convert All Streams into Wide Rivers [O]\n");
  AddHelpText(kEditCityGrid, "Add a Section of City-Grid [8]\n");
  AddHelpText(kEditErase, "Clear the Entire Map and Start Over [X]\n");
  AddHelpText(kEditCrops, "Add Green Crops to Hex [V]\n");
  AddHelpText(kEditPavement, "Make a Pavement Hex [Y]\n");
  AddHelpText(kEditSpecialBuilding, "Add a Special Building to the Hex [/]\n");
  AddHelpText(kEditBeachHex, "Make a Beach Hex [I]\n");
  AddHelpText(kEditLightDamage, "Add Light Damage to Hex [9]\n");
  AddHelpText(kEditHeavyDamage, "Add Heavy Damage to Hex [0]\n");
  AddHelpText(kEditNextPage, "Go to the next editor button page [N]\n");
  AddHelpText(kEditOrchard, "Add Orchards in this hex [O]\n");
  AddHelpText(kEditWinterGrass, "Add Winter Grass to hex [G]\n");
  AddHelpText(kEditSnowDrifts, "Add Winter Snowdrifts to hex [V]\n");
  AddHelpText(kEditPaddy, "Add Paddy Fields to hex [A]\n");
  AddHelpText(kEditImpassable, "Add Impassable Terrain to hex [Y]\n");
  AddHelpText(kEditMud, "Add Muddy Terrain to hex [8]\n");
  AddHelpText(kEditMapText, "Add Descriptive Text to hex [I]\n");
  AddHelpText(kEditHedgerow, "Add Hedgerows to hex [S]\n");
  AddHelpText(kEditTrench, "Add Trench Line to hex [W]\n");
  AddHelpText(kEditHelp, "Goto the Help Screen [?]\n");
  AddHelpText(kEditVolcanicSand, "Add Black Volcanic sand to hex [V]\n");
  AddHelpText(kEditRedSand, "Add Red sand to hex [F]\n");
  AddHelpText(kEditGreySand, "Add Grey sand to hex [F]\n");
  // The wording names what the next press will do, so it is the opposite of the switch's current
  // position.
  AddHelpText(kEditJungle, Jungle() ? "Toggle Jungle Terrain Off  [J]\n" : "Toggle Jungle Terrain On [J]\n");
  AddHelpText(kEditQuit, "Quit the Map Edit Menu [Q]\n");
  AddHelpText(kEditSaveMap, "Save the Current Map to Disk [E]\n");
  if (s.page == 0) {
    AddHelpText(kEditFill, "Fill Area with Current Terrain [7] \n");
    AddHelpText(kEditFillRange, "Set Terrain Fill Range [6] \n");
  } else {
    AddHelpText(kEditGenerator, "Goto the Map Generator [\\] ");
    AddHelpText(kEditRegionCode, "Input new Map Region Code [,] ");
  }
}

// Keep this list in step with Trace. A tool named here without a tracer there would fail on its
// first segment and be deselected.
bool IsLineTool(int tool) {
  switch (tool) {
    case kToolSecondaryRoad:
    case kToolPavedRoad:
    case kToolStream:
    case kToolHedgerow:
    case kToolTrench:
    case kToolRailway:
    case kToolTramline:
      return true;
    default:
      return false;
  }
}

// Goes through CurrentMapEditLoop, so a command that has no loop at hand still reaches the hook of
// the loop that is running. Call it before touching the map.
void BeforeMapChange() {
  if (CurrentMapEditLoop && CurrentMapEditLoop->beforeMapChange) CurrentMapEditLoop->beforeMapChange();
}

void MapEditMessage(int colour, int x, int y, const char* format, ...) {
  TextState.background = -1;
  FillPane(PaneTable[kPaneMessage].pane, colour);
  SetCurrentPane(kPaneMessage);
  char text[kTextFormatBufferSize];
  va_list args;
  va_start(args, format);
  // The text is formatted once into a local buffer, cut to its size if too long, and printed
  // through "%s", so percent signs in an argument are not interpreted a second time.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintAt(x, y, "%s", text);
  UpdateScreen();
}

int MapEditKey() {
  WaitForKey();
  const int key = InputState.lastKey;
  // Zeroed because the loop tests lastKey after its poll; an answer left there would run as a hot
  // key as well.
  InputState.lastKey = 0;
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

int16_t MapEditAskNumber(const char* prompt) { return AskNumber(kPaneMessage, prompt); }

// Segment runs the same three passes in the same order for its water and field lines. Nothing is
// drawn here and s.redraw is not set, so the caller must show the result.
void AfterMapChange() {
  RelinkLineTiles();
  FixWaterAndShores();
  BuildTerrainTransitions();
  KeepCursorWellInView();
}

void SetGroundCoverBySeason() {
  if (gScenario.Season == 1) {
    // The base value is written before the Pick call, so that any refinement it makes is not
    // overwritten. Winter has no such step and keeps 18.
    GroundCover = 1;
    PickSummerGroundCover();
  } else if (gScenario.Season == 2) {
    GroundCover = 18;
  } else {
    GroundCover = 36;
    PickDesertGroundCover();
  }
}

// Copies the eight generator settings out to the globals. LocationName is not among them and stays
// with the screen.
void HandOverridesToGenerator(const MapEditState& s) {
  LocFallowFields = s.overrides.LocFallowFields;
  LocNoPaddies = s.overrides.LocNoPaddies;
  GenArid = s.overrides.GenArid;
  GenSavannah = s.overrides.GenSavannah;
  LocFrozenRiver = s.overrides.LocFrozenRiver;
  LocSeasonCode = s.overrides.LocSeasonCode;
  LocRoadsideCode = s.overrides.LocRoadsideCode;
  LocUrbanisation = s.overrides.LocUrbanisation;
}

void TakeOverridesFromGenerator(MapEditState& s) {
  char name[sizeof s.overrides.LocationName];
  // The assignment below replaces the whole record, the name array included. The screen's own name
  // is set aside first and put back afterwards; without this it would turn into the one in
  // LastGenOverrides.
  std::memcpy(name, s.overrides.LocationName, sizeof name);
  s.overrides = LastGenOverrides;
  std::memcpy(s.overrides.LocationName, name, sizeof name);
}

void ShowLocationLine(const char* prefix) {
  const int code = gScenario.MapRegionCode;
  MapEditMessage(12, 3, 3, "%susing QX Varn map location ID #%d -> %s \n", prefix, code,
                 code < kFilledRegions ? RegionNames[code] : "");
}

// The settings must go out before the generator screen opens. They are taken back whatever the
// player did there, since no result is tested.
void RunGeneratorFromEdit(MapEditState& s) {
  HandOverridesToGenerator(s);
  MapGeneratorScreen();
  TakeOverridesFromGenerator(s);
  s.redraw = true;
}

void PaintAtCursor(MapEditState& s, bool rightClick) {
  // Line tools end here: their clicks handle their own repair passes and redraw, so none of the
  // steps below apply.
  if (IsLineTool(s.tool)) {
    if (!rightClick) LineClick(s);
    return;
  }
  const int16_t c = CursorHex.col, r = CursorHex.row;
  PaintHex(c, r, s.tool);
  if (rightClick) {
    // A right click covers seven hexes: the cursor's own, painted above, and one step in each of
    // the directions 0 to 5.
    for (int16_t d = 0; d < 6; ++d) {
      int16_t nc = 0, nr = 0;
      HexStep(d, 1, c, r, &nc, &nr);
      PaintHex(nc, nr, s.tool);
    }
  }
  // A map text asks for a cleared screen and a new panel. Both flags are needed because the loop
  // looks at redraw alone.
  if (s.tool == kToolMapText) {
    s.fullRedraw = true;
    s.redraw = true;
  }
  // Run once after all the hexes are painted, not per hex. The map view is then drawn directly, so
  // an ordinary paint leaves the panel as it is.
  AfterMapChange();
  DrawMapView(false, ActiveSide);
}

void EnterMapEdit(MapEditState& s) {
  // The whole state is replaced, so tool, page and fill range start afresh on each visit. The
  // overrides must be copied after this line or they would be lost. The fresh state has redraw
  // set, which makes the first pass build the panel.
  s = MapEditState{};
  s.overrides = LastGenOverrides;
  s.entryClimate = gScenario.Climate;
  GenJungle = gScenario.Climate == 3 ? 1 : 0;
  BuildingMode = 1;
  LayoutScreen();
  ClearScreen(0);
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("MAP EDIT");
  CursorHex.col = kEntryColumn;
  CursorHex.row = kEntryRow;
  // A smaller map holds the cursor inside it.
  ClampHexToMap(&CursorHex.col, &CursorHex.row);
  // The view's cells are taken from the map pane before CentreView places the cursor's hex in
  // them.
  ViewCellsFromPane(kPaneMapView);
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
  DrawMapView(false, ActiveSide);
  SetGroundCoverBySeason();
  ShowMapText = 1;
}

// Owns the state for one visit and returns after the quit command sets leave or Esc is chosen.
// Calls may nest: the loop in use before is remembered and restored.
void RunMapEditLoop(const MapEditLoopRec& loop) {
  const MapEditLoopRec* outer = CurrentMapEditLoop;
  CurrentMapEditLoop = &loop;
  MapEditState s;
  EnterMapEdit(s);
  if (loop.onEnter) loop.onEnter(s);
  while (!s.leave) {
    ServiceMessages();
    SleepMs(5);
    if (s.redraw) Redraw(s, loop);
    loop.registerHelp(s);
    int id = -1;
    // A click on the minimap uses up the poll for this pass: the menus are not asked and id stays
    // -1, though afterPoll still sees it.
    if (MinimapShown(loop) && MinimapClick(ActiveSide, false)) {
      ResetInput();
      s.redraw = true;
    } else {
      id = PollMenus(true);
    }
    ShowInfoLine(15, true);
    if (loop.afterPoll) id = loop.afterPoll(s, id);
    // Tested after the hook, so afterPoll can veto an Esc by returning -1 or force an exit by
    // returning kEscapeId.
    if (id == kEscapeId) break;
    if (id >= 0) RunCommand(s, loop, id);
    else if (InputState.lastKey != 0 && !KeyLeftForMenus()) RunKey(s, loop, PendingKey());
    // When a command has just asked for a redraw or an exit, scrolling and map clicks wait, so no
    // click acts on a view that is about to change.
    if (!s.redraw && !s.leave) {
      if (ScrollView()) {
        DrawMapView(false, ActiveSide);
      } else if (MinimapShown(loop) && MinimapClick(ActiveSide, false)) {
        ResetInput();
        s.redraw = true;
      } else {
        MapClicks(s);
      }
    }
    if (MinimapShown(loop)) DrawMinimap(ActiveSide, false);
    FlipScreen();
  }
  // The hook runs while the screen is still up and this loop is still current, so BeforeMapChange
  // called from it reaches this loop's hook. The outer loop is restored last.
  if (loop.onLeave) loop.onLeave(s);
  Leave();
  CurrentMapEditLoop = outer;
}

void MapEditScreen() { RunMapEditLoop(GameMapEditLoop); }

// Points at the game's loop from the start, so BeforeMapChange has a valid record, with no hook in
// it, before any loop has run.
const MapEditLoopRec* CurrentMapEditLoop = &GameMapEditLoop;

void ResetMapEditLoopHook() { CurrentMapEditLoop = &GameMapEditLoop; }
