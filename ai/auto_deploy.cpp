/*
 * Deploys one side for battle. AutoDeploySide draws a band of rows and a base column, then four
 * passes over the formations pick a cursor hex for PlaceFormation or send rear and flank
 * formations to PlaceRearFormation. Later steps spread, mount and entrench the units and, for a
 * computer side outside scenarios, turn some into later arrivals. The sign u points towards the
 * home edge, -1 for low columns and 1 for high, so adding it moves a hex back. Band, cursor hex
 * and occupancy grid are shared state and must be set before the placing code reads them.
 */
#include "ai/auto_deploy.h"

#include "ai/deploy_common.h"

#include <algorithm>
#include <initializer_list>

#include "ai/defensive_obstacles.h"
#include "ai/deploy_helpers.h"
#include "ai/deployment_passes.h"
#include "movement/occupancy.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/passengers.h"
#include "forces/tables.h"
#include "core/unit_classes.h"
#include "location/tables.h"
#include "movement/entry_cost.h"
#include "movement/formation_template.h"
#include "movement/reinforcements.h"
#include "ai/formation_placement.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

constexpr int kLocomotionVessel = 4;
constexpr int kPlacedPerFormation = 10;
constexpr int kTries = 25;
// A mined ring round the cursor could redraw for ever; after this many mined
// candidates the next one is taken as it comes.
constexpr int kMineRedraws = 200;
// And a map too small to hold the clamped candidate ends the unit's search.
constexpr int kCandidateLimit = 1000;

int SideIndex(int side) { return side == 1 ? 1 : 0; }
// Relies on the numeric order of the missions: kMissionAdvance and everything below it attack,
// everything above defends.
bool Attacks(int mission) { return mission <= kMissionAdvance; }
bool RiverMap() { return gWideRiver && !WideRiverRandomCourse; }
// A hex outside the tables reads as having no flags, and Mined answers false there, so DrawUnitHex
// can probe a candidate before it is clamped to the map.
uint32_t Flags(int c, int r) { return InMapTables(c, r) ? gBlock[c][r].flags : 0; }
bool Mined(int c, int r) { return InMapTables(c, r) && gMine[c][r]; }
// Keeps the grid in step with each placement, so that the next unit of a rear formation sees the
// hex as taken.
void CountOn(int c, int r) {
  if (InMapTables(c, r)) ++OccupancyGrid[c * kMapRows + r];
}
int KindOfClass(int c) { return c >= 0 && c < 256 ? ClassKindTable[c] : 0; }
bool IsMortar(int c) {
  return Among(c,
               {kClassMortar, kClassHeavyMortar, kClassMortar200, kClassMortar201, kClassMortar202, kClassMortar255});
}

// The lead unit of a formation, -1 when its head is no unit row.
int LeadOf(int f) {
  const int head = gForm[f].head;
  return head >= 0 && head < kUnitRows ? head : -1;
}

// Step 3: the band of rows the side deploys in.
void DeploymentBand(int side, int mission) {
  // The full height stands unless a draw below narrows it; missions other than assault and advance
  // always keep it.
  int first = 1, last = MapHeight() - 1;
  auto band26 = [&] {
    // A map of fewer than 26 rows has no room for the band: its whole
    // playable height serves.
    if (MapHeight() < 26) {
      first = 1, last = MapHeight() - 2;
      return;
    }
    // On a map of 60 rows the first row falls between 1 and 34 and the last between 26 and 59.
    first = RandomBelow(static_cast<int16_t>(MapHeight() - 26)) + 1;
    last = std::min(first + 25, MapHeight() - 1);
  };
  auto twoDraws = [] {
    const int a = RandomBelow(8);
    const int b = RandomBelow(8);
    return a + b;
  };
  // With gBeach an assault always gets the 26-row band. Otherwise it gets that band one time in
  // three, about half the map two times in nine, and the full height in the remaining four.
  if (mission == kMissionAssault) {
    if (gBeach) {
      band26();
    } else if (RandomFrom1(3) == 1) {
      band26();
    } else if (RandomFrom1(3) == 1) {
      if (RandomFrom1(2) == 1) {
        first = 2;
        last = Trunc(0.5 * MapHeight() - twoDraws());
      } else {
        first = Trunc(twoDraws() + 0.5 * MapHeight());
        last = MapHeight() - 2;
      }
    }
  } else if (mission == kMissionAdvance) {
    // Three advances in four keep the full height; the rest split evenly between the 26-row band,
    // the low rows and the high rows.
    if (RandomFrom1(4) == 1) {
      if (RandomFrom1(3) == 1) {
        band26();
      } else if (RandomFrom1(2) == 1) {
        first = 5;
        last = Trunc(0.6 * MapHeight() - twoDraws());
      } else {
        first = Trunc(twoDraws() + 0.4 * MapHeight());
        last = MapHeight() - 5;
      }
    }
  }
  DeployRowMin[side] = static_cast<int16_t>(first);
  DeployRowMax[side] = static_cast<int16_t>(last);
}

