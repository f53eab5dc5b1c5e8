/*
 * Adjusts a side's units on the map: it thins out stacks, puts vessels on water, pushes an outpost
 * forward, holds mechanised formations back as later arrivals and moves badly placed units to
 * usable ground. The passes work directly on the shared unit, location and formation tables.
 * SpreadCrowdedHexes and PlaceForwardOutpost build OccupancyGrid before reading it and update its
 * counts as they move units. Random draws steer many choices, so changing their order changes the
 * result.
 */
#include "ai/deployment_passes.h"

#include "ai/deploy_common.h"

#include <algorithm>
#include <initializer_list>

#include "ai/auto_deploy.h"
#include "movement/occupancy.h"
#include "movement/path_search.h"
#include "ai/tables.h"
#include "flow/tables.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "forces/passengers.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

constexpr int kWaterTerrain = 40;

// A hex outside the tables reads as having no flags, so a caller that needs a real hex must test
// the bounds itself.
uint32_t Flags(int c, int r) { return InMapTables(c, r) ? gBlock[c][r].flags : 0; }
uint8_t& Cell(int c, int r) { return OccupancyGrid[c * kMapRows + r]; }
int Counted(int c, int r) { return InMapTables(c, r) ? Cell(c, r) : 0; }
bool Obstacle(int c, int r) { return InMapTables(c, r) && (gMine[c][r] || gDragon[c][r] || gWire[c][r]); }
int SideOf(const UnitRec& u) { return u.side == 1 ? 1 : 0; }
bool Assaults(int side) { return gScenario.Mission[side == 1 ? 1 : 0] == kMissionAssault; }
bool Attacks(int side) { return gScenario.Mission[side == 1 ? 1 : 0] <= kMissionAdvance; }
int HomeEdge(int side) { return gScenario.HomeEdge[side == 1 ? 1 : 0]; }
bool IsComputerSide(int side) { return PlayerControl == side || PlayerControl == kControlBothComputer; }
bool Bridge(int c, int r) { return (Flags(c, r) & (kHexWoodenBridge | kHexStoneBridge)) != 0; }
bool Water(int c, int r) { return (Flags(c, r) & kHexWater) != 0; }
void Move(int unit, int c, int r) { SetObjectHex(unit, c, r); }

}  // namespace

// Tests ground and obstacles but not other units, so stacking is the caller's concern. Vehicles
// are kept off buildings and impassable hexes, while foot units may enter both. Among units that
// are not airborne, water and streams are open just to swimming vehicles of an assaulting side.
bool HexSuitsUnit(int16_t column, int16_t row, int unit) {
  if (HexOffMap(column, row) || unit < 0 || unit >= kUnitRows) return false;
  const UnitRec& u = gUnit[unit];
  if (u.airborne) return true;
  const uint32_t f = Flags(column, row);
  const bool building = (f & (kHexStoneBuilding | kHexWoodenBuilding)) != 0;
  if (u.vehicle) {
    if (u.swimSpeed > 0 && Assaults(SideOf(u)))
      return !(building || Obstacle(column, row) || (f & kHexImpassable));
    return !((f & (kHexStream | kHexWater | kHexImpassable)) || building || Obstacle(column, row));
  }
  return !((f & (kHexStream | kHexWater)) || Obstacle(column, row));
}

void SpreadCrowdedHexes(int side) {
  BuildOccupancyGrid(side);
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    const UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || u.carrier >= 0) continue;
    const int16_t c = gLoc[unit].column, r = gLoc[unit].row;
    // Each move lowers the count, so a hex reading 5 sends off three units (at 5, 4 and 3) and
    // stops at 2. A unit with no usable neighbour stays.
    if (HexOffMap(c, r) || Cell(c, r) <= 2) continue;
    for (int16_t d = 0; d < 6; ++d) {
      int16_t nc, nr;
      HexStep(d, 1, c, r, &nc, &nr);
      if (HexOffMap(nc, nr)) continue;
      if (IsWaterHex(nc, nr) && u.swimSpeed == 0) continue;
      Move(unit, nc, nr);
      ++Cell(nc, nr);
      --Cell(c, r);
      break;
    }
  }
}

