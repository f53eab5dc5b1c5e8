/*
 * Turns the men left in a foot unit or gun team into frame numbers on its map row. SetStrengthIcon
 * filters by class, finds the side's figure set, then tries the classes with their own frames
 * before the gun and infantry cases, so the order of the branches decides the picture. Foot
 * figures go through SinglePicture, which clears the second picture; a gun keeps its first picture
 * and gets its crew as the second.
 */
#include "combat/strength_icons.h"

#include <algorithm>

#include "combat/class_groups.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "forces/figure_sets.h"

namespace {

constexpr int kFigureSets = 5;
constexpr int16_t kFigureBase[kFigureSets] = {1000, 1100, 1200, 1300, 5500};
constexpr int16_t kCrewBase[kFigureSets] = {2812, 2912, 3012, 3112, 5612};
// The figure frame by men left, 0..13.
constexpr int16_t kStrengthFrame[14] = {100, 36, 33, 30, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0};
constexpr int kAntiTankFrame = 42;
constexpr int kMachineGunFrame = 60;
constexpr int kCavalryFrame = 57;

void SinglePicture(LocRec& place, int picture) {
  place.picture1 = static_cast<int16_t>(picture);
  place.picture2 = -1;
  place.direction2 = 0;
}

}  // namespace

void SetStrengthIcon(int unit) {
  if (unit < 0 || unit >= UnitRowLimit() || !gUnit[unit].inPlay) return;
  const UnitRec& u = gUnit[unit];
  LocRec& place = gLoc[unit];
  const int kind = ClassKindTable[u.unitClass];
  if (IsMotorcycleClass(u.unitClass) || u.unitClass == kClassBicycleSquad || u.unitClass == kClassHvyBicycleSquad)
    return;
  if (kind != kKindGun && kind != kKindInfantry && kind != kKindSupportWeapon) return;
  if (u.unitClass == kClassAreaSam && (u.speed > 0 || u.moveClass > 0)) {
    place.picture2 = -1;
    return;
  }
  // More than 13 men share the last entry of kStrengthFrame, and the zero case returns before that
  // table is read.
  const int m = std::min<int>(u.men, 13);
  if (m == 0) {
    place.picture2 = -1;
    return;
  }
  const int set = SideFigureSet[u.side == 1 ? 1 : 0];
  if (set < 0 || set >= kFigureSets) return;
  const int base = kFigureBase[set];
  if (Among(u.unitClass, {kClassInfAt, kClassParaInfAt, kClassCommandoInfAt, kClassMarineInfantryAt, kClassSkiInfAt,
                          kClassInfantrySam, kClassInfAtgm, kClassParaAtgm, kClassRecoillessRifle, kClassParaRcl,
                          kClassHeavyInfAtgm, kClassParaHyInfAtgm})) {
    SinglePicture(place, base + kAntiTankFrame);
  } else if (Among(u.unitClass, {kClassMachinegun, kClassAutoGl, kClassHeavyMg, kClassHeavyMgSection, kClassMgSection,
                                 kClassMachinegunTeam, kClassMgUnit, kClassParaMgSection, kClassParaMg})) {
    SinglePicture(place, base + kMachineGunFrame);
  } else if (u.unitClass == kClassCavalry || u.unitClass == kClassCavalryScouts) {
    // One to 3 men give frame 57, 4 to 7 give 54, and 8 or more give 51.
    SinglePicture(place, base + kCavalryFrame - 3 * std::min(m / 4, 2));
  } else if (kind == kKindGun) {
    // One man gives the crew base less 3, 2 or 3 men less 6, 4 or 5 less 9, and 6 or more less 12.
    place.picture2 = static_cast<int16_t>(kCrewBase[set] - 3 * std::min(m / 2 + 1, 4));
    place.direction2 = place.direction1;
  } else {
    SinglePicture(place, base + kStrengthFrame[m]);
  }
}
