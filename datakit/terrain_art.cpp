/*
 * Draws the frames of the map's tile sets from fixed seeds and packs them into shape files.
 * PlanFor turns a set number into a Plan, whose use decides which painters BuildTerrainSet calls
 * and which frames they fill, while LookOf gives the colours and marks of its ground. The overlay,
 * line and road tables tie frame numbers to side masks, so a frame's index carries meaning and
 * unpainted slots stay in place as spares. TerrainArtFiles encodes the sets in set order, and
 * ScaledTerrainArtFiles relies on that order when it scales them to the other zoom levels.
 */
#include "datakit/terrain_art.h"

#include <cstdio>
#include <initializer_list>

#include "datakit/terrain_painters.h"
#include "platform/scaled_shapes.h"

using namespace terrain_paint;

namespace {

// Overlay frame k shows the ground coming in from the sides of mask k. The
// transition pass picks the largest patterns first, so the table runs from
// single sides to the whole ring.
constexpr int kOverlayMasks[31] = {0x04, 0x08, 0x10, 0x20, 0x01, 0x02, 0x06, 0x0C, 0x18, 0x30, 0x21,
                                   0x03, 0x0E, 0x1C, 0x38, 0x31, 0x23, 0x07, 0x1E, 0x3C, 0x39, 0x33,
                                   0x27, 0x0F, 0x1F, 0x3E, 0x3D, 0x3B, 0x37, 0x2F, 0x3F};

// Turns a list of directions into a mask with bit d set for direction d: Sides({0, 3}) is 1 | 8 =
// 9. Being constexpr, it lets the tables below be built at compile time; naming a direction twice
// changes nothing.
constexpr int Sides(std::initializer_list<int> ds) {
  int m = 0;
  for (int d : ds) m |= 1 << d;
  return m;
}

// Line tiles of the stream, hedgerow and trench tracers, frames 0..22.
constexpr int kLineTiles[23] = {
    Sides({0, 3}),    Sides({1, 4}),    Sides({1, 5}),    Sides({2, 4}),    Sides({0, 2}),    Sides({1, 3}),
    Sides({0, 4}),    Sides({3, 5}),    Sides({4, 5}),    Sides({1, 2}),    Sides({0, 5}),    Sides({3, 4}),
    Sides({0, 1}),    Sides({2, 3}),    Sides({2, 5}),    Sides({0, 1, 3}), Sides({0, 3, 5}), Sides({0, 3, 4}),
    Sides({0, 2, 3}), Sides({1, 2, 4}), Sides({1, 2, 5}), Sides({2, 4, 5}), Sides({1, 4, 5}),
};

// Road tiles, frames 0..51 (the paved ones are the same + 52). A bridge or
// column tile has a straight twin with the same sides, drawn from the
// twin's seed so that both follow one line.
struct RoadTile {
  // Mask in the form Sides gives; 0 marks a frame without a tile, which PutRoads leaves spare.
  int sides;
  bool bridge;
  int twin;  // the frame whose line it follows
};
// The row number is the frame number, so rows may not be moved or dropped. A row without a twin
// names itself; bridge 38 names frame 0, and frame 18, with the same sides as frame 8, names that
// one. Rows 50 and 51 must stay empty, as PutRoads has no room for their paved partners.
constexpr RoadTile kRoadTiles[52] = {
    {Sides({3, 0}), false, 0},        {Sides({5, 2}), false, 1},        {Sides({3, 5, 0, 2}), false, 2},
    {Sides({4, 5, 1, 2}), false, 3},  {Sides({3, 5}), false, 4},        {Sides({3, 1}), false, 5},
    {Sides({0, 2}), false, 6},        {Sides({4, 0}), false, 7},        {Sides({5, 1}), false, 8},
    {Sides({4, 2}), false, 9},        {Sides({3, 4, 0}), false, 10},    {Sides({4, 5, 2}), false, 11},
    {Sides({5, 0, 2}), false, 12},    {Sides({3, 0, 1}), false, 13},    {Sides({4, 0, 2}), false, 14},
    {Sides({3, 5, 1}), false, 15},    {Sides({4, 1}), false, 16},       {Sides({3, 4, 0, 1}), false, 17},
    {Sides({5, 1}), false, 8},        {Sides({4, 2}), false, 9},        {0, false, 20},
    {0, false, 21},                   {0, false, 22},                   {0, false, 23},
    {Sides({3, 5, 0, 1}), false, 24}, {Sides({3, 4, 0, 2}), false, 25}, {0, false, 26},
    {Sides({4, 0, 1}), false, 27},    {Sides({3, 5, 2}), false, 28},    {Sides({3, 4, 1}), false, 29},
    {Sides({3, 0, 2}), false, 30},    {Sides({4, 5, 1}), false, 31},    {Sides({3, 5, 0}), false, 32},
    {Sides({5, 1, 2}), false, 33},    {Sides({4, 0, 1, 2}), false, 34}, {Sides({4, 5, 0, 2}), false, 35},
    {Sides({3, 4, 5, 1}), false, 36}, {Sides({3, 5, 1, 2}), false, 37}, {Sides({3, 0}), true, 0},
    {Sides({5, 2}), true, 1},         {Sides({4, 1}), true, 16},        {0, false, 41},
    {Sides({5, 1}), true, 8},         {Sides({4, 2}), true, 9},         {0, false, 44},
    {0, false, 45},                   {0, false, 46},                   {Sides({3, 5, 0, 1}), false, 24},
    {Sides({3, 4, 0, 2}), false, 25}, {Sides({4, 1, 2}), false, 49},    {0, false, 50},
    {0, false, 51},
};

// --- Ground looks ------------------------------------------------------------------

enum class Look {
  kSummerClear, kRough, kField, kDeepWater, kStreamWater, kTallGrass, kWinterClear, kSnowRough,
  kSoftSand, kWinterSwamp, kLightSnowField, kDesertRough, kDesertClear, kLakeWater, kVoid, kPaving,
  kWheat, kSandShore, kWinterGrass, kSnowdrifts, kPaddy, kMud, kImpassable, kVolcanic,
  kTilled, kSnowField, kSwamp, kRedSand, kGreySand, kGreyRough, kOffSeason, kSeasonalGrass,
  kStubble, kThickIce, kStreamIce, kIceShore, kDryRough, kBareEarth, kBeach, kBrickCobbles,
  kStoneCobbles, kGrass1, kGrass2, kLeaves, kRedEarth,
};

// Gives the recipe PaintGround and PaintOverlay work from. The values are, in order, the bands the
// noise picks from, its grain in pixels, the fleck colours, how many pixels per thousand get a
// fleck, the marks, and for water the edge colour of its overlays. A mark's number means different
// things by kind: a count for scattered ones such as tufts and rocks, a spacing in pixels for rows
// and ripples, a percentage for pools, and nothing for slabs, bricks, cobbles and paddies.
GroundLook LookOf(Look look) {
  using M = Mark;
  switch (look) {
    case Look::kSummerClear:
      // Worked through: four bands at grain 9, about 25 pixels in 1000 flecked with 35, 41 or 42,
      // then 40 tufts with stems of 35 and a tip of 41.
      return {{36, 37, 38, 39}, 9, {35, 41, 42}, 25, {{M::kTufts, {35, 41}, 40}}};
    case Look::kRough:
      return {{37, 38, 39, 41}, 8, {35, 52}, 30, {{M::kRocks, {81, 85, 90}, 14}, {M::kScrub, {33, 34, 36}, 8}}};
    case Look::kField:
      return {{41, 42, 43}, 10, {44}, 15, {{M::kRows, {37, 39}, 4}}};
    case Look::kDeepWater:
      // The trailing 116 becomes a solid rim where this water's overlays end, in place of the
      // thinned-out rim a negative edge colour gives.
      return {{112, 113, 114}, 10, {}, 0, {{M::kWaves, {115, 116, 124}, 12}}, 116};
    case Look::kStreamWater:
      return {{113, 114, 115}, 8, {}, 0, {{M::kWaves, {116, 123, 125}, 10}}, 116};
    case Look::kTallGrass:
      // Marks are painted in list order, so the second, smaller lot of tufts lies over the first.
      // Both draw from one random stream that runs on between them, so they do not repeat the same
      // spots.
      return {{38, 39, 41, 42}, 8, {46}, 20, {{M::kTufts, {36, 44}, 90}, {M::kTufts, {37, 45}, 60}}};
    case Look::kWinterClear:
      return {{91, 92, 93, 94}, 11, {95, 110}, 12, {{M::kTufts, {57, 38}, 10}, {M::kDrifts, {90, 95}, 17}}};
    case Look::kSnowRough:
      return {{90, 91, 92, 93}, 9, {95}, 15, {{M::kRocks, {81, 85, 95}, 14}, {M::kScrub, {57, 59, 93}, 5}}};
    case Look::kSoftSand:
      return {{18, 19, 20, 21}, 10, {23}, 10, {{M::kRipples, {23, 17}, 5}}};
    case Look::kWinterSwamp:
      // For pools the last colour is the rim and the ones before it go from shallow to deep: 108,
      // 109 and 110 where the noise passes 0.60, with 107 round them.
      return {{92, 93, 94}, 9, {}, 0, {{M::kPools, {108, 109, 110, 107}, 60}, {M::kReeds, {55, 57, 59}, 30}}};
    case Look::kLightSnowField:
      return {{92, 93, 94}, 11, {95}, 10, {{M::kRows, {55, 90}, 4}}};
    case Look::kDesertRough:
      return {{20, 21, 22, 23}, 8, {25}, 20, {{M::kRocks, {28, 25, 19}, 14}, {M::kScrub, {51, 53, 26}, 6}}};
    case Look::kDesertClear:
      return {{17, 18, 19, 20}, 12, {22, 24, 16}, 15, {{M::kRipples, {21, 16}, 9}}};
    case Look::kLakeWater:
      return {{113, 114, 115}, 10, {}, 0, {{M::kWaves, {116, 122, 124}, 12}}, 116};
    case Look::kVoid:
      return {{62, 63}, 12, {}, 0, {}};
    case Look::kPaving:
      return {{86, 87}, 12, {85}, 15, {{M::kSlabs, {84, 86, 87, 88}, 0}}};
    case Look::kWheat:
      return {{68, 69, 70}, 10, {72}, 15, {{M::kRows, {21, 66}, 3}}};
    case Look::kSandShore:
      return {{17, 18, 19}, 10, {22, 78}, 15, {{M::kRipples, {21, 16}, 7}}};
    case Look::kWinterGrass:
      return {{39, 41, 51, 50}, 9, {92}, 10, {{M::kTufts, {57, 44}, 40}}};
    case Look::kSnowdrifts:
      return {{92, 93, 94, 95}, 12, {}, 0, {{M::kDrifts, {109, 95}, 8}}};
    case Look::kPaddy:
      return {{41, 42}, 10, {}, 0, {{M::kPaddies, {52, 113, 114, 41}, 0}}};
    case Look::kMud:
      return {{57, 58, 59, 60}, 8, {55}, 20, {{M::kPuddles, {62, 113}, 6}}};
    case Look::kImpassable:
      return {{80, 81, 82}, 7, {}, 0, {{M::kRocks, {63, 84, 88}, 22}, {M::kCracks, {63}, 6}}};
    case Look::kVolcanic:
      return {{80, 81, 82}, 10, {63, 84}, 20, {{M::kRipples, {63, 84}, 6}}};
    case Look::kTilled:
      return {{55, 56}, 10, {}, 0, {{M::kFurrows, {59, 53}, 3}}};
    case Look::kSnowField:
      return {{93, 94, 95}, 12, {}, 0, {{M::kRows, {91}, 5}}};
    case Look::kSwamp:
      return {{36, 37, 38}, 9, {}, 0, {{M::kPools, {113, 114, 115, 58}, 58}, {M::kReeds, {33, 35, 52}, 25}}};
    case Look::kRedSand:
      return {{98, 101, 102, 103}, 10, {64, 97}, 15, {{M::kRipples, {98, 103}, 6}}};
    case Look::kGreySand:
      return {{88, 89, 90, 91}, 10, {22}, 15, {{M::kRipples, {86, 92}, 6}}};
    case Look::kGreyRough:
      return {{85, 86, 87, 88}, 8, {}, 0, {{M::kRocks, {80, 84, 91}, 16}, {M::kScrub, {34, 35, 37}, 6}}};
    case Look::kOffSeason:
      return {{39, 41, 50, 49}, 10, {21}, 15, {{M::kTufts, {51, 42}, 30}}};
    case Look::kSeasonalGrass:
      return {{41, 42, 43, 44}, 8, {}, 0, {{M::kTufts, {38, 68}, 80}, {M::kTufts, {39, 45}, 50}}};
    case Look::kStubble:
      return {{20, 21, 22}, 10, {}, 0, {{M::kStubble, {26, 17}, 3}}};
    case Look::kThickIce:
      return {{109, 110, 111}, 11, {95}, 10, {{M::kCracks, {107}, 5}, {M::kCracks, {95}, 3}}};
    case Look::kStreamIce:
      return {{109, 110, 111}, 9, {}, 0, {{M::kCracks, {107}, 4}}};
    case Look::kIceShore:
      return {{90, 91, 92, 93, 94}, 10, {95, 89}, 15, {}};
    case Look::kDryRough:
      return {{22, 23, 24, 25}, 8, {}, 0, {{M::kRocks, {29, 26, 20}, 14}, {M::kScrub, {52, 54, 56}, 7}}};
    case Look::kBareEarth:
      return {{50, 51, 52, 53}, 9, {48, 55}, 20, {{M::kCracks, {57}, 6}}};
    case Look::kBeach:
      return {{16, 17, 18}, 11, {21, 79, 84}, 12, {{M::kRipples, {20}, 8}}};
    case Look::kBrickCobbles:
      return {{97}, 12, {}, 0, {{M::kBricks, {84, 96, 97, 98, 101}, 0}}};
    case Look::kStoneCobbles:
      return {{86}, 12, {}, 0, {{M::kCobbles, {81, 85, 86, 87, 88}, 0}}};
    case Look::kGrass1:
      return {{37, 38, 39}, 9, {}, 0, {{M::kTufts, {35, 41}, 50}}};
    case Look::kGrass2:
      return {{41, 42, 43, 44}, 9, {}, 0, {{M::kTufts, {39, 45}, 50}}};
    case Look::kLeaves:
      return {{53, 54, 55, 56}, 8, {}, 0, {{M::kLeaves, {64, 66, 97, 50, 37}, 120}}};
    case Look::kRedEarth:
      return {{96, 97, 98, 60}, 9, {101, 62}, 15, {{M::kCracks, {61}, 3}}};
  }
  // Reached just by a value outside the enum, as each enumerator has a case; a new look without
  // one would come out as plain colour 38.
  return {{38}, 9, {}, 0, {}};
}

// --- The sets ------------------------------------------------------------------------

enum class Use {
  kGround,    // overlays and plain variants
  kStream,    // line tiles in water (or ice), and the plain stream at 31
  kShore,     // shore banks, overlays 23..30, plain 31..35
  kLines,     // hedgerow or trench tiles
  kRoads,     // secondary and paved roads
  kRails,     // railways and tramlines
  kTrees,
  kOrchard,
  kSingles,   // single buildings
  kRegional,  // single buildings in the regional style
  kWoodBlocks,
  kBlocks,
  kSmoke,
  kNoTerrain,  // never placed; frame 1 is the map cursor
};

// How one set is made. PlanFor fills it and BuildTerrainSet acts on the fields its use needs: look
// matters to sets with ground, hill to ground sets, detail to lines, streams, trees and orchards.
struct Plan {
  Use use;
  int count;  // variants of a ground set, else frames
  Look look = Look::kVoid;
  bool hill = false;  // the set of levels 1..15 of its kind
  // Two enums share this int, and use tells which one to cast it back to, so the two must be set
  // together.
  int detail = 0;     // LineKind or TreeLook
};

Plan G(int variants, Look look, bool hill = false) { return {Use::kGround, variants, look, hill}; }
Plan Lines(LineKind k) { return {Use::kLines, 23, Look::kVoid, false, static_cast<int>(k)}; }
Plan Trees(int frames, TreeLook t) { return {Use::kTrees, frames, Look::kVoid, false, static_cast<int>(t)}; }
Plan Orchard(TreeLook t) { return {Use::kOrchard, 18, Look::kVoid, false, static_cast<int>(t)}; }

// Maps a tile set number to its recipe. Each number from 0 to 96 has a case, and BuildTerrainSet
// checks the range first, so raising kTerrainSetCount needs a new case here. A hill set is listed
// next to its level partner and shares its look, though their variant counts may differ, as with
// 74 and 75.
Plan PlanFor(int set) {
  switch (set) {
    case 0: return G(35, Look::kSummerClear);
    case 1: return G(35, Look::kSummerClear, true);
    case 2: return G(15, Look::kRough);
    case 3: return G(15, Look::kRough, true);
    case 4: return G(5, Look::kField);
    // The hill partners of sets 4, 17 and 33 are numbered 39, 41 and 40, outside the usual run
    // where the hill set is one above the level one.
    case 39: return G(5, Look::kField, true);
    case 5: return G(5, Look::kDeepWater);
    case 6: return {Use::kStream, 32, Look::kStreamWater, false, static_cast<int>(LineKind::kStream)};
    case 7: return G(20, Look::kTallGrass);
    case 8: return G(20, Look::kTallGrass, true);
    case 9: return Trees(18, TreeLook::kSummer);
    case 10: return G(20, Look::kWinterClear);
    case 11: return G(20, Look::kWinterClear, true);
    case 12: return G(15, Look::kSnowRough);
    case 13: return G(15, Look::kSnowRough, true);
    case 14: return G(15, Look::kSoftSand);
    case 15: return G(15, Look::kSoftSand, true);
    case 16: return G(5, Look::kWinterSwamp);
    case 17: return G(5, Look::kLightSnowField);
    case 41: return G(5, Look::kLightSnowField, true);
    case 18: return G(15, Look::kDesertRough);
    case 19: return G(15, Look::kDesertRough, true);
    case 20: return G(35, Look::kDesertClear);
    case 21: return G(35, Look::kDesertClear, true);
    case 22: return G(5, Look::kLakeWater);
    case 23: return {Use::kNoTerrain, 32, Look::kVoid};
    case 24: return {Use::kRoads, 102};
    case 25: return {Use::kRegional, 100};
    case 26: return {Use::kWoodBlocks, 9};
    case 27: return {Use::kBlocks, 47};
    case 28: return G(5, Look::kPaving);
    case 29: return {Use::kSingles, 100};
    case 30: return Trees(18, TreeLook::kSnowy);
    case 31: return Trees(18, TreeLook::kJungle);
    case 32: return {Use::kSmoke, 56};
    case 33: return G(5, Look::kWheat);
    case 40: return G(5, Look::kWheat, true);
    case 34: return {Use::kShore, 36, Look::kSandShore};
    case 35: return G(15, Look::kWinterGrass);
    case 36: return G(15, Look::kWinterGrass, true);
    case 37: return G(15, Look::kSnowdrifts);
    case 38: return G(15, Look::kSnowdrifts, true);
    case 42: return G(5, Look::kPaddy);
    case 43: return G(5, Look::kPaddy, true);
    case 44: return G(15, Look::kMud);
    case 45: return G(15, Look::kMud, true);
    case 46: return Orchard(TreeLook::kSummer);
    case 47: return Orchard(TreeLook::kBare);
    case 92: return Orchard(TreeLook::kAutumn);
    case 48: return G(5, Look::kImpassable);
    case 49: return G(5, Look::kImpassable, true);
    case 50: return Lines(LineKind::kHedge);
    case 51: return Lines(LineKind::kWinterHedge);
    case 52: return Lines(LineKind::kTrench);
    case 53: return Lines(LineKind::kWinterTrench);
    case 54: return Lines(LineKind::kDesertTrench);
    case 55: return G(5, Look::kVolcanic);
    case 56: return G(5, Look::kVolcanic, true);
    case 57: return {Use::kRails, 102};
    case 58: return G(5, Look::kTilled);
    case 59: return G(5, Look::kTilled, true);
    case 60: return G(5, Look::kSnowField);
    case 61: return G(5, Look::kSnowField, true);
    case 62: return G(5, Look::kSwamp);
    case 63: return G(35, Look::kRedSand);
    case 64: return G(35, Look::kRedSand, true);
    case 65: return G(35, Look::kGreySand);
    case 66: return G(35, Look::kGreySand, true);
    case 67: return G(25, Look::kGreyRough);
    case 68: return G(25, Look::kGreyRough, true);
    case 69: return Trees(18, TreeLook::kBare);
    case 70: return G(35, Look::kOffSeason);
    case 71: return G(35, Look::kOffSeason, true);
    case 72: return G(20, Look::kSeasonalGrass);
    case 73: return G(20, Look::kSeasonalGrass, true);
    case 74: return G(40, Look::kStubble);
    case 75: return G(30, Look::kStubble, true);
    case 76: return G(10, Look::kThickIce);
    case 77: return {Use::kStream, 32, Look::kStreamIce, false, static_cast<int>(LineKind::kFrozenStream)};
    case 78: return {Use::kShore, 36, Look::kIceShore};
    case 79: return G(25, Look::kDryRough);
    case 80: return G(25, Look::kDryRough, true);
    case 81: return G(35, Look::kBareEarth);
    case 82: return G(35, Look::kBareEarth, true);
    case 83: return G(15, Look::kBeach);
    case 84: return G(15, Look::kBeach, true);
    case 85: return G(5, Look::kBrickCobbles);
    case 86: return G(5, Look::kStoneCobbles);
    case 87: return G(35, Look::kGrass1);
    case 88: return G(35, Look::kGrass1, true);
    case 89: return G(35, Look::kGrass2);
    case 90: return G(35, Look::kGrass2, true);
    case 91: return Trees(36, TreeLook::kAutumn);
    case 93: return G(15, Look::kLeaves);
    case 94: return G(15, Look::kLeaves, true);
    case 95: return G(35, Look::kRedEarth);
    case 96: return G(35, Look::kRedEarth, true);
  }
  return {Use::kGround, -1};
}

// Ground sets count their variants alone, so the 31 overlays are added here: set 0 has 31 + 35 =
// 66 frames, while a tree set of 18 stays at 18.
int FrameCount(const Plan& p) { return p.use == Use::kGround ? 31 + p.count : p.count; }

// Random choices start from this hash, so a tile depends on its set, frame and layer and not on
// what was drawn before it. The layer separates two paintings within one frame, as the ground and
// the bank of a shore tile. Changing the arguments of a call redraws that art.
uint32_t SeedOf(int set, int frame, int layer = 0) {
  return Hash(static_cast<uint32_t>(set) + 1000, static_cast<uint32_t>(frame), static_cast<uint32_t>(layer));
}

ShapeFrame Tile(Canvas c) { return ShapeFrame{std::move(c), 0, 0}; }
// Fills frame numbers nothing is painted for, so that the numbers after them do not shift.
ShapeFrame Spare() { return ShapeFrame{Canvas(1, 1), 0, 0}; }

// The overlays of a ground look, drawn from one ground tile so that they
// all show the same ground.
void PutOverlays(std::vector<ShapeFrame>& frames, int set, const GroundLook& look, bool hill, int first, int last) {
  // 999 and 998 lie above the frame numbers in use, so these two seeds are set apart from those of
  // the set's own frames. One ground and one edge serve all the masks, so overlays of neighbouring
  // cells agree in pattern and ragged line.
  const Canvas ground = PaintGround(look, SeedOf(set, 999), hill);
  const OverlayEdge edge(SeedOf(set, 998));
  // k is both mask index and frame number. A shore set asks for 23..30 and so gets masks of four,
  // five and six sides, its lower frames being taken by the banks.
  for (int k = first; k <= last; ++k)
    frames[static_cast<size_t>(k)] = Tile(PaintOverlay(ground, edge, kOverlayMasks[k], hill, look.edgeColour));
}

// Paints two road kinds into one set, low at frames 0..49 and high 52 further on. A tile is seeded
// by its twin, so bridge 38 takes the seed of frame 0 and its partner 90 that of frame 52, and the
// bridge's line runs as the straight tile's does.
void PutRoads(std::vector<ShapeFrame>& frames, int set, RoadKind low, RoadKind high) {
  for (int f = 0; f < 52; ++f) {
    const RoadTile& tile = kRoadTiles[f];
    // This also keeps the write to f + 52 within the set: rows 50 and 51 are empty, so the highest
    // frame written is 49 + 52 = 101, the last of 102.
    if (tile.sides == 0) continue;
    frames[static_cast<size_t>(f)] = Tile(PaintRoadTile(low, tile.sides, tile.bridge, SeedOf(set, tile.twin)));
    frames[static_cast<size_t>(f + 52)] =
        Tile(PaintRoadTile(high, tile.sides, tile.bridge, SeedOf(set, tile.twin + 52)));
  }
}

}  // namespace

