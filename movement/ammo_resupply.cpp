#include "movement/ammo_resupply.h"

#include <algorithm>

#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "oobfiles/weapon_class_codes.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"

namespace {

constexpr int kFarMove = 3;  // hexes moved this turn that stop a carrier or a receiver

enum class CarrierKind { Small, Standard, Large };

struct CarrierRec {
  CarrierKind kind;
  int budget;  // weight of ammunition left this turn
  int reach;   // hexes
};

CarrierRec CarrierFor(const UnitRec& u) {
  const UnitTypeRec* type = UnitTypeAt(u.typeRow);
  const int crew = type ? type->crew : 0, speed = type ? type->speed : 0;
  if (crew == 1 && speed == 0 && u.loadCost == 0) return {CarrierKind::Small, 20, 1};
  if (crew >= 6 && speed == 0 && u.loadCost >= 50) return {CarrierKind::Large, 60, 2};
  return {CarrierKind::Standard, 40, 1};
}

bool IsCarrier(const UnitRec& u, int row, int side) {
  return u.inPlay && u.side == side && u.status == kStatusReady && u.unitClass == kClassAmmoCarrier && u.carrier < 0 &&
         u.hexesMoved < kFarMove && gLoc[row].column >= 0;
}

bool IsReceiver(const UnitRec& u, int side) {
  return u.inPlay && u.side == side && u.status == kStatusReady && u.hexesMoved < kFarMove && u.flightLevel < 1;
}

// The most rounds of a kind the receiver's type carries in a slot; SABOT and
// HEAT rounds exist for the first slot only.
int MaxRounds(const UnitTypeRec& type, int slot, int kind) {
  switch (kind) {
    case kAmmoHe: return type.rounds[2 * slot];
    case kAmmoAp: return type.rounds[2 * slot + 1];
    case kAmmoSabot: return slot == 0 ? type.sabotRounds : 0;
    default: return slot == 0 ? type.heatRounds : 0;
  }
}

// Weight per round as the carrier counts it: nine tenths of the warhead, at
// least 10 for cluster bombs and rocket salvoes and at least 1 for anything.
int RoundCost(const WeaponRec& w) {
  int v = 9 * w.warhead / 10;
  if (w.weaponClass == kWeaponCluster) v = std::max(v, 10);
  return std::max(v, 1);
}

int RoundsGiven(const CarrierRec& c, int v, int distance) {
  int n = c.budget >= v ? c.budget / v : (c.kind == CarrierKind::Small ? 0 : 1);
  if (c.kind == CarrierKind::Small) {
    if (v > 5) n = 0;
  } else if (v < 5) {
    ++n;
  }
  if (distance > 1 && c.reach > 1 && n > 0) n = n == 1 ? 0 : n / 2;
  return n;
}

void Refill(CarrierRec* c, UnitRec& r, const UnitTypeRec& type, int distance) {
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = WeaponAt(r.weapons[slot]);
    if (r.slotKnockedOut[slot] != 0 || r.weapons[slot] < 0 || !w) continue;
    for (int kind = kAmmoHe; kind <= kAmmoHeat; ++kind) {
      const int m = MaxRounds(type, slot, kind);
      const int have = r.rounds[slot][kind];
      if (m == 0 || have >= m || c->budget <= 0) continue;
      int n = RoundsGiven(*c, RoundCost(*w), distance);
      if (n <= 0) continue;
      n = std::min(n, m - have);
      r.rounds[slot][kind] = static_cast<uint8_t>(have + n);
      // The budget pays the raw warhead weight, not the rounded cost.
      c->budget = std::max(c->budget - n * w->warhead, 0);
    }
  }
}

}  // namespace

void ResupplyAmmo(int side) {
  const int rows = UnitRowLimit();
  for (int k = 0; k < rows; ++k) {
    if (!IsCarrier(gUnit[k], k, side)) continue;
    CarrierRec c = CarrierFor(gUnit[k]);
    for (int j = 0; j < rows; ++j) {
      UnitRec& r = gUnit[j];
      if (!IsReceiver(r, side)) continue;
      const int d = HexDistance(gLoc[k].column, gLoc[k].row, gLoc[j].column, gLoc[j].row);
      const UnitTypeRec* type = UnitTypeAt(r.typeRow);
      if (d > c.reach || !type) continue;
      Refill(&c, r, *type, d);
    }
  }
}
