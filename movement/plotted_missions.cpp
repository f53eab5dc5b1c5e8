/*
 * Resolves a side's plotted missions in one pass over the unit rows. Each unit goes through the
 * same steps in order: an attack-run aircraft flies its strike, the remaining ammunition decides
 * whether the order stands, a unit that can still fire bombards, and last an order aimed beyond
 * the map edge is cancelled. Orders live in orderWord, where -1 means none, and missionDelay holds
 * how late the mission is; a delay of 6 or more keeps the unit from firing in this pass.
 */
#include "movement/plotted_missions.h"

#include <algorithm>

#include "combat/combat_messages.h"
#include "combat/fire_classes.h"
#include "combat/fire_command.h"
#include "combat/fire_report.h"
#include "combat/tables.h"
#include "flow/tables.h"
#include "movement/air_strikes.h"
#include "movement/bomb_runs.h"
#include "movement/indirect_fire.h"
#include "movement/support_classes.h"
#include "movement/tables.h"
#include "saves/recorder.h"
#include "saves/tables.h"
#include "shell/animation.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "shell/tables.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"

namespace {

constexpr int kOrderFire = 1001;
constexpr int kOrderSmoke = 1002;
constexpr int kOrderSecondKind = 1006;

void FlyStrike(int unit) {
  UnitRec& u = gUnit[unit];
  u.missionDelay = 0;
  AirOperationsActive = 1;
  if (Among(u.unitClass, {44, 214, 223}))
    AircraftAttackRun(unit);
  else if (Among(u.unitClass, {62, 253}))
    BombRun(unit);
  else
    GunshipStrikeRun(unit);
  AirOperationsActive = 0;
}

bool CanFire(const UnitRec& u) {
  if (u.orderWord == kOrderSmoke && u.smokeRounds > 0) return true;
  // The slots are tested for the ammunition the order uses: AP for the second kind, HE for the
  // others, including a smoke order with no smoke rounds left. Small arms never qualify a unit.
  const int kind = u.orderWord == kOrderSecondKind ? kAmmoAp : kAmmoHe;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(u, slot);
    if (w && w->weaponClass != kWeaponSmallArms && u.rounds[slot][kind] > 0) return true;
  }
  return false;
}

void PlayBombardmentSounds(const UnitRec& u) {
  if (IsMortarClass(u.unitClass)) {
    PlayCombatSound(21);
    WaitMs(250);
    PlayCombatSound(21);
    WaitMs(250);
    PlayCombatSound(71);
    WaitMs(500);
  } else if (IsRocketClass(u.unitClass)) {
    PlayCombatSound(u.unitClass == 43 && gScenario.Nation[u.side == 1 ? 1 : 0] == 38 ? 232 : 25);
    WaitMs(500);
  } else {
    PlayCombatSound(71);
    WaitMs(500);
  }
}

void Bombard(int unit) {
  UnitRec& u = gUnit[unit];
  const bool fast = gPref[kPrefFastArt] != 0;
  // The delay is the number of rounds lost from the front of the barrage: with 6 rounds and a
  // delay of 2, the loop below fires at most 4 times. The clamp leaves one, so 3 rounds and a
  // delay of 5 still fire once.
  int first = u.missionDelay;
  u.missionDelay = 0;
  const int rounds = RoundsPerBombardment(unit);
  if (first >= rounds) first = rounds - 1;
  const int16_t column = u.missionColumn, row = u.missionRow;
  if (!OnMap(column, row)) return;  // 255 or beyond the map: cancelled below
  DrawMissionPanel(u.side, gScenario.Mission[u.side == 1 ? 1 : 0]);
  CentreView(column, row, true, ViewSide);
  DrawMinimap(ViewSide, true);
  const WeaponRec* weapon = SlotWeapon(u, 0);
  if (!weapon) return;
  const bool onMap = !u.offMap && gLoc[unit].column >= 0;
  const bool outOfRange =
      onMap && HexDistance(gLoc[unit].column, gLoc[unit].row, column, row) > weapon->range;
  if (u.rangingCount > rounds || outOfRange || (u.orderWord == kOrderSmoke && u.rangingCount > 4)) {
    u.orderWord = -1;
    u.rangingCount = 0;
    return;
  }
  if (!fast) {
    PrintCombatLine(18, 14, 10, "%.15s bombardment >>>>>>", u.name);
    PlayBombardmentSounds(u);
  }
  ClearExplosionReplay();
  // A barrage resolved unseen gives the screen back as it found it.
  const PresenterRec* before = &Present();
  if (fast) {
    CentreView(column, row, true, ViewSide);
    UsePresenter(QuietPresenter());
  }
  // Copied before firing, because the loop ends early once orderWord turns negative and the replay
  // must still know whether the barrage was smoke.
  const int order = u.orderWord;
  for (int i = 0; i < rounds - first && u.orderWord >= 0; ++i) FireAtTarget(unit, rounds);
  UsePresenter(before);
  if (fast && gPref[kPrefAnimation]) Present().BarrageReplay(order == kOrderSmoke);
}

}  // namespace

void LandPlottedMissions(int side) {
  const int16_t delay = gPref[kPrefDelay];
  // Fast artillery drops the message delay for this pass only; the player's own setting is put
  // back at the end.
  if (gPref[kPrefFastArt]) gPref[kPrefDelay] = 0;
  RoundFired = 0;
  LayoutScreen();
  FillPaneRecorded(kPaneRightPanel, 0);
  for (int unit = 0; unit < gUnitRowCount; ++unit) {
    UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || u.unitClass == kLightAircraftClass) continue;
    if (u.orderWord == kOrderFire && IsAttackRunClass(u.unitClass) && u.missionDelay < 6) FlyStrike(unit);
    const bool canFire = CanFire(u);
    if (!canFire && !Among(u.unitClass, {60, 47, 50, 61})) {
      u.orderWord = -1;
      u.rangingCount = 0;
    }
    if (Among(u.orderWord, {kOrderFire, kOrderSecondKind, kOrderSmoke}) && canFire && u.status <= kStatusPinned &&
        u.missionDelay < 6)
      Bombard(unit);
    if (u.orderWord > 1000 && (u.missionColumn > gMaxX - 1 || u.missionRow > gMaxY - 1)) u.orderWord = -1;
  }
  gPref[kPrefDelay] = delay;
}
