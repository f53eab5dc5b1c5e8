// Hedgerows, trenches, railways and tramlines.
//
// Hedgerows and trenches are walked like streams (the stream pieces drawn from
// the hedge or trench tile set, in gRiver) but change no terrain: a hedgerow
// raises its hexes and makes them dense cover, a trench line makes them low
// cover and is paid for from the digging side's engineering works. Railways and
// tramlines are walked like secondary roads in gRoad with the rail tile set.
#include "terrain/line_features.h"

#include "flow/tables.h"
#include "core/hex_geometry.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "core/terrain_overlays.h"
#include "terrain/buildings.h"
#include "terrain/line_walk.h"
#include "terrain/streams_roads.h"
#include "terrain/tables.h"

using namespace line_walk;


namespace {

constexpr uint32_t kBuildingFlags = kHexStoneBuilding | kHexWoodenBuilding;

// Clears the buildings of a hex where the fence-line chooser found no piece.
TileCode ClearingIfNone(int16_t x, int16_t y, TileCode t) {
  if (t == kNoTile && OnMap(x, y) && HasFlag(x, y, kBuildingFlags)) ClearBuildings(x, y);
  return t;
}

int16_t HedgeRise() {
  const int16_t f = RandomFrom1(2);
  return static_cast<int16_t>(f + 3);
}

// A dry hex the hedgerow passes through: raised, dense, hedgerow alone.
void MakeHedgerowHex(int16_t x, int16_t y, TileCode piece) {
  HexRec& r = gBlock[x][y];
  gRiver[x][y] = piece;
  r.height = static_cast<int16_t>(r.height + HedgeRise());
  r.obstacleHeight = HedgeRise();
  r.density = 20;
  r.flags = kHexHedgerow;
}

// A hex with trees on the hedgerow's way: the trees go and the hex is raised.
void HedgeThroughTrees(int16_t x, int16_t y) {
  HexRec& r = gBlock[x][y];
  if (!(r.flags & kHexTrees)) return;
  r.flags = kHexHedgerow;
  gRoad[x][y] = kNoTile;
  gField[x][y] = kNoTile;
  r.density = 20;
  r.height = static_cast<int16_t>(r.height + HedgeRise());
  r.obstacleHeight = HedgeRise();
}

void ClearBuildingsOf(int16_t x, int16_t y) {
  if (HasFlag(x, y, kBuildingFlags)) ClearBuildings(x, y);
}

// The engineering works of the digging side; nullptr while the scenario
// editor runs (digging is free there) or for a side that does not exist.
int16_t* TrenchBudget() {
  if (ScenarioEditorActive) return nullptr;
  if (ActiveSide != 0 && ActiveSide != 1) return &NoSideTrenchBudget;
  return &gMineBuy2[ActiveSide];
}

// A stock at or below zero buys nothing: a negative count read from a damaged
// file must not make digging free.
bool BudgetSpent(const int16_t* budget) { return budget != nullptr && *budget <= 0; }

void PayForTrench(int16_t* budget, int16_t x, int16_t y) {
  if (budget != nullptr && *budget > 0 && !HasFlag(x, y, kHexTrench)) --*budget;
}

void DigTrenchHex(int16_t* budget, int16_t x, int16_t y, TileCode piece, int16_t density) {
  PayForTrench(budget, x, y);
  HexRec& r = gBlock[x][y];
  gRoad[x][y] = kNoTile;
  gField[x][y] = kNoTile;
  gRiver[x][y] = piece;
  const int16_t low = RandomBelow(2);
  r.obstacleHeight = low;
  r.density = density;
  r.flags = kHexTrench;
}

// The end of a trench line: dug when dry, then cleared of trees and buildings.
// out = the side the joined piece enters by (99 unless it joins one neighbour).
void DigTrenchEnd(int16_t* budget, int16_t x, int16_t y, int16_t& out) {
  out = kNoSide;
  if (gBlock[x][y].height >= 0) DigTrenchHex(budget, x, y, TrenchJoinTile(x, y, out), 0);
  if (HasFlag(x, y, kHexTrees)) {
    gRoad[x][y] = kNoTile;
    gField[x][y] = kNoTile;
    gBlock[x][y].density = 0;
  }
  ClearBuildingsOf(x, y);
}

bool Candidate(int16_t x, int16_t y) { return InMapArray(x, y) && HedgeCandidates[x][y] == 1; }

// Joins every marked candidate to its first marked neighbour, as the hedgerow
// passes do; nothing when no candidate was added around the seeds.
void JoinCandidates() {
  for (int16_t x = 0; x < gMaxX; ++x) {
    for (int16_t y = 0; y < gMaxY; ++y) {
      if (HedgeCandidates[x][y] != 1) continue;
      for (int16_t d = 0; d < 6; ++d) {
        int16_t nx = 0, ny = 0;
        HexStep(d, 1, x, y, &nx, &ny);
        if (!Candidate(nx, ny)) continue;
        TraceHedgerow(x, y, nx, ny, -1);
        int16_t out = kNoSide;
        gRiver[nx][ny] = HedgerowJoinTile(nx, ny, out);
        gRiver[x][y] = HedgerowJoinTile(x, y, out);
        break;
      }
    }
  }
}

// Marks the hedge candidates around seed hexes; true when any was added.
bool MarkCandidatesAround(uint32_t seedFlags, uint32_t excludedFlags) {
  for (int x = 0; x < kMapColumns; ++x)
    for (int y = 0; y < kMapRows; ++y) HedgeCandidates[x][y] = (gBlock[x][y].flags & kHexHedgerow) ? 1 : 0;
  bool added = false;
  for (int16_t x = 0; x < gMaxX; ++x) {
    for (int16_t y = 0; y < gMaxY; ++y) {
      if (!HasFlag(x, y, seedFlags)) continue;
      for (int16_t d = 0; d < 6; ++d) {
        int16_t nx = 0, ny = 0;
        HexStep(d, 1, x, y, &nx, &ny);
        if (HexOffMap(nx, ny)) continue;
        const HexRec& n = gBlock[nx][ny];
        if (n.height < 0 || (n.flags & excludedFlags) || gCityHex[nx][ny] != 0) continue;
        HedgeCandidates[nx][ny] = 1;
        added = true;
      }
    }
  }
  return added;
}

constexpr uint32_t kNoHedgeFlags = kHexSecondaryRoad | kHexStoneBuilding | kHexWoodenBuilding |
                                   kHexPavedRoad | kHexPavedClear | kHexRailway | kHexTramline;

const RoadKind kRailwayKind{false,          true,
                            gRoad,          kHexRailway,
                            kHexStoneBridge, SecondaryTurnTable,
                            SecondaryStraightTable, SecondaryBridgeTable,
                            0,              kRailwayTileOffset,
                            ClearForRailway, RailwayJoinTile,
                            2,              3};
// Tramline pieces are the paved-road shapes (codes + 52) in the rail tile set.
const RoadKind kTramlineKind{false,          true,
                             gRoad,          kHexTramline,
                             kHexWoodenBridge, PavedTurnTable,
                             PavedStraightTable, PavedBridgeTable,
                             kPavedOffset,   kRailwayTileOffset,
                             ClearForTramline, TramlineJoinTile,
                             2,              3};

}  // namespace

