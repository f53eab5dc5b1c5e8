#include "shell/map_drawing.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ai/tables.h"
#include "core/scenario_record.h"
#include "forces/unit_rules.h"
#include "core/unit_classes.h"
#include "platform/byte_blocks.h"
#include "platform/gfx.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "core/turn_events.h"
#include "screens/tables.h"
#include "forces/formation_table.h"
#include "shell/decoded_art.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "shell/screen_trace.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/zoom_art.h"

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

// A rectangle of pane pixels, x1 and y1 exclusive.
struct PixelBox {
  int x0, y0, x1, y1;
};
// While set, every unit picture drawn adds a box that holds every pixel it
// can draw.
std::vector<PixelBox>* gPictureBoxes = nullptr;

// The box around x, y that holds a frame drawn with its origin there at the
// scale, turned any way.
PixelBox BoxOfScaledFrame(const void* shapes, int frame, int x, int y, int32_t scale) {
  const uint32_t size = ShapeFrameSize(shapes, frame), origin = ShapeFrameOrigin(shapes, frame);
  const double w = size >> 16, h = size & 0xFFFF;
  const double ox = static_cast<int16_t>(origin >> 16), oy = static_cast<int16_t>(origin & 0xFFFF);
  double far = 0;
  for (const double cx : {-ox, w - ox})
    for (const double cy : {-oy, h - oy}) far = std::max(far, std::hypot(cx, cy));
  // Pixels are drawn where their centres fall, rounded outwards.
  const int r = static_cast<int>(std::ceil(far * std::abs(static_cast<double>(scale)) / 65536.0)) + 2;
  return {x - r, y - r, x + r + 1, y + r + 1};
}

void DrawUnitArt(int cc, int cr, int code, int facing, int k, int n, int dx, int dy, const uint8_t* table) {
  int x, y, frame;
  const void* shapes;
  if (!StackPoint(cc, cr, k, n, &x, &y) || !UnitArt(code, &shapes, &frame)) return;
  if (gPictureBoxes) gPictureBoxes->push_back(BoxOfScaledFrame(shapes, frame, x + dx, y + dy, MapViewState.zoomScale));
  // Unit art faces east; a unit facing west is mirrored and turned by the
  // rest, so that it never shows upside down.
  int a = facing % 360;
  if (a < 0) a += 360;
  const bool mirrored = a > 90 && a < 270;
  if (mirrored) a += 180;
  const int32_t scale = MapViewState.zoomScale;
  DrawShapeScaled(MapPane(), shapes, frame, x + dx, y + dy, table, a * 10, mirrored ? -scale : scale, scale, 0);
}

// Set when a pass found a tile set it draws not in memory (or nowhere, or
// outside the pool, where nothing tells when it changes): loading or building
// art changes what is in memory, so such a redraw is not kept.
bool gArtMissed = false;

// The tile sets one pass over the view has fetched, so that each is looked
// up (and stamped as used) once a pass, with its frame count and the keeper
// of its unpacked frames. Fetching a set that is not in memory may load or
// build it, and the memory that takes can push other sets out of the cache:
// the memo is forgotten then.
class TileSetMemo {
 public:
  struct Set {
    const void* shapes = nullptr;
    int frames = 0;
    KeptArt* art = nullptr;
  };
  const Set& Get(int set, bool build) {
    if (tried_[set] && generation_ == ArtGeneration()) return sets_[set];
    ++fetches_;
    const int zoom = Zoom();
    const bool atHand = TerrainShapes[zoom][set] != nullptr;
    const void* found = build ? ZoomTileSet(set) : LoadedTileSet(zoom, set);
    if (!atHand || !found) gArtMissed = true;
    if (!atHand || generation_ != ArtGeneration()) {
      sets_.fill({});
      tried_.fill(0);
    }
    generation_ = ArtGeneration();
    sets_[set] = {found, found ? ShapeFrameCount(found) : 0, KeptArtOf(found)};
    // Only art in the pool is known to stay as it is while its table lives.
    if (!sets_[set].art) gArtMissed = true;
    tried_[set] = 1;
    return sets_[set];
  }
  // Sets fetched rather than found in the memo: fetching may load or build
  // art, and building may move the view.
  int fetches() const { return fetches_; }

 private:
  int fetches_ = 0;
  std::array<Set, kTileSets> sets_{};
  std::array<uint8_t, kTileSets> tried_{};
  uint32_t generation_ = 0;
};

// A tile code's art at the current zoom, building it when asked; nullptr
// when the tile cannot be drawn.
const TileSetMemo::Set* TileArt(TileCode code, bool build, TileSetMemo& memo, int* frame) {
  if (code < 0) return nullptr;
  const int set = code / kTileFramesPerSet;
  *frame = code % kTileFramesPerSet;
  if (set >= kTileSets) return nullptr;
  const TileSetMemo::Set& art = memo.Get(set, build);
  return art.shapes && *frame < art.frames ? &art : nullptr;
}

bool HexMeets(const HexRec& hex, uint32_t mask) { return mask == kAllHexes || (hex.flags & mask) != 0; }

// The view's cells that show a hex, columns outer and rows inner as every
// layer is drawn, gathered once a redraw with their hexes and corners, and
// for each tile layer the cells where it has a tile.
struct ViewCell {
  int16_t cc, cr;
  int16_t col, row;
  int32_t x, y;
};

