#include "screens/map_edge_staging.h"

#include "ai/landing_craft.h"
#include "combat/class_groups.h"
#include "combat/strength_icons.h"
#include "forces/formation_table.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "location/map_edges.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "core/hex_map.h"

namespace {

constexpr int kAssault = 0, kDefend = 3;
constexpr int kInContact = 2;
constexpr int kFixedAuxiliary = 2;
constexpr int kUserCampaign = 3;

// Where and how each side stands along its edge.
struct StagingEdge {
  int16_t column;
  int16_t direction;  // 0 faces east, into the map from the left edge; 3 west
  int16_t nextRow = 1;
};

// Side 0's edge is the left one when its home edge is 0; side 1 takes the
// other. The outermost columns are never used.
StagingEdge SideEdge(int side) {
  const bool leftForSide0 = gScenario.HomeEdge[0] == 0;
  const bool left = side == 0 ? leftForSide0 : !leftForSide0;
  StagingEdge e;
  e.column = static_cast<int16_t>(left ? 1 : gMaxX - 2);
  e.direction = left ? 0 : 3;
  return e;
}

// The rule value: the mission read, with Assault counting as Defend.
int RuleValue(int mission) { return mission == kAssault ? kDefend : mission; }

bool Locomotion4OrLess(const UnitRec& u) { return ClassLocomotionTable[u.unitClass] <= 4; }

void NextRow(StagingEdge& e) {
  if (++e.nextRow > gMaxY - 2) e.nextRow = 1;
}

void FaceInto(int unit, const StagingEdge& e) {
  gLoc[unit].direction1 = gLoc[unit].direction2 = e.direction;
  gUnit[unit].hullFacing = gUnit[unit].turretFacing = DirectionBearing(e.direction);
}

// Light units get rafts for a river crossing that side 0 attacks; cavalry,
// pack animals and motorcycles swim or ride across on their own.
void GiveRiverCraft(UnitRec& u) {
  if (u.crewed || gScenario.Mission[0] >= 2 || gWideRiver != 1 || u.airborne) return;
  if (Among(u.unitClass, {kClassCavalry, kClassCavalryScouts, kClassPackAnimals, kClassMotorcycle,
                          kClassMotorcycleLightInf, kClassMotorcycleHeavyInf}))
    return;
  u.riverKit = 1;
}

// A staged unit on water moves to the first dry row of its column; in a
// column without one it stays.
void MoveOffWater(int unit, bool presentOnly) {
  const UnitRec& u = gUnit[unit];
  const int column = gLoc[unit].column, row = gLoc[unit].row;
  if (column < 0 || column >= gMaxX || !InMapArray(column, row)) return;
  if (u.swimSpeed != 0 || u.carrier >= 0 || u.airborne || (presentOnly && u.reinforcementTurn != 0)) return;
  if (!(gBlock[column][row].flags & kHexWater)) return;
  for (int r = 1; r <= gMaxY - 2; ++r)
    if (!(gBlock[column][r].flags & kHexWater)) {
      SetObjectHex(unit, column, r);
      return;
    }
}

void ClearWayPoints() {
  if (gScenario.IsScenario) return;
  for (auto& route : gWay)
    for (WayPointRec& w : route) w = {-1, -1};
}

bool StillStanding(const UnitRec& u) {
  return u.inPlay && (u.men > 0 || u.unitClass == kClassDemolition) && u.status < kStatusAbandoned;
}

// A core vehicle damaged to half its cost cannot move.
void ImmobiliseWreckedCoreVehicle(UnitRec& u) {
  if (u.core == 1 && u.damage > 0 && u.vehicle && !u.offMapType && u.damage >= u.cost / 2) u.speed = u.swimSpeed = 0;
}

// A unit that never stands on the map, and a light aircraft: held off it.
bool HoldOffMap(int unit) {
  UnitRec& u = gUnit[unit];
  if (!u.offMapType && u.unitClass != kClassLightAircraft) return false;
  u.offMap = 1;
  if (u.unitClass == kClassLightAircraft) u.supportFire = 1;
  if (u.unitClass == kClassFighterBomber || u.unitClass == kClassCoinFighter) SetUnitIcon(gLoc[unit].ownerSide, unit);
  gLoc[unit].ownerSide = u.side;
  return true;
}

void StageAtEdge(int unit, StagingEdge& e, int rule) {
  UnitRec& u = gUnit[unit];
  const int side = u.side == 1 ? 1 : 0;
  if (gLoc[unit].column < 0 && u.reinforcementTurn == 0) {
    SetObjectHex(unit, e.column, e.nextRow);
    ++e.nextRow;
  }
  if (e.nextRow > gMaxY - 2) e.nextRow = 1;
  // A loaded scenario keeps the facings its designer gave.
  if (!gScenario.IsScenario || ScenarioEditorActive) FaceInto(unit, e);
  SetUnitIcon(side, unit);
  SetStrengthIcon(unit);
  if (u.reinforcementTurn == 0) u.offMap = 0;
  u.status = kStatusReady;
  if (side == 1 && rule == kDefend && Locomotion4OrLess(u)) u.dugIn = 1;
  GiveRiverCraft(u);
}

void OfferCraftWhenAssaulting(int side, bool offered) {
  if (offered && gScenario.Mission[side] == kAssault && gBeach == 1) LandingCraftOffer(side);
}

}  // namespace