// Steps 2 and 4: the base column.
int BaseColumn(int mission, int u) {
  int b = MapWidth() / 2;
  // On 100 columns an attacker's base is 25 or 75, or 40 or 60 on a river map. The gBeach test
  // comes last, so it overrides the river values.
  if (Attacks(mission)) {
    double f = u < 0 ? 0.25 : 0.75;
    if (RiverMap()) f = u < 0 ? 0.4 : 0.6;
    if (gBeach) f = u < 0 ? 0.25 : 0.75;
    b = Trunc(f * MapWidth());
  }
  if (b == MapWidth() / 2) b += u;
  // Example for a defender with u = -1 on 100 columns: the middle, 50, becomes 49 above, then 48
  // with a wide river. With gBeach it becomes 52, across the middle from home.
  if ((gWideRiver || gBeach) && !Attacks(mission)) {
    b += u;
    if (gBeach) b -= 4 * u;
  }
  return b;
}

// Passes 2 and 3 share the last test, so a formation accepted there is handled twice, the second
// time with fresh draws.
bool TakenInPass(int pass, int leadClass, int kind) {
  if (pass == 0) return kind == 4 || kind == 5 || leadClass == kClassArmouredCar || leadClass == kClassBargeCarrier;
  if (pass == 1) return kind == 1 && leadClass != kClassArmouredCar;
  return kind != 1 && kind != 4 && kind != 5;
}

// The values of one side's deployment. All but runningRow stay fixed; that row passes from one
// formation to the next, and on into the next pass, to keep neighbours in line.
struct Deployment {
  int side, mission, u, base, nation;
  int runningRow = 20;
};

// Step 7.3: the column of a formation before its adjustments.
int FrontColumn(const Deployment& d, int leadClass, int kind, int l) {
  const int L = leadClass, K = kind, B = d.base, u = d.u;
  // Defenders first settle whether the formation stands at the front, then how deep. A failed draw
  // does not rule it out, because the later tests are still tried.
  if (!Attacks(d.mission)) {
    bool front = K == 4;
    if (!front && L == kClassAntiTankGun && RandomFrom1(5) > 1) front = true;
    if (!front && Among(L, {kClassInfAt, kClassMachinegun, kClassSniper, kClassParaSniper, kClassParaMg,
                            kClassCommandoSniper, kClassLightAtGun, kClassHeavyMg, kClassHeavyMgSection,
                            kClassGuerrillaSniper, kClassMarineSniper, kClassRangerSniper}))
      front = true;
    if (!front && K == 1 && RandomFrom1(2) == 1) front = true;
    if (!front &&
        Among(L, {kClassFortifications, kClassArmouredCar, kClassScout, kClassForwardObserver, kClassParaMgSection,
                  kClassMgUnit, kClassMgSection, kClassInfAtgm, kClassParaAtgm, kClassRecoillessRifle, kClassParaRcl,
                  kClassHeavyInfAtgm, kClassParaHyInfAtgm, kClassParaFo, kClassMarineFo, kClassMachinegunTeam}))
      front = true;
    // From the side's 80th formation on, or with a mortar lead, a front result is ignored and the
    // deep placing below applies.
    if (front && l < 80 && !IsMortar(L)) {
      // Here the front is tighter: near formations stand 1 to 9 hexes behind the base and the
      // others 1 to 17, against 0 to 28 on other maps.
      if (RiverMap() || gBeach) {
        bool near = Among(L, {kClassInfAt, kClassAntiTankGun, kClassInfAtgm, kClassParaAtgm, kClassRecoillessRifle,
                              kClassHeavyInfAtgm, kClassParaHyInfAtgm});
        if (!near && L == kClassParaRcl && RandomFrom1(3) > 1) near = true;
        if (!near && Among(L, {kClassSniper, kClassParaSniper, kClassParaMg, kClassCommandoSniper, kClassSkiSniper,
                               kClassGuerrillaSniper, kClassMarineSniper, kClassRangerSniper}))
          near = true;
        if (!near && K == 1 && RandomFrom1(2) == 1) near = true;
        if (!near &&
            Among(L, {kClassFortifications, kClassMachinegun, kClassArmouredCar, kClassScout, kClassForwardObserver,
                      kClassParaMgSection, kClassLightAtGun, kClassHeavyMg, kClassHeavyMgSection, kClassMgUnit,
                      kClassMgSection, kClassParaFo, kClassMarineFo, kClassMachinegunTeam}))
          near = true;
        if (near) {
          const int a = RandomBelow(5);
          const int b = RandomFrom1(5);
          return B + u * (a + b);
        }
        const int a = RandomBelow(10);
        const int b = RandomFrom1(8);
        return B + u * (a + b);
      }
      const int a = RandomBelow(15);
      const int b = RandomBelow(15);
      return B + u * (a + b);
    }
    // Formations held back stand 8 to 46 hexes behind the base.
    const int a = RandomBelow(30);
    const int b = RandomBelow(10);
    return B + u * (a + b + 8);
  }
  // Attackers are layered by depth behind the base: this group 0 to 6 hexes, the next 13 to 27,
  // kind 1 from 4 to 12 and the rest 7 to 21. The first match decides, so the order of the tests
  // matters.
  if (K == 4 || K == 5 ||
      Among(L, {kClassMortar, kClassArmouredCar, kClassScoutVehicle, kClassSpMortar, kClassHeavyArmouredCar,
                kClassHeavyMortar, kClassLightMortar, kClassMortar200, kClassMortar201, kClassMortar202,
                kClassMortar255})) {
    const int a = RandomBelow(4);
    const int b = RandomBelow(4);
    return B + u * (a + b);
  }
  if (K == 2 ||
      Among(L, {kClassSpAtgm, kClassSpFlak, kClassSpSam, kClassFoVehicle, kClassForwardObserver, kClassLightSpaaVehicle,
                kClassLightSpAtgm, kClassLightHelicopter, kClassParaFo, kClassMarineFo})) {
    const int a = RandomFrom1(8);
    const int b = RandomBelow(8);
    return B + u * (a + b + 12);
  }
  if (K == 1) {
    const int a = RandomBelow(5);
    const int b = RandomBelow(5);
    return B + u * (a + b + 4);
  }
  const int a = RandomFrom1(8);
  const int b = RandomBelow(8);
  return B + u * (a + b + 6);
}

