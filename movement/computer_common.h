// What the rules of the computer's side turn share: the values of a unit's
// order word, the working fields of UnitRec under the names the computer's
// rules give them, the class sets those rules name, and the small tests
// nearly every rule asks.
#pragma once

#include <cstdint>

#include "combat/class_groups.h"
#include "flow/tables.h"
#include "forces/passengers.h"
#include "forces/tables.h"
#include "core/unit_classes.h"
#include "core/random.h"
#include "shell/tables.h"

// The order word of a unit (UnitRec::orderWord).
enum UnitOrderCode : int16_t {
  kOrderNone = -1,
  // 0..999: the unit row it fires at. Below this a value is a unit target,
  // and below kOrderBombard there is no plotted mission.
  kOrderUnitLimit = 1000,
  kOrderBombard = 1001,         // bombardment or air mission on the mission hex
  kOrderSmokeMission = 1002,    // smoke mission on the mission hex
  kOrderDirectSmoke = 1003,     // smoke rounds or dischargers at the mission hex
  kOrderAreaAttack = 1004,      // attack on a hex or an area
  kOrderBusy = 1005,            // shown as busy; nothing sets it
  kOrderClusterBombard = 1006,  // bombardment with cluster munitions
  kOrderBusyToo = 1100,         // shown as busy; nothing sets it
};

inline bool InUnitTable(int row) { return row >= 0 && row < kUnitRows; }
inline bool IsUnitTarget(int order) { return order >= 0 && order < kOrderUnitLimit; }
// The three orders that LandPlottedMissions carries out.
inline bool IsPlottedMission(int order) {
  return order == kOrderBombard || order == kOrderSmokeMission || order == kOrderClusterBombard;
}

// --- The working fields of the computer's turn ---
// Halted for the rest of the turn: no later move rule moves the unit and
// MoveUnitIntoHex refuses it.
inline uint8_t& HaltFlag(UnitRec& u) { return u.computerDone; }
// Counts the computer's move calls for the unit this turn; the spotting code
// keeps the unit's largest move of the turn in the same byte.
inline uint8_t& MoveSignature(UnitRec& u) { return u.spotMark; }
// The carrier paired with an infantry unit and the other way round; -1 none.
// (A 16-bit field of the packed record: read and written by value.)
inline int16_t TransportPartner(const UnitRec& u) { return u.computerLink; }
inline void SetTransportPartner(UnitRec& u, int partner) { u.computerLink = static_cast<int16_t>(partner); }
// 0 none, 1 a barge-carrier ready to take vehicles, 2 boarded a barge.
inline uint8_t& BargeState(UnitRec& u) { return u.riverKit; }
inline uint8_t BargeState(const UnitRec& u) { return u.riverKit; }
// The landing barge a vehicle heads for (0 none); of a barge, the number of
// vehicles that chose it.
inline uint8_t& BargeChoice(UnitRec& u) { return u.bargeCount; }
// How often the computer aimed bombardment at the unit; halved every turn.
inline uint8_t& BombardMarks(UnitRec& u) { return u.bombardCount; }
// The advance goal set at battle start: a hex (0 = none) and the turn until
// which it holds.
inline uint8_t& GoalColumn(UnitRec& u) { return u.planningValue1; }
inline uint8_t& GoalRow(UnitRec& u) { return u.planningValue2; }
inline uint8_t& GoalTurn(UnitRec& u) { return u.planningValue3; }
// 1 when the computer bought the unit to ride dismounted: automatic loading
// leaves it alone.
inline uint8_t DismountedMark(const UnitRec& u) { return u.dismountedMark; }

// --- Small tests ---
inline int KindOf(const UnitRec& u) { return ClassKindTable[u.unitClass]; }
inline int LocomotionOf(const UnitRec& u) { return ClassLocomotionTable[u.unitClass]; }
inline bool IsComputerSide(int side) { return PlayerControl == side || PlayerControl == kControlBothComputer; }
// TurnCount, with 0 read as 30.
inline int TurnLength() { return gScenario.TurnCount == 0 ? 30 : gScenario.TurnCount; }
inline bool IsHiddenUnit(int unit) { return gLoc[unit].hidden != 0; }
inline bool CarriesPassenger(const UnitRec& u) { return u.nextPassenger >= 0; }
inline bool IsCarried(const UnitRec& u) { return u.carrier >= 0; }
// Units of different owner sides of their places.
inline bool AreEnemies(int a, int b) { return gLoc[a].ownerSide != gLoc[b].ownerSide; }
// The side whose turn is played for a unit: its place's owner, 0 or 1.
inline int PlaceSide(int unit) { return gLoc[unit].ownerSide == 1 ? 1 : 0; }
inline int HomeEdgeOf(int side) { return gScenario.HomeEdge[side == 1 ? 1 : 0]; }
// The place a unit stands on: its own, or its outermost carrier's.
inline const LocRec& PlaceOf(int unit) { return gLoc[TopCarrier(unit)]; }
// Vehicles and guns, whose crews can bail out; not foot soldiers, teams or
// aircraft.
inline bool HeavyUnit(const UnitRec& u) { return u.crewed != 0; }
inline bool HasAnyWeapon(const UnitRec& u) {
  return u.weapons[0] >= 0 || u.weapons[1] >= 0 || u.weapons[2] >= 0 || u.weapons[3] >= 0;
}