class GatheredView {
 public:
  // Forgets what was gathered: the view or the map may have changed.
  void Forget() {
    valid_ = false;
  }
  // The cells of the view as it stands now: a view that moved or zoomed since
  // they were gathered (building art with no room for it falls back to full
  // size) has them gathered again.
  const std::vector<ViewCell>& Cells() {
    const Key now = KeyNow();
    if (!valid_ || !(now == key_)) Gather(now);
    return cells_;
  }
  // Whether the view still stands where Cells found it.
  bool Unmoved() const { return valid_ && KeyNow() == key_; }
  // Gathers only the cells of the columns `column` answers true for, and in
  // the other columns those of the rows `row` answers true for, in their
  // order, until the view is forgotten: the layers then draw those alone.
  template <typename Column, typename Row>
  void GatherPart(Column column, Row row) {
    key_ = KeyNow();
    valid_ = true;
    layerCount_ = 0;
    cells_.clear();
    rows_.clear();
    for (int cr = -1; cr <= MapViewState.height + 1; ++cr)
      if (row(cr)) rows_.push_back(static_cast<int16_t>(cr));
    for (int cc = -1; cc <= MapViewState.width + 1; ++cc) {
      if (column(cc)) {
        for (int cr = -1; cr <= MapViewState.height + 1; ++cr) Add(cc, cr);
      } else {
        for (const int16_t cr : rows_) Add(cc, cr);
      }
    }
  }
  // The cells (positions in Cells) where the layer has a tile.
  const std::vector<uint32_t>& WithTiles(const TileCode (&layer)[kMapColumns][kMapRows]) {
    Cells();
    for (int i = 0; i < layerCount_; ++i)
      if (layers_[i].layer == &layer) return layers_[i].cells;
    LayerCells& l = layers_[layerCount_ < kLayers ? layerCount_++ : kLayers - 1];
    l.layer = &layer;
    l.cells.clear();
    for (uint32_t i = 0; i < cells_.size(); ++i)
      if (layer[cells_[i].col][cells_[i].row] >= 0) l.cells.push_back(i);
    return l.cells;
  }

 private:
  struct Key {
    int32_t zoom, originCol, originRow, width, height, maxX, maxY;
    bool operator==(const Key&) const = default;
  };
  struct LayerCells {
    const void* layer = nullptr;
    std::vector<uint32_t> cells;
  };
  static constexpr int kLayers = 8;

  static Key KeyNow() {
    return {MapViewState.zoomLevel, MapViewState.originCol, MapViewState.originRow, MapViewState.width,
            MapViewState.height,    gMaxX,                  gMaxY};
  }
  void Gather(const Key& now) {
    key_ = now;
    valid_ = true;
    layerCount_ = 0;
    cells_.clear();
    for (int cc = -1; cc <= MapViewState.width + 1; ++cc)
      for (int cr = -1; cr <= MapViewState.height + 1; ++cr) Add(cc, cr);
  }
  void Add(int cc, int cr) {
    ViewCell cell;
    cell.cc = static_cast<int16_t>(cc);
    cell.cr = static_cast<int16_t>(cr);
    if (CellToHexAndPixel(cc, cr, &cell.col, &cell.row, &cell.x, &cell.y)) cells_.push_back(cell);
  }

  bool valid_ = false;
  Key key_{};
  std::vector<ViewCell> cells_;
  std::vector<int16_t> rows_;
  std::array<LayerCells, kLayers> layers_;
  int layerCount_ = 0;
};

// Gathered at the start of every redraw; a layer drawn on its own gathers
// afresh.
GatheredView gView;
bool gRedrawing = false;

GatheredView& CurrentView() {
  if (!gRedrawing) gView.Forget();
  return gView;
}

// One tile of a layer at a cell, as the layer draws it.
void DrawTileAt(const PaneRec* pane, const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask, bool shadow,
                TileSetMemo& memo, int col, int row, int x, int y) {
  const HexRec& hex = gBlock[col][row];
  if (!HexMeets(hex, mask)) return;
  int frame;
  const TileSetMemo::Set* art = TileArt(layer[col][row], !shadow, memo, &frame);
  if (!art) return;
  const int z = Zoom();
  const int dx = shadow ? TileShadowX[z] : 0, dy = shadow ? TileShadowY[z] : 0;
  DrawArtFrame(pane, art->art, art->shapes, frame, x + dx, y + dy, shadow || hex.mark);
}

// The rest of a layer cell by cell from the cell after (cc, cr), as the view
// stands now: for a view that moved while the layer was drawn.
void DrawTilesAfter(const PaneRec* pane, const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask,
                    bool shadow, TileSetMemo& memo, int cc, int cr) {
  for (++cr; cc <= MapViewState.width + 1; ++cc, cr = -1)
    for (; cr <= MapViewState.height + 1; ++cr) {
      int16_t col, row;
      int x, y;
      if (CellToHexAndPixel(cc, cr, &col, &row, &x, &y)) DrawTileAt(pane, layer, mask, shadow, memo, col, row, x, y);
    }
}

