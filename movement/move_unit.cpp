/*
 * Moves a unit one hex towards a target and settles what the step sets off. MoveUnitIntoHex tries
 * the straight way and then the hexes beside it, and ends by launching a craft, landing one,
 * stopping the unit as it leaves, or calling TakeStep. TakeStep places the unit first and then
 * works through demolitions, mines, collapsing buildings, wire, bogging, victory hexes, dust and
 * spotting. The steps talk to each other through the unit's record: speed 0 means immobilised and
 * men 0 means wiped out. Effects that must not be taken back set UndoMoveRecord.UndoUnit to -1.
 */
#include "movement/move_unit.h"

#include <algorithm>

#include "movement/bombard_marks.h"
#include "movement/occupancy.h"
#include "combat/class_groups.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/smoke.h"
#include "combat/spotting.h"
#include "combat/strength_icons.h"
#include "combat/suppression.h"
#include "combat/terrain_damage.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/nation_tables.h"
#include "forces/passengers.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "movement/tables.h"
#include "movement/obstacles.h"
#include "oobfiles/weapon_class_codes.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"

namespace {

constexpr int kBoatSlot = 246, kBargeSlot = 247;
constexpr int kCollapseBurst = 1500;
// Both ends belong to the range: terrain 230 and 245 are paddies, 246 is not.
constexpr int16_t kRiceFirst = 230, kRiceLast = 245;
constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;
constexpr uint32_t kRoads = kHexSecondaryRoad | kHexPavedRoad;
constexpr uint32_t kBuildings = kHexStoneBuilding | kHexWoodenBuilding;


// Off the map this gives no flags, so callers can test a neighbouring hex without checking its
// bounds first.
uint32_t FlagsAt(int16_t column, int16_t row) {
  const HexRec* hex = HexAt(column, row);
  return hex ? hex->flags : 0;
}
int16_t TerrainAt(int16_t column, int16_t row) { return InMapArray(column, row) ? gTerId[column][row] : 0; }
bool RicePaddy(int16_t column, int16_t row) {
  const int16_t t = TerrainAt(column, row);
  return t >= kRiceFirst && t <= kRiceLast;
}

// The side owning the unit's place; a loaded game's word outside 0..1 gives
// the unit's own side.
int16_t OwnerSideOf(int unit) {
  const int16_t owner = gLoc[unit].ownerSide;
  return owner == 0 || owner == 1 ? owner : static_cast<int16_t>(gUnit[unit].side == 1 ? 1 : 0);
}

// The unit's move class with snow vehicles taken as Track.
struct Mover {
  int unit;
  int mc;
  // Remembers that the move class was kMoveSnow after mc has been turned into kMoveTrack; the
  // bogging rules still treat the two differently.
  bool was8;
  bool hover;
};

void PauseAfter(PauseName p) {
  Present().Pause(p);
  Present().Pause(PauseName::kPauseBattleSpeed);
}

// The marker of an immobilised vehicle on its hex.
void PutImmobilisedMarker(int unit) {
  // The marker has a row of its own, found from the unit's row, so the unit keeps its place on the
  // same hex. Owner 2 belongs to neither side.
  LocRec& m = gLoc[WreckRow(unit)];
  m.picture1 = kWreckPicture;
  m.picture2 = kWreckPicture;
  m.direction1 = 5;
  m.direction2 = 5;
  m.hidden = 0;
  SetObjectHex(WreckRow(unit), gLoc[unit].column, gLoc[unit].row);
  m.ownerSide = 2;
}

// --- Launching craft --------------------------------------------------------

// A barge or assault boat made from a unit at the water's edge.
void SetUpLaunchedCraft(int launcher, int craft, int16_t column, int16_t row) {
  UnitRec& c = gUnit[craft];
  const UnitRec& l = gUnit[launcher];
  LocRec& place = gLoc[craft];
  place.direction1 = gLoc[launcher].direction1;
  c.hullFacing = DirectionBearing(place.direction1);
  // Needs direction1 to be set already, because AlignTurret takes the craft's turret bearing from
  // it when there is no target.
  AlignTurret(launcher, craft);
  place.ownerSide = OwnerSideOf(launcher);
  c.formation = l.formation;
  c.place = static_cast<uint8_t>(l.place + 50);
  c.core = 0;
  c.status = kStatusReady;
  c.movementUsed = 3;
  c.nextPassenger = -1;
  SetUnitIcon(place.ownerSide, craft);
  SetStrengthIcon(craft);
  SetObjectHex(craft, column, row);
  UndoMoveRecord.UndoUnit = -1;
}

// The craft is made before anything of the launching unit changes, so that a
// launch that cannot be had (no free row, no craft type) changes nothing.
void LaunchBarge(int unit, int craft, int16_t column, int16_t row) {
  UnitRec& u = gUnit[unit];
  if (CreateUnit(craft, kBargeSlot, OwnerSideOf(unit), true) < 0) return;
  UnloadPassengers(unit, true, 0, 0, 0);
  u.nextPassenger = -1;
  // MoveUnitIntoHex launches a barge only while riverKit is above 0, so clearing it prevents a
  // second launch.
  u.riverKit = 0;
  SetUpLaunchedCraft(unit, craft, column, row);
}

// Unlike the barge, the boat takes the launching unit itself aboard. LoadPassenger therefore comes
// last, when the boat has its hex, its crew of 3 and its weapon.
void LaunchBoat(int unit, int craft, int16_t column, int16_t row) {
  UnitRec& u = gUnit[unit];
  if (CreateUnit(craft, kBoatSlot, OwnerSideOf(unit), true) < 0) return;
  u.riverKit = 0;
  SetUpLaunchedCraft(unit, craft, column, row);
  UnitRec& c = gUnit[craft];
  c.men = 3;
  gLoc[craft].hidden = gLoc[unit].hidden;
  // The crew's small arms arm the boat; where the weapon comes from goes
  // with it, so that a loaded game caches the same weapon for the boat.
  for (int slot = 0; slot < 4; ++slot) {
    // Only the first small arms weapon among the four slots is copied, with 40 rounds; if there is
    // none, the boat's weapons stay as CreateUnit left them.
    const WeaponRec* w = WeaponAt(u.weapons[slot]);
    if (!w || w->weaponClass != kWeaponSmallArms) continue;
    c.weapons[0] = u.weapons[slot];
    c.weaponNation[0] = u.weaponNation[slot];
    c.weaponSlot[0] = u.weaponSlot[slot];
    c.rounds[0][kAmmoHe] = 40;
    break;
  }
  LoadPassenger(craft, unit);
}

// A craft reaches land: its passengers get out on the shore.
void LandCraft(int unit, const Mover& m, int16_t column, int16_t row) {
  const int16_t fromColumn = gLoc[unit].column, fromRow = gLoc[unit].row;
  // The craft is put on the shore hex before unloading, so that the passengers get out on land and
  // not in the water.
  SetObjectHex(unit, column, row);
  UnloadPassengers(unit, true, 0, 0, 0);
  // A barge then goes back to its water hex, unless unloading left it destroyed or without a place
  // on the map.
  if (m.mc == kMoveBarge && gUnit[unit].status < kStatusDestroyed && gLoc[unit].column != -1)
    SetObjectHex(unit, fromColumn, fromRow);
  UndoMoveRecord.UndoUnit = -1;
}

// --- What a step sets off ----------------------------------------------------

void CollapseUnderVehicle(int unit, int16_t column, int16_t row, int cost) {
  UnitRec& u = gUnit[unit];
  DamageHexTerrain(column, row, 99);
  gRoad[column][row] = gPaved[column][row];
  HexRec& hex = gBlock[column][row];
  hex.flags &= ~kBuildings;
  hex.flags |= kHexRough;
  CasualtiesInHex(column, row, (hex.flags & kHexField) ? 2 : 4);
  UndoMoveRecord.UndoUnit = -1;
  // The cost of entering the hex is the chance in 20 of being immobilised. A cost of 9 gives 9 in
  // 20, or 3 in 20 for an engineer or mineclearing tank; the floor is 2. With kPrefBreak off the
  // building still falls but the vehicle is unharmed.
  int chance = cost;
  if (u.unitClass == kClassEngineerTank || u.unitClass == kClassMineclearTank) chance /= 3;
  chance = std::max(chance, 2);
  // Kept as a lambda because both outcomes show the same burst, but only after their own messages.
  const auto burst = [&] {
    ShotSound = 47;
    Present().Shot(ShotRec{column, row, column, row, 1, kCollapseBurst, -1});
    AddSmoke(column, row, 10);
    Present().Pause(PauseName::kPauseBattleSpeed);
  };
  if (gPref[kPrefBreak] != 0 && RandomBelow(20) < chance) {
    u.speed = 0;
    u.swimSpeed = 0;
    u.movementUsed = 0;
    u.damage = static_cast<uint16_t>(u.damage + 1);
    gLoc[unit].hidden = 0;
    PutImmobilisedMarker(unit);
    if (ActingSideIsComputer()) return;
    Present().CentreOn(column, row, false, ViewSide);
    PresentMessage(MessageSpot::kMsgHit, 14, "%.15s IMMOBILISED ", u.name);
    PresentLine(MessageSpot::kMsgSecondIndent, 14, ">>>> Structure Collapses <<<<<");
    burst();
  } else {
    Present().CentreOn(column, row, false, ViewSide);
    PresentMessage(MessageSpot::kMsgEvent, 14, "**** Structure Collapses ****");
    burst();
  }
}

void FlattenWire(int unit, const Mover& m, int16_t column, int16_t row) {
  UnitRec& u = gUnit[unit];
  const int divisor = m.mc == kMoveAtWheel ? 2 : m.mc == kMoveWheel ? 5 : 1;
  // A loadCost of 40 gives 60 percent for tracks, 30 for kMoveAtWheel and 12 for kMoveWheel. The
  // limits 10 and 90 leave some chance either way.
  const int chance = std::clamp(static_cast<int>(u.loadCost * 1.5 / divisor), 10, 90);
  // Dropped before the roll, so a failed attempt cannot be taken back and tried again.
  UndoMoveRecord.UndoUnit = -1;
  if (RandomBelow(99) >= chance) return;
  const int marker = ObstacleMarkerOn(column, row, true);
  if (marker < 0) return;
  // One strand falls for certain and two further rolls against loadCost may add one each, so the
  // result is 1 to 3.
  int strands = 1;
  if (RandomBelow(99) < u.loadCost) ++strands;
  if (RandomBelow(99) < u.loadCost) ++strands;
  LocRec& wire = gLoc[marker];
  // direction2 of a wire marker holds kWireStrandBase plus the strands left. Two strands less one
  // leaves base + 1 and the wire stands; two strands less two leaves the base, and both marker and
  // gWire entry are cleared.
  wire.direction2 = static_cast<int16_t>(wire.direction2 - strands);
  AssignBombardToHex(column, row, 4 * strands + 5, u.side);
  const bool gone = wire.direction2 < kWireStrandBase + 1;
  if (gone) {
    gWire[column][row] = 0;
    wire.direction2 = -1;
    ClearObjectHex(marker);
  }
  if (ActingSideIsComputer()) return;
  Present().CentreOn(column, row, false, ViewSide);
  if (gone)
    PresentMessage(MessageSpot::kMsgHit, 11, "%.15s FLATTENS THE WIRE", u.name);
  else if (strands == 1)
    PresentMessage(MessageSpot::kMsgHit, 11, "%.15s FLATTENS 1 STRAND OF WIRE", u.name);
  else
    PresentMessage(MessageSpot::kMsgHit, 11, "%.15s FLATTENS %d STRAND OF WIRE", u.name, strands);
  PauseAfter(PauseName::kPauseWireFlattened);
}

// The terrain of a hex that may bog a vehicle down, and the reason shown.
const char* BogReason(uint32_t flags, int16_t column, int16_t row, int hexesMoved, int swim) {
  // The first match wins, so a muddy swamp is reported as swamp. MayBog uses the same list as its
  // test: a null result means the hex cannot bog a vehicle, so a new kind of terrain added here
  // also becomes a hazard.
  if (flags & kHexSwamp) return ">>> Stuck in swamp <<<";
  if (flags & kHexStream) return ">>> Stuck in river <<<";
  if (flags & kHexMud) return ">>> Stuck in the mud <<<";
  if (flags & kHexTrench) return ">>> Stuck in ditch <<<";
  if (flags & kHexSnowdrifts) return ">>> Stuck in snowdrift <<<";
  if (flags & kHexSoftSand) return ">>> Stuck in soft sand <<<";
  if (flags & kHexHedgerow) return ">>> Stuck in hedgerow <<<";
  if ((flags & kHexWater) && swim == 0) return ">>> Bogged down in shallow water <<<";
  if (flags & kHexVolcanicSand) return ">>> Stuck in volcanic sand <<<";
  if (RicePaddy(column, row)) return ">>> Stuck in Paddy Field <<<";
  if (gWire[column][row]) return ">>> Tangled in Barbed Wire <<<";
  // TakeStep has already counted the present hex, so a vehicle is at risk here from the third hex
  // of its move.
  if ((flags & kHexRough) && (flags & kHexSlope) && hexesMoved >= 3) return ">>> Disabled on rough slope <<<";
  return nullptr;
}

// The fraction is cut off after every factor, so changing the order of the factors can change the
// result slightly.
int32_t Times(int32_t chance, double factor) { return static_cast<int32_t>(chance * factor); }

// The bogging chance, in hundredths before the divisor.
int32_t BogChance(const UnitRec& u, const Mover& m, uint32_t flags) {
  const bool snow = u.unitClass == kClassSnowVehicle || m.was8;
  const bool wheel = m.mc == kMoveWheel, atWheel = m.mc == kMoveAtWheel;
  // Speed weighs most on wheels. Size 4 after 5 hexes gives 4400 for kMoveWheel, 2600 for
  // kMoveAtWheel and 1600 for the rest.
  int32_t c;
  if (wheel)
    c = (u.size + 3 * u.hexesMoved + 25) * 100;
  else if (atWheel)
    c = (u.size + 2 * u.hexesMoved + 12) * 100;
  else
    c = (u.size + u.hexesMoved + 7) * 100;
  // A roll above experience makes bogging likelier by half; experience counts as at most 90, so
  // the best crews can fail too. Crews that pass get a second, small chance to halve the figure: 7
  // in 100 at experience 70.
  if (RandomBelow(100) > std::min<int>(u.experience, 90))
    c = Times(c, 1.5);
  else if (RandomBelow(100) < std::max(u.experience / 10, 5))
    c /= 2;
  if (u.status == kStatusPinned) c = Times(c, 1.2);
  if (u.status == kStatusRouted) c = Times(c, 1.75);

  const auto by = [&](double a, double w, double other) { return atWheel ? a : wheel ? w : other; };
  // The terrain groups exclude each other and the first match sets the factor, so a hex with both
  // snowdrifts and mud is treated as snowdrifts.
  if (flags & (kHexSnowdrifts | kHexSoftSand)) {
    c = Times(c, by(0.35, 0.55, 0.2));
    // Zero here does not rule out bogging, since BogDown raises the final chance to at least 2
    // percent.
    if (snow) c = 0;
  } else if (flags & (kHexMud | kHexTrench)) {
    c = Times(c, snow ? 0.5 : by(1.4, 1.55, 1.3));
    if (flags & kHexMud) c = Times(c, snow ? 0.5 : 1.33);
    if ((flags & kHexHole) && (flags & kHexTrench)) c = Times(c, 0.75);
    if (u.hexesMoved < 2) c = Times(c, 0.5);
  } else if (flags & kHexVolcanicSand) {
    c = Times(c, atWheel ? 1.1 : wheel ? 1.4 : snow ? 0.5 : 0.8);
  } else if (flags & kHexHedgerow) {
    c = Times(c, by(1.45, 1.75, 1.25));
    if (flags & kHexHole) c = Times(c, 0.5);
  } else if ((flags & kHexRough) && (flags & kHexSlope)) {
    c = Times(c, by(1.0, 1.25, 0.75));
  }
  return c;
}

// Scales the figure from BogChance for low water, computer command, wire and reversing, turns it
// into a percentage p and rolls r against it. The vehicle sticks when r is below p. The later
// steps spare it by raising r or lowering p, so they must stay before that comparison.
void BogDown(int unit, const Mover& m, int16_t column, int16_t row, int16_t fromColumn, int16_t fromRow, bool reverse) {
  UnitRec& u = gUnit[unit];
  const HexRec& hex = gBlock[column][row];
  const uint32_t flags = hex.flags;
  int32_t c = BogChance(u, m, flags);
  const bool snow = u.unitClass == kClassSnowVehicle || m.was8;
  if ((flags & kHexStream) && hex.height == -1) {
    c = Times(c, 0.03);
    if (snow) c = Times(c, 0.333);
  }
  if ((flags & kHexWater) && hex.height == -1) {
    c = Times(c, 0.18);
    if (snow) c = Times(c, 0.333);
  }
  if ((flags & kHexSwamp) && snow) c = Times(c, 0.333);
  if (ComputerCommanded(ActiveSide) && u.status == kStatusReady) c = Times(c, 0.15);
  if (gWire[column][row])
    c += (m.mc == kMoveAtWheel ? 5 : m.mc == kMoveWheel ? 10 : 3) + (u.unitClass == kClassHalftrack ? 3 : 0);
  if (reverse) c = Times(c, 1.5);

  // With c at 4400 and a divisor of 200, p is 22. The divisor is taken as at least 1, which avoids
  // dividing by zero.
  int p = std::clamp<int>(c / std::max<int>(BogDivisor, 1), 2, 90);
  int r = RandomFrom1(100);
  // A computer side escapes four bad rolls in five outright. For the fifth, p drops to 2, so at
  // this point only a roll of 1 still bogs the vehicle.
  if (r < p && ComputerCommanded(ActiveSide)) {
    if (RandomBelow(100) < 80) r = 99;
    p = 2;
  }
  if (RicePaddy(column, row) && u.swimSpeed > 0) p = std::min(p, 10);
  if (gScenario.Season == 2 && gScenario.Climate != 3 && (gScenario.Month == 1 || gScenario.Month == 2)) {
    // A roll of 200 is beyond any p, which is at most 90, so the vehicle cannot bog in a stream or
    // when coming off thick ice in these months.
    if ((flags & kHexStream) || TerrainAt(fromColumn, fromRow) == kThickIceType)
      r = 200;
    else if ((flags & kHexSwamp) && r < 199)
      r = static_cast<int>(r * 0.3);
  }
  // Comes last so that it overrides every roll above: r is now larger than p and a hovercraft
  // never bogs down.
  if (m.hover) r = p + 3;
  if (r >= p) return;

  UndoMoveRecord.UndoUnit = -1;
  // Speed 0 is what marks the vehicle as stuck: MayBog skips it from now on, and the allowance in
  // MoveUnitIntoHex normally becomes 0.
  u.speed = 0;
  u.swimSpeed = 0;
  u.movementUsed = 0;
  if (ActingSideIsComputer()) return;
  Present().CentreOn(column, row, false, ViewSide);
  PresentMessage(MessageSpot::kMsgHit, 14, "%.15s IMMOBILISED ", u.name);
  if (const char* reason = BogReason(flags, column, row, u.hexesMoved, u.swimSpeed)) {
    PresentLine(MessageSpot::kMsgSecondIndent, 14, "%s", reason);
  }
  PauseAfter(PauseName::kPauseBoggedDown);
}

// Lets through only vehicles of move classes 1 to 6 that can still move and are not motorcycles. A
// road tile, road flag or bridge makes any hex passable without risk, whatever terrain lies under
// it.
bool MayBog(const UnitRec& u, const Mover& m, int16_t column, int16_t row) {
  if (!u.vehicle || m.mc < 1 || m.mc > 6 || IsMotorcycleClass(u.unitClass) || u.speed == 0 || gPref[kPrefBreak] == 0)
    return false;
  const uint32_t flags = gBlock[column][row].flags;
  if (gRoad[column][row] != kNoTile || (flags & (kRoads | kBridges))) return false;
  return BogReason(flags, column, row, u.hexesMoved, u.swimSpeed) != nullptr;
}

// Reads the unit's new place, so it must run after the unit has been put on the hex. Flags already
// held by the owner are skipped, which keeps the undo record and avoids redrawing. The bombard
// mark goes on the hex just left.
void CaptureVictoryHexesOnStep(int unit, int16_t fromColumn, int16_t fromRow) {
  const int16_t owner = gLoc[unit].ownerSide;
  if (owner != 0 && owner != 1) return;
  for (int i = 0; i < kLocVictoryFlags; ++i) {
    if (gScenario.VictoryHexColumn[i] != gLoc[unit].column || gScenario.VictoryHexRow[i] != gLoc[unit].row) continue;
    if (gScenario.VictoryHexOwner[i] == owner) continue;
    UndoMoveRecord.UndoUnit = -1;
    gScenario.VictoryHexOwner[i] = static_cast<uint8_t>(owner);
    DrawVictoryFlag(i);
    AssignBombardToHex(fromColumn, fromRow, 66, owner);
  }
}

void RaiseDust(int unit, const Mover& m, int16_t fromColumn, int16_t fromRow) {
  const UnitRec& u = gUnit[unit];
  // Dust needs a move of more than 3 hexes, except from a hovercraft, and it rises on the hex just
  // left.
  if (m.mc == 0 || u.airborne || !(u.hexesMoved > 3 || m.hover)) return;
  const uint32_t left = FlagsAt(fromColumn, fromRow);
  if (left & (kHexStream | kHexWater | kHexSwamp)) return;
  const int v = gScenario.Visibility;
  const int climate = gScenario.Climate;
  const int month = gScenario.Month;
  if (!(v > 75 || (m.hover && climate == 0))) return;
  const bool road = left & kHexSecondaryRoad;
  int dust = 0;
  // In climate 0, leaving a secondary road at visibility 95 gives 20 + 10 + 4 = 34. The other
  // climates need clearer weather, and some months or climates need a road as well.
  if (climate == 0) {
    dust = 20 + (road ? 10 : 0) + (v > 90 ? 4 : 0);
  } else if (climate == 2 && month >= 6 && month <= 8 && v > 80) {
    dust = 16 + (road ? 9 : 0) + (v > 90 ? 4 : 0);
  } else if (climate == 2 && Among(month, {4, 5, 9, 10}) && v > 90 && road) {
    dust = 16;
  } else if (climate == 3 && v > 90 && road) {
    dust = 16;
  }
  if (dust == 0) return;
  AddSmoke(fromColumn, fromRow, dust);
  AssignBombardToHex(fromColumn, fromRow, u.hexesMoved + 5, OwnerSideOf(unit));
  UndoMoveRecord.UndoUnit = -1;
}

bool ArrivalStopped(int unit) { return gUnit[unit].speed == 0 || gUnit[unit].men == 0; }

void SetDugIn(int unit, const Mover& m, int16_t column, int16_t row) {
  UnitRec& u = gUnit[unit];
  // Worked out afresh each time, so a unit that leaves a trench for open ground loses its cover.
  u.dugIn = (FlagsAt(column, row) & kHexTrench) && m.mc != kMoveAir && !Among(u.landingState, {1, 2, 3}) ? 1 : 0;
}

// The step into hex N itself (the unit has paid its way).
void TakeStep(int unit, const Mover& m, int direction, int16_t column, int16_t row, int cost, int spot, bool reverse) {
  UnitRec& u = gUnit[unit];
  // Kept now because placing the unit overwrites gLoc, while bogging, victory hexes and dust still
  // need the hex it came from.
  const int16_t fromColumn = gLoc[unit].column, fromRow = gLoc[unit].row;
  // A reversing unit keeps its facing and its last step direction, so the move does not count as a
  // turn.
  if (!reverse) {
    gLoc[unit].direction1 = static_cast<int16_t>(direction);
    u.hullFacing = DirectionBearing(static_cast<int16_t>(direction));
    AlignTurret(unit, unit);
  }
  // A hidden unit of the computer is placed without animation, which would give its position away.
  if (gPref[kPrefAnimation] == 1 && (!ActingSideIsComputer() || !gLoc[unit].hidden))
    MoveUnitMarker(ActiveSide, unit, column, row);
  else
    SetObjectHex(unit, column, row);
  if (m.mc != kMoveAir && TriggerDemolitions(column, row, unit) && ArrivalStopped(unit))
    SetObjectHex(WreckRow(unit), column, row);
  if (m.mc != kMoveAir && gMine[column][row] == 1) {
    EnterMinefield(column, row, unit);
    // A unit stopped by the mines has its wreck row put on the same hex, as after a demolition.
    if (ArrivalStopped(unit)) SetObjectHex(WreckRow(unit), column, row);
  } else if (gDragon[column][row]) {
    cost += 1;
  }
  // Charged before collapse and bogging, which set movementUsed back to 0; charging afterwards
  // would leave a stuck vehicle with points used.
  u.movementUsed = static_cast<uint8_t>(u.movementUsed + cost);
  u.hexesMoved = static_cast<uint8_t>(u.hexesMoved + 1);
  if (!reverse) u.lastStepDirection = static_cast<uint8_t>(direction);

  const uint32_t flags = gBlock[column][row].flags;
  if (m.mc >= 1 && m.mc <= 6 &&
      !Among(u.unitClass, {kClassMotorcycle, kClassWagon, kClassBicycleSquad, kClassHvyBicycleSquad,
                           kClassMotorcycleLightInf, kClassMotorcycleHeavyInf}) &&
      gRoad[column][row] == kNoTile && (flags & kBuildings))
    CollapseUnderVehicle(unit, column, row, cost);
  // Wire comes before bogging: if the vehicle has just flattened the last strand, gWire is clear
  // and no longer counts as a hazard. MayBog also reads the flags afresh, so a collapsed building
  // is already rough ground.
  if (u.vehicle && !u.airborne && gWire[column][row]) FlattenWire(unit, m, column, row);
  if (MayBog(u, m, column, row)) BogDown(unit, m, column, row, fromColumn, fromRow, reverse);
  if (u.status < kStatusRetreating && m.mc != kMoveAir) CaptureVictoryHexesOnStep(unit, fromColumn, fromRow);
  RaiseDust(unit, m, fromColumn, fromRow);
  if (spot) SpottingPass(unit, kSpotAfterMove, 0);
  SetDugIn(unit, m, column, row);
}

// The movement allowance of the unit where it stands.
int Allowance(const UnitRec& u, const Mover& m, int16_t column, int16_t row) {
  if (m.mc == kMoveAir) return u.speed;
  const uint32_t flags = FlagsAt(column, row);
  const bool type40 = TerrainAt(column, row) == kLakeWaterType;
  if (m.hover && ((flags & (kHexWater | kHexSwamp)) || type40)) return u.speed;
  // Past this line the unit is on lake terrain, or on water or swamp with no speed of its own.
  // Elsewhere the land speed holds, even in a water hex.
  if (!(((flags & (kHexWater | kHexSwamp)) && u.speed == 0) || type40)) return u.speed;
  if (m.mc == kMoveBarge || m.mc == kMoveBoat) return u.swimSpeed;
  if (flags & kBridges) return u.speed;
  const HexRec* hex = HexAt(column, row);
  // Water no deeper than height -1 can be driven through; only below that does the swimming speed
  // count.
  if (hex && hex->height >= -1) return u.speed;
  return u.swimSpeed;
}

// Sub-step 10: a mined or wired hex holds the unit back as it leaves.
bool HeldLeaving(int unit, const Mover& m, int16_t column, int16_t row) {
  // Mines act on the hex being left, and wire on either hex but only against units on foot. Losses
  // alone do not hold the unit: the result is true only if it has no speed or no men left.
  const int16_t ownColumn = gLoc[unit].column, ownRow = gLoc[unit].row;
  if (m.mc != kMoveAir && gMine[ownColumn][ownRow] == 1) {
    EnterMinefield(ownColumn, ownRow, unit);
    if (ArrivalStopped(unit)) return true;
  }
  if (m.mc == kMoveFoot && (gWire[ownColumn][ownRow] || gWire[column][row])) {
    WireCrossingLosses(12, unit);
    if (ArrivalStopped(unit)) return true;
  }
  return false;
}

}  // namespace

