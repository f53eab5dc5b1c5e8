#include "shell/map_drawing.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "flow/scenario.h"
#include "forces/unit_tables.h"
#include "platform/gfx.h"
#include "saves/data_files.h"
#include "saves/game_tables.h"
#include "saves/recorder.h"
#include "screens/tables.h"
#include "forces/formation_table.h"
#include "shell/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/rescache.h"
#include "shell/screen.h"
#include "shell/startup_loading.h"
#include "shell/text.h"
#include "shell/zoom_art.h"

void (*PlayPendingAnimations)() = nullptr;

const int8_t TileShadowX[6] = {0, 0, -1, -2, -2, -3};
const int8_t TileShadowY[6] = {1, 2, 4, 7, 8, 12};
const int8_t UnitShadowX[6] = {0, 0, 0, -1, -1, -2};
const int8_t UnitShadowY[6] = {0, 0, 1, 2, 2, 3};
const int8_t ObjectFrameOffset[6] = {1, 2, 2, 1, 0, 0};
const int8_t ObjectMirrored[6] = {0, 0, 1, 1, 1, 0};

namespace {

constexpr int kIconFiles = 300;
constexpr int kPicturesPerFile = 100;
constexpr int kWinter = 2;
constexpr int kAircraftLocomotion = 7;
constexpr int kOutOfFight = 4;  // statuses above this are destroyed units
constexpr int kRecordViewRedrawn = 8;
constexpr int kGridColour = 0;
constexpr int kHexLineColour = 15;
constexpr int kPriorityTargetPicture = 1805;
constexpr int kTextInkEntry = 9;

// Files found damaged this run are not read again.
uint8_t gIconDamaged[kIconFiles];

const PaneRec* MapPane() {
  const int32_t slot = MapViewState.mapPane;
  return slot >= 0 && slot < kPaneCount ? PaneTable[slot].pane : nullptr;
}

int Zoom() {
  const int z = MapViewState.zoomLevel;
  return z >= 0 && z < kZoomLevels ? z : kZoomFullSize;
}

bool CellInReach(int cc, int cr) {
  return cc >= -1 && cc <= MapViewState.width + 1 && cr >= -1 && cr <= MapViewState.height + 1;
}

bool OnTheMap(const LocRec& place) { return place.column >= 0 && place.row >= 0; }
bool VisibleTo(const LocRec& place, int side) { return place.ownerSide == side || !place.hidden; }

int CellColOf(int col) { return col - MapViewState.originCol; }
int CellRowOf(int row) { return row - MapViewState.originRow; }

int Locomotion(const UnitRec& unit) { return ClassLocomotionTable[unit.unitClass]; }
bool DestroyedAndHidden(const UnitRec& unit) { return unit.status > kOutOfFight && HideWrecks; }

int UnitRowBound() { return gUnitRowCount < kUnitRows ? (gUnitRowCount > 0 ? gUnitRowCount : 0) : kUnitRows; }

// Where a picture of a stack lands in its cell: the column's centre, spread
// down the hex by the picture's place in the stack.
bool StackPoint(int cc, int cr, int k, int n, int* x, int* y) {
  int16_t col, row;
  int cx, cy;
  if (!CellInReach(cc, cr) || !CellToHexAndPixel(cc, cr, &col, &row, &cx, &cy)) return false;
  if (k < 0) k = 0;
  if (n < 1) n = 1;
  const uint8_t* e = CurrentZoomGeometry();
  *x = cx + (e[0] + 1) / 2;
  *y = cy + (e[2] + 1) * (k + 1) / (n + 1);
  return true;
}

// The file and frame a unit's picture code stands for: its art is stored one
// frame on, so that code c is drawn from file (c + 1) / 100.
bool UnitArt(int code, const void** shapes, int* frame) {
  if (code < 0) return false;
  const int file = (code + 1) / kPicturesPerFile;
  *frame = (code + 1) % kPicturesPerFile;
  *shapes = IconShapeFile(file);
  return *shapes && *frame < ShapeFrameCount(*shapes);
}

void DrawUnitArt(int cc, int cr, int code, int facing, int k, int n, int dx, int dy, const uint8_t* table) {
  int x, y, frame;
  const void* shapes;
  if (!StackPoint(cc, cr, k, n, &x, &y) || !UnitArt(code, &shapes, &frame)) return;
  // Unit art faces east; a unit facing west is mirrored and turned by the
  // rest, so that it never shows upside down.
  int a = facing % 360;
  if (a < 0) a += 360;
  const bool mirrored = a > 90 && a < 270;
  if (mirrored) a += 180;
  const int32_t scale = MapViewState.zoomScale;
  DrawShapeScaled(MapPane(), shapes, frame, x + dx, y + dy, table, a * 10, mirrored ? -scale : scale, scale, 0);
}

// The tile sets one pass over the view has fetched, so that each is looked
// up (and stamped as used) once a pass. Fetching a set that is not in memory
// may load or build it, and the memory that takes can push other sets out
// of the cache: the memo is forgotten then.
class TileSetMemo {
 public:
  const void* Get(int set, bool build) {
    if (tried_[set]) return sets_[set];
    const int zoom = Zoom();
    const bool atHand = TerrainShapes[zoom][set] != nullptr;
    const void* found = build ? ZoomTileSet(set) : LoadedTileSet(zoom, set);
    if (!atHand) {
      sets_.fill(nullptr);
      tried_.fill(0);
    }
    sets_[set] = found;
    tried_[set] = 1;
    return found;
  }

