#include "ai/landing_craft.h"

#include <array>
#include <cstdio>

#include "combat/class_groups.h"
#include "combat/strength_icons.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "movement/passengers.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "oobfiles/unit_names.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/random.h"
#include "forces/unit_pictures.h"
#include "terrain/tables.h"

namespace {

constexpr int kAssault = 0;
constexpr int kSmallCraftLimit = 20;   // light units that get small craft; the rest go in large ones
constexpr int kCraftPlaceOffset = 60;  // a craft's place: its first passenger's + 60
constexpr int kLocomotionAmphibious = 6;

// What needs a craft, one byte a unit row.
using NeedTable = std::array<uint8_t, kUnitRows>;

int Locomotion(const UnitRec& u) { return ClassLocomotionTable[u.unitClass]; }

// Classes that swim, fly or are craft themselves.
bool FindsItsOwnWay(const UnitRec& u) {
  return Locomotion(u) == kLocomotionAircraft ||
         Among(u.unitClass,
               {kClassAmphib, kClassHeavyAmphib, kClassAmphibTank, kClassLandingBarge, kClassAssaultBoat,
                kClassLcsRocket, kClassFighterBomber, kClassLcg, kClassLightAircraft, kClassHelicopter,
                kClassRivercraft, kClassTorpedoBoat, kClassPatrolBoat, kClassAttackHelicopter, kClassLightHelicopter,
                kClassHeavyHelicopter, kClassLtAttackHelicopter, kClassCoinArmedHelo, kClassHovercraft});
}

bool AskedToBuy(int side) {
  if (!ScenarioEditorActive) return true;
  Present().PaneFill(PresenterPane::kInfoLine, 12);
  const int nation = gScenario.Nation[side];
  char question[96];
  std::snprintf(question, sizeof question, "Buy Landing Craft for %s (Y/N)?", nation < 100 ? NationShortNames[nation] : "");
  const int key = Present().AskKey(PresenterPane::kInfoLine, MessageSpot::kInfoLandingCraft, question);
  return key != 'n' && key != 'N';
}

// Every unit of the side still in the fight faces into the map from its
// home edge; those that need a craft are made ready and marked.
void ReadyUnits(int side, NeedTable& need) {
  const int16_t direction = gScenario.HomeEdge[side] ? 3 : 0;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (u.side != side || !u.inPlay || u.status > kStatusRouted) continue;
    gLoc[r].direction1 = gLoc[r].direction2 = direction;
    u.hullFacing = u.turretFacing = DirectionBearing(direction);
    SetUnitIcon(side, r);
    if (u.carrier < 0 && !u.offMapType && u.swimSpeed <= 3 && !FindsItsOwnWay(u)) {
      need[r] = 1;
      u.offMap = 0;
      u.status = kStatusReady;
    }
    SetStrengthIcon(r);
  }
}

// After the side has mounted up: passengers and swimming armoured carriers
// need no craft.
void MountAndDropCarried(int side, NeedTable& need) {
  MountUpSide(side, false, false);
  for (int r = 0; r < UnitRowLimit(); ++r) {
    const UnitRec& u = gUnit[r];
    if (u.side != side) continue;
    if (u.carrier >= 0 || (ClassKindTable[u.unitClass] == kKindCarrier && u.swimSpeed > 0)) need[r] = 0;
  }
}

struct CraftTypes {
  int small = -1, large = -1;  // order-of-battle slots, -1 none
};

