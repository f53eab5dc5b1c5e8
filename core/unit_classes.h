// The units in play (the table gUnit is in forces/tables.h): statuses, kinds
// of ammunition and the class tables that all of the game reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "forces/tables.h"
#include "oobfiles/unit_class_codes.h"
#include "oobfiles/unit_names.h"


// Unit statuses (UnitRec::status); 4 and above are out of the fight.
enum UnitStatus : uint8_t {
  kStatusReady = 0,
  kStatusPinned = 1,
  kStatusRetreating = 2,
  kStatusRouted = 3,
  kStatusAbandoned = 4,
  kStatusDestroyed = 5,
  kStatusBurning = 6,
};

// Kinds of ammunition: the second index of UnitRec::rounds and of the
// penetration and kill values of a weapon.
enum AmmoKind { kAmmoHe = 0, kAmmoAp = 1, kAmmoSabot = 2, kAmmoHeat = 3 };

// Class kinds (ClassKindTable).
enum ClassKind : uint8_t {
  kKindError = 0,
  kKindArmoured = 1,
  kKindCarrier = 2,
  kKindGun = 3,
  kKindInfantry = 4,
  kKindSupportWeapon = 5,
  kKindSoftTransport = 6,
  kKindOffMapOrVessel = 7,
};
constexpr int kLocomotionAircraft = 7;

// Forward observers and the light helicopter that spots like one.
inline bool InObserverClasses(int c) {
  return c == kClassFoVehicle || c == kClassForwardObserver || c == kClassLightHelicopter || c == kClassParaFo ||
         c == kClassMarineFo;
}
// The strike aircraft that drop a stick of bombs and never act in the side
// turn (the purchase and fire rules name other sets of aircraft).
inline bool IsTurnStrikeAircraftClass(int c) {
  return c == kClassFighterBomber || c == kClassCoinFighter || c == kClassSeadAircraft || c == kClassGunshipAircraft;
}

// Helicopter classes: the units with a flight level.
bool IsHelicopterClass(int unitClass);

// Status names: 0..6 as held by a unit, 7..9 chosen by UnitStatusText.
extern const char* const UnitStatusNames[10];
// 1 for the classes that carry armour values, else 0.
extern const std::array<uint8_t, 256> ClassArmourTable;

// Kind of each unit class: 0 the error class, 1 armoured vehicle or
// fortification, 2 armoured carrier, 3 towed gun or team weapon, 4 infantry,
// 5 infantry support weapon, 6 soft transport, 7 off-map artillery or vessel.
extern const std::array<uint8_t, 256> ClassKindTable;
// Locomotion of each unit class: 0 foot or static, 1 soft wheeled, 2 armoured
// wheeled, 3 tracked, 4 vessel, 5 assault boat, 6 amphibious, 7 aircraft,
// 8 the error class.
extern const std::array<uint8_t, 256> ClassLocomotionTable;