// ---------------------------------------------------------------- choosers

TileCode HedgerowJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return ClearingIfNone(x, y, StreamFormJoinTile(x, y, outSide, HedgeTileCode));
}
TileCode TrenchJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return ClearingIfNone(x, y, StreamFormJoinTile(x, y, outSide, TrenchTileCode));
}
TileCode RailwayJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, false, kRailwayTileOffset);
}
TileCode TramlineJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, false, kTramlineTileOffset);
}

// ---------------------------------------------------------------- tracers

int16_t TraceHedgerow(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t /*previousHeading*/) {
  SetZoneCellOfHex(x0, y0, 3);
  int16_t h = DirectionTo(x0, y0, x1, y1);
  int16_t out = kNoSide;
  if (OnMap(x0, y0)) {
    HexRec& s = gBlock[x0][y0];
    if (s.flags != kHexWater) HedgerowJoinTile(x0, y0, out);
    gRiver[x0][y0] = HedgeTileCode(StreamTurnTable[h][0]);
    s.flags = kHexHedgerow;
    s.height = static_cast<int16_t>(s.height + HedgeRise());
  }
  int16_t x = x0, y = y0;
  HexStep(h, 1, x, y, &x, &y);
  int guard = kTraceStepLimit;
  if (!HexOffMap(x, y)) {
    while (!(x == x1 && y == y1)) {
      if (!OnMap(x, y) || --guard < 0) return -1;
      const int turn = ChooseStreamTurn(DirectionTo(x, y, x1, y1), h);
      HedgeThroughTrees(x, y);
      ClearBuildingsOf(x, y);
      // Water, streams and marsh (negative height) take no hedge.
      if (gBlock[x][y].height >= 0) MakeHedgerowHex(x, y, HedgeTileCode(StreamTurnTable[h][turn]));
      h = ApplyTurn(h, turn);
      HexStep(h, 1, x, y, &x, &y);
      if (HexOffMap(x, y)) continue;
      SetZoneCellOfHex(x, y, 3);
      if (x == x1 && y == y1) {
        if (gBlock[x][y].height < 0) return h;
        HedgeThroughTrees(x, y);
        ClearBuildingsOf(x, y);
        MakeHedgerowHex(x, y, HedgerowJoinTile(x, y, out));
        if (out < kNoSide) return h;
        break;
      }
    }
  }
  // A wet end keeps its own piece in the shared layer (a stream's, say).
  if (OnMap(x1, y1) && gBlock[x1][y1].height >= 0) gRiver[x1][y1] = HedgerowJoinTile(x1, y1, out);
  if (OnMap(x0, y0)) gRiver[x0][y0] = HedgerowJoinTile(x0, y0, out);
  return h;
}