void DrawTiles(const TileCode (&layer)[kMapColumns][kMapRows], uint32_t mask, bool shadow) {
  const PaneRec* pane = MapPane();
  if (!pane) return;
  GatheredView& view = CurrentView();
  const std::vector<ViewCell>& cells = view.Cells();
  TileSetMemo memo;
  int fetches = 0;
  for (uint32_t i : view.WithTiles(layer)) {
    const ViewCell& c = cells[i];
    DrawTileAt(pane, layer, mask, shadow, memo, c.col, c.row, c.x, c.y);
    if (memo.fetches() == fetches) continue;
    fetches = memo.fetches();
    if (!view.Unmoved()) {
      DrawTilesAfter(pane, layer, mask, shadow, memo, c.cc, c.cr);
      return;
    }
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
    uint32_t index;  // in the gathered cells
    int16_t cc, cr;
  };
  thread_local std::vector<Cell> byLevel[kMaxHeightLevel + 1];
  for (auto& cells : byLevel) cells.clear();
  GatheredView& view = CurrentView();
  const std::vector<ViewCell>& cells = view.Cells();
  for (uint32_t i = 0; i < cells.size(); ++i) {
    const ViewCell& c = cells[i];
    if (EdgeCount(gEdge[c.col][c.row]) == 0) continue;
    const int level = TerrainValue(gTerId[c.col][c.row], kTtLevel);
    if (level >= 0 && level <= kMaxHeightLevel) byLevel[level].push_back({i, c.cc, c.cr});
  }
  TileSetMemo memo;
  for (const auto& level : byLevel)
    for (const Cell& cell : level) {
      // Art built on the way may move the view (it falls back to full size
      // when there is no room for it); the cells then lie where their numbers
      // put them now.
      int16_t col, row;
      int x, y;
      if (memo.fetches() == 0 || view.Unmoved()) {
        const ViewCell& c = cells[cell.index];
        col = c.col, row = c.row, x = c.x, y = c.y;
      } else if (!CellToHexAndPixel(cell.cc, cell.cr, &col, &row, &x, &y)) {
        continue;
      }
      const EdgeRec& edge = gEdge[col][row];
      const bool marked = gBlock[col][row].mark != 0;
      const int n = EdgeCount(edge);
      for (int i = 0; i < n; ++i) {
        TileCode code;
        std::memcpy(&code, reinterpret_cast<const uint8_t*>(&edge) + offsetof(EdgeRec, tiles) + i * sizeof code,
                    sizeof code);
        if (code < 0) continue;
        int frame;
        const TileSetMemo::Set* art = TileArt(code, true, memo, &frame);
        if (!art) break;  // the rest of this hex waits for its art
        DrawArtFrame(pane, art->art, art->shapes, frame, x, y, marked);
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
    if (IsHelicopterClass(unit.unitClass)) DrawUnitLabel(side, u);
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
  // Every hex at or after the view's origin that has a text, in the order
  // of the cells (columns outer). A text is printed when any of it can fall
  // in the pane; the last one is printed in any case, for the text cursor it
  // leaves, and all of them while a hook takes every printed text.
  const PaneRec* pane = CurrentPaneHandle();
  const int paneW = pane ? pane->x1 - pane->x0 + 1 : 0, paneH = pane ? pane->y1 - pane->y0 + 1 : 0;
  const int height = FontHeightOf(TextState.font);
  struct Found {
    int cc, cr, slot;
  };
  thread_local std::vector<Found> found;
  found.clear();
  const int firstCc = std::max(0, -MapViewState.originCol), firstCr = std::max(0, -MapViewState.originRow);
  const int lastCc = std::min(gMaxX, std::min(kMapColumns, gMaxX) - MapViewState.originCol);
  const int lastCr = std::min(gMaxY, std::min(kMapRows, gMaxY) - MapViewState.originRow);
  for (int cc = firstCc; cc < lastCc; ++cc) {
    const HexRec* column = gBlock[cc + MapViewState.originCol];
    for (int cr = firstCr; cr < lastCr; ++cr)
      if (const int slot = column[cr + MapViewState.originRow].mapTextSlot; slot != 0 && slot < kMapTextSlots)
        found.push_back({cc, cr, slot});
  }
  for (size_t i = 0; i < found.size(); ++i) {
    const std::string_view text = MapText(found[i].slot);
    char line[kMapTextChars + 1];
    std::memcpy(line, text.data(), text.size());
    line[text.size()] = '\0';
    int x, y;
    CellCentrePixel(found[i].cc, found[i].cr, &x, &y);
    const int width = TextWidth(line);
    const int left = (x + x - width) / 2, top = (y + y - height) / 2;
    const bool reaches = left < paneW && left + width > 0 && top < paneH && top + height > 0;
    // A line break starts the next line at the left margin, wherever that is.
    const bool breaks = text.find('\n') != std::string_view::npos;
    if (reaches || breaks || i + 1 == found.size() || TextState.hook)
      PrintCentredText(x, y, x, y, line);
  }
  saved.Restore();
}

void DrawHexGrid() {
  if (!gPref[kPrefHexSides] || Zoom() == 0) return;
  for (const ViewCell& c : CurrentView().Cells()) DrawCellOutline(c.x, c.y);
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
  int frame;
  TileSetMemo memo;
  const TileSetMemo::Set* art = TileArt(CursorHex.picture, true, memo, &frame);
  if (!art) return;
  int x, y;
  CellCentrePixel(cc, cr, &x, &y);
  DrawArtFrame(MapPane(), art->art, art->shapes, frame, x, y, false);
}

namespace {

// The map's own layers below the unit shadows: the ground, its edges, water,
// bridge shadows, roads, railways and the shadows of trees and buildings.
void DrawLayersUnderShadows() {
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
}

// The map's layers over the unit shadows: fields, roads among trees,
// buildings and the hex grid. None of their pixels depends on what lies
// under it.
void DrawLayersOverShadows() {
  DrawTileLayer(gField, kAllHexes);
  DrawTileLayer(gRoad, kHexTrees);
  DrawTileLayer(gPaved, kAllHexes);
  DrawHexGrid();
}

// Whether every tile set the cells' layers draw from is in memory at this
// zoom, in the pool: drawing them then loads and builds nothing (tiles a
// layer's mask leaves out count too).
bool ArtAtHand(const std::vector<ViewCell>& cells) {
  const int zoom = Zoom();
  std::bitset<kTileSets> seen;
  auto atHand = [&](TileCode code) {
    if (code < 0) return true;
    const int set = code / kTileFramesPerSet;
    if (set >= kTileSets || seen[static_cast<size_t>(set)]) return true;
    seen[static_cast<size_t>(set)] = true;
    const void* shapes = TerrainShapes[zoom][set];
    return shapes && KeptArtOf(shapes);
  };
  for (const ViewCell& c : cells) {
    for (const auto* layer : {&gTerrain, &gRiver, &gRoad, &gPaved, &gField})
      if (!atHand((*layer)[c.col][c.row])) return false;
    const EdgeRec& edge = gEdge[c.col][c.row];
    const int n = EdgeCount(edge);
    for (int i = 0; i < n; ++i) {
      TileCode code;
      std::memcpy(&code, reinterpret_cast<const uint8_t*>(&edge) + offsetof(EdgeRec, tiles) + i * sizeof code,
                  sizeof code);
      if (!atHand(code)) return false;
    }
  }
  return true;
}

// How far what the map's own layers draw for a cell can reach from the
// cell's corner (right and bottom exclusive): any frame of the zoom's tile
// sets in memory, moved by the tile shadows' offset, and the hex outline.
struct Reach {
  int left = 0, top = 0, right = 0, bottom = 0;
};

Reach ReachOfZoomArt() {
  const int zoom = Zoom();
  Reach frames;
  for (int set = 0; set < kTileSets; ++set) {
    const void* shapes = TerrainShapes[zoom][set];
    if (!shapes) continue;
    const int count = ShapeFrameCount(shapes);
    for (int f = 0; f < count; ++f) {
      const uint32_t size = ShapeFrameSize(shapes, f), origin = ShapeFrameOrigin(shapes, f);
      const int w = static_cast<int>(size >> 16), h = static_cast<int>(size & 0xFFFF);
      if (w == 0 || h == 0) continue;
      const int ox = static_cast<int16_t>(origin >> 16), oy = static_cast<int16_t>(origin & 0xFFFF);
      frames.left = std::min(frames.left, -ox);
      frames.right = std::max(frames.right, w - ox);
      frames.top = std::min(frames.top, -oy);
      frames.bottom = std::max(frames.bottom, h - oy);
    }
  }
  Reach r;
  r.left = frames.left + std::min(0, int{TileShadowX[zoom]});
  r.right = frames.right + std::max(0, int{TileShadowX[zoom]});
  r.top = frames.top + std::min(0, int{TileShadowY[zoom]});
  r.bottom = frames.bottom + std::max(0, int{TileShadowY[zoom]});
  const uint8_t* e = CurrentZoomGeometry();
  for (int k = 0; k < 24; k += 2) {
    r.left = std::min(r.left, int{e[k]});
    r.right = std::max(r.right, e[k] + 1);
    r.top = std::min(r.top, int{e[k + 1]});
    r.bottom = std::max(r.bottom, e[k + 1] + 1);
  }
  return r;
}

// Stretches of the kept images to draw again, in their own pixels: whole
// columns (xs) and whole rows (ys), each lo .. hi - 1.
struct Strips {
  struct Band {
    int lo, hi;
  };
  std::vector<Band> xs, ys;

  static void Add(std::vector<Band>& bands, int lo, int hi, int size) {
    lo = std::max(lo, 0);
    hi = std::min(hi, size);
    if (lo < hi) bands.push_back({lo, hi});
  }
  // Overlapping bands made one, lowest first.
  static void Merge(std::vector<Band>& bands) {
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.lo < b.lo; });
    size_t n = 0;
    for (const Band& b : bands)
      if (n > 0 && b.lo <= bands[n - 1].hi)
        bands[n - 1].hi = std::max(bands[n - 1].hi, b.hi);
      else
        bands[n++] = b;
    bands.resize(n);
  }
  static bool Meets(const std::vector<Band>& bands, int lo, int hi) {
    for (const Band& b : bands)
      if (lo < b.hi && hi > b.lo) return true;
    return false;
  }
  // visit(y, x0, x1) for every row's stretches of an image height rows of
  // width pixels.
  template <typename Visit>
  void ForEachSpan(int width, int height, Visit visit) const {
    size_t next = 0;  // the first row band not yet passed
    for (int y = 0; y < height; ++y) {
      while (next < ys.size() && ys[next].hi <= y) ++next;
      if (next < ys.size() && ys[next].lo <= y) {
        visit(y, 0, width);
        continue;
      }
      for (const Band& b : xs) visit(y, b.lo, b.hi);
    }
  }
};

// What the map's own layers left in the pane, kept for the next redraw: the
// pane they make, and the pixels the layers over the unit shadows put down
// with a mask of where. A redraw that finds everything those layers are
// drawn from as it was copies them instead of drawing every tile again: the
// pane they make, then the unit shadows, then the layers over the shadows
// where the mask says, around each shadow, which leaves every pixel as
// drawing the layers does.
//
// What they are drawn from is compared whole each redraw: the view, the pane
// and its surface, the colour tables (the one in force when the redraw began
// marks hexes of the first layers), the zoom's tile sets and the generation of
// their unpacked frames, the hex grid switch, and the tile layers, terrain
// types, hex records and edges of the hexes the view shows.
//
// A view scrolled by whole hexes over the same map shows the same pictures
// of the hexes both views show, moved by the scroll, and in the same order:
// the kept images are moved with it, and only the stretches of the pane that
// hexes coming in or going out can reach, and those the old images did not
// cover, are drawn again, from every cell whose art can reach them. Every
// other pixel is drawn by the same tiles in the same order as before.
class KeptLayers {
 public:
  // kMoved: the view scrolled from the last redraw's by less than the pane,
  // and nothing kept could follow it.
  enum class Found { kOther, kSame, kScrolled, kMoved };

  // Compares what the layers are drawn from with the last redraw's, takes
  // this redraw's for the next one, and tells what it found. A scroll the
  // kept images can follow is followed here: they then hold this redraw's
  // layers.
  Found Find(const PaneRec* pane) {
    if (Compare(pane)) return Found::kSame;
    if (Scrolled(pane)) return Found::kScrolled;
    const bool moved = valid_ && ShiftOf(pane, nullptr, nullptr);
    Take(pane);
    picture_.clear();
    return moved ? Found::kMoved : Found::kOther;
  }
  bool HasImages() const { return !picture_.empty(); }
  void Forget() {
    valid_ = false;
    picture_.clear();
  }

  // Copies the kept layers into the pane, both under and over the unit
  // shadows.
  void PutPicture(const PaneRec* pane) const {
    for (int y = 0; y < height_; ++y)
      Pieces(y, 0, width_, [&](int x, size_t at, size_t n) { std::memcpy(Row(pane, y) + x, &picture_[at], n); });
  }
  // With the unit shadows drawn over the kept layers, inside the boxes (pane
  // pixels): puts the layers over the shadows back where they draw, inside
  // the boxes.
  void PutOver(const PaneRec* pane, const std::vector<PixelBox>& boxes) const {
    const int bx = left_ - pane->x0, by = top_ - pane->y0;
    for (const PixelBox& b : boxes) {
      const int x0 = std::max(b.x0 - bx, 0), x1 = std::min(b.x1 - bx, width_);
      const int y0 = std::max(b.y0 - by, 0), y1 = std::min(b.y1 - by, height_);
      for (int y = y0; y < y1; ++y)
        Pieces(y, x0, x1, [&](int x, size_t at, size_t n) {
          BlendBytes(Row(pane, y) + x, &over_[at], &mask_[at], n);
        });
    }
  }
  // With the layers under the shadows just drawn into the pane: keeps them,
  // and draws the layers over the shadows twice, over two colours, to keep
  // what they draw and where (a pixel that comes out the same over both is
  // theirs). The pane is left with the kept layers.
  void Keep(const PaneRec* pane) {
    picture_.resize(size_t(width_) * size_t(height_));
    over_.resize(picture_.size());
    mask_.resize(picture_.size());
    imageX_ = imageY_ = 0;
    Strips whole;
    whole.ys.push_back({0, height_});
    KeepSpans(pane, whole, false);
    PutPicture(pane);
  }

 private:
  struct View {
    int32_t zoom, originCol, originRow, width, height, maxX, maxY, hexSides;
    const Surface* surface;
    int32_t surfaceWidth, surfaceHeight, x0, y0, x1, y1;
    const uint8_t* translation;
    uint32_t artGeneration;
    bool operator==(const View&) const = default;
  };
  // The hexes the view's cells show: columns c0..c1, rows r0..r1.
  struct Region {
    int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    bool Empty() const { return c1 < c0 || r1 < r0; }
  };
  // What the layers read of a hex, in bytes.
  static constexpr size_t kHexBytes =
      5 * sizeof(TileCode) + sizeof gTerId[0][0] + sizeof(HexRec) + sizeof(EdgeRec);

  static View ViewNow(const PaneRec* pane) {
    const Surface* s = pane->surface;
    return {MapViewState.zoomLevel, MapViewState.originCol, MapViewState.originRow, MapViewState.width,
            MapViewState.height,    gMaxX,                  gMaxY,                  gPref[kPrefHexSides],
            s,                      s ? s->width : 0,       s ? s->height : 0,      pane->x0,
            pane->y0,               pane->x1,               pane->y1,               ColourTranslation(),
            ArtGeneration()};
  }
  static Region RegionNow() {
    Region r;
    r.c0 = std::max(0, MapViewState.originCol - 1);
    r.c1 = std::min(std::min<int>(gMaxX, kMapColumns) - 1, MapViewState.originCol + MapViewState.width + 1);
    r.r0 = std::max(0, MapViewState.originRow - 1);
    r.r1 = std::min(std::min<int>(gMaxY, kMapRows) - 1, MapViewState.originRow + MapViewState.height + 1);
    return r;
  }
  // Every byte the layers read of the part's hexes, column by column, with
  // where it is kept (every column of the map has its place there, so that
  // a scroll keeps what it kept of the hexes it still shows):
  // visit(bytes, n, at).
  template <typename Visit>
  static void ForEachStretch(const Region& part, Visit visit) {
    if (part.Empty()) return;
    const size_t partRows = size_t(part.r1 - part.r0 + 1);
    for (int c = part.c0; c <= part.c1; ++c) {
      size_t at = size_t(c) * kMapRows * kHexBytes;
      auto stretch = [&](const auto& table) {
        constexpr size_t size = sizeof table[0][0];
        visit(&table[c][part.r0], partRows * size, at + size_t(part.r0) * size);
        at += kMapRows * size;
      };
      stretch(gTerrain);
      stretch(gRiver);
      stretch(gRoad);
      stretch(gPaved);
      stretch(gField);
      stretch(gTerId);
      stretch(gBlock);
      stretch(gEdge);
    }
  }
  // Whether the part's hexes hold what they held when kept.
  bool HexesSame(const Region& part) const {
    bool same = true;
    ForEachStretch(part, [&](const void* p, size_t n, size_t at) {
      if (same && std::memcmp(p, hexes_.data() + at, n) != 0) same = false;
    });
    return same;
  }
  bool TablesSame() const {
    const uint8_t* entry = ColourTranslation();
    return !(entry && std::memcmp(entry, entryTable_, 256) != 0) && std::memcmp(ShadowTable, shadow_, 256) == 0 &&
           std::memcmp(ColourShiftTable, shift_, 256) == 0 &&
           std::memcmp(TerrainShapes[Zoom()], sets_, sizeof sets_) == 0;
  }

  bool Compare(const PaneRec* pane) const {
    if (!valid_ || !(ViewNow(pane) == view_) || !TablesSame()) return false;
    const Region r = RegionNow();
    if (r.c0 != region_.c0 || r.c1 != region_.c1 || r.r0 != region_.r0 || r.r1 != region_.r1) return false;
    return HexesSame(r);
  }
  // Takes this redraw's inputs for the next; of the hexes, those not in
  // `same` (hexes found as they were kept).
  void Take(const PaneRec* pane) { Take(pane, Region{0, -1, 0, -1}); }
  void Take(const PaneRec* pane, const Region& same) {
    const View now = ViewNow(pane);
    // The reach of the zoom's art changes only with its tile sets.
    if (!valid_ || now.zoom != view_.zoom || now.artGeneration != view_.artGeneration ||
        std::memcmp(TerrainShapes[Zoom()], sets_, sizeof sets_) != 0)
      reach_ = ReachOfZoomArt();
    valid_ = true;
    view_ = now;
    if (const uint8_t* entry = ColourTranslation()) std::memcpy(entryTable_, entry, 256);
    std::memcpy(shadow_, ShadowTable, 256);
    std::memcpy(shift_, ColourShiftTable, 256);
    std::memcpy(sets_, TerrainShapes[Zoom()], sizeof sets_);
    region_ = RegionNow();
    hexes_.resize(size_t(kMapColumns) * kMapRows * kHexBytes);
    auto take = [&](const Region& part) {
      ForEachStretch(part, [&](const void* p, size_t n, size_t at) { std::memcpy(&hexes_[at], p, n); });
    };
    const Region& r = region_;
    if (same.Empty()) {
      take(r);
    } else {
      // `same` lies in the region: the columns either side of it, then the
      // rows above and below it.
      take({r.c0, same.c0 - 1, r.r0, r.r1});
      take({same.c1 + 1, r.c1, r.r0, r.r1});
      take({same.c0, same.c1, r.r0, same.r0 - 1});
      take({same.c0, same.c1, same.r1 + 1, r.r1});
    }
    // The part of the pane that lies on its surface.
    const Surface* s = pane->surface;
    left_ = std::max(pane->x0, 0);
    top_ = std::max(pane->y0, 0);
    width_ = s ? std::max(0, std::min(pane->x1, s->width - 1) - left_ + 1) : 0;
    height_ = s ? std::max(0, std::min(pane->y1, s->height - 1) - top_ + 1) : 0;
  }
  uint8_t* Row(const PaneRec* pane, int y) const {
    return pane->surface->pixels + size_t(top_ + y) * size_t(pane->surface->width) + size_t(left_);
  }
  // The images wrap around at their edges, so that a scroll moves where
  // they begin rather than their bytes: pixel x, y of the pane is kept at
  // (x + imageX_) mod width_, (y + imageY_) mod height_. visit(x, at, n)
  // for the stretches of the images that hold pixels x0 .. x1 - 1 of row y.
  template <typename Visit>
  void Pieces(int y, int x0, int x1, Visit visit) const {
    const int n = x1 - x0;
    if (n <= 0) return;
    const size_t row = size_t((y + imageY_) % height_) * size_t(width_);
    const int first = (x0 + imageX_) % width_, before = std::min(n, width_ - first);
    visit(x0, row + size_t(first), size_t(before));
    if (before < n) visit(x0 + before, row, size_t(n - before));
  }

  // Follows a scroll by whole hexes of the view the images were kept of
  // (see above); false, with nothing changed, when it cannot.
  // Whether the view now is the kept one moved by whole hexes, less than the
  // pane's size, and how far its pictures move (pixels).
  bool ShiftOf(const PaneRec* pane, int* dx, int* dy) const {
    View now = ViewNow(pane);
    const int dCol = now.originCol - view_.originCol, dRow = now.originRow - view_.originRow;
    now.originCol = view_.originCol;
    now.originRow = view_.originRow;
    const uint8_t* e = CurrentZoomGeometry();
    const int x = -dCol * e[0], y = -dRow * e[3];
    if (dx) *dx = x;
    if (dy) *dy = y;
    return now == view_ && std::abs(x) < width_ && std::abs(y) < height_;
  }
  bool Scrolled(const PaneRec* pane) {
    int dx, dy;
    if (!valid_ || !HasImages() || !ShiftOf(pane, &dx, &dy) || !TablesSame()) return false;
    const uint8_t* e = CurrentZoomGeometry();
    const Region r = RegionNow();
    const Region both{std::max(r.c0, region_.c0), std::min(r.c1, region_.c1), std::max(r.r0, region_.r0),
                      std::min(r.r1, region_.r1)};
    if (both.Empty() || !HexesSame(both)) return false;

    Strips strips = StripsOf(pane, dx, dy, r);
    // Every cell whose art can reach the strips, and a few more (their
    // pixels outside the strips are not kept).
    const int bx = left_ - pane->x0, by = top_ - pane->y0;
    const int oddLow = std::min(0, int{e[6]}), oddHigh = std::max(0, int{e[6]});
    gView.GatherPart(
        [&](int cc) {
          const int x = cc * e[0] - bx;
          return Strips::Meets(strips.xs, x + oddLow + reach_.left, x + oddHigh + reach_.right);
        },
        [&](int cr) {
          const int y = cr * e[3] - by;
          return Strips::Meets(strips.ys, y + reach_.top, y + reach_.bottom);
        });
    const bool atHand = ArtAtHand(gView.Cells());
    if (atHand) {
      Shift(dx, dy);
      KeepSpans(pane, strips, true);
      Take(pane, both);
    }
    gView.Forget();
    return atHand;
  }
  // What a scroll by dx, dy pixels to the view now showing region r draws
  // again: what the old images did not cover, and what the hexes coming in
  // and going out can reach, whole columns and rows of them.
  Strips StripsOf(const PaneRec* pane, int dx, int dy, const Region& r) const {
    Strips s;
    if (dx < 0) Strips::Add(s.xs, width_ + dx, width_, width_);
    if (dx > 0) Strips::Add(s.xs, 0, dx, width_);
    if (dy < 0) Strips::Add(s.ys, height_ + dy, height_, height_);
    if (dy > 0) Strips::Add(s.ys, 0, dy, height_);
    const uint8_t* e = CurrentZoomGeometry();
    const int bx = left_ - pane->x0, by = top_ - pane->y0;
    const int oddLow = std::min(0, int{e[6]}), oddHigh = std::max(0, int{e[6]});
    // Hex columns a0..a1 (rows) of one region not in b0..b1 of the other.
    auto apart = [](int a0, int a1, int b0, int b1, auto add) {
      add(a0, std::min(a1, b0 - 1));
      add(std::max(a0, b1 + 1), a1);
    };
    auto columns = [&](int c0, int c1) {
      if (c0 > c1) return;
      const int cc0 = c0 - MapViewState.originCol, cc1 = c1 - MapViewState.originCol;
      Strips::Add(s.xs, cc0 * e[0] + oddLow + reach_.left - bx, cc1 * e[0] + oddHigh + reach_.right - bx, width_);
    };
    auto rows = [&](int r0, int r1) {
      if (r0 > r1) return;
      const int cr0 = r0 - MapViewState.originRow, cr1 = r1 - MapViewState.originRow;
      Strips::Add(s.ys, cr0 * e[3] + reach_.top - by, cr1 * e[3] + reach_.bottom - by, height_);
    };
    apart(r.c0, r.c1, region_.c0, region_.c1, columns);
    apart(region_.c0, region_.c1, r.c0, r.c1, columns);
    apart(r.r0, r.r1, region_.r0, region_.r1, rows);
    apart(region_.r0, region_.r1, r.r0, r.r1, rows);
    Strips::Merge(s.xs);
    Strips::Merge(s.ys);
    return s;
  }
  // Moves the images by dx, dy pixels; what comes in holds what went out.
  void Shift(int dx, int dy) {
    imageX_ = ((imageX_ - dx) % width_ + width_) % width_;
    imageY_ = ((imageY_ - dy) % height_ + height_) % height_;
  }
  // Draws the strips' stretches of the images into the pane and keeps them:
  // the layers under the shadows (first, when asked), then the layers over
  // them twice, over two colours, for what they draw and where.
  void KeepSpans(const PaneRec* pane, const Strips& strips, bool under) {
    other_.resize(picture_.size());
    auto spans = [&](auto visit) {
      strips.ForEachSpan(width_, height_, [&](int y, int x0, int x1) {
        Pieces(y, x0, x1, [&](int x, size_t at, size_t n) { visit(Row(pane, y) + x, at, n); });
      });
    };
    if (under) {
      spans([](uint8_t* p, size_t, size_t n) { std::memset(p, 0, n); });
      DrawLayersUnderShadows();
    }
    spans([&](uint8_t* p, size_t at, size_t n) { std::memcpy(&picture_[at], p, n); });
    for (int pass = 0; pass < 2; ++pass) {
      spans([pass](uint8_t* p, size_t, size_t n) { std::memset(p, pass, n); });
      DrawLayersOverShadows();
      std::vector<uint8_t>& into = pass == 0 ? over_ : other_;
      spans([&](uint8_t* p, size_t at, size_t n) { std::memcpy(&into[at], p, n); });
    }
    spans([&](uint8_t*, size_t at, size_t n) {
      uint8_t* __restrict mask = &mask_[at];
      const uint8_t* __restrict once = &over_[at];
      const uint8_t* __restrict twice = &other_[at];
      for (size_t i = 0; i < n; ++i) mask[i] = once[i] == twice[i] ? 0xFF : 0;
      BlendBytes(&picture_[at], once, mask, n);
    });
  }

  bool valid_ = false;
  View view_{};
  uint8_t entryTable_[256] = {}, shadow_[256] = {}, shift_[256] = {};
  void* sets_[kTileSets] = {};
  Region region_;
  std::vector<uint8_t> hexes_;
  Reach reach_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int imageX_ = 0, imageY_ = 0;
  // The layers under the shadows with those over them put down (what the
  // pane shows where no shadow falls), what the layers over the shadows put
  // down and its mask, and room for drawing them.
  std::vector<uint8_t> picture_, over_, mask_, other_;
};

KeptLayers gKeptLayers;
// The last redraw found all its art in memory.
bool gLastArtAtHand = false;
MapLayersWay gLastWay = MapLayersWay::kDrawn;

}  // namespace

