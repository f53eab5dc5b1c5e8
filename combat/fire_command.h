// The one way a unit shoots. The target is whatever the firer's OrderWord
// holds: a unit row 0..999, or a mission code 1001 and up aimed at the
// firer's mission hex. The command checks that the unit may fire, finds the
// distance and the slots that reach, turns the firer, announces the fire and
// lets each of the four weapon slots make one attack through the routine
// that fits the target.
#pragma once

// shots -1 lets each slot's rate of fire decide; any other count is used for
// every slot. Returns the outcome code plus 1, 0 when nothing was decided;
// RoundFired tells afterwards whether an attack was made.
int FireAtTarget(int unit, int shots);

// Outcome codes (returned plus 1). A later slot's code replaces an earlier
// one.
enum FireResult : int {
  kFireNothing = 0,
  kFireIndirect = 1,
  kFireGunAttack = 2,
  kFireHardAttack = 3,
  kFireSmoke = 4,
  kFireOutOfRange = 9,
  kFireNoShotsBase = 10,  // + slot
  kFireInsideMinimum = 12,
  kFireOutsideArc = 13,
  kFireFacingAway = 14,
  kFireScatterOrHeld = 15,
  kFireNoMenBase = 50,         // + slot
  kFireTooCloseBase = 60,      // + slot
  kFireNotInAirAttackBase = 70,  // + slot
  kFireShortWeaponBase = 80,   // + slot
  kFireNoTargetBase = 90,      // + slot
  kFireChargesWentOff = 99,
  kFireNoTarget = 100,
  kFireBadFirer = 101,
  kFireFriendly = 102,
  kFireMissionOffMap = 103,
  kFireNoHeWeapon = 105,
  kFireAssault = 106,
  kFireFortification = 108,
  kFireMissionNotReady = 109,
  kFireMissionTooFar = 110,
  kFireInterrupted = 111,
  kFireFlameAtAircraft = 113,
  kFireFootSmokeSlot = 116,
  kFireFirerBroken = 117,
  kFireNoShots = 154,
  kFireNotInPlay = 156,
  kFireOutOfReach = 160,
  kFireNoWeapon = 177,
  kFireStrikeTooFar = 193,
  kFireNotArrived = 997,
  kFireNoHeLeft = 9090,
  kFireOnlyMissiles = 9091,
  kFireHexDone = 9092,
  kFireExplosivesOrder = 11712,
  kFireChargeNoRadio = 11713,
  kFireChargeNoContact = 11714,
};