// --- Class sets of the side turn ---
inline bool IsTransportOrLightAircraftClass(int c) {
  return Among(c, {kClassParatroopTransport, kClassTransportAircraft, kClassGlider, kClassLightAircraft});
}
inline bool IsScreeningClass(int c) {
  return Among(c, {kClassInfAt, kClassArmouredCar, kClassLightTank, kClassInfantrySam, kClassScoutVehicle, kClassSniper,
                   kClassScout, kClassForwardObserver, kClassPatrol, kClassCommandoScouts, kClassGuardsScouts,
                   kClassParatroopScouts, kClassHeavyArmouredCar, kClassCavalryTank, kClassLightCavalryTank,
                   kClassParaSniper, kClassCommandoSniper, kClassCavalryScouts, kClassSkiSniper, kClassSkiInfAt,
                   kClassSkiScouts, kClassAttackHelicopter, kClassLightHelicopter, kClassInfAtgm, kClassParaAtgm,
                   kClassHeavyInfAtgm, kClassParaHyInfAtgm, kClassLtAttackHelicopter, kClassCoinArmedHelo,
                   kClassCoinScout, kClassParaFo, kClassGuerrillaScout, kClassGuerrillaSniper, kClassMarineScout,
                   kClassMarineSniper, kClassMarineFo, kClassRangerScout, kClassRangerSniper});
}
inline bool IsPopUpHelicopterClass(int c) {
  return Among(c, {kClassAttackHelicopter, kClassLtAttackHelicopter, kClassCoinArmedHelo});
}
inline bool IsEngineerClass(int c) {
  return Among(c, {kClassEngineer, kClassPioneers, kClassParaEngineers, kClassCommandoEngineers, kClassSkiPioneers,
                   kClassGuardsEngineers, kClassMarineEngineers, kClassAirmobileEngineer, kClassEngineerSupportSquad,
                   kClassRangerPioneer});
}
inline bool IsHeavyArmourClass(int c) {
  return Among(c, {kClassMediumTank, kClassHeavyTank, kClassFlameTank, kClassMineclearTank, kClassEngineerTank,
                   kClassMainBattleTank, kClassObsoleteTank, kClassMediumTank103, kClassInfantryTank, kClassCavalryTank,
                   kClassLightCavalryTank, kClassCapturedTank});
}
inline bool IsBoatOrBargeClass(int c) { return Among(c, {kClassLandingBarge, kClassAssaultBoat, kClassBargeCarrier}); }
// Helicopters that carry troops: 53 Helicopter, 204 Light and 205 Heavy.
inline bool IsTransportHelicopterClass(int c) {
  return Among(c, {kClassHelicopter, kClassLightHelicopter, kClassHeavyHelicopter});
}
// The carrier classes that take infantry aboard.
inline bool IsCarrierLoadClass(int c) {
  return (c >= kClassApcWheeled && c <= kClassHeavyTruck) || (c >= kClassScoutVehicle && c <= kClassHeavyAmphib) ||
         (c >= kClassHeavyApc && c <= kClassGunApc127) || (c >= kClassMrvIfv && c <= kClassHovercraft) ||
         Among(c, {kClassLandingBarge, kClassAssaultBoat, kClassGlider, kClassHelicopter, kClassParatroopTransport,
                   kClassTransportAircraft, kClassImprovisedApc, kClassHeavyTransporter, kClassSnowVehicle,
                   kClassLightTruck, kClassLightHelicopter, kClassHeavyHelicopter, kClassMrvApc, kClassLightMrvApc,
                   kClassHeavyMrvApc, kClassRocketApc, kClassApc});
}