 private:
  std::array<const void*, kTileSets> sets_{};
  std::array<uint8_t, kTileSets> tried_{};
};

// A tile code's art at the current zoom, building it when asked; false when
// the tile cannot be drawn.
bool TileArt(TileCode code, bool build, TileSetMemo& memo, const void** shapes, int* frame) {
  if (code < 0) return false;
  const int set = code / kTileFramesPerSet;
  *frame = code % kTileFramesPerSet;
  if (set >= kTileSets) return false;
  *shapes = memo.Get(set, build);
  return *shapes && *frame < ShapeFrameCount(*shapes);
}

bool HexMeets(const HexRec& hex, uint32_t mask) { return mask == kAllHexes || (hex.flags & mask) != 0; }

void DrawTiles(const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask, bool shadow) {
  const PaneRec* pane = MapPane();
  if (!pane) return;
  const int z = Zoom();
  const int dx = shadow ? TileShadowX[z] : 0, dy = shadow ? TileShadowY[z] : 0;
  TileSetMemo memo;
  for (int cc = -1; cc <= MapViewState.width + 1; ++cc)
    for (int cr = -1; cr <= MapViewState.height + 1; ++cr) {
      int16_t col, row;
      int x, y;
      if (!CellToHexAndPixel(cc, cr, &col, &row, &x, &y)) continue;
      const HexRec& hex = gBlock[col][row];
      if (!HexMeets(hex, mask)) continue;
      const void* shapes;
      int frame;
      if (!TileArt(layer[col][row], !shadow, memo, &shapes, &frame)) continue;
      if (shadow || hex.mark)
        DrawShapeTranslated(pane, shapes, frame, x + dx, y + dy);
      else
        DrawShape(pane, shapes, frame, x, y);
    }
}

// The text state a map label changes, put back afterwards.
struct SavedText {
  uint8_t ink = TextColours[0][kTextInkEntry];
  int16_t background = TextState.background;
  const void* font = TextState.font;
  int16_t pane = TextState.pane;
  void Restore() const {
    TextColours[0][kTextInkEntry] = ink;
    TextState.background = background;
    TextState.font = font;
    TextState.pane = pane;
  }
};

void UseLabelText(uint8_t ink) {
  SetFont(GameFonts[kFontLabels]);
  TextState.background = -1;
  TextState.pane = static_cast<int16_t>(MapViewState.mapPane);
  TextColours[0][kTextInkEntry] = ink;
}

bool IsHelicopter(int unitClass) {
  switch (unitClass) {
    case 53: case 203: case 204: case 205: case 221: case 222: return true;
    default: return false;
  }
}

// What a unit's label says and in which ink. The selected formation's own
// units stand out (its commander most); units of the formation group it
// belongs to show in the ground's ink; others get no label.
struct Label {
  bool shown = false;
  uint8_t ink = 10;
  const char* letters = "";
  const char* suffix = "";
};

bool FormationRow(int f) { return f >= 0 && f < kFormationRows; }

int FormationOfUnit(int u) { return u >= 0 && u < kUnitRows ? gUnit[u].formation : -1; }

Label LabelOf(int u) {
  Label label;
  const UnitRec& unit = gUnit[u];
  const int f = SelectedFormation, own = unit.formation;
  int reference = -1;
  if (FormationRow(f)) {
    const FormationRec& selected = gForm[f];
    reference = selected.kind == 1 || selected.kind == 3 ? f : FormationOfUnit(selected.referenceUnit);
  }
  if (FormationRow(f) && own == f) {
    label.shown = true;
    label.ink = gForm[f].commander == u ? 240 : 14;
  } else {
    const int ownGroup = FormationRow(own) ? FormationOfUnit(gForm[own].referenceUnit) : -1;
    label.shown = reference >= 0 && (own == reference || ownGroup == reference);
    label.ink = gScenario.Season == kWinter ? 13 : 10;
  }
  if (!FormationRow(own)) return label;
  label.letters = FormationLetterName(own);
  if (gForm[own].commander == u) {
    const int kind = gForm[own].kind;
    label.suffix = kind == 1 ? "-CO" : kind == 3 ? "-BN" : "-PL";
  }
  return label;
}

void DrawLocRows(int first, int last, int side, bool everyRow) {
  for (int r = first; r <= last; ++r) {
    const LocRec& p = gLoc[r];
    if (!OnTheMap(p) || !(everyRow || VisibleTo(p, side))) continue;
    const int cc = CellColOf(p.column), cr = CellRowOf(p.row);
    if (!CellInReach(cc, cr)) continue;
    DrawObject(cc, cr, p.picture1, p.direction1, 0, 1);
    DrawObject(cc, cr, p.picture2, p.direction2, 0, 1);
  }
}

}  // namespace

