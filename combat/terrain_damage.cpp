/*
 * Works out what a landing round leaves on a hex: smoke, fire, a fallen building, or nothing.
 * ImpactEffectOnHex turns the weapon code into an ImpactWeapon and passes it to ResolveImpact,
 * which tries fire before collapse. A collapse goes through CollapseBuilding, whether it comes
 * from the hit itself or from CollapseSpread's draws on the six neighbours. The outcome is written
 * straight into the map arrays gBlock, gSmoke, gRoad and gPaved, so later steps see what earlier
 * ones changed.
 */
#include "combat/terrain_damage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "combat/combat_messages.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/smoke.h"
#include "combat/suppression.h"
#include "combat/combat_pacing.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "oobfiles/weapon_class_codes.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/streams_roads.h"

namespace {

constexpr int kCollapseBurst = 1500;
constexpr uint32_t kBuildings = kHexStoneBuilding | kHexWoodenBuilding;
constexpr uint32_t kRoads = kHexSecondaryRoad | kHexPavedRoad;

// A building whose picture stands whole: in the second overlay layer, with
// the first one empty.
bool IntactBuilding(int16_t column, int16_t row) {
  // CollapseBuilding copies gPaved into gRoad, so a building that has come down fails this test
  // and is not brought down twice.
  return (gBlock[column][row].flags & kBuildings) && gPaved[column][row] != kNoTile && gRoad[column][row] == kNoTile;
}

void SetBurning(int16_t column, int16_t row, int frames) {
  gBlock[column][row].smokeLevel = 101;
  // The picture starts at frame 20 of the smoke set plus a draw below frames: 10 gives 20..29, 36
  // gives 20..55.
  gSmoke[column][row] = static_cast<TileCode>(SmokeTileSet * kFramesPerTileSet + 20 + RandomBelow(static_cast<int16_t>(frames)));
}

// A building comes down: smoke, rubble, the men inside, the burst. The pause
// is the caller's.
void CollapseBuilding(int16_t column, int16_t row, int smoke, int16_t damage) {
  HexRec& hex = gBlock[column][row];
  AddSmoke(column, row, smoke);
  DamageHexTerrain(column, row, damage);
  // Copied after DamageHexTerrain, so the first layer takes whatever that call left in the second.
  gRoad[column][row] = gPaved[column][row];
  CasualtiesInHex(column, row, 3);
  // Clears one building flag only, the stone one first if both are set.
  hex.flags &= ~(hex.flags & kHexStoneBuilding ? kHexStoneBuilding : kHexWoodenBuilding);
  hex.flags |= kHexRough;
  CursorHex.col = column;
  CursorHex.row = row;
  ShotSound = 47;
  Present().Shot({column, row, column, row, 1, kCollapseBurst, -1});
}

// Puts the two special codes and the weapon rows into one form, so that ResolveImpact needs a
// single set of rules. big ignores roads and burns without a draw; heavyBomb damages terrain even
// without incendiary.
struct ImpactWeapon {
  int weaponClass = 0;
  int warhead = 0;
  bool big = false;
  bool heavyBomb = false;
};

bool ImpactWeaponOf(int weapon, ImpactWeapon* out) {
  if (weapon == kBigExplosionWeapon) {
    *out = {9, 50, true, false};
    return true;
  }
  if (weapon == kEditDamageWeapon) {
    *out = {11, 30, false, false};
    return true;
  }
  const WeaponRec* w = WeaponAt(weapon);
  if (!w) return false;
  out->weaponClass = w->weaponClass;
  out->warhead = w->warhead;
  out->heavyBomb = w->weaponClass == kWeaponAircraft && w->warhead > 5 && w->range < 2 && w->kill[kAmmoHe] > 9;
  return true;
}

bool FlameClass(int weaponClass) {
  return weaponClass == kWeaponInfantryFlame || weaponClass == kWeaponVehicleFlame || weaponClass == kWeaponNapalm;
}

// Whether the impact on the hex goes on to the end (which shows the smoke).
bool ResolveImpact(int16_t column, int16_t row, int weapon, int incendiary, const ImpactWeapon& w) {
  HexRec& hex = gBlock[column][row];
  // Fire draws run below this number, so a higher one means fewer fires: warhead 30 in trees burns
  // 30 times in 150 normally, but 30 in 250 when Season is 2.
  const int fireThreshold = (gScenario.Season == 2 ? 250 : 150) + (gScenario.Climate == 3 ? 30 : 0);
  if (FlameClass(w.weaponClass)) {
    const int h = w.warhead >= 41 ? 60 : w.warhead >= 13 ? 30 : 10;
    const int o = h + 5 * static_cast<int>((hex.flags & kBuildings) >> 4) + (hex.flags & kHexTrees ? 10 : 0);
    // A draw equal to o still burns. Warhead 13 on trees without a building gives 30 + 10 = 40, so
    // draws 0..40 start a fire, 41 in 100.
    if (RandomBelow(100) > o)
      AddSmoke(column, row, 15);
    else
      SetBurning(column, row, 10);
    return true;
  }
  // hex is a reference, so the flag tests below see the terrain as this damage left it.
  if (incendiary || w.heavyBomb) DamageHexTerrain(column, row, static_cast<int16_t>(w.warhead));
  // A road hex takes the terrain damage above but neither burns nor collapses unless the weapon is
  // big.
  if ((hex.flags & kRoads) && !w.big) return false;
  if (w.warhead < 2) return false;
  bool burns = w.big;
  // Each kind of cover gets its own draw until one succeeds, so trees and a wooden building
  // together give two chances. Stone draws below a number 40 higher and catches less often.
  if (!burns && (hex.flags & kHexStoneBuilding)) burns = RandomBelow(static_cast<int16_t>(fireThreshold + 40)) < w.warhead;
  if (!burns && (hex.flags & kHexTrees)) burns = RandomBelow(static_cast<int16_t>(fireThreshold)) < w.warhead;
  if (!burns && (hex.flags & kHexWoodenBuilding)) burns = RandomBelow(static_cast<int16_t>(fireThreshold)) < w.warhead;
  if (burns) {
    SetBurning(column, row, 36);
    return true;
  }
  // Warheads 2..4 can start a fire but never bring a building down; CollapseSpread has the same
  // lower limit.
  if (w.warhead < 5) return true;
  bool collapses = false;
  if (IntactBuilding(column, row)) {
    if (hex.flags & kHexStoneBuilding)
      collapses = RandomBelow(150) < w.warhead;
    else
      collapses = RandomBelow(90) < w.warhead;
  }
  if (collapses) {
    // The smoke amount is chosen before the call, because CollapseBuilding clears the flag it
    // depends on.
    CollapseBuilding(column, row, hex.flags & kHexStoneBuilding ? 40 : 20, 99);
    BattleSpeedPause();
  }
  // Neighbours are tried even when the building on this hex stood or there was none.
  CollapseSpread(column, row, weapon);
  return true;
}

}  // namespace

