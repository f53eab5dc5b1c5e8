/*
 * Defines the shared combat state and puts it back to its starting values. Each value stands
 * twice, at its definition and in ResetCombatTables, and the two must be changed together.
 */
#include "combat/tables.h"

#include <cstring>

uint8_t gLosList[1000][1000];
uint8_t MissileInFlight = 0;
uint8_t AirAttackFlag = 0;
// Row 0 is a real unit, so none has to be -1.
int16_t LastFirer = -1;
uint8_t RoundFired = 0;
int16_t LastShotRange = 0;
uint8_t ReactionPhase = 0;
uint8_t SubmunitionFlag = 0;
uint8_t DestroyingUnit = 0;
int16_t SmokeTileSet = 32;
uint8_t FireInterrupted = 0;
uint8_t AmmoSpentForShot = 0;
int16_t SelectedSlot = 0;
uint8_t ShotAmmoKind = 0;
uint8_t NearMissHit = 1;
uint8_t UnitActed = 0;
uint8_t EvasionUnderWay = 0;
int ExplosionChain[kExplosionChainLimit];
int ExplosionChainDepth = 0;
int ExplosionChainsStarted = 0;
MissingBlastWeaponRec BlastWeaponMissing;
int16_t RememberedColumn = 0;
int16_t RememberedRow = 0;
uint8_t PassRunning = 0;
void (*UnitsOnBrokenBridge)(int16_t column, int16_t row) = nullptr;

// The UnitsOnBrokenBridge hook is not touched here, so a reset of the tables leaves the installed
// rule in place.
void ResetCombatTables() {
  std::memset(gLosList, 0, sizeof gLosList);
  MissileInFlight = 0;
  AirAttackFlag = 0;
  LastFirer = -1;
  RoundFired = 0;
  LastShotRange = 0;
  ReactionPhase = 0;
  SubmunitionFlag = 0;
  DestroyingUnit = 0;
  SmokeTileSet = 32;
  FireInterrupted = 0;
  AmmoSpentForShot = 0;
  SelectedSlot = 0;
  ShotAmmoKind = 0;
  NearMissHit = 1;
  UnitActed = 0;
  EvasionUnderWay = 0;
  std::memset(ExplosionChain, 0, sizeof ExplosionChain);
  ExplosionChainDepth = 0;
  ExplosionChainsStarted = 0;
  // Its padding too, as in the record the program started with.
  static const MissingBlastWeaponRec kNoneMissing{};
  // Copying a default-built record restores chain to -1, which zeroing the bytes would not.
  std::memcpy(&BlastWeaponMissing, &kNoneMissing, sizeof BlastWeaponMissing);
  RememberedColumn = 0;
  RememberedRow = 0;
  PassRunning = 0;
}