int16_t TraceTrench(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t /*previousHeading*/) {
  int16_t* budget = TrenchBudget();
  if (BudgetSpent(budget)) return -1;
  SetZoneCellOfHex(x0, y0, 3);
  int16_t h = DirectionTo(x0, y0, x1, y1);
  int16_t out = kNoSide;
  if (OnMap(x0, y0)) {
    HexRec& s = gBlock[x0][y0];
    if (s.flags != kHexWater) TrenchJoinTile(x0, y0, out);
    PayForTrench(budget, x0, y0);
    gRiver[x0][y0] = TrenchTileCode(StreamTurnTable[h][0]);
    s.flags = kHexTrench;
    const int16_t low = RandomBelow(2);
    s.obstacleHeight = low;
  }
  int16_t x = x0, y = y0;
  HexStep(h, 1, x, y, &x, &y);
  if (HexOffMap(x, y)) return h;
  int guard = kTraceStepLimit;
  while (!(x == x1 && y == y1)) {
    if (!OnMap(x, y) || --guard < 0) return -1;
    const int turn = ChooseStreamTurn(DirectionTo(x, y, x1, y1), h);
    HexRec& r = gBlock[x][y];
    if (budget == nullptr) {
      if (r.flags & kHexTrees) {
        r.flags = kHexTrench;
        gRoad[x][y] = kNoTile;
        gField[x][y] = kNoTile;
        const int16_t low = RandomBelow(2);
        r.obstacleHeight = low;
        r.density = 0;
      }
    } else if (BudgetSpent(budget)) {
      return -1;
    }
    ClearBuildingsOf(x, y);
    if (r.height >= 0) DigTrenchHex(budget, x, y, TrenchTileCode(StreamTurnTable[h][turn]), 20);
    h = ApplyTurn(h, turn);
    HexStep(h, 1, x, y, &x, &y);
    if (HexOffMap(x, y)) continue;
    SetZoneCellOfHex(x, y, 3);
    if (BudgetSpent(budget)) return -1;
    if (x == x1 && y == y1) {
      const bool wet = gBlock[x][y].height < 0;
      DigTrenchEnd(budget, x, y, out);
      if (wet || out < kNoSide) return h;
      break;
    }
  }
  if (!OnMap(x1, y1)) return h;
  if (gBlock[x1][y1].height >= 0 && BudgetSpent(budget)) return -1;
  DigTrenchEnd(budget, x1, y1, out);
  return h;
}

int16_t TraceRailway(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading) {
  return TraceRoadForm(kRailwayKind, x0, y0, x1, y1, previousHeading);
}
int16_t TraceTramline(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading) {
  return TraceRoadForm(kTramlineKind, x0, y0, x1, y1, previousHeading);
}

