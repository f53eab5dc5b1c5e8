#include "combat/hit_location.h"

#include <cmath>
#include <cstdlib>

#include "combat/hull_down.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/unit_classes.h"
#include "forces/tables.h"

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

bool ValidUnit(int u) { return u >= 0 && u < kUnitRows; }

int HexHeightAt(int column, int row) {
  const HexRec* h = HexAt(column, row);
  return h ? h->height : 0;
}

// A unit's facing for a hit location: the turret's for a turret hit, else the hull's.
int FacingFor(const UnitRec& u, int location) {
  return location == kHitTurret ? u.turretFacing : u.hullFacing;
}

}  // namespace

int16_t PickHitFacing(int16_t target, int16_t firer, int16_t* outLocation, int16_t topAttack) {
  if (!ValidUnit(target) || !ValidUnit(firer)) {
    if (outLocation) *outLocation = kHitHull;
    return 0;
  }
  const UnitRec& t = gUnit[target];
  const UnitRec& f = gUnit[firer];
  const LocRec& tp = gLoc[target];
  const LocRec& fp = gLoc[firer];

  int tolerance = RandomFrom1(90);
  int roll = RandomBelow(100);
  if (HexHeightAt(tp.column, tp.row) + 9 < HexHeightAt(fp.column, fp.row)) roll += 10;
  if (topAttack != 0 && f.supportFire != 0) roll += 30;

  int16_t location = roll < 70 ? kHitHull : roll < 100 ? kHitTurret : kHitTop;
  if (location == kHitHull && IsHullDown(target, firer)) location = kHitTurret;
  if (outLocation) *outLocation = location;

  // A diving fighter-bomber may strike the top whatever the roll said; the
  // caller keeps the location drawn above.
  if (f.unitClass == kClassFighterBomber) {
    const int16_t dive = RandomBelow(100);
    if (dive < 67) location = kHitTop;
  }
  if (location == kHitTop) return kFacingTop;

  // The first quarter within 90 degrees of the line of fire is struck when
  // the tolerance reaches its angle; a miss there passes the hit on to the
  // next quarter within 90 degrees.
  const int16_t bearing = HexBearing(tp.column, tp.row, fp.column, fp.row);
  const int facing = FacingFor(t, location);
  for (int16_t q = 0; q < 4; ++q) {
    const int d = AngleDiff(WrapBearing(I16(facing + 90 * q)), bearing);
    if (d < 90) {
      if (tolerance >= d) return q;
      tolerance += 99;
    }
  }
  // Only a facing far outside 0..359 gets here: count it as the front.
  return 0;
}

int16_t FacingAngleTo(int16_t unit, int16_t other, int16_t quarter, int16_t location) {
  if (!ValidUnit(unit) || !ValidUnit(other)) return 0;
  if (location > kHitTurret) return gUnit[other].unitClass == kClassFighterBomber ? 30 : 70;
  const LocRec& up = gLoc[unit];
  const LocRec& op = gLoc[other];
  const int facing = FacingFor(gUnit[unit], location);
  return AngleDiff(WrapBearing(I16(facing + 90 * quarter)),
                   HexBearing(up.column, up.row, op.column, op.row));
}

int16_t SlopedThickness(int16_t thickness, int16_t angle) {
  const float radians = static_cast<float>(std::abs(angle)) * 3.14159f * (1.0f / 180.0f);
  const float t = static_cast<float>(thickness);
  const float o = t * std::tan(radians);
  const float r = std::sqrt(t * t + o * o) + 0.5f;
  // Angles near 90 degrees would overflow the plate's 16 bits.
  if (!(r < 32767.0f)) return 32767;
  return I16(static_cast<int>(r));
}