const void* IconShapeFile(int file) {
  if (file < 0 || file >= kIconFiles) return nullptr;
  return CachedShapeTable(IconShapesFirstSlot, file, IconShapes[file], gIconDamaged[file]);
}

void ForgetDamagedIconFiles() { std::memset(gIconDamaged, 0, sizeof gIconDamaged); }

void DrawTileLayer(const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask) { DrawTiles(layer, mask, false); }

void DrawShadowLayer(const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask) { DrawTiles(layer, mask, true); }

void DrawTransitionOverlays() {
  const PaneRec* pane = MapPane();
  if (!pane) return;
  // Lower ground first, so that edges coming down from higher ground lie
  // over it; within a level, in the order of the view's cells. The cells
  // that have overlays are gathered once and then drawn level by level.
  struct Cell {
    int16_t cc, cr;
  };
  thread_local std::vector<Cell> byLevel[kMaxHeightLevel + 1];
  for (auto& cells : byLevel) cells.clear();
  for (int cc = -1; cc <= MapViewState.width + 1; ++cc)
    for (int cr = -1; cr <= MapViewState.height + 1; ++cr) {
      int16_t col, row;
      if (!CellToHex(cc, cr, &col, &row) || EdgeCount(gEdge[col][row]) == 0) continue;
      const int level = TerrainValue(gTerId[col][row], kTtLevel);
      if (level >= 0 && level <= kMaxHeightLevel)
        byLevel[level].push_back({static_cast<int16_t>(cc), static_cast<int16_t>(cr)});
    }
  TileSetMemo memo;
  for (const auto& cells : byLevel)
    for (const Cell& cell : cells) {
      int16_t col, row;
      int x, y;
      CellToHexAndPixel(cell.cc, cell.cr, &col, &row, &x, &y);
      const EdgeRec& edge = gEdge[col][row];
      const bool marked = gBlock[col][row].mark != 0;
      const int n = EdgeCount(edge);
      for (int i = 0; i < n; ++i) {
        TileCode code;
        std::memcpy(&code, reinterpret_cast<const uint8_t*>(&edge) + offsetof(EdgeRec, tiles) + i * sizeof code,
                    sizeof code);
        if (code < 0) continue;
        const void* shapes;
        int frame;
        if (!TileArt(code, true, memo, &shapes, &frame)) break;  // the rest of this hex waits for its art
        if (marked)
          DrawShapeTranslated(pane, shapes, frame, x, y);
        else
          DrawShape(pane, shapes, frame, x, y);
      }
    }
}

