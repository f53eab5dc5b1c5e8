/*
 * Prices a unit's step into a hex and uses those prices to mark where the unit can go with the
 * movement it has left. UnitCase gathers what the rules need of the unit, and Cost runs the rules
 * for one hex in a fixed order, the first that decides returning. HexEntryCost gathers afresh on
 * each call, while a HexEntryPricer keeps the gathered unit for many hexes and reads known
 * demolitions from a grid that all pricers share. Prices include OccupancyGrid, so it has to be
 * built for the right side beforehand, as MarkReachableHexes does before it floods the map.
 */
#include "movement/entry_cost.h"

#include <algorithm>
#include <cstring>

#include "movement/occupancy.h"
#include "combat/assault.h"
#include "combat/class_groups.h"
#include "combat/line_of_sight.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"

constexpr int16_t X = kImpassable;
// The columns are the move classes up to kMoveAir. UnitCase turns kMoveSnow into track and Cost
// turns back anything above air before a lookup, since neither has a column here.
const int16_t MoveCostTable[kCostRows][8] = {
    // Foot Wheel AT-Wheel Track Barge Boat Amphib Air
    {2, 3, 2, 2, X, X, 2, 0},          // clear
    {3, 4, 3, 3, X, X, 3, 0},          // field
    {1, 6, 4, 2, X, X, 2, 0},          // trees
    {6, 28, 21, 18, 2, 2, 3, 0},       // stream
    {3, 18, 15, 12, X, X, 15, 0},      // stone building
    {3, 14, 12, 10, X, X, 12, 0},      // wooden building
    {1, 1, 1, 1, X, X, 1, 0},          // secondary road
    {1, 1, 1, 1, X, X, 1, 0},          // paved road
    {1, 1, 1, 1, X, 2, 1, 0},          // wooden bridge
    {1, 1, 1, 1, X, 2, 1, 0},          // stone bridge
    {3, 12, 9, 6, 2, 2, 4, 0},         // swamp
    {X, X, X, X, 1, 1, 2, 0},          // water
    {3, 11, 8, 5, X, X, 9, 0},         // rough
};