// The limits are shares of the map width: with 0.25 and 0.75 on 100 columns, 80 becomes 75 and 10
// becomes 25.
int HoldWithin(int c, double low, double high) {
  if (c > high * MapWidth()) return Trunc(high * MapWidth());
  if (c < low * MapWidth()) return Trunc(low * MapWidth());
  return c;
}

// Step 7.4.
int AdjustColumn(const Deployment& d, int c, int leadClass, int kind, int templ, int l, int pass) {
  const int L = leadClass, K = kind, u = d.u;
  // Replaces the column already drawn, for defenders as well, so these formations stand at most 10
  // hexes behind the base.
  if (K == 4 && l < 60 && L != kClassHq) {
    const int a = RandomBelow(6);
    const int b = RandomBelow(6);
    c = d.base + u * (a + b);
  }
  if (Among(L, {kClassInfAt, kClassAntiTankGun, kClassParaInfAt, kClassCommandoInfAt, kClassLightAtGun,
                kClassHeavyAtGun, kClassSkiInfAt, kClassMarineInfantryAt}))
    c = HoldWithin(c, 0.25, 0.75);
  if (L == kClassFlak) c = HoldWithin(c, 0.15, 0.85);
  if (L == kClassInfantrySam) c = HoldWithin(c, 0.3, 0.7);
  if (templ == 2) {
    const int a = RandomBelow(3);
    c += u * (a + 3);
  }
  // The drawn column is dropped and the headquarters goes to its home edge: column 1, or 89 to 94
  // on a map of 100 columns.
  if (L == kClassHq) {
    if (u < 0) {
      c = 1;
    } else {
      const int a = RandomBelow(Trunc(0.03 * MapWidth()));
      const int b = RandomBelow(Trunc(0.04 * MapWidth()));
      c = Trunc(0.94 * MapWidth() - a - b);
      if (c > MapWidth() - 1 || c <= MapWidth() / 2) c = MapWidth() - 1;
    }
  }
  // Formations of pass 0 are exempt, so they tend to stand nearer the river than those placed
  // later, which move 3 or 10 hexes farther home.
  if (gWideRiver && Attacks(d.mission) && pass > 0 && templ != 1)
    c += (L == kClassBargeCarrier || K == 4 ||
                  Among(L, {kClassMortar, kClassLightMortar, kClassMortar200, kClassMortar201, kClassMortar202,
                            kClassMortar255})
              ? 10
              : 3) *
         u;
  return c;
}