// Takes the first free water hex in the home quarter, leaving out a strip along the edge. With 100
// columns that means 9 to 24 for home edge 0 and 76 to 91 otherwise. With 36 columns or fewer no
// column qualifies and the vessel stays put.
void PlaceVessel(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  const int side = SideOf(gUnit[unit]);
  const bool left = HomeEdge(side) == 0;
  const int firstRow = std::max<int>(DeployRowMin[side], 0);
  const int lastRow = std::min<int>(DeployRowMax[side], kMapRows);
  for (int c = 1; c <= MapWidth() - 2; ++c) {
    const bool quarter = left ? (c > 8 && c < 0.25 * MapWidth()) : (c > 0.75 * MapWidth() && c < MapWidth() - 8);
    if (!quarter) continue;
    for (int r = firstRow; r < lastRow; ++r)
      if (InMapTables(c, r) && gTerId[c][r] == kWaterTerrain && UnitAtHex(c, r) < 0) {
        Move(unit, c, r);
        BuildOccupancyGrid(side);
        return;
      }
  }
}

void PlaceForwardOutpost() {
  const int s = ActiveSide == 1 ? 1 : 0;
  BuildOccupancyGrid(s);
  // The outpost formation first: its head unit prices the route.
  int outpost = -1;
  const int first = NextFormationOfSide(-1, s);
  for (int f = 0; f < kFormationRows && outpost < 0; ++f) {
    const FormationRec& fr = gForm[f];
    if (!fr.inUse || fr.side != s || f == first) continue;
    const int head = fr.head;
    if (head >= 0 && head < kUnitRows && ClassKindTable[gUnit[head].unitClass] == kKindInfantry) outpost = f;
  }
  if (outpost < 0) return;
  const int16_t vc = gScenario.VictoryHexColumn[0], vr = gScenario.VictoryHexRow[0];
  const int targetColumn = HomeEdge(s) == 0 ? MapWidth() - 2 : 2;
  const int n = FindPath(gForm[outpost].head, 32000, vc, vr, targetColumn, vr);
  if (n < 0) return;
  int k = RandomBelow(9) + 9;
  PathStepRec p{};
  // Goes up the path list from index n - k and takes the first step within the home-side 40
  // percent of the width. With n = 30 and k = 9 it tries 21 to 28; when k runs out nobody is
  // moved. k also falls for indexes outside the table, so the loop ends.
  while (true) {
    const int i = n - k;
    const bool have = i >= 0 && i < kPathStepLimit;
    if (have) p = PathSteps[i];
    --k;
    if (k <= 0) return;
    if (!have) continue;
    const bool beyond = HomeEdge(s) == 0 ? p.column > 0.4 * MapWidth() : p.column < 0.6 * MapWidth();
    if (!beyond) break;
  }
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    const UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.formation != outpost || ClassKindTable[u.unitClass] != kKindInfantry) continue;
    bool placed = false;
    // Each unit looks for its own hex in the 3 by 3 block around the chosen step. Counting the hex
    // after a move keeps the next unit off it, so at most nine find room.
    for (int c = p.column - 1; c <= p.column + 1 && !placed; ++c)
      for (int r = p.row - 1; r <= p.row + 1 && !placed; ++r) {
        if (!InMapTables(c, r) || Counted(c, r) || gMine[c][r]) continue;
        const int cost = HexEntryCost(static_cast<int16_t>(c), static_cast<int16_t>(r), unit, 0);
        if (cost < 2 || cost > 19) continue;
        Move(unit, c, r);
        ++Cell(c, r);
        gLoc[unit].direction1 = static_cast<int16_t>(3 * HomeEdge(s));
        gLoc[unit].hidden = 1;
        placed = true;
      }
  }
}

