// The painters of the terrain tile sets, one per kind of picture. Each paints
// one full-size frame (a 53 x 57 cell, clear outside its hex) from a fixed
// seed; building blocks span several cells.
#pragma once

#include <cstdint>
#include <vector>

#include "datakit/canvas.h"
#include "datakit/terrain_paint.h"

namespace terrain_paint {

// --- Ground -------------------------------------------------------------------

// Marks painted over the ground's blotches. What the colours mean depends on
// the mark (dark to light unless said otherwise).
enum class Mark {
  kTufts,    // short grass strokes: stroke, tip
  kRocks,    // stones: shadow side, body, lit side
  kScrub,    // bushes: dark rim, body, highlight
  kRows,     // crop rows across the hex: row, row highlight (optional)
  kFurrows,  // ploughed stripes in two colours
  kRipples,  // wind ripples of sand: trough, crest
  kWaves,    // short glints on water
  kCracks,   // thin wandering cracks
  kDrifts,   // broad snow drifts: shadow, crest
  kPools,    // standing water: water colours..., rim last
  kReeds,    // clumps of reed strokes
  kCobbles,  // cobblestones: joint, stones...
  kBricks,   // brick paving: joint, bricks...
  kSlabs,    // concrete slabs: joint, slabs...
  kLeaves,   // fallen leaves
  kStubble,  // rows of stubble dots: stalk, highlight
  kPaddies,  // flooded plots: bund, water, water, rice
  kPuddles,  // small puddles: rim, water
};
struct MarkStyle {
  Mark kind;
  std::vector<int> colours;
  int amount;  // how many, or the row spacing for the striped marks
};
struct GroundLook {
  std::vector<int> bands;  // blotch colours, dark to light
  double grain = 9;        // blotch size in pixels
  std::vector<int> flecks;
  int fleckPerMille = 0;
  std::vector<MarkStyle> marks;
  int edgeColour = -1;  // overlays: a rim along their inner edge (water's wet line)
};

// A plain tile. Hill ground (the tile set of the levels above the lowest)
// is one step lighter throughout.
Canvas PaintGround(const GroundLook& look, uint32_t seed, bool hill);
// The ragged line along which a set's overlays end, shared by all of them
// so that they agree where they meet.
class OverlayEdge {
 public:
  explicit OverlayEdge(uint32_t seed);
  double Ragged(int x, int y) const { return ragged_[static_cast<size_t>(y) * kCellW + x]; }
  uint32_t seed() const { return seed_; }

 private:
  uint32_t seed_;
  std::vector<double> ragged_;
};
// An overlay: the part of ground that comes in from the sides in mask
// (bit d = side d), with a ragged edge. A contour edge (hill sets, where an
// overlay always means a rise) is a darker band; otherwise the edge is
// dithered, or drawn in edgeColour when that is set.
Canvas PaintOverlay(const Canvas& ground, const OverlayEdge& edge, int mask, bool contour, int edgeColour);

// --- Line tiles ------------------------------------------------------------------

enum class LineKind { kStream, kFrozenStream, kHedge, kWinterHedge, kTrench, kWinterTrench, kDesertTrench };
// The feature alone (clear elsewhere), joining the sides in mask.
Canvas PaintLineTile(LineKind kind, int sides, uint32_t seed);
// A shore bank: the ground with a stream's channel joining the sides,
// water (or ice) in the middle and wet ground along it.
Canvas PaintShoreBank(const Canvas& ground, bool ice, int sides, uint32_t seed);

enum class RoadKind { kSecondary, kPaved, kRailway, kTramline };
// A road or track tile; a bridge carries it over water from side to side.
Canvas PaintRoadTile(RoadKind kind, int sides, bool bridge, uint32_t seed);

// --- Things standing on the ground -------------------------------------------------

enum class TreeLook { kSummer, kSnowy, kJungle, kBare, kAutumn };
// A stand of trees; picture numbers run from open stands to dense woods.
Canvas PaintTrees(TreeLook look, int picture, uint32_t seed);
// Trees in rows with open ground between them.
Canvas PaintOrchard(TreeLook look, int picture, uint32_t seed);

enum class BuildingStyle { kCommon, kRegional };
Canvas PaintSingleBuilding(BuildingStyle style, bool stone, int picture, uint32_t seed);

// Building blocks drawn as one picture from the anchor cell's corner. Rows 0
// and 2 of a footprint lie under the anchor's columns, row 1 half a cell to
// the left (the hex rows interlock); the part left of the anchor cell is cut.
constexpr int kBlockW = 196, kBlockH = 145;
struct BlockFootprint {
  int buildingClass;  // 0 government, 1 mixed, 2 wooden houses, 3 stone, 4 factory, 5 airfield, 6 other
  const char* rows[3];
};
extern const BlockFootprint kBlockFootprints[56];
// The corner of the cell of footprint row r, column c, in block coordinates.
inline Pt BlockCellCorner(int r, int c) { return {c * 52.0 - (r == 1 ? 26.0 : 0.0), r * 44.0}; }
Canvas PaintBlock(int footprint, uint32_t seed);

// Smoke and fire: frames 0..4 dense, 5..14 medium and 15..19 thin smoke,
// 20..29 flames, 30..55 burning ground.
Canvas PaintSmokeOrFire(int frame, uint32_t seed);
// The map cursor: a ring along the hex outline.
Canvas PaintCursor();

}  // namespace terrain_paint