namespace {

constexpr int kWinter = 2;
constexpr int kDefend = 3;
constexpr int16_t kRiceFirst = 230, kRiceLast = 245;
// A hex with one of these goes to RoadCost before the ground itself is looked at.
constexpr uint32_t kRoadOrRail = kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge | kHexStoneBridge |
                                 kHexTramline | kHexRailway | kHexPavedClear;
constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;

bool FlyingClass(int c) {
  return Among(c, {kClassFighterBomber, kClassGlider, kClassLightAircraft, kClassHelicopter, kClassParatroopTransport,
                   kClassTransportAircraft, kClassLevelBomber, kClassAttackHelicopter, kClassLightHelicopter,
                   kClassHeavyHelicopter, kClassSeadAircraft, kClassGunshipAircraft, kClassLtAttackHelicopter,
                   kClassCoinArmedHelo, kClassCoinFighter, kClassCoinBomber});
}
bool WireBarredClass(int c) {
  return Among(c, {kClassCavalry, kClassLandingBarge, kClassAssaultBoat, kClassLcsRocket, kClassLcg, kClassMotorcycle,
                   kClassWagon, kClassCavalryScouts, kClassBicycleSquad, kClassHvyBicycleSquad, kClassPackAnimals,
                   kClassMotorcycleLightInf, kClassMotorcycleHeavyInf, kClassRivercraft, kClassTorpedoBoat,
                   kClassPatrolBoat, kClassHovercraft});
}

// The known demolitions of the latest gathering: a cell holds bit 0 when a
// charge on the hex is known to side 0 and bit 1 when known to side 1, and
// counts only while its stamp is that gathering's, so no gathering clears
// the grid. The columns and rows the charges span bound the cells worth
// reading; none when the first is past the last.
struct GatheredDemolitions {
  // 0 means no gathering yet, both here and in a pricer's kept number.
  uint32_t gathering = 0;
  int16_t firstColumn, lastColumn, firstRow, lastRow;
  uint32_t stamp[kMapCells];
  uint8_t known[kMapCells];
};
GatheredDemolitions Gathered;

uint32_t GatherDemolitions() {
  // When the counter wraps to 0, old stamps could match new numbers, so the stamps are wiped and
  // counting restarts at 1, 0 being taken for "none yet".
  if (++Gathered.gathering == 0) {
    std::memset(Gathered.stamp, 0, sizeof Gathered.stamp);
    Gathered.gathering = 1;
  }
  // With no charge on the map, first stays beyond the last column and last stays at -1, so the
  // bounds test turns every hex away.
  Gathered.firstColumn = Gathered.firstRow = kMapColumns + kMapRows;
  Gathered.lastColumn = Gathered.lastRow = -1;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    const LocRec& p = gLoc[i];
    // The place is packed: its fields are copied, not bound.
    const int16_t column = p.column, row = p.row;
    // DemolitionKnownAt asks only hexes of the map array.
    if (!o.inPlay || o.unitClass != kClassDemolition || !InMapArray(column, row)) continue;
    Gathered.firstColumn = std::min(Gathered.firstColumn, column);
    Gathered.lastColumn = std::max(Gathered.lastColumn, column);
    Gathered.firstRow = std::min(Gathered.firstRow, row);
    Gathered.lastRow = std::max(Gathered.lastRow, row);
    const int cell = column * kMapRows + row;
    // The first charge on a cell in this gathering drops bits left by an older one; further
    // charges on the hex add theirs. A hidden charge of side 0 gives 1, an unhidden one gives 3.
    if (Gathered.stamp[cell] != Gathered.gathering) {
      Gathered.stamp[cell] = Gathered.gathering;
      Gathered.known[cell] = 0;
    }
    for (int side = 0; side < 2; ++side)
      if (o.side == side || p.hidden == 0) Gathered.known[cell] |= static_cast<uint8_t>(1 << side);
  }
  return Gathered.gathering;
}

// DemolitionKnownAt for side 0 or 1 from the gathering whose number is kept
// in *gathering (0: none yet, gathered now); from the units when a later
// gathering has replaced its cells.
bool GatheredDemolitionKnown(uint32_t* gathering, int side, int16_t column, int16_t row) {
  if (*gathering == 0) *gathering = GatherDemolitions();
  // Another pricer has gathered since, so the grid no longer holds this pricer's picture, and the
  // slower walk over the units answers instead.
  if (Gathered.gathering != *gathering) return DemolitionKnownAt(side, column, row);
  if (!InMapArray(column, row) || side < 0 || side > 1) return DemolitionKnownAt(side, column, row);
  if (column < Gathered.firstColumn || column > Gathered.lastColumn || row < Gathered.firstRow ||
      row > Gathered.lastRow)
    return false;
  const int cell = column * kMapRows + row;
  return Gathered.stamp[cell] == *gathering && (Gathered.known[cell] >> side & 1) != 0;
}

int HeightAt(int16_t column, int16_t row) {
  const HexRec* hex = HexAt(column, row);
  return hex ? hex->height : 0;
}

// The unit and hex values the cost rules read: the unit's part (v) gathered
// once for all the prices a pricer gives, the hex's part for each price.
struct CostCase {
  // Held by reference, so the gathered unit must outlive the case.
  const EntryCostUnit& v;
  int16_t column, row;
  const HexRec* hex;
  uint32_t flags;
  int16_t terrainType;
  int crowding, extra;

  int Row(MoveCostRow r) const { return MoveCostTable[r][v.mc]; }
  bool Has(uint32_t f) const { return (flags & f) != 0; }
};