bool IsTankClass(int unitClass) {
  return Among(unitClass,
               {kClassMediumTank, kClassHeavyTank, kClassMainBattleTank, kClassObsoleteTank, kClassMediumTank103,
                kClassInfantryTank, kClassObsoleteHeavyTank, kClassCavalryTank, kClassAirborneLightTank});
}
bool IsCarrierClass(int unitClass) {
  return unitClass >= 0 && unitClass < 256 && ClassKindTable[unitClass] == kKindCarrier;
}
bool IsTankOrCarrierClass(int unitClass) { return IsTankClass(unitClass) || IsCarrierClass(unitClass); }

// A single tank, carrier, mine-clearing or engineer tank in play is enough; the formation's other
// units may be on foot.
bool IsMechanisedPlatoon(int formation, int side) {
  if (formation < 0 || formation >= kFormationRows) return false;
  const FormationRec& f = gForm[formation];
  if (!f.inUse || f.kind != 0 || f.side != side) return false;
  for (int unit = 0; unit < kUnitRows; ++unit) {
    const UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || u.formation != formation) continue;
    if (IsTankOrCarrierClass(u.unitClass) || u.unitClass == kClassMineclearTank || u.unitClass == kClassEngineerTank)
      return true;
  }
  return false;
}

int CountMechanisedPlatoons(int side) {
  int n = 0;
  for (int f = 0; f < kFormationRows; ++f) n += IsMechanisedPlatoon(f, side) ? 1 : 0;
  return n;
}

bool SetFormationArrival(int formation, int16_t column, int16_t row, int turn, int side) {
  if (!IsMechanisedPlatoon(formation, side)) return false;
  // Checked for the whole formation before anything is written, so a formation is delayed entirely
  // or not at all, and one already due later keeps its turn.
  for (int unit = 0; unit < kUnitRows; ++unit)
    if (gUnit[unit].inPlay && gUnit[unit].formation == formation && gUnit[unit].reinforcementTurn > 0) return false;
  for (int unit = 0; unit < kUnitRows; ++unit)
    if (gUnit[unit].inPlay && gUnit[unit].formation == formation) SetUnitArrival(unit, column, row, turn);
  return true;
}

namespace {

// The difference of two like draws makes rows near the middle likeliest. Drawing in separate
// statements fixes the order of the random calls, which C++ leaves open inside one expression.
int ReserveRow() {
  const int a = RandomBelow(12);
  const int b = RandomBelow(12);
  return MapHeight() / 2 + a - b;
}

int ReserveTurn() {
  const int a = RandomBelow(9);
  const int b = RandomBelow(6);
  return static_cast<int>(a + 0.5 * BattleTurns() - b);
}

// The lower bound is applied last and wins: a 12-turn battle gives 12 - 10 = 2, raised to 3.
int ClampReserveTurn(int t) { return std::max(std::min(t, BattleTurns() - 10), 3); }

}  // namespace