void ForgetKeptMapLayers() { gKeptLayers.Forget(); }

// What one run of the drawing kept or learnt (the kept layers, the gathered
// view, the damaged icon files, how the last redraw went) is rebuilt on use,
// so a fresh game starts it empty as a fresh process does.
void ResetMapDrawingCache() {
  gKeptLayers.Forget();
  gView.Forget();
  gRedrawing = false;
  gPictureBoxes = nullptr;
  gArtMissed = false;
  std::memset(gIconDamaged, 0, sizeof gIconDamaged);
  gLastArtAtHand = false;
  gLastWay = MapLayersWay::kDrawn;
}

MapLayersWay LastMapLayersWay() { return gLastWay; }

namespace {

// The unit shadows into a pane that shows the kept layers, under the layers
// that lie over them: those are put back wherever a shadow may have fallen.
void DrawShadowsUnderKeptLayers(const PaneRec* pane, int side) {
  thread_local std::vector<PixelBox> boxes;
  boxes.clear();
  gPictureBoxes = &boxes;
  DrawUnitShadows(side);
  gPictureBoxes = nullptr;
  gKeptLayers.PutOver(pane, boxes);
}

}  // namespace

void DrawMapView(bool update, int side) {
  TraceScreen("view %d,%d update %d side %d%s", MapViewState.originCol, MapViewState.originRow, update ? 1 : 0, side,
              ScreenUpdatesOn ? "" : " skipped");
  if (!ScreenUpdatesOn) return;
  if (PlayPendingAnimations) PlayPendingAnimations();
  if (MenuToolkit.updateHook) RecordEvent(kRecordViewRedrawn);
  const PaneRec* pane = MapPane();
  if (!pane) return;
  // Every layer below draws over the cells gathered here.
  gView.Forget();
  gRedrawing = true;

  const bool drawable = pane->surface && pane->surface->pixels;
  const KeptLayers::Found found = drawable ? gKeptLayers.Find(pane) : KeptLayers::Found::kOther;
  if (found == KeptLayers::Found::kScrolled || (found == KeptLayers::Found::kSame && gKeptLayers.HasImages())) {
    // The kept images cover all of the pane that lies on its surface.
    gLastWay = found == KeptLayers::Found::kScrolled ? MapLayersWay::kShifted : MapLayersWay::kCopied;
    gKeptLayers.PutPicture(pane);
    SetColourTranslation(ColourShiftTable);
    DrawShadowsUnderKeptLayers(pane, side);
  } else {
    gLastWay = MapLayersWay::kDrawn;
    FillPane(pane, 0);
    // Layers are kept for a view redrawn as it stands, or scrolled (a view
    // that jumps pays nothing for the keeping). Art the last redraw had in
    // memory, under the same inputs, is in memory still; art found in memory
    // for every cell now stays there while the layers are drawn. Either way
    // keeping draws nothing that would load or build any.
    const bool keep = drawable && ((found == KeptLayers::Found::kSame && gLastArtAtHand) ||
                                   (found == KeptLayers::Found::kMoved && ArtAtHand(gView.Cells())));
    gArtMissed = false;
    DrawLayersUnderShadows();
    if (keep) {
      gKeptLayers.Keep(pane);
      DrawShadowsUnderKeptLayers(pane, side);
    } else {
      DrawUnitShadows(side);
      DrawLayersOverShadows();
    }
    gLastArtAtHand = !gArtMissed;
  }

  DrawMapObjects(side);
  DrawUnits(side);
  DrawAircraftShadows(side);
  DrawAircraft(side);
  DrawMapTexts();
  if (SmokeShown == 1) DrawTileLayer(gSmoke, kAllHexes);

  DrawMapCursor();
  gRedrawing = false;
  if (update) UpdatePane(static_cast<int>(MapViewState.mapPane));
  StartPaletteCycling();
}

void DrawButtonFrame(int pane, int frame, bool update) {
  if (pane < 0 || pane >= kPaneCount) return;
  DrawShapeFrame(PaneTable[pane].pane, CurrentShapeSet(), frame, 0, 0);
  if (update) UpdatePane(pane);
}

void DrawHexCircle(int16_t column, int16_t row, int radius, int colour) {
  if (!CircleDrawOn) return;
  if (radius < 0) radius = 0;
  int x = 0, y = 0;
  CellToPixel(column - MapViewState.originCol, row - MapViewState.originRow, &x, &y);
  const uint8_t* cell = CurrentZoomGeometry();
  const int w = cell[0], h = cell[2];
  const int r = radius * w + w / 2;
  DrawEllipse(PaneTable[kPaneMapView].pane, x + (w + 1) / 2, y + (h + 1) / 2, r, r, colour);
}