// Returns 1 when the unit stepped or was stopped while leaving its hex, otherwise 0. Launching or
// landing a craft also gives 0, so 0 does not mean that nothing changed.
int MoveUnitIntoHex(int16_t targetColumn, int16_t targetRow, int unit, int directness, int spot, int forced,
                    int reverse) {
  if (unit < 0 || unit >= UnitRowLimit()) return 0;
  UnitRec& u = gUnit[unit];
  if (u.side != PlayerControl) forced = 1;
  if (u.computerDone == 1 && !forced) return 0;
  if (!IsTurnStrikeAircraftClass(u.unitClass)) {
    // These orders are given up by moving, together with their mission hex and spotter. Any other
    // order is kept only while stabiliser is not 0, and AlignTurret then reads it as the row of
    // the target.
    if (Among(u.orderWord, {1001, 1002, 1006})) {
      u.missionColumn = 0;
      u.missionRow = 0;
      u.spotter = -1;
      u.rangingCount = 0;
      u.orderWord = -1;
    } else if (u.stabiliser == 0) {
      u.orderWord = -1;
    }
  }
  const int16_t column = gLoc[unit].column, row = gLoc[unit].row;
  if (HexOffMap(column, row)) return 0;
  // The loop below looks up neighbours in OccupancyGrid, so the grid has to be built first.
  BuildOccupancyGrid(OwnerSideOf(unit));

  Mover m{unit, u.moveClass, u.moveClass == kMoveSnow, u.unitClass == kClassHovercraft};
  if (m.was8) m.mc = kMoveTrack;
  const int mp = Allowance(u, m, column, row);

  const int16_t straight = DirectionTo(column, row, targetColumn, targetRow);
  // The starting try sets how choosy the unit is. Directness 0 starts at try 0 and looks for hexes
  // of cost 1 first; 1 starts at try 3 with costs up to 3; 2 starts at try 6 with costs up to 9.
  // With 3 a refused first hex ends the search. Suppressed infantry starts at 0 whatever was
  // asked.
  int tries = u.suppression > 0 && m.mc == kMoveFoot ? 0 : 3 * std::clamp(directness, 0, 3);
  if (m.mc == kMoveFoot && u.status == kStatusPinned) return 0;
  int direction = straight, other = straight;
  for (;;) {
    if (direction < 0 || direction > 5 || mp == 0 || u.status > kStatusRouted) return 0;
    int16_t nc = column, nr = row;
    HexStep(static_cast<int16_t>(direction), 1, column, row, &nc, &nr);
    int cost = HexEntryCost(nc, nr, unit, 1);
    if (reverse) cost *= 3;
    if (InMapArray(nc, nr) && OccupancyGrid[nc * kMapRows + nr] > 0) {
      const int there = UnitAtHex(nc, nr);
      // Bumping into a unit marks it in gLosList even if the step is then refused.
      if (there >= 0) gLosList[unit][there] = 1;
    }
    const uint32_t nFlags = FlagsAt(nc, nr);
    const bool nWater = nFlags & kHexWater;
    if (nWater && !(nFlags & kBridges) && u.unitClass == kClassBargeCarrier && u.riverKit > 0 &&
        u.status < kStatusRetreating && u.men > 2) {
      const int craft = AllocUnitSlot(OwnerSideOf(unit));
      if (craft >= 0) LaunchBarge(unit, craft, nc, nr);
      return 0;
    }
    if (nWater && !(nFlags & (kBridges | kRoads)) && u.status < kStatusRetreating && u.riverKit == 1) {
      const int craft = AllocUnitSlot(OwnerSideOf(unit));
      if (craft >= 0) LaunchBoat(unit, craft, nc, nr);
      return 0;
    }
    if ((m.mc == kMoveBoat || m.mc == kMoveBarge) && !nWater && InPlayArea(nc, nr)) {
      LandCraft(unit, m, nc, nr);
      return 0;
    }
    // Checked after launching and landing, so a unit whose movement is used up can still do
    // either.
    if (mp <= u.movementUsed) return 0;

    const bool isTarget = nc == targetColumn && nr == targetRow;
    // Directions run 0 to 5, so after a step in direction 1 the way back is 4. Refusing it keeps a
    // unit from shuffling to and fro between two hexes.
    const bool backwards = u.lastStepDirection <= 5 && direction == (u.lastStepDirection + 3) % 6;
    const int limit = tries < 3 ? 1 : tries < 6 ? 3 : 9;
    // The target hex is excused from the cost limit and the ban on going back, but not from the
    // play area or the gDragon test.
    const bool refused = !InPlayArea(nc, nr) || (m.mc > 0 && gDragon[nc][nr] && !u.airborne) ||
                         (backwards && !isTarget) || (cost > limit && !isTarget);
    if (!refused) {
      // The first step of a unit may cost more than its allowance if it costs less than 80. With
      // an allowance of 6 and a cost of 10 it goes when nothing is used, and stays once 1 point is
      // used.
      if (cost + u.movementUsed > mp && !(u.movementUsed == 0 && cost < 80)) return 0;
      if (HeldLeaving(unit, m, nc, nr)) {
        // The unit is still on its old hex, so its cover is set for that one.
        SetDugIn(unit, m, column, row);
        return 1;
      }
      TakeStep(unit, m, direction, nc, nr, cost, spot, reverse != 0);
      return 1;
    }
    ++tries;
    if ((m.mc == kMoveBarge || m.mc == kMoveBoat || m.mc == kMoveAmphib) && tries > 5) {
      targetColumn = nc;
      targetRow = nr;
    }
    // Each round of three tries goes straight, then to a random side, then to the other side. The
    // cost limit rises with each new round, and after try 8 the search gives up.
    if (tries == 1 || tries == 4 || tries == 7) {
      const bool right = RandomBelow(2) == 0;
      direction = WrapDirection(static_cast<int16_t>(straight + (right ? 1 : -1)));
      other = WrapDirection(static_cast<int16_t>(straight + (right ? -1 : 1)));
    } else if (tries == 2 || tries == 5 || tries == 8) {
      direction = other;
    } else if (tries == 3 || tries == 6) {
      direction = straight;
    } else {
      return 0;
    }
  }
}