void HoldBackMechanisedReserves(int side) {
  LoadOobFile(gScenario.Nation[side == 1 ? 1 : 0]);
  const bool same = gScenario.Mission[0] == gScenario.Mission[1];
  if (RandomBelow(99) > 79) return;
  if (!same && RandomBelow(99) > 79) return;
  if (!IsComputerSide(side)) return;
  const int16_t e = static_cast<int16_t>(HomeEdge(side) == 0 ? 1 : MapWidth() - 2);
  int y = ReserveRow();
  int t = ReserveTurn();
  // Different missions shift the turn: an attacker's first reserve comes around a quarter of the
  // battle, a defender's now and then around a third.
  if (!same) {
    if (Attacks(side)) {
      const int a = RandomBelow(3);
      const int b = RandomBelow(3);
      t = static_cast<int>(a + 0.25 * BattleTurns() - b);
    } else if (RandomBelow(99) > 90) {
      const int a = RandomBelow(5);
      const int b = RandomBelow(3);
      t = static_cast<int>(a + 0.33 * BattleTurns() - b);
    }
  }
  t = ClampReserveTurn(t);
  const int m = CountMechanisedPlatoons(side);
  if (m == 0) return;
  struct Quota {
    int upTo, q, p, k;
  };
  // The first row whose upTo covers the platoon count applies. No more than q formations are held
  // in all, each picked with a chance of p in 100, and passes repeat until k are held. With 20
  // platoons q is 4 and k is 2, or 2 and 1 when the missions differ. Up to 6 platoons nothing is
  // held: either k is 0, or q is halved to 0.
  static const Quota kQuotas[] = {{6, 1, 10, 0}, {12, 2, 15, 1}, {24, 4, 20, 2},
                                  {39, 6, 25, 3}, {49, 8, 35, 4}, {1000, 10, 40, 5}};
  Quota quota = kQuotas[5];
  for (const Quota& qq : kQuotas)
    if (m <= qq.upTo) {
      quota = qq;
      break;
    }
  int q = quota.q, k = quota.k;
  if (!same) q /= 2, k = std::max(k / 2, 1);
  int held = 0;
  for (int a = 1; held < k && a < 99; ++a)
    for (int f = 0; f < kFormationRows && held < q; ++f) {
      if (!IsMechanisedPlatoon(f, side) || RandomBelow(100) >= quota.p) continue;
      if (!SetFormationArrival(f, e, static_cast<int16_t>(y), t, side)) continue;
      ++held;
      // The next formation gets its own row and turn, and this turn is drawn around half the
      // battle whatever the missions.
      y = ReserveRow();
      t = ClampReserveTurn(ReserveTurn());
    }
}

// Moves a unit in the outer rows inward by random steps, its column drifting by u, until a hex
// suits it. The unit's position changes on each try, so the last line must put it back when 33
// tries find nothing or the final draw goes against the move.
void PullInFromMapEdge(int unit, int u) {
  if (unit < 0 || unit >= kUnitRows) return;
  const UnitRec& x = gUnit[unit];
  if (x.offMap || x.reinforcementTurn != 0 || x.offMapType || x.carrier >= 0) return;
  const int16_t oc = gLoc[unit].column, orow = gLoc[unit].row;
  const bool top = orow < 5, bottom = orow > MapHeight() - 5;
  if (!top && !bottom) return;
  int c = oc, r = orow;
  for (int tries = 0; tries < 33; ++tries) {
    const int step = RandomFrom1(3);
    r += top ? step : -step;
    if (RandomBelow(3) == 1) c += u;
    c = std::clamp(c, 0, MapWidth() - 1);
    r = std::clamp(r, 0, MapHeight() - 1);
    Move(unit, c, r);
    if (HexSuitsUnit(static_cast<int16_t>(c), static_cast<int16_t>(r), unit)) {
      if (RandomBelow(99) <= 66) return;
      break;
    }
  }
  Move(unit, oc, orow);
}

void MoveUnitsOutOfWater(int side) {
  const int u = HomeEdge(side) == 0 ? -1 : 1;
  const bool swimmersStay = gBeach && Assaults(side);
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    const UnitRec& x = gUnit[unit];
    const int16_t c0 = gLoc[unit].column, r = gLoc[unit].row;
    if (!x.inPlay || x.side != side || c0 < 0 || r < 0 || x.carrier >= 0 || x.offMap) continue;
    if (!Among(ClassKindTable[x.unitClass], {1, 2, 4, 5, 6}) || IsAircraftClass(x.unitClass)) continue;
    if (!IsWaterHex(c0, r) || Bridge(c0, r)) continue;
    if (x.swimSpeed > 0 && swimmersStay) continue;
    int c = c0;
    // Steps along the row towards the home edge until dry ground or a bridge. The walk ends at the
    // last playable column even if that is water too.
    while (true) {
      const int next = c + u;
      if (next < 1 || next > MapWidth() - 2) break;
      c = next;
      if (!(Water(c, r) && !Bridge(c, r))) break;
    }
    Move(unit, c, r);
  }
  EntrenchSide(side);
}