// Step 7 for one formation taken in the pass.
void PlaceTakenFormation(Deployment& d, int f, int lead, int l, int pass) {
  FormationRec& fr = gForm[f];
  const int L = gUnit[lead].unitClass, K = KindOfClass(L), T1 = FormationTemplateKind(f);
  const bool defending = !Attacks(d.mission);
  const bool beachDefence = gBeach && d.mission == kMissionDefend;
  // 1. Rear formations.
  bool rear = fr.deploymentState == 9 ||
              Among(L, {kClassFieldGun, kClassAreaSam, kClassSpArtillery, kClassSpSam, kClassSpMortar, kClassSpHowitzer,
                        kClassLightSpMortar, kClassSpRocketLauncher, kClassRocketLauncher, kClassAirborneFieldHowitzer,
                        kClassPackHowitzer, kClassGuerrillaRocket, kClassRocketApc});
  if (!rear && L == kClassHeavyMortar && RandomFrom1(8) > 2) rear = true;
  if (rear) {
    // A defender with gBeach leaves the formation unplaced by this step, and the return still
    // keeps it out of the front placing.
    if (!beachDefence) {
      PlaceRearFormation(f, 0);
      // The mark makes the choice stick: if a later pass meets the formation again, the first rear
      // test holds without another draw.
      fr.deploymentState = 9;
    }
    return;
  }
  // 2. Flank formations.
  const int flankDraw = RandomBelow(100);
  // About 15 in 100 of the formations that qualify go to a flank. No mark is kept, so a later pass
  // draws for them anew.
  if (flankDraw < 15 && K != 3 && K != 4 &&
      !Among(L, {kClassFortifications, kClassMachinegun, kClassSpMortar, kClassParaMg, kClassParaMgSection,
                 kClassHeavyMg, kClassHeavyMgSection, kClassMgUnit, kClassMgSection, kClassMachinegunTeam}) &&
      T1 == 1) {
    if (!beachDefence) PlaceRearFormation(f, 1);
    return;
  }
  int c = FrontColumn(d, L, K, l);
  c = AdjustColumn(d, c, L, K, T1, l, pass);
  // 5. The row, linked to the formations before.
  int r;
  bool freeRow = false;
  // Linked formations stay near the running row. Every tenth of the side, any flak and any
  // template other than 1 draw a fresh row in the band and restart the link.
  if (T1 == 1 && l % 10 != 0 && L != kClassFlak) {
    bool shift = Among(L, {kClassFieldGun, kClassArmouredCar, kClassAreaSam, kClassSpArtillery, kClassScoutVehicle,
                           kClassBargeCarrier, kClassHeavyArmouredCar, kClassSpRocketLauncher, kClassRocketLauncher,
                           kClassHeavyMortar, kClassAirborneFieldHowitzer, kClassGuerrillaRocket, kClassRocketApc});
    if (!shift && L == kClassAntiTankGun && RandomFrom1(3) > 1 && defending) shift = true;
    if (shift) {
      // The shift moves the running row itself, so the formations that follow move along with it.
      const int a = RandomBelow(8);
      const int b = RandomBelow(8);
      d.runningRow += a - b;
    }
    // From running row 20 an attacker lands on rows 13 to 27 and a defender on 6 to 34, before the
    // limits.
    const int spread = defending ? 15 : 8;
    const int a = RandomBelow(static_cast<int16_t>(spread));
    const int b = RandomBelow(static_cast<int16_t>(spread));
    r = d.runningRow + a - b;
  } else {
    r = DeployRowMin[d.side] + RandomBelow(static_cast<int16_t>(DeployRowMax[d.side] - DeployRowMin[d.side]));
    d.runningRow = r;
    // In the last pass some of the side's first 23 formations leave the band for almost the whole
    // height. freeRow also selects the wider limits below, which would otherwise pull them back
    // into the band.
    if (!gBeach && l < 24 && pass == 3) {
      r = 5 + RandomBelow(static_cast<int16_t>(MapHeight() - 5));
      d.runningRow = r;
      freeRow = true;
    }
  }
  // 6. An objective garrison of a defender's dismounted troops.
  if (defending && gUnit[lead].dismountedMark == 1 && RandomFrom1(3) > 1) {
    const int n = RandomBelow(21);
    const int ra = RandomBelow(10);
    const int rb = RandomBelow(10);
    r = gScenario.VictoryHexRow[n] + ra - rb;
    const int ca = RandomBelow(6);
    const int cb = RandomBelow(6);
    c = gScenario.VictoryHexColumn[n] + ca - cb;
    const int ta = RandomBelow(9);
    const int tb = RandomBelow(9);
    // In a battle of 30 turns this gives 11 to 27.
    fr.orders = ClampByte(Trunc(ta - tb + 0.65 * BattleTurns()));
  }
  // 7. Limits.
  if (freeRow)
    r = std::clamp(r, 5, std::max(5, MapHeight() - 5));
  else
    r = std::clamp<int>(r, DeployRowMin[d.side], std::max(DeployRowMin[d.side], DeployRowMax[d.side]));
  c = std::clamp(c, 1, std::max(1, MapWidth() - 2));
  // PlaceFormation reads its centre from CursorHex and not from an argument, so the cursor has to
  // be set before each call.
  CursorHex.col = static_cast<int16_t>(c);
  CursorHex.row = static_cast<int16_t>(r);
  PlaceFormation(f, gScenario.HomeEdge[d.side], d.base, d.mission, d.nation);
}

void PlaceFormations(Deployment& d) {
  for (int pass = 0; pass < 4; ++pass) {
    int l = 0;
    for (int f = 0; f < kFormationRows; ++f) {
      const FormationRec& fr = gForm[f];
      if (!fr.inUse || fr.side != d.side) continue;
      // Counted before the skips below, so a formation keeps the same l in each pass, and the
      // tests on l mean its place among the side's formations, not among those taken.
      ++l;
      const int lead = LeadOf(f);
      if (lead < 0 || gUnit[lead].offMap) continue;
      const int L = gUnit[lead].unitClass;
      if (!TakenInPass(pass, L, KindOfClass(L))) continue;
      PlaceTakenFormation(d, f, lead, l, pass);
    }
  }
}