void DrawObject(int cc, int cr, int code, int d, int k, int n) {
  if (code < 0) return;
  int x, y;
  if (!StackPoint(cc, cr, k, n, &x, &y)) return;
  const int file = code / kPicturesPerFile;
  const void* shapes = IconShapeFile(file);
  if (!shapes) return;
  // Any direction outside 0..5 draws the base frame as it is stored.
  const bool known = d >= 0 && d < 6;
  const int frame = code % kPicturesPerFile + (known ? ObjectFrameOffset[d] : 0);
  if (frame >= ShapeFrameCount(shapes)) return;
  const int32_t scale = MapViewState.zoomScale;
  const bool mirrored = known && ObjectMirrored[d];
  DrawShapeScaled(MapPane(), shapes, frame, x, y, nullptr, 0, mirrored ? -scale : scale, scale, 0);
}

void DrawUnitPicture(int cc, int cr, int code, int facing, int k, int n) {
  DrawUnitArt(cc, cr, code, facing, k, n, 0, 0, nullptr);
}

void DrawShadowPicture(int cc, int cr, int code, int facing, int k, int n, int dx, int dy) {
  DrawUnitArt(cc, cr, code, facing, k, n, dx, dy, ShadowTable);
}

void DrawUnits(int side) {
  const int bound = UnitRowBound();
  for (int u = 0; u < bound; ++u) {
    const LocRec& p = gLoc[u];
    const UnitRec& unit = gUnit[u];
    if (!OnTheMap(p) || !VisibleTo(p, side) || Locomotion(unit) >= kAircraftLocomotion || DestroyedAndHidden(unit))
      continue;
    const int cc = CellColOf(p.column), cr = CellRowOf(p.row);
    DrawUnitPicture(cc, cr, p.picture1, unit.hullFacing, p.stackIndex, p.stackCount);
    DrawUnitPicture(cc, cr, p.picture2, unit.turretFacing, p.stackIndex, p.stackCount);
    DrawUnitLabel(side, u);
  }
  // A wreck shows even where its unit is hidden from the side: the burnt-out
  // hulk is there for all to see.
  for (int u = 0; u < bound; ++u) {
    const LocRec& w = gLoc[kLocWreckFirst + u];
    if (!OnTheMap(w) || DestroyedAndHidden(gUnit[u])) continue;
    const int cc = CellColOf(w.column), cr = CellRowOf(w.row);
    DrawObject(cc, cr, w.picture1, w.direction1, gLoc[u].stackIndex, gLoc[u].stackCount);
    DrawObject(cc, cr, w.picture2, w.direction2, gLoc[u].stackIndex, gLoc[u].stackCount);
  }
  for (int u = 0; u < bound; ++u) {
    const LocRec& m = gLoc[kLocTargetFirst + u];
    if (OnTheMap(m) && VisibleTo(m, side)) DrawObject(CellColOf(m.column), CellRowOf(m.row), m.picture1, m.direction1, 0, 1);
  }
  if (side == 0 || side == 1)
    for (int i = 0; i < kPriorityTargets; ++i) {
      const PriorityTargetRec& t = gPri[side][i];
      if (t.used && t.shown) DrawObject(CellColOf(t.column), CellRowOf(t.row), kPriorityTargetPicture + i, 0, 0, 1);
    }
  if (gPref[kPrefIdTags])
    for (int u = 0; u < bound; ++u) {
      const LocRec& t = gLoc[kLocIdTagFirst + u];
      if (OnTheMap(t) && VisibleTo(t, side) && gUnit[u].status < kOutOfFight)
        DrawObject(CellColOf(t.column), CellRowOf(t.row), t.picture1, t.direction1, 0, 1);
    }
}

void DrawMapObjects(int side) {
  DrawLocRows(kLocFireFirst, kLocRows - 1, side, ShowAllUnits != 0);
  DrawLocRows(kLocFieldWorkFirst, kLocTargetFirst - 1, side, false);  // field works and entrenchments
  if (gPref[kPrefObjectiveFlags]) DrawLocRows(kLocVictoryFlagFirst, kLocFieldWorkFirst - 1, side, false);
}