// Rules 13: a road, bridge or rail decides the cost on its own; 0 when the
// hex holds a railway alone (the terrain rules go on).
int RoadCost(const CostCase& k, int probe, bool* decided) {
  int base = 0;
  if (k.Has(kHexSecondaryRoad))
    base = k.Row(kCostSecondaryRoad);
  else if (k.Has(kHexPavedRoad | kHexTramline))
    base = k.Row(kCostPavedRoad);
  else if (k.Has(kHexWoodenBridge))
    base = k.Row(kCostWoodenBridge);
  else if (k.Has(kHexStoneBridge | kHexPavedClear))
    base = k.Row(kCostStoneBridge);
  // A building on the hex outweighs the road through it: a wheeled unit pays 18 in a stone
  // building, not the 1 of the road.
  if (k.Has(kHexStoneBuilding))
    base = k.Row(kCostStoneBuilding);
  else if (k.Has(kHexWoodenBuilding))
    base = k.Row(kCostWoodenBuilding);
  if (k.v.hover) {
    base = 1;
    if (k.Has(kHexStoneBuilding | kHexWoodenBuilding)) {
      *decided = true;
      return kImpassable;
    }
  }
  if (k.Has(kHexHole)) base += 1;
  // A bare railway leaves base at 0, as do the zero rates of the air column. decided then stays
  // false and Cost goes on to the ground rules.
  if (base <= 0) return 0;
  // During a flood the climb is measured from the hex being left, not from where the unit stands;
  // without it a slope far along the path would be judged against the starting height.
  const bool fromProbe = ProbeFromHex.on && probe == 0;
  const int fromHeight = fromProbe ? HeightAt(ProbeFromHex.column, ProbeFromHex.row) : k.v.placeHeight;
  if (k.Has(kHexSlope) && k.hex->height > fromHeight) base += k.v.hover ? 4 : 1;
  if (k.Has(kHexRailway)) base += k.v.u->vehicle ? 2 : 1;
  // Only cheap entries suffer from winter, and slope and rail are counted first. A wheeled unit
  // going uphill on a paved road pays 1 + 1, then 1 more for winter, 3 in all before crowding.
  if (gScenario.Season == kWinter && base < 4 && !k.v.winterMobile && !k.v.hover) base += 1;
  *decided = true;
  return base + k.crowding + k.extra;
}