// Step 13.1: a computer side's helicopters arrive later from its home edge.
void HoldBackHelicopters(const Deployment& d) {
  const int16_t e = static_cast<int16_t>(d.u < 0 ? 1 : MapWidth() - 2);
  const int ra = RandomBelow(12);
  const int rb = RandomBelow(12);
  const int base = MapHeight() / 2 + ra - rb;
  const int da = RandomBelow(9);
  const int db = RandomBelow(6);
  int delay = Trunc(da + 0.5 * BattleTurns() - db);
  // For 30 turns the draw lies between 10 and 23 and is cut to 20. In a battle too short for the
  // cap the floor of 2 wins.
  delay = std::max(std::min(delay, BattleTurns() - 10), 2);
  for (int unit = 0; unit < kUnitRows; ++unit) {
    const UnitRec& x = gUnit[unit];
    if (!x.inPlay || x.side != d.side || x.status > 3) continue;
    const int ya = RandomBelow(12);
    const int yb = RandomBelow(12);
    const int16_t y = static_cast<int16_t>(std::clamp(base + ya - yb, 1, std::max(1, MapHeight() - 2)));
    if (Among(x.unitClass, {kClassHelicopter, kClassLightHelicopter, kClassHeavyHelicopter})) {
      SetObjectHex(unit, e, y);
      // A loaded helicopter comes in at the common delay, an empty one 6 to 14 turns after it.
      if (x.nextPassenger >= 0) {
        SetUnitArrival(unit, e, y, delay);
      } else {
        const int extra = RandomBelow(9);
        SetUnitArrival(unit, e, y, extra + delay + 6);
      }
    } else if (Among(x.unitClass, {kClassAttackHelicopter, kClassLtAttackHelicopter, kClassCoinArmedHelo})) {
      // A defender holds back all of these, an attacker only about one in three; the others keep
      // their place on the map.
      if (!(RandomBelow(99) > 66 || !Attacks(d.mission))) continue;
      SetObjectHex(unit, e, y);
      // The shortened delay is kept for the units that follow in the loop, not just for this one.
      if (gWideRiver || RandomBelow(99) > 75) delay = std::max(delay - 3, 3);
      SetUnitArrival(unit, e, y, delay - 1);
    }
  }
}

// Step 13.2: ground units on water they cannot cross, or on mines, step
// home column by column within the playable map.
void StepOffWaterAndMines(const Deployment& d) {
  const bool assaults = d.mission == kMissionAssault;
  for (int unit = 0; unit < kUnitRows; ++unit) {
    const UnitRec& x = gUnit[unit];
    if (!x.inPlay || x.side != d.side || x.offMap || x.carrier >= 0 || x.airborne) continue;
    int c = gLoc[unit].column;
    const int r = gLoc[unit].row;
    if (!InMapTables(c, r)) continue;
    const bool water = (Flags(c, r) & kHexWater) != 0;
    // Water alone is tolerated only for a swimming unit in an assault; a mine moves any unit this
    // loop considers.
    if (!((water && (x.swimSpeed == 0 || !assaults)) || Mined(c, r))) continue;
    for (int step = 0; step < 50 && ((Flags(c, r) & kHexWater) || Mined(c, r)); ++step) {
      const int next = c + d.u;
      // The unit is set down at each step, so one that runs out of map or steps stays on the last
      // hex reached, whatever the ground there.
      if (next < 1 || next > MapWidth() - 2) break;
      c = next;
      SetObjectHex(unit, c, r);
    }
  }
}

}  // namespace

// Only records when and where the unit enters. It does not move the unit, so HoldBackHelicopters
// sets the hex itself beforehand.
void SetUnitArrival(int unit, int16_t column, int16_t row, int turn) {
  if (unit < 0 || unit >= kUnitRows) return;
  UnitRec& u = gUnit[unit];
  u.reinforcementTurn = ClampByte(turn);
  u.reinforcementChance = 100;
  u.entryColumn = ClampByte(column);
  u.entryRow = ClampByte(row);
}