// The last slot in service of each kind, whose radio value does not end in
// 3; the small and the large type from them.
CraftTypes PickCraftTypes(int nation) {
  namespace U = ObatUnitColumns;
  CraftTypes t;
  if (!LoadOobFile(nation)) return t;
  int s1 = -1, s2 = -1, s3 = -1, b1 = -1, b2 = -1;
  for (int slot = 0; slot < kObatUnitSlots; ++slot) {
    const auto byte = [slot](int column) { return OobByte(column, slot, kObatUnitSlots); };
    if (!DateInRange(byte(U::kFirstMonth), byte(U::kFirstYear), byte(U::kLastMonth), byte(U::kLastYear))) continue;
    if (byte(U::kRadio) % 10 == 3) continue;
    const int c = byte(U::kClass), lift = byte(U::kLiftCapacity), swim = byte(U::kSwimSpeed);
    if (c == kClassHeavyAmphib && lift > 12 && swim > 3) s1 = slot;
    if (c == kClassHovercraft && lift > 12 && lift < 41) s2 = slot;
    if (c == kClassLandingBarge && lift > 247) b1 = slot;
    if (c == kClassHovercraft && lift > 247) b2 = slot;
    if (c == kClassLandingBarge && lift > 12) s3 = slot;
  }
  t.small = s1 >= 0 ? s1 : s3;
  if (s2 >= 0 && RandomBelow(99) > 60) t.small = s2;
  t.large = b1;
  if (b2 >= 0 && RandomBelow(99) > 60) t.large = b2;
  return t;
}

// Fills the new craft with the later units of its first passenger's
// formation that still need one, until a load fails; a small craft takes
// light units only.
void FillCraft(int craft, int first, bool large, NeedTable& need) {
  const int formation = gUnit[first].formation;
  for (int v = first + 1; v < UnitRowLimit(); ++v) {
    const UnitRec& u = gUnit[v];
    if (!need[v] || u.formation != formation || Locomotion(u) == kLocomotionAmphibious) continue;
    if (!large && u.crewed) continue;
    if (LoadPassenger(craft, v) < 0) return;
    need[v] = 0;
  }
}

enum class PassResult { NoCraft, Created, Stop };

// One pass over the units that need a craft; Stop when the side's table is
// full or a craft could not be created.
PassResult CraftPass(int side, const CraftTypes& types, int& smallAsked, NeedTable& need) {
  PassResult result = PassResult::NoCraft;
  for (int r = 0; r < UnitRowLimit(); ++r) {
    if (!need[r]) continue;
    const UnitRec& u = gUnit[r];
    bool large = true;
    if (!u.crewed) large = ++smallAsked > kSmallCraftLimit;
    const int type = large ? types.large : types.small;
    const int craft = AllocUnitSlot(side);
    if (craft < 0) return PassResult::Stop;
    if (type < 0) continue;
    if (CreateUnit(craft, type, side, true) < 0) return PassResult::Stop;
    UnitRec& c = gUnit[craft];
    c.core = 0;
    c.formation = u.formation;
    c.place = static_cast<uint8_t>(u.place + kCraftPlaceOffset);
    need[r] = 0;
    LoadPassenger(craft, r);
    FillCraft(craft, r, large, need);
    result = PassResult::Created;
  }
  return result;
}

// The side's craft already in the water offer their room to the units that
// still wait.
void TopUp(int side, NeedTable& need) {
  for (int c = 0; c < UnitRowLimit(); ++c) {
    const UnitRec& craft = gUnit[c];
    if (craft.side != side || !craft.inPlay || craft.status > kStatusRouted) continue;
    if (!Among(craft.unitClass, {33, kClassHeavyAmphib, kClassLandingBarge, kClassHovercraft})) continue;
    for (int v = c + 1; v < UnitRowLimit(); ++v) {
      if (!need[v] || Locomotion(gUnit[v]) == kLocomotionAmphibious) continue;
      if (craft.unitClass != kClassLandingBarge && gUnit[v].crewed) continue;
      if (LoadPassenger(c, v) >= 0) need[v] = 0;
    }
  }
}

}  // namespace

void LandingCraftOffer(int side) {
  if (side < 0 || side > 1 || gScenario.Mission[side] != kAssault || !gBeach) return;
  if (!AskedToBuy(side)) return;
  NeedTable need{};
  MountUpSide(side, false, false);
  ReadyUnits(side, need);
  MountAndDropCarried(side, need);
  const CraftTypes types = PickCraftTypes(gScenario.Nation[side]);
  int smallAsked = 0;
  for (;;) {
    const PassResult pass = CraftPass(side, types, smallAsked, need);
    if (pass == PassResult::Stop) return;
    if (pass == PassResult::NoCraft) break;
  }
  MountAndDropCarried(side, need);
  TopUp(side, need);
}