// Rule 17: the cost of the ground itself.
int TerrainCost(const CostCase& k) {
  // The order of the tests is the priority between flags: a hex that is both rough and stream is
  // priced as rough. Crowding, wire and demolitions are added later by Cost.
  const UnitRec& u = *k.v.u;
  if (k.Has(kHexWater) && u.swimSpeed > 0) return k.v.hover ? 1 : 2;
  if (k.Has(kHexRough)) return k.v.hover ? 6 : k.Row(kCostRough);
  if (k.Has(kHexHedgerow)) {
    if (k.v.hover) return kImpassable;
    // Foot pays 3 + 2 = 5, track 5 + 2 + 4 = 11, towed wheels 8 + 2 + 4 + 3 = 17 and wheels 11 + 2
    // + 4 + 6 = 23.
    int c = k.Row(kCostRough) + 2;
    if (k.v.vehicleLike) c += 4;
    if (k.v.wheelLike)
      c += 6;
    else if (k.v.mc == kMoveAtWheel)
      c += 3;
    return c;
  }
  if (k.Has(kHexStoneBuilding)) return k.v.hover ? kImpassable : k.Row(kCostStoneBuilding);
  if (k.Has(kHexWoodenBuilding)) return k.v.hover ? kImpassable : k.Row(kCostWoodenBuilding);
  if (k.Has(kHexStream)) {
    if (k.v.hover) return 4;
    const bool frozen = gScenario.Season == kWinter && gScenario.Climate != 3 && gScenario.Month < 3;
    // A frozen stream is crossed like clear ground, with 1 more when its bed lies lower than -1.
    if (frozen) return k.Row(kCostClear) + (k.hex->height < -1 ? 1 : 0);
    const int c = k.Row(kCostStream);
    // A bed at exactly -1 halves the price but never below 2: foot pays 3 instead of 6, track 9
    // instead of 18.
    return k.hex->height == -1 ? std::max(c / 2, 2) : c;
  }
  if (k.terrainType == kThickIceType) return k.v.hover ? 4 : k.Row(kCostClear) + 1;
  if (k.Has(kHexSwamp)) return k.v.hover ? 2 : k.Row(kCostSwamp);
  if (k.Has(kHexVolcanicSand)) return k.v.hover ? 2 : k.Row(kCostStream);
  if (k.Has(kHexMud)) {
    if (k.v.hover) return 2;
    // Foot pays 4 + 1 = 5, track 6 + 1 + 1 + 6 = 14 and wheels 12 + 1 + 1 + 16 = 30. was8 is asked
    // because a snow mover's class already reads as track here.
    int c = k.Row(kCostSwamp) + 1;
    if (k.v.vehicleLike) {
      c += 1;
      if (k.v.wheelLike)
        c += 16;
      else if (k.v.mc == kMoveAtWheel || u.unitClass == kClassSnowVehicle || k.v.was8)
        c += 10;
      else
        c += 6;
    }
    return c;
  }
  if (k.Has(kHexTrench)) {
    int c = k.Row(kCostRough) + 1;
    if (k.v.vehicleLike) c += 12;
    if (k.v.hover) c += 12;
    return c;
  }
  if (k.Has(kHexField)) return k.v.hover ? 2 : k.Row(kCostField);
  // Cost has already stopped vehicles and mounted units that are not airborne, so this mainly
  // prices men on foot: 3 + 3 = 6, or 4 for raiders.
  if (k.Has(kHexImpassable)) return k.Row(kCostRough) + (k.v.raider ? 1 : 3);
  return k.v.hover ? 2 : k.Row(kCostClear);
}

// Rule 18: what slopes, sand, trees, snow and craters add.
int TerrainAdditions(const CostCase& k, bool trees, int c) {
  const UnitRec& u = *k.v.u;
  if (k.Has(kHexSlope) && k.hex->height > k.v.placeHeight) c += k.v.hover ? 4 : 1;
  if (k.Has(kHexSoftSand)) {
    if (k.v.hover) {
      c += 1;
    } else {
      // Track pays 3 more, wheels 3 + 1 = 4, men on foot 1 and bicycles on foot movement 2.
      if (k.v.vehicleLike) c += 3;
      if (k.v.mc == kMoveFoot || k.v.mc == kMoveWheel || IsMotorFootClass(u.unitClass)) c += 1;
      if (u.unitClass == kClassBicycleSquad || u.unitClass == kClassHvyBicycleSquad) c += 1;
    }
  }
  // Trees come on top of the ground below them, and before the winter test, which looks at the
  // sum. Foot on wooded clear ground has 2 + 1 = 3 and still pays winter's extra 1; a tracked
  // vehicle with 2 + 2 + 2 = 6 does not.
  if (trees) c += k.Row(kCostTrees) + (u.vehicle ? 2 : 0);
  if (gScenario.Season == kWinter && c < 4 && !k.v.hover && !k.Has(kHexGrass | kHexWinterClear) && !k.v.winterMobile)
    c += 1;
  if (k.Has(kHexSnowdrifts)) c += 1 + (k.v.vehicleLike && !k.v.winterMobile ? 2 : 0);
  if (k.Has(kHexHole)) c += k.v.hover ? 2 : 1;
  return c;
}

