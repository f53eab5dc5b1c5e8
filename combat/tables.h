// The combat tables in play: the seen flags that every saved game carries
// whole (block 11, "gLosList"), and the flags that change the rules while one
// action resolves (plain globals, set and cleared around the calls that read
// them; not saved). Each comment gives the value at start; ResetCombatTables
// puts every table back to it.
#pragma once

#include <cstdint>

// Seen flags, [observer unit][target unit]: 1 while the observer sees the
// target. Only pairs of opposite sides mean anything; readers test the sides.
// All 0 at start.
extern uint8_t gLosList[1000][1000];
static_assert(sizeof(gLosList) == 1000000);

// 1 while a guided missile of the fire command is in flight; 0 at start.
extern uint8_t MissileInFlight;
// 1 while an aircraft flies its attack run; 0 at start.
extern uint8_t AirAttackFlag;
// The unit that fired last, -1 (none) at start.
extern int16_t LastFirer;
// 1 once the first round of the current fire command has been fired; after
// the command, whether it made an attack; 0 at start.
extern uint8_t RoundFired;
// The distance of the shot being resolved, 99 for air attacks; 0 at start.
extern int16_t LastShotRange;
// 1 while a spotting pass lets enemies answer with reaction fire; 0 at start.
extern uint8_t ReactionPhase;
// 1 while scatter munitions (weapon classes 14 and 15) are resolved; 0 at
// start.
extern uint8_t SubmunitionFlag;
// 1 while DestroyUnit runs; 0 at start.
extern uint8_t DestroyingUnit;
// The tile set of smoke and fire tiles in the smoke layer; 32 at start.
extern int16_t SmokeTileSet;
// 1 once something stops the remaining slots of a fire command at a unit; 0
// at start.
extern uint8_t FireInterrupted;
// 1 once the round of the slot being fired has been paid for; 0 at start.
extern uint8_t AmmoSpentForShot;
// 0: every slot of a fire command may fire; 1..4: only that slot. 0 at start.
extern int16_t SelectedSlot;
// The AmmoKind of the shot being resolved: 0 HE, 1 AP, 2 SABOT, 3 HEAT, 9
// none usable; 0 at start. The attack and answer routines write it, the fire
// command itself never does.
extern uint8_t ShotAmmoKind;
// 1 while a blast resolves a unit that the round did not strike directly, 0
// for a unit on the impact hex; 1 at start.
extern uint8_t NearMissHit;
// 1 once a unit has made an attack in the current action; 0 at start.
extern uint8_t UnitActed;
// 1 while a helicopter's evasive action runs; 0 at start.
extern uint8_t EvasionUnderWay;

// The sources of the explosions now going off, one inside another when a
// blast sets off an ammunition carrier (combat/assault.cpp): a unit already
// blowing up is not hit by the blasts it set off, and a chain stops after
// kExplosionChainLimit blasts inside one another. All 0, depth 0 at start.
constexpr int kExplosionChainLimit = 32;
extern int ExplosionChain[kExplosionChainLimit];
extern int ExplosionChainDepth;
// Chains of explosions started so far; 0 at start.
extern int ExplosionChainsStarted;
// The chain that found no order-of-battle file of the battle's nations for
// the blasts' weapon, and those nations: a chain asks for the files once.
// chain -1 (none), nations 0 at start.
struct MissingBlastWeaponRec {
  int chain = -1;
  uint8_t nation[2] = {};
};
extern MissingBlastWeaponRec BlastWeaponMissing;
// Where the rounds of the current smoke fire command land after the first;
// 0, 0 at start.
extern int16_t RememberedColumn;
extern int16_t RememberedRow;
// 1 while a spotting pass runs: a pass started from inside a pass (reaction
// fire that moves units) does nothing. 0 at start.
extern uint8_t PassRunning;
// What a broken bridge does to the units on its hex, called by the hex damage
// of the terrain, which ranks below the units' rules. Its default,
// DestroyUnitsOnBridge, is a rule of this folder, so the hook is empty until
// ResetCombatHooks (combat/terrain_damage.cpp, beside it) puts it in, as
// ResetGameTables does before anything runs.
extern void (*UnitsOnBrokenBridge)(int16_t column, int16_t row);
void ResetCombatHooks();

// Every table above back to its value at start.
void ResetCombatTables();