void AutoDeploySide(int side) {
  side = SideIndex(side);
  ActiveSide = static_cast<int16_t>(side);
  // The grid has to exist before the formations are placed, because PlaceRearFormation looks for
  // free hexes in it.
  BuildOccupancyGrid(side);
  Deployment d{};
  d.side = side;
  d.mission = gScenario.Mission[side];
  d.u = gScenario.HomeEdge[side] == 0 ? -1 : 1;
  d.nation = gScenario.Nation[side];
  DeploymentBand(side, d.mission);
  d.base = BaseColumn(d.mission, d.u);
  if (d.mission == kMissionDefend) LayDefensiveObstacles();
  const int16_t facing = d.u < 0 ? 0 : 3;
  // The facing is given to all units of the side first, so those that no formation pass reaches
  // have one too.
  for (int unit = 0; unit < kUnitRows; ++unit)
    if (gUnit[unit].inPlay && gUnit[unit].side == side) {
      gLoc[unit].direction1 = facing;
      gUnit[unit].hullFacing = DirectionBearing(facing);
    }
  PlaceFormations(d);
  SpreadCrowdedHexes(side);
  const bool attacks = Attacks(d.mission);
  for (int round = 0; round < 3; ++round)
    for (int unit = 0; unit < gUnitRowCount && unit < kUnitRows; ++unit) {
      const UnitRec& x = gUnit[unit];
      if (x.side != side || !x.inPlay || x.carrier >= 0 || x.status > 3 || x.men == 0 || x.offMap || x.offMapType)
        continue;
      // With gBeach an attacker gets neither vessel placing nor pairing here, while a defender's
      // vessels are still placed.
      if (gBeach && attacks) continue;
      if (ClassLocomotionTable[x.unitClass] == kLocomotionVessel)
        PlaceVessel(unit);
      else if (attacks)
        PairCarrier(unit, side);
    }
  if (attacks)
    MountUpSide(side, true, false);
  else
    MountUpSide(side, false, true);
  if (!attacks) PlaceForwardOutpost();
  EntrenchSide(side);
  SpreadCrowdedHexes(side);
  // CountOn has only added the placements made by the formation passes, so the grid is built
  // afresh after the spreading and mounting.
  BuildOccupancyGrid(side);
  RefreshIdTags();
  if (!gScenario.IsScenario) {
    // Holding units back is for a computer side only; stepping off water and mines is done for a
    // human side as well.
    if (PlayerControl == side || PlayerControl == kControlBothComputer) {
      HoldBackHelicopters(d);
      HoldBackMechanisedReserves(side);
      HoldBackReinforcements();
    }
    StepOffWaterAndMines(d);
  }
  // There is no side test, so off-map units of both sides lose their map hex.
  for (int unit = 0; unit < kUnitRows; ++unit)
    if (gUnit[unit].offMap || gUnit[unit].offMapType) ClearObjectHex(unit);
  if (d.mission != kMissionAssault)
    for (int unit = 0; unit < kUnitRows; ++unit)
      if (gUnit[unit].inPlay && gUnit[unit].side == side && !gUnit[unit].offMap) PullInFromMapEdge(unit, d.u);
  MoveUnitsOutOfWater(side);
  PlaceHqAndHoldLine(side, d.u);
  // Units can have changed hex since the first entrenching, for instance by stepping off mines, so
  // it runs again on the later positions.
  EntrenchSide(side);
  PlaceDemolitions(side);
}

namespace {

// Water is not refused here, since AutoDeploySide moves units out of it later. Swamp rules out
// kind 1 alone.
bool BadGround(int c, int r, int kind) {
  const uint32_t f = Flags(c, r);
  if (f & (kHexWoodenBuilding | kHexImpassable | kHexMud | kHexStoneBuilding)) return true;
  return kind == 1 && (f & kHexSwamp);
}

bool Deployable(const UnitRec& x) { return x.inPlay && !x.offMap && x.carrier < 0 && x.status < 4; }

// Step 3 of PlaceFormation for one unit: a hex near the cursor; false when
// none could be drawn.
bool DrawUnitHex(int unit, int c, int r, int base, int u, bool attacking, bool firstPlaced, int* outC, int* outR) {
  const int kind = KindOfClass(gUnit[unit].unitClass);
  int t = 0, mineRedraws = 0;
  for (int candidate = 0; candidate < kCandidateLimit; ++candidate) {
    // The search area grows with t. An attacker starts within 1 column and 2 rows of the cursor
    // and reaches 11 and 12 at t = 10; a defender starts within 2 and 4.
    const int cs = attacking ? t + 2 : t + 3, rs = attacking ? t + 3 : t + 5;
    const int ca = RandomBelow(static_cast<int16_t>(cs));
    const int cb = RandomBelow(static_cast<int16_t>(cs));
    int x = c + ca - cb;
    const int ra = RandomBelow(static_cast<int16_t>(rs));
    const int rb = RandomBelow(static_cast<int16_t>(rs));
    int y = r + ra - rb;
    // Units after the first stand 2 to 4 hexes farther home, which leaves the first one in front;
    // a headquarters is exempt.
    if (!firstPlaced && gUnit[unit].unitClass != kClassHq) {
      const int back = RandomFrom1(3) + 1;
      x += u * back;
    }
    // Once t reaches 25, bad ground, mines and occupied hexes are all accepted, so that a crowded
    // area still yields a hex.
    if (kind != 4 && kind != 5 && t < kTries && BadGround(x, y, kind)) {
      ++t;
      continue;
    }
    // A mined candidate does not raise t, so the search area keeps its size while these redraws
    // last.
    if (Mined(x, y) && t < kTries && mineRedraws < kMineRedraws) {
      ++mineRedraws;
      continue;
    }
    x = std::clamp(x, 1, std::max(1, MapWidth() - 2));
    y = std::clamp(y, 2, std::max(2, MapHeight() - 4));
    ++t;
    const bool inFront = u < 0 ? x > base : x < base;
    if (inFront) {
      // Walks the unit home until it is level with the base or up to 2 hexes behind. With base 40,
      // u = -1 and x = 43 it stops at 40, 39 or 38.
      for (int guard = 0; guard < kMapColumns; ++guard) {
        const int behind = RandomBelow(3);
        if (u < 0 ? x <= base - behind : x >= base + behind) break;
        x += u;
      }
    }
    // An occupied hex is refused only for the first 25 tries, a hex off the map at any time.
    if ((UnitAtHex(x, y) >= 0 && t < kTries) || HexOffMap(static_cast<int16_t>(x), static_cast<int16_t>(y))) continue;
    *outC = x, *outR = y;
    return true;
  }
  return false;
}

}  // namespace

