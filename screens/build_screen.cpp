/*
 * Runs the screen on which the active side spends build points on mines, teeth, wire and trenches.
 * BuildScreen loops over drawing and input, sends button ids to RunBuildCommand, and turns keys
 * and clicks into cursor moves, build hexes or trench ends. BuildStateRec carries the chosen hex
 * and the trench progress from one pass to the next. A mine, wire or teeth obstacle is stored
 * twice, as a marker row in gLoc with its strength in direction2 and as a mark in gMine, gWire or
 * gDragon, and both must change together.
 */
#include "screens/build_screen.h"
#include "screens/tables.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "ai/defensive_obstacles.h"
#include "combat/combat_pacing.h"
#include "flow/tables.h"
#include "location/hex_painter.h"
#include "movement/obstacles.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/line_tiles.h"
#include "terrain/tables.h"

namespace {

constexpr int kMineStrengthCap = 900;
// Must not fall below the mine cap: AddMine takes it as the strength of a wire hex, so the cap
// test refuses that hex.
constexpr int kWireRefusal = 997;

struct BuildButton {
  BuildScreenId id;
  int16_t x, y, frame;
  bool icon;  // from the build icons, else from the current button shapes
  uint16_t key;
  const char* help;
};

constexpr BuildButton kBuildButtons[] = {
    {kBuildAddMine, 4, 20, 144, true, 'a', "Add a Minefield at the Cursor Location\n"},
    {kBuildSubtractMine, 36, 20, 148, true, 's', "Subtract a Minefield from the Cursor Location\n"},
    {kBuildZoomIn, 68, 20, 300, false, '+', "Zoom the Map\n"},
    {kBuildAddTeeth, 4, 50, 152, true, 'd', "Add Dragon's Teeth to the Cursor Location\n"},
    {kBuildSubtractTeeth, 36, 50, 156, true, 'x', "Subtract Dragon's Teeth from the Cursor Location\n"},
    {kBuildZoomOut, 68, 50, 305, false, '-', "Unzoom the Map\n"},
    {kBuildTrenchMode, 4, 80, 160, true, 't', "Add a fire trench - set start & end points"},
    {kBuildRemoveTrench, 36, 80, 164, true, 'y', "Remove any fire trench from hex"},
    {kBuildAddWire, 4, 110, 168, true, 'w', "Add barbed wire to hex"},
    {kBuildRemoveWire, 36, 110, 172, true, 'r', "Remove any barbed wire from hex"},
    {kBuildQuit, 36, 140, 440, false, 'q', "Quit the Build Menu\n"},
};

// Values other than 1 count as side 0, which keeps the index within the two sides.
int Side() { return ActiveSide == 1 ? 1 : 0; }
// Returns a reference, so ++Points() and --Points() change the active side's stock directly.
int16_t& Points() { return gMineBuy2[Side()]; }
bool HasPoints() { return Points() > 0; }
// Leaves out the map's border: with gMaxX at 40, columns 1 to 38 pass.
bool Playable(int c, int r) { return c >= 1 && c <= gMaxX - 2 && r >= 1 && r <= gMaxY - 2; }
bool OnHex(int row, int c, int r) { return gLoc[row].column == c && gLoc[row].row == r; }
// Mines are known by their picture alone, so whatever MinePicture gives for a strength must lie in
// this range.
bool IsMineRow(int row) { return gLoc[row].picture1 >= kFirstMinePicture && gLoc[row].picture1 <= kLastMinePicture; }
bool IsWireRow(int row) { return gLoc[row].picture1 == kWirePicture; }
bool Trench(int c, int r) { return (gBlock[c][r].flags & kHexTrench) != 0; }

void PutMarker(int row, int c, int r, int16_t picture, int strength, uint8_t hidden) {
  PutObstacleMarker(row, static_cast<int16_t>(c), static_cast<int16_t>(r), picture, strength, hidden, Side());
}

// Ten strength off a marker for one point back: false when it holds less;
// an emptied marker leaves the map (true in *emptied), any other shows its
// new strength.
bool TakeUpTen(int row, int16_t (*picture)(int), bool* emptied) {
  // A strength of 20 becomes 10 and gets a new picture; 10 becomes 0 and the marker goes. The
  // caller must then clear the hex's own mark, which this function does not know.
  LocRec& m = gLoc[row];
  if (m.direction2 < 10) return false;
  m.direction2 = static_cast<int16_t>(m.direction2 - 10);
  ++Points();
  *emptied = m.direction2 <= 0;
  if (*emptied)
    ClearObjectHex(row);
  else
    m.picture1 = picture(m.direction2);
  return true;
}

// The first mine or wire marker on the hex (other markers there are passed
// over), and the last free row of the range.
struct ObstacleSearch {
  int onHex = -1, free = -1;
};
ObstacleSearch SearchObstacles(int c, int r) {
  ObstacleSearch s;
  for (int m = kFirstObstacleRow; m <= kLastObstacleRow; ++m) {
    if (OnHex(m, c, r) && (IsMineRow(m) || IsWireRow(m))) {
      s.onHex = m;
      break;
    }
    if (MarkerRowFree(m)) s.free = m;
  }
  return s;
}
// Unlike the mine and wire search, any marker of this row range on the hex counts as teeth,
// without a look at its picture.
ObstacleSearch SearchTeeth(int c, int r) {
  ObstacleSearch s;
  for (int m = kFirstTeethRow; m <= kLastTeethRow; ++m) {
    if (OnHex(m, c, r)) {
      s.onHex = m;
      break;
    }
    if (MarkerRowFree(m)) s.free = m;
  }
  return s;
}

// One point buys ten strength. An empty hex gets a new marker of 10 in the free row, and a field
// of 40 becomes 50 in its own row. At 890 a last step to 900 is possible, after which the hex is
// refused.
bool AddMine(int c, int r) {
  if (!HasPoints() || gWire[c][r] || Trench(c, r)) return false;
  const ObstacleSearch s = SearchObstacles(c, r);
  int strength = 0, row = s.free;
  if (s.onHex >= 0) {
    row = s.onHex;
    strength = IsWireRow(row) ? kWireRefusal : gLoc[row].direction2;
  }
  // All refusals come before the first change, so a full marker range or a hex at the cap costs no
  // point.
  if (row < 0 || strength >= kMineStrengthCap) return false;
  strength += 10;
  gMine[c][r] = 1;
  gWire[c][r] = 0;
  --Points();
  PutMarker(row, c, r, MinePicture(strength), strength, 1);
  return true;
}

bool SubtractMine(int c, int r) {
  if (gWire[c][r]) return false;
  const ObstacleSearch s = SearchObstacles(c, r);
  bool emptied = false;
  // TakeUpTen stands last because it already changes the strength and the points; the marker must
  // be known as a mine by then.
  if (s.onHex < 0 || !IsMineRow(s.onHex) || !TakeUpTen(s.onHex, MinePicture, &emptied)) return false;
  if (emptied) gMine[c][r] = gWire[c][r] = 0;
  return true;
}

bool AddTeeth(int c, int r) {
  if (Trench(c, r) || !HasPoints()) return false;
  const ObstacleSearch s = SearchTeeth(c, r);
  const int row = s.onHex >= 0 ? s.onHex : s.free;
  if (row < 0) return false;
  // More teeth on the same hex add to the marker found there; a new marker starts at 10.
  const int strength = (s.onHex >= 0 ? gLoc[row].direction2 : 0) + 10;
  gDragon[c][r] = 1;
  --Points();
  PutMarker(row, c, r, TeethPicture(strength), strength, 0);
  // Teeth bring a building down.
  if (gBlock[c][r].flags & (kHexStoneBuilding | kHexWoodenBuilding)) {
    gPaved[c][r] = kNoTile;
    // Replaces all flags of the hex, not just the building bits, so only the slope remains.
    gBlock[c][r].flags = kHexSlope;
  }
  return true;
}

bool SubtractTeeth(int c, int r) {
  const ObstacleSearch s = SearchTeeth(c, r);
  bool emptied = false;
  if (s.onHex < 0 || !TakeUpTen(s.onHex, TeethPicture, &emptied)) return false;
  if (emptied) gDragon[c][r] = 0;
  return true;
}

// Wire does not stack: a hex with a mine or wire marker is refused, and so is one that
// HexOkForPlacement turns down.
bool AddWire(int c, int r) {
  if (!HasPoints() || gMine[c][r] || gWire[c][r] || Trench(c, r)) return false;
  const ObstacleSearch s = SearchObstacles(c, r);
  if (s.onHex >= 0 || s.free < 0) return false;
  if (!HexOkForPlacement(static_cast<int16_t>(c), static_cast<int16_t>(r))) return false;
  // Wire strength is not counted in tens: it is 1005 when the draw is above 80, else 1004, and
  // RemoveWire takes it up whole.
  const int strength = RandomBelow(99) > 80 ? 1005 : 1004;
  gMine[c][r] = 0;
  gWire[c][r] = 1;
  --Points();
  PutMarker(s.free, c, r, kWirePicture, strength, 0);
  return true;
}

// Takes the wire away in one step for the one point it cost, where mines and teeth give back ten
// strength at a time.
bool RemoveWire(int c, int r) {
  if (gMine[c][r] || !gWire[c][r]) return false;
  const ObstacleSearch s = SearchObstacles(c, r);
  if (s.onHex < 0 || !IsWireRow(s.onHex)) return false;
  LocRec& m = gLoc[s.onHex];
  m.direction2 = 0;
  ++Points();
  ClearObjectHex(s.onHex);
  gMine[c][r] = 0;
  gWire[c][r] = 0;
  m.picture1 = m.picture2 = -1;
  return true;
}

void RebuildLines() {
  RelinkLineTiles();
  FixWaterAndShores();
  BuildTerrainTransitions();
}

// Gives one point back per hex, and also ends trench laying.
bool RemoveTrench(BuildStateRec& s, int c, int r) {
  if (!Trench(c, r)) return false;
  gBlock[c][r].flags &= ~static_cast<uint32_t>(kHexTrench);
  // The trench piece lies in the river tile layer, so clearing the flag alone would leave its tile
  // on the map.
  gRiver[c][r] = kNoTile;
  s.trenchMode = false;
  RebuildLines();
  KeepCursorWellInView();
  ++Points();
  return true;
}

void JoinTrenchEnd(int16_t c, int16_t r) {
  int16_t side = 0;
  gRiver[c][r] = TrenchJoinTile(c, r, side);
}

}  // namespace