// Acts only for sides under computer command and units with a second picture. The turret follows a
// live target order; otherwise it takes the direction of the source and the bearing of the unit's
// own direction1, which callers must have set before.
void AlignTurret(int source, int unit) {
  if (unit < 0 || unit >= kUnitRows || source < 0 || source >= kUnitRows) return;
  UnitRec& u = gUnit[unit];
  LocRec& place = gLoc[unit];
  if (!ComputerCommanded(u.side) || place.picture2 == -1) return;
  const int target = u.orderWord;
  if (target >= 0 && target < kUnitRows && u.stabiliser > 0) {
    place.direction2 = HexDirections(nullptr, place.column, place.row, gLoc[target].column, gLoc[target].row);
    u.turretFacing = HexBearing(place.column, place.row, gLoc[target].column, gLoc[target].row);
  } else {
    place.direction2 = gLoc[source].direction1;
    u.turretFacing = DirectionBearing(place.direction1);
  }
}

void WireCrossingLosses(int chance, int unit) {
  UndoMoveRecord.UndoUnit = -1;
  if (unit < 0 || unit >= kUnitRows) return;
  UnitRec& u = gUnit[unit];
  const int kind = ClassKindTable[u.unitClass];
  if (kind != kKindInfantry && kind != kKindSupportWeapon) return;
  // A chance of 12 with suppression 30 becomes 17, or 8 for a raider class.
  chance += u.suppression / 6;
  if (IsRaiderClass(u.unitClass)) chance /= 2;
  chance = std::max(chance, 0);
  if (gPref[kPrefMines] == 0) return;
  AddSuppression(unit, RandomBelow(15) + 5);
  if (RandomBelow(100) < chance) {
    int loss = 1;
    if (RandomBelow(99) > u.experience && RandomBelow(99) > 75) ++loss;
    if (RandomBelow(250) < u.suppression) ++loss;
    // Losses can reach 3, so they are held to the men left; the byte would otherwise wrap round
    // below 0.
    loss = std::min<int>(loss, u.men);
    u.men = static_cast<uint8_t>(u.men - loss);
    u.damage = static_cast<uint16_t>(u.damage + loss);
    u.casualties = static_cast<uint8_t>(u.casualties + loss);
    if (u.landingState != 1) SetStrengthIcon(unit);
    Present().FollowCursor(FollowKind::kCursor);
    if (loss > 1)
      PresentMessage(MessageSpot::kMsgCasualties, 14, "%d CASUALTIES CROSSING WIRE (%d) ", loss, u.damage);
    else
      PresentMessage(MessageSpot::kMsgCasualties, 14, "%d CASUALTY CROSSING WIRE (%d) ", loss, u.damage);
    // Comes on top of the suppression for touching the wire: two casualties add 10 to 14.
    AddSuppression(unit, RandomBelow(5) + 5 * loss);
    PauseAfter(PauseName::kPauseWireLosses);
  }
  if (u.men == 0) {
    // Panic and the message come while the unit still has its hex and record; only then is it
    // taken off the map and destroyed.
    SpreadPanic(unit);
    PresentMessage(MessageSpot::kMsgSecond, 14, "%.15s DESTROYED ", u.name);
    PauseAfter(PauseName::kPauseWireLosses);
    ClearObjectHex(unit);
    DestroyUnit(unit, 1, -1);
  }
}

