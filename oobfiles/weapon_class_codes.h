// The weapon class codes 1..26 by name, in the order of the class names the
// data editor shows (WeaponClassName in oobfiles/editor_lookups.h).
#pragma once

#include <cstdint>

enum WeaponClassCode : uint8_t {
  kWeaponSmallArms = 1,     // primary infantry weapon: rifles, SMGs
  kWeaponSecondaryInf = 2,  // secondary infantry weapon: LMGs, LAWs
  kWeaponTeam = 3,          // team weapon: MMGs, mortars
  kWeaponFlak = 4,          // flak, AA-capable MG or autocannon
  kWeaponLightGun = 5,      // light gun, autocannon, CMG, BMG
  kWeaponMediumGun = 6,     // medium guns below about 101 mm
  kWeaponHeavyGun = 7,      // guns and howitzers above about 101 mm
  kWeaponInfantryFlame = 8,
  kWeaponVehicleFlame = 9,
  kWeaponNavalArtillery = 10,
  kWeaponAircraft = 11,       // off-map aircraft weapon: MG, cannon, bombs, rockets
  kWeaponSam = 12,            // surface-to-air missile
  kWeaponAtgm = 13,           // anti-tank guided missile
  kWeaponCluster = 14,        // aircraft cluster bomb, MLRS
  kWeaponMinelet = 15,        // cluster minelets, FASCAM
  kWeaponAntiRadiation = 16,  // anti-radiation missile
  kWeaponGuidedBomb = 17,     // air-to-surface missile, LGB
  kWeaponNapalm = 18,
  kWeaponAutoCannon = 19,
  kWeaponTopAttackAtgm = 20,
  kWeaponMultiChargeAtgm = 21,
  kWeaponMultiChargeHeat = 22,
  kWeaponTopAttackHeat = 23,
  kWeaponInertialTopAttackHeat = 24,  // top-attack HEAT with inertial guidance
  kWeaponExplosives = 25,
  kWeaponHesh = 26,  // HESH gun
};
