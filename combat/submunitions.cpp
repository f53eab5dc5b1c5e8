/*
 * Resolves scatter rounds through the indirect fire and now and then leaves mines behind.
 * SubmunitionFire picks the ammunition kind, shifts the aim for a strike aircraft, fires, pays for
 * the round and then gives the aimed hex its small chance of a field. LayMineletField records a
 * field in two places that must agree: the mine maps by hex, and an obstacle marker that holds
 * strength and picture.
 */
#include "combat/submunitions.h"

#include <algorithm>

#include "combat/fire_classes.h"
#include "combat/rate_of_fire.h"
#include "combat/tables.h"
#include "core/presenter.h"
#include "movement/indirect_fire.h"
#include "movement/obstacles.h"
#include "movement/support_classes.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "shell/tables.h"

namespace {

constexpr int kOrderSecondKind = 1006;

// The marker of a minelet field on the hex, else the last free one; -1 when
// every marker stands elsewhere.
int MineletMarkerFor(int16_t column, int16_t row) {
  int free = -1;
  // A marker already on the hex wins over a free one met earlier, so a second shower thickens the
  // field instead of taking another marker.
  for (int r = kFirstObstacleRow; r <= kLastObstacleRow; ++r) {
    if (gLoc[r].column == column && gLoc[r].row == row) return r;
    if (gLoc[r].column < 1 && gLoc[r].row < 1) free = r;
  }
  return free;
}

}  // namespace

void SubmunitionFire(int unit, int slot, int16_t column, int16_t row) {
  if (!IsUnitRow(unit) || slot < 0 || slot > 3) return;
  UnitRec& u = gUnit[unit];
  const WeaponRec* w = SlotWeapon(u, slot);
  const bool minelet = w && w->weaponClass == kWeaponMinelet;
  ShotAmmoKind = (u.orderWord == kOrderSecondKind && u.rounds[slot][kAmmoAp] > 0) || minelet ? 1 : 0;
  int16_t aimColumn = column, aimRow = row;
  if (IsOverflyingStrikeClass(u.unitClass)) {
    const int16_t heading = gLoc[unit].direction1;
    int16_t c = gLoc[unit].column, r = gLoc[unit].row;
    HexStep(heading, 1, c, r, &c, &r);
    SetObjectHex(unit, c, r);
    // Three steps round the six hex directions give the opposite heading, so the aim falls back
    // one hex.
    HexStep(WrapDirection(static_cast<int16_t>(heading + 3)), 1, aimColumn, aimRow, &aimColumn, &aimRow);
    Present().FollowCursor(FollowKind::kCursor);
  } else {
    SubmunitionFlag = 1;
  }
  AmmoSpentForShot = 1;
  IndirectFire(unit, slot, aimColumn, aimRow);
  SpendAmmo(unit, slot, ShotAmmoKind);
  MaybeLayMineletField(aimColumn, aimRow);
  SubmunitionFlag = 0;
  Present().FollowCursor(FollowKind::kCursor);
}

void LayMineletField(int16_t column, int16_t row) {
  if (HexOffMap(column, row) || gWire[column][row] == 1) return;
  const int marker = MineletMarkerFor(column, row);
  if (marker < 0) return;
  LocRec& m = gLoc[marker];
  const bool here = m.column == column && m.row == row;
  int strength = here ? std::clamp<int>(m.direction2, 0, kMineletMaxStrength) : 0;
  // A new field starts at 4 to 10; one at 25 gains as much again but stops at 30.
  strength = std::min(strength + 4 + RandomBelow(7), kMineletMaxStrength);
  gMine[column][row] = 1;
  gMineDetect[column][row] = 1;
  m.direction2 = static_cast<int16_t>(strength);
  SetObjectHex(marker, column, row);
  m.ownerSide = ActiveSide;
  m.hidden = 0;
  // Strengths 4 to 19 show frame 0, 20 to 29 frame 1, and 30 frame 2; the clamp lifts a field
  // below 10 from -1 to 0.
  m.picture1 = static_cast<int16_t>(kMineletPicture + std::clamp(strength / 10 - 1, 0, 3));
  m.picture2 = -1;
  m.direction1 = 5;
}

void MaybeLayMineletField(int16_t column, int16_t row) {
  if (RandomBelow(100) >= 96) LayMineletField(column, row);
}