// Unlike the version used in TakeStep, this goes by the unit's own side, leaves the undo record
// alone and puts no bombard mark on the map.
void CaptureVictoryHex(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  const int side = gUnit[unit].side;
  if (side != 0 && side != 1) return;
  for (int i = 0; i < kLocVictoryFlags; ++i) {
    if (gScenario.VictoryHexColumn[i] != gLoc[unit].column || gScenario.VictoryHexRow[i] != gLoc[unit].row) continue;
    if (gScenario.VictoryHexOwner[i] == side) continue;
    gScenario.VictoryHexOwner[i] = static_cast<uint8_t>(side);
    DrawVictoryFlag(i);
  }
}

void DrawVictoryFlag(int i) {
  if (i < 0 || i >= kLocVictoryFlags) return;
  const int owner = gScenario.VictoryHexOwner[i];
  LocRec& flag = gLoc[kLocVictoryFlagFirst + i];
  if (owner == 0 || owner == 1) {
    // When both sides are of the same nation, side 1 takes nation 100, so that the two flags can
    // be told apart.
    const int nation = owner == 1 && gScenario.Nation[0] == gScenario.Nation[1] ? 100 : gScenario.Nation[owner];
    flag.picture1 = static_cast<int16_t>(NationPictureIndex(static_cast<int16_t>(nation), 3) + 9500);
    flag.direction1 = 5;
  } else {
    // Nobody's: the neutral flag.
    flag.picture1 = 9524;
    flag.direction1 = 1;
  }
  flag.picture2 = -1;
  flag.direction2 = 0;
  flag.hidden = 0;
  flag.ownerSide = 2;
  const int16_t column = gScenario.VictoryHexColumn[i], row = gScenario.VictoryHexRow[i];
  SetObjectHex(kLocVictoryFlagFirst + i, column, row);
  // Drawing a flag also moves the cursor to its hex and does not put it back.
  CursorHex.col = column;
  CursorHex.row = row;
  Present().FollowCursor(FollowKind::kCursor);
}