void PlaceFormation(int formation, int homeEdge, int baseColumn, int mission, int nation) {
  if (formation < 0 || formation >= kFormationRows) return;
  LoadOobFile(nation);
  const int c = std::clamp<int>(CursorHex.col, 1, std::max(1, MapWidth() - 2));
  const int r = std::clamp<int>(CursorHex.row, 1, std::max(1, MapHeight() - 2));
  CursorHex.col = static_cast<int16_t>(c), CursorHex.row = static_cast<int16_t>(r);
  const int16_t facing = homeEdge == 0 ? 0 : 3;
  const int u = homeEdge == 0 ? -1 : 1;
  const bool attacking = Attacks(mission);
  int first = -1;
  for (int unit = 0; unit < kUnitRows && first < 0; ++unit)
    if (Deployable(gUnit[unit]) && gUnit[unit].formation == formation) first = unit;
  if (first < 0) return;
  const int k = KindOfClass(gUnit[first].unitClass);
  // Attackers go down as a whole formation unless their first deployable unit is of kind 3 or 5;
  // defenders do so one time in three, and only for kind 1. The others are placed unit by unit
  // below.
  bool whole = attacking && k != 3 && k != 5;
  if (!attacking && k == 1 && RandomFrom1(3) == 1) whole = true;
  if (whole) {
    DeployFormationAtHex(formation);
    return;
  }
  int placed = 0;
  for (int unit = 0; unit < kUnitRows; ++unit) {
    UnitRec& x = gUnit[unit];
    if (!Deployable(x) || x.offMapType || x.formation != formation) continue;
    int hc, hr;
    // A unit without a hex keeps its old place and does not count towards the limit.
    if (!DrawUnitHex(unit, c, r, baseColumn, u, attacking, placed > 0, &hc, &hr)) continue;
    // Tested before the hex is set, so the eleventh unit to find a hex ends the work, and it and
    // the rest stay where they were.
    if (++placed > kPlacedPerFormation) return;
    SetObjectHex(unit, hc, hr);
    CountOn(hc, hr);
    gLoc[unit].altitude = 0;
    gLoc[unit].direction1 = facing;
    x.hullFacing = DirectionBearing(facing);
    // One in four of these defenders turns its hull one direction aside, from 0 to 1 or 5 and from
    // 3 to 2 or 4; direction1 keeps the straight facing.
    if (!attacking && (KindOfClass(x.unitClass) != 1 || x.unitClass == kClassFortifications) && RandomFrom1(4) == 1) {
      const bool firstOfPair = RandomFrom1(2) == 1;
      const int16_t dir = facing == 0 ? (firstOfPair ? 1 : 5) : (firstOfPair ? 2 : 4);
      x.hullFacing = DirectionBearing(dir);
    }
    if (KindOfClass(x.unitClass) != 4) gLoc[unit].direction2 = facing;
  }
}

namespace {

struct Area {
  int c0, c1, r0, r1;
};

// Strips 0 and 2 lie along the low and high rows on the home side, 1 along the high columns and 3
// along the low ones. The ends c1 and r1 are exclusive, and with 24 rows or fewer strips 1 and 3
// are empty.
Area RearArea(int a, bool left) {
  Area area{};
  const int w = MapWidth(), h = MapHeight();
  if (a == 0 || a == 2) {
    area.c0 = left ? std::max<int>(Trunc(0.05 * w), 1) : Trunc(0.7 * w);
    area.c1 = left ? Trunc(0.3 * w) : Trunc(0.94 * w);
    area.r0 = a == 0 ? 1 : h - 10;
    area.r1 = a == 0 ? 10 : h - 2;
  } else if (a == 1) {
    area.c0 = w - 7, area.c1 = w - 2, area.r0 = 12, area.r1 = h - 12;
  } else {
    area.c0 = 3, area.c1 = 9, area.r0 = 12, area.r1 = h - 12;
  }
  area.c0 = std::clamp(area.c0, 1, std::max(1, w - 2));
  area.c1 = std::clamp(area.c1, 2, std::max(2, w - 3));
  area.r0 = std::max(area.r0, 0);
  area.r1 = std::min(area.r1, h);
  return area;
}

bool ArtilleryLead(int L) {
  return Among(L, {kClassMortar, kClassFieldGun, kClassAreaSam, kClassSpArtillery, kClassSpSam, kClassOffMapRocket,
                   kClassSpMortar, kClassSpGun, kClassSpHowitzer, kClassLightSpMortar, kClassSpRocketLauncher,
                   kClassRocketLauncher, kClassHeavyMortar, kClassAirborneFieldHowitzer, kClassMortar200,
                   kClassMortar201, kClassMortar202, kClassGuerrillaRocket, kClassRocketApc, kClassMortar255});
}

// The price of a rear hex for the unit; 222 where it must not stand.
int RearCost(int c, int r, int unit, int leadClass) {
  const uint32_t f = Flags(c, r);
  if (f & (kHexWater | kHexImpassable)) return 222;
  if (gUnit[unit].vehicle && (f & (kHexStream | kHexWater | kHexStoneBuilding | kHexWoodenBuilding))) return 222;
  const int cost = HexEntryCost(static_cast<int16_t>(c), static_cast<int16_t>(r), unit, 0);
  // Artillery refuses the cheapest hexes and so takes ground that costs at least 2 to enter.
  if (ArtilleryLead(leadClass) && cost < 2) return 222;
  return cost;
}

}  // namespace

