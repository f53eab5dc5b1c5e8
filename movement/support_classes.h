// The unit classes that the support-fire and air rules name: the rocket and
// observer groups, the air classes and the aircraft of each kind of run.
#pragma once

#include <cstdint>

#include "combat/class_groups.h"
#include "combat/fire_classes.h"
#include "core/hex_map.h"

// Rocket launchers whose bombardment is their rate of fire as it stands.
inline bool IsBombardRocketClass(int c) { return Among(c, {31, 137, 43, 151, 236}); }
// Rocket launchers as the fall of shot and the bombardment sounds see them.
inline bool IsRocketClass(int c) { return Among(c, {31, 137, 43, 151, 236, 245}); }
// Forward observers and the light helicopter that spots like one.
inline bool IsObserverClass(int c) { return Among(c, {57, 229, 243, 204, 63}); }
// Aircraft whose run ends over the target hex: fighter-bombers, COIN
// fighters and bombers, level bombers and SEAD aircraft.
inline bool IsOverflyingStrikeClass(int c) { return Among(c, {44, 223, 253, 62, 214}); }
// Aircraft that artillery never hands to the hit effects and whose hit
// chance from artillery is none.
inline bool IsArtilleryProofAirClass(int c) { return Among(c, {44, 223, 253, 60, 50, 61, 62, 47, 214}); }
// Gliders and the transports that drop their passengers.
inline bool IsAirTransportClass(int c) { return Among(c, {47, 60, 61}); }

constexpr int kLightAircraftClass = 50;
constexpr int kGliderClass = 47;
constexpr int kGunshipClass = 215;
constexpr int kMineletMrlClass = 210;
constexpr int kMineletArtilleryClass = 211;
constexpr int kAmmoCarrierClass = 56;

// The HexFlag bits of a hex; 0 outside the map arrays.
inline uint32_t FlagsAt(int column, int row) {
  const HexRec* h = HexAt(column, row);
  return h ? h->flags : 0;
}
