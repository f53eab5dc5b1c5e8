// Where the game reads an order-of-battle file image: the start of each
// column (slot s of a column w bytes wide starts at column + s * w).
#pragma once

#include <cstddef>

namespace obat {

constexpr size_t kImageSize = 191080;
constexpr int kWeaponSlots = 250;
constexpr int kUnitSlots = 1000;
constexpr int kFormationSlots = 1000;
constexpr int kNameBytes = 15;

// Weapons, 250 slots.
constexpr size_t kWeaponName = 80;
constexpr size_t kWeaponClass = 3830;
constexpr size_t kWeaponSpare = 4080;
constexpr size_t kWeaponSize = 4330;
constexpr size_t kWeaponWarhead = 4580;
constexpr size_t kWeaponPenetration = 4830;  // two bytes: HE, AP
constexpr size_t kWeaponKill = 5330;         // two bytes: HE, AP
constexpr size_t kWeaponAccuracy = 5830;
constexpr size_t kWeaponRange = 6080;
constexpr size_t kWeaponSabotRange = 6330;
constexpr size_t kWeaponSabotPenetration = 6580;
constexpr size_t kWeaponHeatPenetration = 6830;

// Units, 1000 slots.
constexpr size_t kUnitName = 10080;
constexpr size_t kUnitClass = 25080;
constexpr size_t kUnitSpare1 = 26080;
constexpr size_t kUnitSize = 27080;
constexpr size_t kUnitCrew = 28080;
constexpr size_t kUnitWeapons = 29080;  // 4
constexpr size_t kUnitRounds = 33080;   // 8: HE, AP of weapons 1..4
constexpr size_t kUnitSpeed = 41080;
constexpr size_t kUnitArmour = 42080;   // 14: 7 steel, 7 HEAT
constexpr size_t kUnitEra = 56080;      // 7
constexpr size_t kUnitSlopes = 63080;   // 6
constexpr size_t kUnitRadio = 69080;
constexpr size_t kUnitFirstYear = 70080;
constexpr size_t kUnitLastYear = 71080;
constexpr size_t kUnitCost = 72080;     // 16-bit
constexpr size_t kUnitNation = 74080;
constexpr size_t kUnitPicture = 75080;  // 16-bit
constexpr size_t kUnitVision = 77080;
constexpr size_t kUnitFireControl = 78080;
constexpr size_t kUnitSabotRounds = 79080;
constexpr size_t kUnitHeatRounds = 80080;
constexpr size_t kUnitRateOfFire = 81080;
constexpr size_t kUnitStabiliser = 82080;
constexpr size_t kUnitRangeFinder = 83080;
constexpr size_t kUnitEw = 84080;
constexpr size_t kUnitLift = 85080;
constexpr size_t kUnitSurvivability = 86080;
constexpr size_t kUnitLoadCost = 87080;
constexpr size_t kUnitIcon = 88080;     // 16-bit
constexpr size_t kUnitSwimSpeed = 90080;
constexpr size_t kUnitMoveClass = 91080;
constexpr size_t kUnitDischargers = 92080;
constexpr size_t kUnitFirstMonth = 93080;
constexpr size_t kUnitLastMonth = 94080;
constexpr size_t kUnitSound = 95080;
constexpr size_t kUnitWeaponSounds = 96080;  // 4
constexpr size_t kUnitSpare2 = 100080;
constexpr size_t kUnitWinterIcon = 101080;  // 16-bit
constexpr size_t kUnitDesertIcon = 103080;  // 16-bit

// Formations, 1000 slots.
constexpr size_t kFormationName = 131080;
constexpr size_t kFormationNation = 146080;
constexpr size_t kFormationMembers = 151080;  // ten 16-bit members
constexpr int kFormationMemberCount = 10;
constexpr size_t kFormationExperienceModifier = 173080;
constexpr size_t kFormationMoraleModifier = 174080;

static_assert(kUnitDesertIcon + 2 * kUnitSlots <= kImageSize);
static_assert(kFormationMoraleModifier + kFormationSlots <= kImageSize);

}  // namespace obat