void PlaceRearFormation(int formation, int flank) {
  if (formation < 0 || formation >= kFormationRows) return;
  FormationRec& fr = gForm[formation];
  const int side = SideIndex(fr.side);
  const int mission = gScenario.Mission[side];
  if (gBeach && mission == kMissionAssault) return;
  const bool attacking = Attacks(mission);
  // An attacker's value is 0 to 8. A defender's replaces it below: in a battle of 30 turns it is
  // 16 to 21.
  fr.orders = static_cast<uint8_t>(RandomBelow(9));
  if (!attacking) {
    const int a = RandomBelow(6);
    fr.orders = ClampByte(Trunc(a + 0.5 * BattleTurns() + 1));
  }
  const int lead = LeadOf(formation);
  const int L = lead >= 0 ? gUnit[lead].unitClass : 0;
  int a;
  if (Among(L, {5, 9, 16, 21, 30, 31, 38, 130, 133, 137, 151, 152, 154, 181, 184, 196, 200, 201, 202, 236, 245, 252,
                255}) ||
      (L == 22 && attacking))
    a = 1;
  else
    a = RandomBelow(3);
  const int homeEdge = gScenario.HomeEdge[side];
  const bool left = homeEdge == 0;
  // Strip 1 lies at the high columns, so a side with its home at the low edge uses strip 3 in its
  // place.
  if (left && a == 1) a = 3;
  if (flank == 1 && a == 1) a = 2;
  Area area = RearArea(a, left);
  for (int unit = 0; unit < kUnitRows; ++unit) {
    const UnitRec& x = gUnit[unit];
    if (x.formation != formation || !x.inPlay || x.men == 0 || x.offMap || x.offMapType || x.carrier >= 0 ||
        x.status >= 4)
      continue;
    int best = 98, bc = -1, br = -1;
    for (int c = area.c0; c < area.c1; ++c)
      for (int r = area.r0; r < area.r1; ++r) {
        // The table test has to come first, because it guards the two array reads after it.
        if (!InMapTables(c, r) || OccupancyGrid[c * kMapRows + r] > 0 || gMine[c][r]) continue;
        const int cost = RearCost(c, r, unit, L);
        if (cost < best) {
          best = cost, bc = c, br = r;
        } else if (cost == best && bc >= 0 && RandomBelow(300) < 2) {
          bc = c, br = r;
        }
      }
    // When the whole strip is refused, the unit stays where it was.
    if (bc < 0) continue;
    SetObjectHex(unit, bc, br);
    CountOn(bc, br);
    int16_t dir = static_cast<int16_t>(3 * homeEdge);
    if (a == 0) dir = left ? 1 : 2;
    if (a == 2) dir = left ? 5 : 4;
    gLoc[unit].direction1 = dir;
    // Units after the head search only from 3 hexes before it to 2 past it along the strip, which
    // keeps the formation together. Those with a lower row number have already chosen from the
    // whole strip.
    if (unit == fr.head) {
      // The narrowed band keeps to the playable columns: the entry cost
      // prices the first and last columns as their ground, and a unit put
      // there could never move off the border.
      if (a == 0 || a == 2)
        area.c0 = std::max(bc - 3, 1), area.c1 = std::min(bc + 3, MapWidth() - 1);
      else
        area.r0 = std::max(br - 3, 0), area.r1 = std::min(br + 3, MapHeight());
    }
  }
  // Has to follow the draw at the top, which would otherwise overwrite the 0 for these lead
  // classes.
  if (attacking && fr.orders != 98 &&
      Among(L, {2,   11,  12,  29,  32,  45,  58,  63,  82,  88,  94,  101, 108, 131, 132, 143, 147, 150, 164,
                165, 168, 203, 204, 206, 207, 212, 213, 221, 222, 228, 229, 234, 235, 241, 242, 243, 248, 249}))
    fr.orders = 0;
}