void ClearForRailway(int16_t x, int16_t y) {
  ClearForRoadForm(x, y, kHexRailway, kHexPavedRoad | kHexSecondaryRoad);
}
void ClearForTramline(int16_t x, int16_t y) {
  ClearForRoadForm(x, y, kHexTramline, kHexPavedRoad | kHexSecondaryRoad);
}

// ---------------------------------------------------------------- hedgerow passes

void ResetHedgerowHex(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return;
  HexRec& r = gBlock[x][y];
  if (r.height < 0) return;
  gRiver[x][y] = kNoTile;
  gRoad[x][y] = kNoTile;
  gPaved[x][y] = kNoTile;
  gField[x][y] = kNoTile;
  gSmoke[x][y] = kNoTile;
  r.smokeLevel = 0;
  r.flags = kHexHedgerow;
  r.obstacleHeight = static_cast<int16_t>(r.height + HedgeRise());
  r.density = 20;
}

void RelinkHedgerows() {
  int16_t out = kNoSide;
  for (int16_t x = 0; x < gMaxX; ++x) {
    for (int16_t y = 0; y < gMaxY; ++y) {
      if (!HasFlag(x, y, kHexHedgerow)) continue;
      ResetHedgerowHex(x, y);
      TileCode t = HedgerowJoinTile(x, y, out);
      if (t >= 0) gRiver[x][y] = t;
      for (int16_t d = 0; d < 6; ++d) {
        int16_t nx = 0, ny = 0;
        HexStep(d, 1, x, y, &nx, &ny);
        if (!OnMap(nx, ny) || !HasFlag(nx, ny, kHexHedgerow)) continue;
        t = HedgerowJoinTile(nx, ny, out);
        if (t >= 0) gRiver[nx][ny] = t;
      }
    }
  }
}

void ThinHedgeCandidates() {
  for (int16_t x = 0; x < gMaxX; ++x) {
    for (int16_t y = 0; y < gMaxY; ++y) {
      const HexRec& r = gBlock[x][y];
      if ((r.flags & (kBuildingFlags | kHexPavedClear | kHexWater)) || gCityHex[x][y] != 0 ||
          r.height < 0) {
        for (int16_t d = 0; d < 6; ++d) {
          int16_t nx = 0, ny = 0;
          HexStep(d, 1, x, y, &nx, &ny);
          if (!HexOffMap(nx, ny)) HedgeCandidates[nx][ny] = 0;
        }
        continue;
      }
      if (HedgeCandidates[x][y] != 1) continue;
      int chance = (r.flags & kHexPavedRoad) ? 3 : 1;
      for (int16_t d = 0; d < 6 && chance == 1; ++d) {
        int16_t nx = 0, ny = 0;
        HexStep(d, 1, x, y, &nx, &ny);
        if (OnMap(nx, ny) && HasFlag(nx, ny, kHexSecondaryRoad)) chance = 3;
      }
      const int16_t roll = RandomBelow(99);
      if (roll < chance) HedgeCandidates[x][y] = 0;
    }
  }
}

void LayHedgesAlongRoads(uint8_t alongPaved, uint8_t alongSecondary) {
  uint32_t seeds = 0;
  if (alongSecondary) seeds |= kHexSecondaryRoad;
  if (alongPaved) seeds |= kHexPavedRoad;
  const bool added = MarkCandidatesAround(seeds, kNoHedgeFlags);
  ThinHedgeCandidates();
  if (added) JoinCandidates();
  RelinkHedgerows();
  if (!added) return;
  for (int16_t x = 0; x < gMaxX; ++x) {
    for (int16_t y = 0; y < gMaxY; ++y) {
      if (HedgeCandidates[x][y] != 1) continue;
      int16_t nx = 0, ny = 0;
      HexStep(5, 1, x, y, &nx, &ny);
      if (Candidate(nx, ny)) TraceHedgerow(x, y, nx, ny, -1);
    }
  }
}

void LayHedgesAroundFields() {
  const bool added = MarkCandidatesAround(kHexField, kNoHedgeFlags | kHexField);
  ThinHedgeCandidates();
  if (added) JoinCandidates();
  RelinkHedgerows();
}