void DestroyUnitsOnBridge(int16_t column, int16_t row) {
  const bool shown = !ScenarioEditorActive && gScenario.CurrentTurn > 0;
  if (shown) Present().RedrawView(true);
  // Bounds the loop if a unit should still be found on the hex after being cleared.
  for (int guard = 0; guard < kUnitRows; ++guard) {
    const int unit = UnitAtHex(column, row);
    if (unit < 0) break;
    // Read before DestroyUnit, so units already destroyed get no message.
    const bool alive = gUnit[unit].status < kStatusDestroyed;
    ClearObjectHex(unit);
    DestroyUnit(unit, 1, -1);
    if (shown && alive) {
      PresentMessage(MessageSpot::kMsgDestroyedTerrain, 14, "%.15s Destroyed ****", gUnit[unit].name);
      BattleSpeedPause();
    }
  }
  if (shown) BattleSpeedPause();
}

void ScatterImpact(int16_t n, int16_t column, int16_t row, int16_t* outColumn, int16_t* outRow) {
  int16_t c = column, r = row;
  if (!HexOffMap(column, row)) {
    // The walk is pulled back to the map only after the last step, not between steps.
    for (int i = 0; i < n; ++i) HexStep(RandomBelow(6), 1, c, r, &c, &r);
    if (c < 0) c = 1;
    if (c > gMaxX - 1) c = static_cast<int16_t>(gMaxX - 1);
    if (r < 0) r = 0;
    if (r > gMaxY - 1) r = static_cast<int16_t>(gMaxY - 1);
  }
  if (outColumn) *outColumn = c;
  if (outRow) *outRow = r;
}

void ImpactEffectOnHex(int16_t column, int16_t row, int weapon, int incendiary) {
  if (HexOffMap(column, row) || SubmunitionFlag) return;
  ImpactWeapon w;
  if (!ImpactWeaponOf(weapon, &w)) return;
  // The two special codes damage terrain whatever incendiary says; table weapons do so only in
  // ResolveImpact.
  if (weapon == kBigExplosionWeapon) DamageHexTerrain(column, row, 50);
  if (weapon == kEditDamageWeapon) DamageHexTerrain(column, row, 30);
  if (w.weaponClass == kWeaponSam) return;
  if (ResolveImpact(column, row, weapon, incendiary, w)) SmokeShown = 1;
}

void CollapseSpread(int16_t column, int16_t row, int weapon) {
  ImpactWeapon w;
  if (!ImpactWeaponOf(weapon, &w) || w.warhead < 5) return;
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c = column, r = row;
    HexStep(d, 1, column, row, &c, &r);
    if (HexOffMap(c, r)) continue;
    // With warhead 30 each neighbour has a 30 in 100 chance. The draw precedes the building test,
    // so swapping them would change the sequence of random numbers. A neighbour that falls does
    // not spread further.
    if (RandomBelow(100) >= w.warhead) continue;
    if (!IntactBuilding(c, r)) continue;
    CollapseBuilding(c, r, 40, -1);
  }
}

void ResetCombatHooks() { UnitsOnBrokenBridge = DestroyUnitsOnBridge; }