// The line is the middle column, or the campaign's own value in a user campaign when that is not
// 0, held five columns from either edge. With gMaxX at 60 it is 30, and a campaign value of 58
// becomes 55. The inner max keeps the clamp's bounds in order on a map narrower than ten columns.
int BuildLineColumn() {
  int line = gMaxX / 2;
  const int campaign = gScenario.UserCampaignSideValue[Side()];
  if (gCampNum == kGameUserCampaign && campaign != 0) line = campaign;
  return std::clamp(line, 5, std::max(5, gMaxX - 5));
}

// The line column belongs to both halves: with the line at 30, a side with home edge 0 builds up
// to column 30 and the other from column 30 on. The scenario editor may build anywhere.
bool InOwnHalf(int column) {
  if (ScenarioEditorActive) return true;
  return gScenario.HomeEdge[Side()] == 0 ? column <= BuildLineColumn() : column >= BuildLineColumn();
}

bool RunBuildCommand(BuildStateRec& s, int id) {
  const int c = s.column, r = s.row;
  if (id == kBuildTrenchMode) {
    if (!HasPoints()) return false;
    s.trenchMode = !s.trenchMode;
    // Turning the mode on forgets a start point left from before, so the next click begins a new
    // line.
    if (s.trenchMode) s.lineStarted = false;
    return true;
  }
  // Any other command ends trench laying, even one that is refused below.
  s.trenchMode = false;
  // Every hex command needs a build hex on the playable map of the side's
  // own half.
  if (!Playable(c, r) || !InOwnHalf(c)) return false;
  switch (id) {
    case kBuildAddMine: return AddMine(c, r);
    case kBuildSubtractMine: return SubtractMine(c, r);
    case kBuildAddTeeth: return AddTeeth(c, r);
    case kBuildSubtractTeeth: return SubtractTeeth(c, r);
    case kBuildAddWire: return AddWire(c, r);
    case kBuildRemoveWire: return RemoveWire(c, r);
    case kBuildRemoveTrench: return RemoveTrench(s, c, r);
    default: return false;
  }
}