void PlaceHqAndHoldLine(int side, int u) {
  if (gScenario.IsScenario) return;
  const int hq = FirstUnitOfSide(side);
  // A missing or carried head unit ends the whole pass, so the holding line below is skipped as
  // well.
  if (hq < 0 || gUnit[hq].carrier >= 0) return;
  const bool right = HomeEdge(side) != 0;
  int c;
  const int spread = RandomBelow(Trunc(0.04 * MapWidth()));
  if (right)
    c = std::min<int>(Trunc(spread + 0.92 * MapWidth()), MapWidth() - 2);
  else
    c = std::max<int>(Trunc(0.08 * MapWidth() - spread), 1);
  int r = ReserveRow();
  bool suits = HexSuitsUnit(static_cast<int16_t>(c), static_cast<int16_t>(r), hq);
  // Later tries wander, but are clamped to the outer 15 percent of the width and roughly the
  // middle third of the rows. If none suits, the unit keeps its old hex.
  for (int tries = 0; !suits && tries < 50; ++tries) {
    const int a = RandomBelow(3);
    const int b = RandomBelow(3);
    r += a - b;
    if (RandomBelow(3) == 1) {
      const int d1 = RandomBelow(2);
      const int d2 = RandomBelow(2);
      c += d1 + d2;
    }
    c = std::clamp(c, 2, MapWidth() - 2);
    c = right ? std::max<int>(c, Trunc(0.85 * MapWidth())) : std::min<int>(c, Trunc(0.15 * MapWidth()));
    r = std::max(r, MapHeight() / 3);
    r = std::min<int>(r, Trunc(0.6667 * MapHeight()));
    suits = HexSuitsUnit(static_cast<int16_t>(c), static_cast<int16_t>(r), hq);
  }
  if (suits) Move(hq, c, r);
  // Attackers are held farther back from the centre. With 100 columns o is 20, so the line is 70
  // for the right edge and 30 for the left, and units at or past it go to 71 or 29. For other
  // missions the line is 50.
  const int o = Attacks(side) ? Trunc((MapWidth() / 2) * 0.4) : 0;
  const int line = right ? MapWidth() / 2 + o : MapWidth() / 2 - o;
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    const UnitRec& x = gUnit[unit];
    if (unit == hq || !x.inPlay || x.side != side || x.carrier >= 0 || x.offMap || x.offMapType || x.status >= 4)
      continue;
    const int16_t uc = gLoc[unit].column, ur = gLoc[unit].row;
    if (uc < 0 || ur < 0) continue;
    if (!(HexOffMap(uc, ur) || (right ? uc <= line : uc >= line))) continue;
    int nc = right ? std::min(line + 1, MapWidth() - 2) : std::max(line - 1, 1);
    // A unit left on the top or bottom border row (edge staging runs out of
    // rows on a small map) comes onto the playable rows as well: moved along
    // its row alone it would stay on the border, uncounted in its hex's
    // stack, where it can never move.
    const int16_t nr = static_cast<int16_t>(std::clamp<int>(ur, 1, std::max(1, MapHeight() - 2)));
    // u must point to the home edge, or the search would walk back over the line. After 50 steps
    // the unit is set down wherever the search stands.
    for (int steps = 0; steps < 50 && !HexSuitsUnit(static_cast<int16_t>(nc), nr, unit); ++steps)
      nc = std::clamp(nc + u, 1, MapWidth() - 2);
    Move(unit, nc, nr);
  }
}

bool DemolitionAtHex(int unit, int16_t column, int16_t row) {
  for (int other = 0; other < UnitRowsInPlay(); ++other)
    if (other != unit && gUnit[other].unitClass == kClassDemolition && gLoc[other].column == column &&
        gLoc[other].row == row)
      return true;
  return false;
}