// Rule 1's part of the unit and all the other rules read of it. The unit
// row must be in the table.
EntryCostUnit UnitCase(int unit) {
  const UnitRec& u = gUnit[unit];
  EntryCostUnit k{};
  // The pointer reads the live row, while the other fields are a snapshot. After the unit moves or
  // changes status a new pricer is needed, or old and new values mix.
  k.u = &u;
  k.unit = unit;
  k.side = u.side == 1 ? 1 : 0;
  k.computer = ComputerCommanded(k.side);
  k.statusCrowd = u.status != kStatusReady ? 1 : 0;
  k.mc = u.moveClass;
  k.was8 = k.mc == kMoveSnow;
  // Must come before the fields below, which are worked out from mc.
  if (k.was8) k.mc = kMoveTrack;
  k.hover = u.unitClass == kClassHovercraft;
  k.vehicleLike = k.mc > 0 || IsMotorFootClass(u.unitClass);
  k.wheelLike = k.mc == kMoveWheel || IsMotorFootClass(u.unitClass);
  k.winterMobile = IsWinterMobile(unit);
  k.flying = FlyingClass(u.unitClass);
  k.wireBarred = WireBarredClass(u.unitClass);
  k.raider = IsRaiderClass(u.unitClass);
  k.engineer = IsEngineer(unit);
  // Lighter vehicles are held up more by wire: a tracked one pays 25 with a load cost of 10, 15
  // with 20 and 10 with 30. Foot gets 0 here because Cost sets its own figure.
  switch (k.mc) {
    case kMoveWheel: k.wireExtra = 60; break;
    case kMoveAtWheel: k.wireExtra = u.loadCost < 15 ? 40 : 30; break;
    case kMoveTrack: k.wireExtra = u.loadCost < 15 ? 25 : u.loadCost < 25 ? 15 : 10; break;
    default: k.wireExtra = 0; break;
  }
  if (u.unitClass == kClassHalftrack) k.wireExtra += 5;
  k.placeHeight = HeightAt(gLoc[unit].column, gLoc[unit].row);
  k.defending = gScenario.Mission[k.side] == kDefend;
  return k;
}