// The first click stores the start and the second lays the line: (10,12) then (14,12) traces
// between them, joins both ends and rebuilds the line tiles. A click off the playable map is
// ignored and leaves a started line waiting.
void TrenchClick(BuildStateRec& s, int16_t column, int16_t row) {
  if (!Playable(column, row)) return;
  if (!s.lineStarted) {
    s.lineStarted = true;
    s.startColumn = column, s.startRow = row;
    return;
  }
  s.lineStarted = false;
  // A second click on the start hex makes a trench of one hex and ends the mode.
  if (column == s.startColumn && row == s.startRow) {
    PaintHex(column, row, kPaintFireTrench);
    JoinTrenchEnd(column, row);
    s.trenchMode = false;
    return;
  }
  const int16_t last = TraceTrench(s.startColumn, s.startRow, column, row, -1);
  JoinTrenchEnd(s.startColumn, s.startRow);
  JoinTrenchEnd(column, row);
  RebuildLines();
  s.column = column, s.row = row;
  // A negative result from the trace ends the mode; otherwise it stays on and the next click
  // starts another line.
  if (last < 0) s.trenchMode = false;
}

namespace {

// Rebuilds the menu and the whole picture from the current state, so a new stock of points or
// trench mode shows only after this runs.
void DrawBuildScreen(const BuildStateRec& s) {
  LayoutScreen();
  BeginMenu(&BuildMenu);
  // Zoom and quit come from the map screens' button shapes; the panel takes
  // their light ground, on which the title's dark ink shows.
  UseShapeFile("newbut.shp");
  FillPane(PaneTable[kPaneRightPanel].pane, 10);
  SetCurrentPane(kPaneRightPanel);
  OpenMenu(&BuildMenu, 4, 1, -1, " ");
  TextColours[0][9] = 1;
  PrintAt(38, 4, "BUILD");
  ResetTextColours();
  const void* icons = LoadGraphicsFile("pzbut.shp");
  for (const BuildButton& b : kBuildButtons) {
    AddPictureItem(&BuildMenu, b.id, b.x, b.y, b.icon ? icons : CurrentShapeSet(), b.frame, b.key);
    AddHelpText(b.id, "%s", b.help);
  }
  DrawMapView(false, ActiveSide);
  DrawMinimap(ActiveSide, true);
  UpdateScreen();
  ClearMessagePane();
  TextColours[0][9] = 13;
  PrintAt(20, 4, s.trenchMode ? "Laying Trenches - select start & end points" : "MOVE CURSOR TO BUILD HEX");
  // A stock spent below 0 shows as the large unsigned number it makes.
  PrintAt(20, 14, "Build Points %u", static_cast<unsigned>(static_cast<uint16_t>(Points())));
  ResetTextColours();
  UpdateScreen();
}

// The level stays within 0 to 5, and the view is centred on the cursor again at the new scale.
void Zoom(int step) {
  SetZoom(std::clamp(MapViewState.zoomLevel + step, 0, 5));
  CentreView(CursorHex.col, CursorHex.row, false, ActiveSide);
}

// A cursor key: one hex in a direction, or a row up or down.
bool CursorKey(BuildStateRec& s, int key) {
  // A key's position here is the direction number given to StepCursor: '6' is 0, '1' is 2 and '9'
  // is 5.
  static const char kDirections[] = "631479";
  const char* d = key > 0 && key < 128 ? std::strchr(kDirections, key) : nullptr;
  if (d && *d) {
    StepCursor(static_cast<int>(d - kDirections), false, false, 1);
  } else if (key == '8' || key == '2') {
    // A plain row step has no hex direction, so the row is moved directly. It may reach the border
    // rows, which Playable then refuses for building.
    CursorHex.row = static_cast<int16_t>(std::clamp(CursorHex.row + (key == '8' ? -1 : 1), 0, gMaxY - 1));
  } else {
    return false;
  }
  // The build hex follows the cursor, so a command after a key move needs no click.
  s.column = CursorHex.col, s.row = CursorHex.row;
  KeepCursorWellInView();
  return true;
}

// A click on the map (or Enter on the cursor hex) outside trench mode.
void PickBuildHex(BuildStateRec& s) {
  DrawMapView(true, ActiveSide);
  if (!Playable(CursorHex.col, CursorHex.row)) return;
  s.column = CursorHex.col, s.row = CursorHex.row;
  // PickedUnit is checked against the unit rows before use. The pause comes before the full redraw
  // that BuildScreen makes once this returns.
  if (PickedUnit >= 0 && PickedUnit < 1000) {
    DrawUnitStatusPanel(PickedUnit, 1);
    BattleSpeedPause();
  }
}

}  // namespace