// Refusing usable hexes by chance keeps the scan in PlaceDemolitions from filling the first
// crossings it meets: even columns are mostly turned down, and a good route hex still needs a
// second lucky draw.
bool TryPlaceDemolitionOnRoute(int unit, int16_t column, int16_t row) {
  if (column % 2 == 0 && RandomBelow(99) > 5) return false;
  if (!InMapTables(column, row)) return false;
  const uint32_t f = Flags(column, row);
  const bool route = (f & (kHexWoodenBridge | kHexStoneBridge | kHexSecondaryRoad | kHexPavedRoad | kHexRailway |
                           kHexTramline)) != 0 ||
                     ((f & kHexStream) && gBlock[column][row].height == -1);
  if (!route || DemolitionAtHex(unit, column, row)) return false;
  if (RandomBelow(99) <= 60) return false;
  Move(unit, column, row);
  return true;
}

void PlaceDemolitionNearCentre(int unit) {
  const int side = SideOf(gUnit[unit]);
  const int mid = MapWidth() / 2;
  if (!Attacks(side) && RandomBelow(100) > 90) {
    const int n = RandomBelow(21);
    if (gScenario.VictoryHexValue[n] != 0) {
      Move(unit, gScenario.VictoryHexColumn[n], gScenario.VictoryHexRow[n]);
      return;
    }
  }
  const bool left = HomeEdge(side) == 0;
  // Samples hexes from the centre column back towards the home edge, within 15 percent of the
  // width. Some ground rules a hex out, while trees, buildings or another demolition unit just
  // make it less likely. After 200 failed draws the unit stays where it is.
  for (int draw = 0; draw < 200; ++draw) {
    const int spread = RandomBelow(Trunc(0.15 * MapWidth()));
    const int c = left ? mid - spread : mid + spread;
    const int r = RandomBelow(static_cast<int16_t>(MapHeight() - 6)) + 3;
    if (!InMapTables(c, r)) continue;
    if (DemolitionAtHex(unit, static_cast<int16_t>(c), static_cast<int16_t>(r)) && RandomBelow(99) > 30) continue;
    const uint32_t f = Flags(c, r);
    if (f & (kHexStream | kHexWater | kHexSwamp | kHexMud | kHexImpassable | kHexSnowdrifts | kHexRough |
             kHexReserved))
      continue;
    if ((f & kHexTrees) && RandomBelow(99) > 10) continue;
    if ((f & kHexStoneBuilding) && RandomBelow(99) > 40) continue;
    if ((f & kHexWoodenBuilding) && RandomBelow(99) > 40) continue;
    Move(unit, c, r);
    return;
  }
}

void PlaceDemolitions(int side) {
  const int mid = MapWidth() / 2;
  const bool right = HomeEdge(side) != 0;
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    const UnitRec& x = gUnit[unit];
    if (x.unitClass != kClassDemolition || x.side != side || !x.inPlay) continue;
    bool placed = false;
    // Rows divisible by 3 are tried on routes between the centre and about halfway to the home
    // edge: with 100 columns, 50 to 74 or 50 down to 26. If the scan places nothing, the unit
    // falls back to the search near the centre.
    if (unit % 3 == 0) {
      if (right) {
        for (int c = mid; c <= mid + mid / 2 - 1 && !placed; ++c)
          for (int r = 1; r <= MapHeight() - 3 && !placed; ++r)
            placed = TryPlaceDemolitionOnRoute(unit, static_cast<int16_t>(c), static_cast<int16_t>(r));
      } else {
        for (int c = mid; c > 0.5 * mid && !placed; --c)
          for (int r = 1; r <= MapHeight() - 3 && !placed; ++r)
            placed = TryPlaceDemolitionOnRoute(unit, static_cast<int16_t>(c), static_cast<int16_t>(r));
      }
    }
    if (!placed) PlaceDemolitionNearCentre(unit);
  }
}
