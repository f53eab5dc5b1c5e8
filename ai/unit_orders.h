// The unit-level orders of the computer's side turn: pairing carriers with
// infantry and moving, loading and unloading such pairs, the dash towards a
// target, the charge at an enemy that cannot fire back, the straight-row
// test, barge boarding and helicopter transport on river and beach maps, the
// look-around of suppressed units and the blowing of prepared demolitions.
#pragma once

#include <cstdint>

// A line in the message pane when both sides are played by the computer,
// with the view centred on the unit first and the battle-speed pause after.
void AnnounceUnitOrder(int unit, const char* format, ...) __attribute__((format(printf, 2, 3)));

// For a computer side attacking or advancing: each carrier and infantry unit
// keeps a fit partner or takes the nearest free one of the other kind.
void PairTransports(int side);
// A paired carrier unloads under threat, runs for its objective, takes its
// infantry aboard, or keeps pace with it.
void TransportOrders(int unit);
// Up to three hexes towards the unit's target or objective; the unit then
// halts.
void MoveTowardsTarget(int unit);
// Infantry charges the nearest seen enemy within 4 hexes that cannot fire
// back (behind it when it is armour) and fires at it.
void ChargeEnemy(int unit);
// True when the unit can run straight along its row to its objective 5 or
// more columns away without meeting dear ground.
bool OpenRowToObjective(int unit);
// A vehicle on a river or beach map boards a free landing barge next to it,
// or picks the barge to head for: the barge's row, 0 none or boarded.
int LoadOntoBarge(int unit);
// A transport helicopter of a computer side flies its passengers to near the
// side's objective and drops them, or flies home empty.
void HelicopterTransportMove(int unit);
// Suppressed units of a computer side look round and take the nearest
// visible enemy as their target.
void LookAround(int side);
// How much blowing the demolition would hurt the enemies next to it, 0..90.
int DemolitionValue(int object);
// From turn 1, for a computer side: demolitions in command contact blow by
// their value's chance.
void DetonateDemolitions(int side);