// The rules from the unit's gathered part; the known demolitions of the hex
// from the gathering kept in *gathering, or from the unit table when there
// is none.
int Cost(const EntryCostUnit& unit, int16_t column, int16_t row, int probe, uint32_t* gathering) {
  // Only the top and bottom rows are walls here. The first and last columns
  // are priced as their ground: the callers that must not step there (the
  // step itself, the path search, the reach flood, the retreat choice) keep
  // to the playable columns on their own, and a wall here would only hide
  // what the hex costs from those that ask. The array test keeps a column
  // beyond the tables from being read.
  if (row < 1 || row > gMaxY - 2 || !InMapArray(column, row)) return kImpassable;
  const HexRec* hex = &gBlock[column][row];
  CostCase k{unit, column, row, hex, hex->flags, gTerId[column][row], 0, 0};
  const UnitRec& u = *unit.u;

  // Rule 1.
  k.crowding = OccupancyGrid[column * kMapRows + row];
  // The computer avoids stacking: a crowding of 3 stays 3, but 4 becomes 10.
  if (k.v.computer && k.crowding > 3) k.crowding += 6;
  k.crowding += k.v.statusCrowd;
  if (k.v.mc > kMoveAir) return kImpassable;

  // Rules 2 to 9.
  if (gTerrain[column][row] == 0) return kImpassable;
  // Being airborne lifts this bar for vehicles but not for hovercraft.
  if (gDragon[column][row] == 1 && ((k.v.mc > 0 && !u.airborne) || k.v.hover)) return kImpassable;
  const bool wire = gWire[column][row] == 1;
  if (wire && !u.airborne) k.extra = k.v.wireExtra;
  if (k.v.computer && !k.v.engineer &&
      (gathering ? GatheredDemolitionKnown(gathering, k.v.side, column, row) : DemolitionKnownAt(k.v.side, column, row)))
    k.extra += 20;
  if (wire && k.v.wireBarred) return kImpassable;
  if (wire && k.v.mc == kMoveFoot && !u.airborne) k.extra = k.v.raider ? 4 : 12;
  // Flying units pay a flat 1, without crowding or ground, but only after the bars above have let
  // them through.
  if (k.v.flying) return 1;
  // A defender knows the mines on the map without having detected them. Known mines settle the
  // price at once, so the ground beneath no longer matters.
  const bool knownMines = gMineDetect[column][row] == 1 || (k.v.defending && gMine[column][row] == 1);
  if (knownMines && !k.v.hover) return k.crowding + k.extra + 10;

  // Rules 10 and 11: water and paddies for units that swim.
  const bool water = k.Has(kHexWater) || k.terrainType == kLakeWaterType;
  if (water && u.swimSpeed > 0) {
    // A swimmer uses a bridge or road over water for 1, or 2 with a hole in it; barges, boats and
    // hovercraft pay 6 more for getting across it.
    if (k.Has(kBridges | kHexSecondaryRoad | kHexPavedRoad))
      return k.crowding + k.extra + 1 + (k.Has(kHexHole) ? 1 : 0) +
             (k.v.mc == kMoveBarge || k.v.mc == kMoveBoat || k.v.hover ? 6 : 0);
    if (k.v.hover) return k.crowding + 1;
    // Water costs 1 while the movement already used is below the swim speed and 9 from then on.
    // movementUsed does not change during a flood, so one flood uses a single rate throughout.
    return k.crowding + k.extra + (u.movementUsed < u.swimSpeed ? 1 : 9);
  }
  if (k.terrainType >= kRiceFirst && k.terrainType <= kRiceLast) {
    if (k.v.hover) return k.crowding + k.extra + 1;
    if (u.swimSpeed > 0) return k.crowding + k.extra + (u.movementUsed < u.swimSpeed ? 2 : 5);
    return k.crowding + k.extra + 5;
  }

  // Rules 12 and 13.
  const bool trees = k.Has(kHexTrees);
  if (trees && k.v.hover) return kImpassable;
  if (k.Has(kRoadOrRail)) {
    bool decided = false;
    const int cost = RoadCost(k, probe, &decided);
    if (decided) return cost;
  }

  // Rules 14 to 16.
  if (k.Has(kHexImpassable) && !u.airborne) {
    if (k.v.hover) return kImpassable;
    if (k.Has(kHexSecondaryRoad | kHexPavedRoad | kHexRailway | kHexTramline | kBridges))
      return k.extra + (k.Has(kHexHole) ? 20 : 3);
    if (k.v.mc > 0 || Among(u.unitClass, {kClassCavalry, kClassMotorcycle, kClassCavalryScouts,
                                          kClassMotorcycleLightInf, kClassMotorcycleHeavyInf}))
      return kImpassable;
    if (Among(u.unitClass, {kClassBicycleSquad, kClassHvyBicycleSquad, kClassPackAnimals})) return k.extra + 20;
  }
  // Units that swim have returned above. Others ford water no deeper than -1 for 9; in deeper
  // water only a river kit, and only with probe 0, lets them go on to the ground price.
  if (k.Has(kHexWater) && u.swimSpeed == 0) {
    if (k.v.hover) return k.crowding + k.extra + 1;
    if (k.hex->height >= -1) return k.crowding + k.extra + 9;
    if (!(u.riverKit > 0 && probe == 0)) return kImpassable;
  }
  // A unit that can only swim pays a flat 5 to come out of the water.
  if (u.swimSpeed > 0 && u.speed == 0 && !k.Has(kHexWater) && probe == 0) return k.crowding + k.extra + 5;

  // Rules 17 to 19.
  const int c = TerrainCost(k);
  // For other units an impassable rate runs on through the additions and ends at or above
  // kImpassable, so callers have to compare with a range and not with equality.
  if (c >= kImpassable && k.v.hover) return kImpassable;
  const int total = TerrainAdditions(k, trees, c) + k.crowding + k.extra;
  // Wire has already turned hovercraft back, so extra can only be the 20 for a known demolition,
  // which a computer-run hovercraft will not cross.
  if (k.v.hover && k.extra > 0) return kImpassable;
  return total;
}