int TerrainSetFrameCount(int set) {
  if (set < 0 || set >= kTerrainSetCount) return 0;
  return FrameCount(PlanFor(set));
}

int LineTileSides(int frame) { return frame >= 0 && frame < 23 ? kLineTiles[frame] : 0; }

// Both road kinds share one row: frame 57 is row 57 % 52 = 5, sides 3 and 1, mask 10. Frames 102
// and 103 pass the range test but fall on empty rows and give 0.
int RoadTileSides(int frame) { return frame >= 0 && frame < 104 ? kRoadTiles[frame % 52].sides : 0; }

bool RoadTileIsBridge(int frame) { return frame >= 0 && frame < 104 && kRoadTiles[frame % 52].bridge; }

// Starts from spare frames, then lets the plan's use choose what to paint over them. The vector's
// length is the set's fixed frame count, so each branch must stay within it; a number outside the
// range gives an empty vector.
std::vector<ShapeFrame> BuildTerrainSet(int set) {
  const int count = TerrainSetFrameCount(set);
  std::vector<ShapeFrame> frames(static_cast<size_t>(count), Spare());
  if (count == 0) return frames;
  const Plan plan = PlanFor(set);
  const GroundLook look = LookOf(plan.look);
  switch (plan.use) {
    case Use::kGround:
      PutOverlays(frames, set, look, plan.hill, 0, 30);
      for (int v = 0; v < plan.count; ++v) frames[static_cast<size_t>(31 + v)] = Tile(PaintGround(look, SeedOf(set, 31 + v), plan.hill));
      break;
    case Use::kStream:
      // Frames 23..30 stay spare: a stream set has line tiles and, at 31, plain water or ice.
      for (int f = 0; f < 23; ++f)
        frames[static_cast<size_t>(f)] = Tile(PaintLineTile(static_cast<LineKind>(plan.detail), kLineTiles[f], SeedOf(set, f)));
      frames[31] = Tile(PaintGround(look, SeedOf(set, 31), false));
      break;
    case Use::kShore:
      // Each bank gets a ground of its own, seeded with layer 1, while the bank itself uses layer
      // 0, so the two do not start from the same random numbers.
      for (int f = 0; f < 23; ++f)
        frames[static_cast<size_t>(f)] = Tile(PaintShoreBank(PaintGround(look, SeedOf(set, f, 1), false),
                                                              plan.look == Look::kIceShore, kLineTiles[f], SeedOf(set, f)));
      PutOverlays(frames, set, look, false, 23, 30);
      for (int v = 0; v < 5; ++v) frames[static_cast<size_t>(31 + v)] = Tile(PaintGround(look, SeedOf(set, 31 + v), false));
      break;
    case Use::kLines:
      for (int f = 0; f < 23; ++f)
        frames[static_cast<size_t>(f)] = Tile(PaintLineTile(static_cast<LineKind>(plan.detail), kLineTiles[f], SeedOf(set, f)));
      break;
    case Use::kRoads:
      PutRoads(frames, set, RoadKind::kSecondary, RoadKind::kPaved);
      break;
    case Use::kRails:
      PutRoads(frames, set, RoadKind::kRailway, RoadKind::kTramline);
      break;
    case Use::kTrees:
      for (int f = 0; f < count; ++f) frames[static_cast<size_t>(f)] = Tile(PaintTrees(static_cast<TreeLook>(plan.detail), f, SeedOf(set, f)));
      break;
    case Use::kOrchard:
      for (int f = 0; f < count; ++f) frames[static_cast<size_t>(f)] = Tile(PaintOrchard(static_cast<TreeLook>(plan.detail), f, SeedOf(set, f)));
      break;
    case Use::kSingles:
    case Use::kRegional: {
      const BuildingStyle style = plan.use == Use::kSingles ? BuildingStyle::kCommon : BuildingStyle::kRegional;
      // Frames 0..29 are stone buildings, 30..99 wooden ones.
      for (int f = 0; f < count; ++f) frames[static_cast<size_t>(f)] = Tile(PaintSingleBuilding(style, f < 30, f, SeedOf(set, f)));
      break;
    }
    case Use::kWoodBlocks:
    case Use::kBlocks: {
      // The wooden set holds footprints 0..8, the other set 9..55.
      const int first = plan.use == Use::kWoodBlocks ? 0 : 9;
      for (int f = 0; f < count; ++f) frames[static_cast<size_t>(f)] = Tile(PaintBlock(first + f, SeedOf(set, f)));
      break;
    }
    case Use::kSmoke:
      for (int f = 0; f < count; ++f) frames[static_cast<size_t>(f)] = Tile(PaintSmokeOrFire(f, SeedOf(set, f)));
      break;
    case Use::kNoTerrain:
      // Draws frame 1 too, which the cursor below replaces, so this must stay ahead of it.
      PutOverlays(frames, set, look, false, 0, 30);
      frames[31] = Tile(PaintGround(look, SeedOf(set, 31), false));
      // The view draws the cursor unscaled with its origin on the cell's
      // centre point, (e0 + 1) / 2 and (e2 + 1) / 2 of the zoom geometry:
      // 26, 26 at full size. With the origin there the ring lies on the
      // hex's own outline.
      frames[1] = ShapeFrame{PaintCursor(), 26, 26};
      break;
  }
  return frames;
}

