// Air strikes flown in front of the player: the attack run of the
// fighter-bomber, SEAD and COIN fighter classes, the aim choice of an
// attacking aircraft, its sight cone (also used by the other runs) and its
// load of guided air-to-surface missiles.
#pragma once

// True when one of the four slots holds a weapon of class 17 (guided
// air-to-surface missile) whose main rounds are not 0.
bool HasLoadedPgm(int unit);
// One attack run; leaves the unit off the map with OffMap 1, or destroyed.
// After the run an aircraft with only gun rounds left and no strafing
// sorties, or with nothing left, is marked used (damage 1).
void AircraftAttackRun(int unit);
// Sets the order and mission hex of an attacking aircraft: a bridge hex's
// unit, or the best weighed unit around the mission hex within the search
// radius; while AirAttackFlag is set it fires at a bridge at once.
void AcquireAirTarget(int unit);
// Rewrites the aircraft's row of gLosList: 1 for each unit not hidden within
// 14 hexes, under a clear sight line and within 10 degrees of its heading.
// Nothing for a row not below the unit count.
void AircraftSightCone(int unit);

// The aircraft's further sorties on guns alone: the last armour value.
inline constexpr int kStrafeSortiesLocation = 8, kStrafeSortiesValue = 3;