void UpdateMapEdges() { SetMapEdges(); }

void PlaceUnitsAtMapEdge(int side) {
  OfferCraftWhenAssaulting(1, !ScenarioEditorActive || side == 1);
  OfferCraftWhenAssaulting(0, !ScenarioEditorActive || side == 0);
  const int rule = RuleValue(gScenario.Mission[0]);
  StagingEdge edges[2] = {SideEdge(0), SideEdge(1)};
  for (int r = 0; r < UnitRowLimit(); ++r) {
    const UnitRec& u = gUnit[r];
    if (!StillStanding(u)) continue;
    SetUnitIcon(u.side, r);
    SetStrengthIcon(r);
  }
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (!StillStanding(u) || u.carrier >= 0) continue;
    u.commandLink = kInContact;
    ImmobiliseWreckedCoreVehicle(u);
    if (!HoldOffMap(r)) StageAtEdge(r, edges[u.side == 1 ? 1 : 0], rule);
    gLoc[r].hidden = 1;
    MoveOffWater(r, true);
  }
  RefreshIdTags();
  RelinkFormationHqs();
  ClearWayPoints();
}

namespace {

bool IsOffMapArtilleryClass(int c) {
  return Among(c, {kClassOffMapArtillery, kClassOffMapRocket, kClassOffMapMediumArty, kClassOffMapHeavyArty,
                   kClassOffMapMineletMrl, kClassOffMapMineletArty});
}
bool IsStagedAircraftClass(int c) {
  return Among(c, {kClassFighterBomber, kClassLightAircraft, kClassLevelBomber, kClassSeadAircraft,
                   kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber});
}

// A core unit damaged to half its cost sits the battle out.
void SitOut(int unit) {
  UnitRec& u = gUnit[unit];
  u.offMap = 1;
  u.offMapType = 1;
  u.status = kStatusReady;
  u.suppression = 0;
  u.bombardCount = 0;
  gLoc[unit].hidden = 1;
  ClearObjectHex(unit);
}

// Off-map artillery and aircraft of a force brought over: off the map.
void SendOffMap(int unit) {
  UnitRec& u = gUnit[unit];
  u.offMap = 1;
  ClearObjectHex(unit);
  if (IsStagedAircraftClass(u.unitClass)) SetUnitIcon(gLoc[unit].ownerSide, unit);
  gLoc[unit].ownerSide = u.side;
}

// Side 0's fixed auxiliaries go back to their preset hex, keeping their
// facings; one whose hex is not on the playable map is staged like the rest.
bool PlaceFixedAuxiliary(int unit) {
  const UnitRec& u = gUnit[unit];
  if (u.side != 0 || u.campaignStatus != kFixedAuxiliary || !InPlayArea(u.entryColumn, u.entryRow)) return false;
  SetObjectHex(unit, u.entryColumn, u.entryRow);
  return true;
}

void RestageUnit(int unit, StagingEdge& e, int rule) {
  UnitRec& u = gUnit[unit];
  if (!PlaceFixedAuxiliary(unit)) {
    SetObjectHex(unit, e.column, e.nextRow);
    NextRow(e);
    FaceInto(unit, e);
  }
  SetUnitIcon(u.side, unit);
  SetStrengthIcon(unit);
  u.offMap = 0;
  if (rule == kDefend && Locomotion4OrLess(u)) {
    u.dugIn = 1;
  } else {
    u.status = kStatusReady;
    if (u.side == 0) u.dugIn = 0;
  }
  GiveRiverCraft(u);
}

}  // namespace

void PlaceSideAtMapEdge(int side) {
  if (side < 0 || side > 1) return;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (u.inPlay && !u.offMapType && u.side == side && u.reinforcementTurn == 0) u.offMap = 0;
  }
  if (gCampNum != kUserCampaign) {
    if (gScenario.Mission[1] < 2 && gBeach == 1) LandingCraftOffer(1);
    if (gScenario.Mission[0] < 2 && gBeach == 1) LandingCraftOffer(0);
  }
  const int rule = RuleValue(gScenario.Mission[gCampNum == kUserCampaign ? 1 : 0]);
  // The column from the side's own home edge, the facing from side 0's.
  StagingEdge edge = SideEdge(side);
  edge.column = static_cast<int16_t>(gScenario.HomeEdge[side] ? gMaxX - 2 : 1);
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (!u.inPlay || u.side != side) continue;
    if (u.core && u.status >= kStatusDestroyed) {
      u.offMap = 1;
    } else if (u.cost > u.damage && u.carrier < 0 && u.status <= kStatusRouted) {
      u.commandLink = kInContact;
      if (IsOffMapArtilleryClass(u.unitClass) || IsStagedAircraftClass(u.unitClass))
        SendOffMap(r);
      else
        RestageUnit(r, edge, rule);
      gLoc[r].hidden = 1;
      MoveOffWater(r, false);
    } else if (u.core && u.damage >= u.cost / 2) {
      SitOut(r);
    }
  }
  RefreshIdTags();
  ClearWayPoints();
}