// Depth-first flood entries.
struct FloodEntry {
  int16_t column, row, budget;
};
constexpr int kFloodStack = 222;

void MarkAircraftReach(int16_t column, int16_t row, int budget) {
  // Distance alone decides, with no prices asked; the aircraft's own hex, at range 0, is marked
  // too.
  for (int16_t x = 0; x < gMaxX; ++x)
    for (int16_t y = 0; y < gMaxY; ++y)
      if (RangeInHexes(column, row, x, y) <= budget) {
        gBlock[x][y].mark = 0;
        ++ReachableCount;
      }
}

void Flood(int unit, int16_t column, int16_t row, int budget, int firstStep) {
  const HexEntryPricer price(unit, 0);
  FloodEntry stack[kFloodStack];
  int depth = 0;
  // Recording the full budget at the start keeps the flood from coming back into it, since a step
  // is retaken only if it leaves more than is recorded.
  ReachBudget[column][row] = static_cast<int16_t>(budget);
  int16_t cx = column, cy = row;
  int b = budget;
  stack[depth++] = {cx, cy, static_cast<int16_t>(b)};
  // Stopping at a full stack keeps the push below inside the array.
  while (depth > 0 && depth < kFloodStack) {
    bool moved = false;
    for (int16_t d = 0; d < 6 && !moved; ++d) {
      int16_t nx = 0, ny = 0;
      HexStep(d, 1, cx, cy, &nx, &ny);
      if (HexOffMap(nx, ny)) continue;
      // Set before each price is asked, so that RoadCost measures the climb from the current hex.
      ProbeFromHex.on = 1;
      ProbeFromHex.column = cx;
      ProbeFromHex.row = cy;
      const int cost = price(nx, ny);
      const int known = ReachBudget[nx][ny];
      // A hex is taken when new, or when this path leaves strictly more budget than the best so
      // far: with 6 recorded, 6 is refused and 7 taken. Strictness also stops the flood from going
      // round in circles.
      bool taken = b - cost > known || known == -1;
      // A unit that has not moved yet may enter one neighbour it cannot afford: with a budget of 5
      // a step costing 12 is taken and leaves 0. Impassable hexes stay closed even then.
      if (cost > b) taken = taken && b == firstStep && cost < kImpassable;
      if (!taken) continue;
      const int left = std::max(b - cost, 0);
      ReachBudget[nx][ny] = static_cast<int16_t>(left);
      gBlock[nx][ny].mark = 0;
      ++ReachableCount;
      if (left >= 1) {
        cx = nx;
        cy = ny;
        b = left;
        stack[depth++] = {cx, cy, static_cast<int16_t>(b)};
        moved = true;
      }
    }
    if (moved) continue;
    // The top entry is the current hex itself, so after dropping it the search resumes from the
    // one beneath. Its directions are tried again from 0, and those already used are refused by
    // the recorded budgets.
    --depth;
    if (depth == 0) break;
    cx = stack[depth - 1].column;
    cy = stack[depth - 1].row;
    b = stack[depth - 1].budget;
  }
}

}  // namespace

void ResetDemolitionsCache() {
  // Numbering starts again from 1 after this, so a pricer used before must not be kept: its old
  // number could match a new gathering.
  Gathered.gathering = 0;
  Gathered.firstColumn = Gathered.lastColumn = Gathered.firstRow = Gathered.lastRow = 0;
  std::memset(Gathered.stamp, 0, sizeof Gathered.stamp);
  std::memset(Gathered.known, 0, sizeof Gathered.known);
}

// A PlayerControl of 3 counts for both sides.
bool ComputerCommanded(int side) { return PlayerControl == side || PlayerControl == 3; }

bool ActingSideIsComputer() { return ActiveSide == PlayerControl; }

