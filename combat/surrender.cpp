#include "combat/combat_pacing.h"
#include "combat/surrender.h"

#include "combat/enemy_searches.h"
#include "combat/combat_messages.h"
#include "core/presenter.h"
#include "core/hex_geometry.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "saves/recorder.h"
#include "shell/tables.h"

namespace {

bool UnitRow(int u) { return u >= 0 && u < kUnitRows; }

// A unit that may give itself up or take a surrender: in play, on the map
// and on the ground.
bool OnTheGround(const UnitRec& u) { return u.inPlay && u.offMap == 0 && u.airborne == 0; }

bool MaySurrender(int i, int side) {
  const UnitRec& u = gUnit[i];
  return u.status == kStatusRouted && u.side == side && OnTheGround(u) && NearestEnemy(i) < 2;
}

// The chance of a routed unit: far higher on a broken side, higher for poor
// troops, raised by the damage it has taken, halved when dug in.
int SurrenderChance(const UnitRec& u, int side) {
  int d = ForceBroken[side] ? 18 : 3;
  const int nerve = RandomBelow(300);
  if (u.experience + u.morale < nerve) d += 10;
  int c = d + 2 * u.damage;
  if (u.dugIn) c /= 2;
  return c;
}

void ShowSurrender(int unit, int captor) {
  UnitRec& u = gUnit[unit];
  gLoc[unit].hidden = 0;
  u.dugIn = 0;
  CursorHex.col = gLoc[unit].column;
  CursorHex.row = gLoc[unit].row;
  Present().Minimap(false);
  Present().CentreOn(gLoc[unit].column, gLoc[unit].row, true, ViewSide);
  PresentMessage(MessageSpot::kMsgEvent, 14, "%.15s SURRENDERS TO %.15s!!!", u.name, gUnit[captor].name);
  BattleSpeedPause();
  Present().Pause(PauseName::kPauseSurrender);
}

}  // namespace

bool TrySurrender(int unit, int captor, int chance) {
  if (!UnitRow(unit) || !UnitRow(captor)) return false;
  UnitRec& u = gUnit[unit];
  const UnitRec& c = gUnit[captor];
  if (c.airborne || u.unitClass == kClassDemolition || c.unitClass == kClassDemolition) return false;
  // At most one attempt in two can succeed, whatever the chance.
  if (RandomBelow(100) >= 51) return false;
  if (RandomBelow(100) > chance) return false;
  if (u.airborne || !c.inPlay || u.side == c.side) return false;
  if (UnitDistance(unit, captor) >= 2 || c.status != kStatusReady) return false;
  ShowSurrender(unit, captor);
  DestroyUnit(unit, 1, captor);
  u.men = 0;
  gLoc[unit].picture2 = -1;
  SpreadPanic(unit);
  return true;
}

void SurrenderRoutedUnits(int side) {
  if (side != 0 && side != 1) return;
  const bool hooksWereOn = RecordingHooksOn();
  SetRecordingHooks(true);
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    if (!MaySurrender(i, side)) continue;
    int chance = SurrenderChance(gUnit[i], side);
    for (int j = 0; j < count; ++j) {
      const UnitRec& c = gUnit[j];
      if (c.status != kStatusReady || c.side == side || !OnTheGround(c) || UnitDistance(i, j) >= 2) continue;
      if (TrySurrender(i, j, chance)) break;
      chance += 5;
    }
  }
  SetRecordingHooks(hooksWereOn);
}