void BuildScreen() {
  ClearActiveMenus();
  ClearHelpTexts();
  BuildStateRec s;
  bool redraw = true;
  for (;;) {
    if (redraw) {
      DrawBuildScreen(s);
      redraw = false;
    }
    ServiceMessages();
    // Gives the processor away for a moment on each pass, since the loop polls and does not wait
    // for events.
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(15, true);
    if (id == kBuildQuit || id == kEscapeId) break;
    if (id == kBuildZoomIn || id == kBuildZoomOut) {
      Zoom(id == kBuildZoomIn ? +1 : -1);
      KeepCursorWellInView();
      redraw = true;
    } else if (id >= 0) {
      RunBuildCommand(s, id);
      KeepCursorWellInView();
      redraw = true;
    } else {
      // Lower case lets the keys work with shift or caps lock on.
      const int key = std::tolower(InputState.lastKey);
      if (key != 0 && CursorKey(s, key)) {
        // A used key is cleared, or the next pass would move the cursor again.
        InputState.lastKey = 0;
        redraw = true;
      } else if (MinimapClick(ActiveSide, false)) {
        // The minimap is asked before the map and its click is used up here, so the same click
        // does not also pick a hex.
        InputState.leftClick = 0;
        DrawMapView(true, ActiveSide);
      } else if (key == '\r' || (InputState.leftClick && ClickMapHex())) {
        InputState.lastKey = 0;
        if (s.trenchMode)
          TrenchClick(s, CursorHex.col, CursorHex.row);
        else
          PickBuildHex(s);
        redraw = true;
      } else if (ScrollView()) {
        DrawMapView(true, ActiveSide);
      }
    }
    FlipScreen();
  }
  CloseMenu(&BuildMenu);
  ClearActiveMenus();
  // Drops leftover keys and clicks so that they do not act on the screen that follows.
  ResetInput();
}