void DrawAircraft(int side) {
  const int bound = UnitRowBound();
  for (int u = 0; u < bound; ++u) {
    const LocRec& p = gLoc[u];
    const UnitRec& unit = gUnit[u];
    if (!OnTheMap(p) || !VisibleTo(p, side) || Locomotion(unit) != kAircraftLocomotion) continue;
    const int cc = CellColOf(p.column), cr = CellRowOf(p.row);
    DrawUnitPicture(cc, cr, p.picture1, unit.hullFacing, 0, 1);
    DrawUnitPicture(cc, cr, p.picture2, unit.turretFacing, 0, 1);
    if (IsHelicopter(unit.unitClass)) DrawUnitLabel(side, u);
  }
}

void DrawUnitShadows(int side) {
  SetColourTranslation(ShadowTable);
  const int z = Zoom();
  const int bound = UnitRowBound();
  for (int u = 0; u < bound; ++u) {
    const LocRec& p = gLoc[u];
    const UnitRec& unit = gUnit[u];
    if (!OnTheMap(p) || !VisibleTo(p, side) || Locomotion(unit) > 6 || DestroyedAndHidden(unit)) continue;
    const int cc = CellColOf(p.column), cr = CellRowOf(p.row);
    DrawShadowPicture(cc, cr, p.picture1, unit.hullFacing, p.stackIndex, p.stackCount, UnitShadowX[z], UnitShadowY[z]);
    DrawShadowPicture(cc, cr, p.picture2, unit.turretFacing, p.stackIndex, p.stackCount, UnitShadowX[z],
                      UnitShadowY[z]);
  }
  SetColourTranslation(ColourShiftTable);
}

void DrawAircraftShadows(int side) {
  SetColourTranslation(ShadowTable);
  const int z = Zoom();
  const int bound = UnitRowBound();
  for (int u = 0; u < bound; ++u) {
    const LocRec& p = gLoc[u];
    const UnitRec& unit = gUnit[u];
    if (!OnTheMap(p) || !VisibleTo(p, side) || Locomotion(unit) != kAircraftLocomotion || p.altitude <= 0 ||
        unit.status > kOutOfFight)
      continue;
    const HexRec* hex = HexAt(p.column, p.row);
    if (!hex) continue;
    // The higher it flies, the farther its shadow falls from it.
    const int dx = z * -p.altitude / 20 - 1;
    const int dy = (p.altitude - hex->height) * z / 8 + 1;
    const int cc = CellColOf(p.column), cr = CellRowOf(p.row);
    DrawShadowPicture(cc, cr, p.picture1, unit.hullFacing, 0, 1, dx, dy);
    DrawShadowPicture(cc, cr, p.picture2, unit.turretFacing, 0, 1, dx, dy);
  }
  SetColourTranslation(ColourShiftTable);
}

void DrawUnitLabel(int side, int u) {
  if (!ShowUnitLabels || u < 0 || u >= kUnitRows) return;
  const UnitRec& unit = gUnit[u];
  const LocRec& p = gLoc[u];
  if (!unit.inPlay || unit.side != side || unit.offMap || unit.carrier != -1 || unit.offMapType || !OnTheMap(p))
    return;
  int x, y;
  const int cc = CellColOf(p.column), cr = CellRowOf(p.row);
  if (!StackPoint(cc, cr, p.stackIndex, p.stackCount, &x, &y) || x < 0 || y < 0) return;
  const Label label = LabelOf(u);
  if (!label.shown) return;
  const SavedText saved;
  UseLabelText(label.ink);
  PrintCentred(x, y, x, y, "%s%d%s", label.letters, unit.place, label.suffix);
  saved.Restore();
}

void DrawMapTexts() {
  if (!ShowMapText) return;
  const SavedText saved;
  UseLabelText(gScenario.Season == kWinter ? 14 : 10);
  for (int cc = 0; cc < gMaxX; ++cc)
    for (int cr = 0; cr < gMaxY; ++cr) {
      int16_t col, row;
      if (!CellToHex(cc, cr, &col, &row)) continue;
      const int slot = MapTextSlotAt(col, row);
      if (slot == 0) continue;
      const std::string_view text = MapText(slot);
      char line[kMapTextChars + 1];
      std::memcpy(line, text.data(), text.size());
      line[text.size()] = '\0';
      int x, y;
      CellCentrePixel(cc, cr, &x, &y);
      PrintCentredText(x, y, x, y, line);
    }
  saved.Restore();
}