// Returns a copy, so callers may change or move out of the result without touching the kept list.
// The list is made on the first call and is not freed; the language makes other threads wait while
// that first call builds it.
std::vector<DataFile> TerrainArtFiles() {
  // The art is fixed, so a run that writes several folders draws it once.
  static const std::vector<DataFile>* files = [] {
    auto* made = new std::vector<DataFile>;
    // Set order matters: an entry's place in the list is its set number, which
    // ScaledTerrainArtFiles uses as index.
    for (int set = 0; set < kTerrainSetCount; ++set) {
      char name[64];
      std::snprintf(name, sizeof name, "game data/graphics/ter%2.2dz4.shp", set);
      made->push_back({name, EncodeShapeTable(BuildTerrainSet(set))});
    }
    return made;
  }();
  return *files;
}

// Scales each full-size file to the remaining zoom levels, once per run like the list above. If no
// set fails, five levels of 97 sets give 485 files.
std::vector<DataFile> ScaledTerrainArtFiles() {
  static const std::vector<DataFile>* files = [] {
    auto* made = new std::vector<DataFile>;
    const std::vector<DataFile> fullSize = TerrainArtFiles();
    for (int zoom = 0; zoom < kTileArtZoomLevels; ++zoom) {
      // TerrainArtFiles already delivers this level; adding it here would list the same path
      // twice.
      if (zoom == kTileArtFullSizeZoom) continue;
      for (int set = 0; set < kTerrainSetCount; ++set) {
        // A fresh entry for each set, so when the builder fails it is dropped and the list simply
        // lacks that file. A place in this list therefore does not give the set number.
        DataFile f;
        char name[64];
        std::snprintf(name, sizeof name, "game data/graphics/ter%2.2dz%d.shp", set, zoom);
        f.path = name;
        // Only short of memory could a set not be made; the game makes a
        // missing one itself.
        if (BuildZoomTileSet(fullSize[static_cast<size_t>(set)].bytes.data(), zoom, &f.bytes))
          made->push_back(std::move(f));
      }
    }
    return made;
  }();
  return *files;
}
