// Air transports, landings and drops: staging the gliders, transport
// aircraft and light aircraft off the map at battle start, the end-of-turn
// flights of gliders to their landing zones and of paratroop and transport
// aircraft over their drop zones, and the landing of the paratroopers who
// jumped.
#pragma once

// Before the first turn: every unit starts unseen; airborne transports and
// light aircraft go off the map with their passengers aboard.
void StageAirTransports();
// The passenger chain of a carrier (13 units at most) is held off the map.
void StagePassengers(int carrier);
// The side's due landing and drop missions fly; in turn 0 the first due
// transport is put off by a turn and the others wait.
void FlyAirTransports(int side);
// A glider flies to its landing zone and lands, heavily or by crashing
// with the landing risk of the hex.
void AirLanding(int glider);
// A paratroop or transport aircraft flies over its drop zone and drops its
// stick of passengers along its track.
void ParachuteDrop(int aircraft);
// The next passenger jumps from the hex behind the aircraft; true when one
// did.
bool DropPassenger(int aircraft);
// The side's paratroopers coming down land and take their landing
// casualties.
void LandingResults(int side);

// The landing risk of a paratrooper's hex before the chance tests.
int ParachuteLandingRisk(int unit);
// The landing risk of a glider before the damage and experience tests.
int GliderLandingRisk(int glider);

constexpr int kParachutePicture = 2129;
constexpr int kLandingWreck = 1483;