int16_t HexEntryCost(int16_t column, int16_t row, int unit, int probe) {
  if (unit < 0 || unit >= kUnitRows) return kImpassable;
  // The cap keeps a large sum from wrapping to a negative, seemingly cheap price. Each call
  // gathers the unit and may walk the unit table for demolitions, so a pricer suits loops over
  // many hexes better.
  return static_cast<int16_t>(std::min(Cost(UnitCase(unit), column, row, probe, nullptr), 32767));
}

bool DemolitionKnownAt(int side, int16_t column, int16_t row) {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    // The same rule as in GatherDemolitions; the two must change together, because a pricer may
    // answer from either.
    if (o.inPlay && o.unitClass == kClassDemolition && gLoc[i].column == column && gLoc[i].row == row &&
        (o.side == side || gLoc[i].hidden == 0))
      return true;
  }
  return false;
}

HexEntryPricer::HexEntryPricer(int unit, int probe) : valid_(unit >= 0 && unit < kUnitRows), probe_(probe) {
  if (valid_) unit_ = UnitCase(unit);
}

int16_t HexEntryPricer::operator()(int16_t column, int16_t row) const {
  if (!valid_) return kImpassable;
  // Demolitions are gathered at the first price that needs them and then kept, so charges laid or
  // spotted later go unseen by this pricer while its gathering stands.
  return static_cast<int16_t>(std::min(Cost(unit_, column, row, probe_, &gathering_), 32767));
}

bool HexEntryPricer::DemolitionKnown(int side, int16_t column, int16_t row) const {
  return GatheredDemolitionKnown(&gathering_, side, column, row);
}

bool IsWinterMobile(int unit) {
  if (unit < 0 || unit >= kUnitRows) return false;
  const UnitRec& u = gUnit[unit];
  return (u.unitClass >= kClassSkiTroops && u.unitClass <= kClassSkiSmgSquad) || u.moveClass == kMoveSnow;
}

void MarkReachableHexes(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  const UnitRec& u = gUnit[unit];
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  int locomotion = ClassLocomotionTable[u.unitClass];
  const HexRec* here = HexAt(column, row);
  const bool inWater = here && ((here->flags & kHexWater) || gTerId[column][row] == kLakeWaterType);
  // A swimmer in water moves at swim speed, unless it also has a land speed and stands on a bridge
  // or road.
  if (inWater && u.swimSpeed > 0 &&
      (u.speed == 0 || !(here->flags & (kBridges | kHexSecondaryRoad | kHexPavedRoad))))
    locomotion = 4;
  if (gPref[kPrefMoveRadius] == 0) {
    ClearHexMarks();
    return;
  }
  const int budget = (locomotion == 4 ? u.swimSpeed : u.speed) - u.movementUsed;
  // The free first step holds only for an unmoved unit: speed 8 with 0 used gives 8 and 8, with 3
  // used 5 and -1, which no budget equals.
  const int firstStep = u.movementUsed == 0 ? budget : -1;
  BuildOccupancyGrid(u.side);
  // 1 means out of reach and the flood sets 0. This runs before the early returns below, so a unit
  // that cannot move leaves the whole map marked out of reach.
  for (auto& hexColumn : gBlock)
    for (HexRec& hex : hexColumn) hex.mark = 1;
  std::fill(&ReachBudget[0][0], &ReachBudget[0][0] + kMapCells, static_cast<int16_t>(-1));
  ReachableCount = 0;
  if (budget < 1 || u.status >= kStatusRetreating || (locomotion == 0 && u.status == kStatusPinned)) return;
  if (!InMapArray(column, row)) return;
  if (locomotion == kLocomotionAircraft) {
    MarkAircraftReach(column, row, budget);
    return;
  }
  Present().WaitCursor(true);
  Flood(unit, column, row, budget, firstStep);
  // Left on, it would make later prices measure slopes from the flood's last hex instead of the
  // unit's own place.
  ProbeFromHex.on = 0;
  Present().WaitCursor(false);
}