void DrawHexGrid() {
  if (!gPref[kPrefHexSides] || Zoom() == 0) return;
  for (int cc = -1; cc <= MapViewState.width + 1; ++cc)
    for (int cr = -1; cr <= MapViewState.height + 1; ++cr) {
      int16_t col, row;
      int x, y;
      if (CellToHexAndPixel(cc, cr, &col, &row, &x, &y)) DrawCellOutline(x, y);
    }
}

void DrawCellOutline(int x, int y) {
  const PaneRec* pane = MapPane();
  if (!pane) return;
  const uint8_t* e = CurrentZoomGeometry();
  for (int k = 0; k < 6; ++k)
    DrawLine(pane, x + e[4 * k], y + e[4 * k + 1], x + e[4 * k + 2], y + e[4 * k + 3], 0, kGridColour);
}

void DrawHexLine(int col1, int row1, int col2, int row2) { DrawHexLineColour(col1, row1, col2, row2, kHexLineColour); }

void DrawHexLineColour(int col1, int row1, int col2, int row2, int colour) {
  const PaneRec* pane = MapPane();
  if (!pane) return;
  int x1, y1, x2, y2;
  CellCentrePixel(CellColOf(col1), CellRowOf(row1), &x1, &y1);
  CellCentrePixel(CellColOf(col2), CellRowOf(row2), &x2, &y2);
  DrawLine(pane, x1, y1, x2, y2, 0, colour);
}

void DrawMapCursor() {
  if (CursorHex.hidden || CursorMarkOff) return;
  const int cc = CellColOf(CursorHex.col), cr = CellRowOf(CursorHex.row);
  int16_t col, row;
  if (!CellToHex(cc, cr, &col, &row)) return;
  const void* shapes;
  int frame;
  TileSetMemo memo;
  if (!TileArt(CursorHex.picture, true, memo, &shapes, &frame)) return;
  int x, y;
  CellCentrePixel(cc, cr, &x, &y);
  DrawShape(MapPane(), shapes, frame, x, y);
}

void DrawMapView(bool update, int side) {
  if (!ScreenUpdatesOn) return;
  if (PlayPendingAnimations) PlayPendingAnimations();
  if (MenuToolkit.updateHook) RecordEvent(kRecordViewRedrawn);
  const PaneRec* pane = MapPane();
  if (!pane) return;
  FillPane(pane, 0);

  DrawTileLayer(gTerrain, kAllHexes);
  DrawTransitionOverlays();
  DrawTileLayer(gRiver, kAllHexes);

  // Bridges over streams, water and swamp throw their shadows on the water.
  SetColourTranslation(ShadowTable);
  DrawShadowLayer(gPaved, 0xE08);
  DrawShadowLayer(gRoad, 0xD08);

  // Roads, railways and bridges; then the shadows of trees and buildings
  // fall over them.
  SetColourTranslation(ColourShiftTable);
  DrawTileLayer(gRoad, 0x18000D4A);
  DrawTileLayer(gPaved, 0xE8A);

  SetColourTranslation(ShadowTable);
  DrawShadowLayer(gField, kHexTrees);
  DrawShadowLayer(gPaved, kHexStoneBuilding | kHexWoodenBuilding);

  SetColourTranslation(ColourShiftTable);
  DrawUnitShadows(side);

  DrawTileLayer(gField, kAllHexes);
  DrawTileLayer(gRoad, kHexTrees);
  DrawTileLayer(gPaved, kAllHexes);

  DrawHexGrid();
  DrawMapObjects(side);
  DrawUnits(side);
  DrawAircraftShadows(side);
  DrawAircraft(side);
  DrawMapTexts();
  if (SmokeShown == 1) DrawTileLayer(gSmoke, kAllHexes);

  DrawMapCursor();
  if (update) UpdatePane(static_cast<int>(MapViewState.mapPane));
  StartPaletteCycling();
}

void DrawButtonFrame(int pane, int frame, bool update) {
  if (pane < 0 || pane >= kPaneCount) return;
  DrawShapeFrame(PaneTable[pane].pane, CurrentShapeSet(), frame, 0, 0);
  if (update) UpdatePane(pane);
}
