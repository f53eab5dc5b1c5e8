// The passes the computer's deployment runs around and after placing the
// formations: crowded hexes thinned, vessels put on water, a defender's
// forward outpost, mechanised reserves held back, units pulled in from the
// top and bottom edges and out of water, the headquarters and the forward
// limit, and the demolition charges.
#pragma once

#include <cstdint>

// The terrain test the passes share: false off the playable map; true for
// an airborne unit; a vehicle keeps off streams, water, obstacles,
// buildings and impassable hexes (a swimming vehicle of an assaulting side
// may take water); anything else off streams, obstacles and water.
bool HexSuitsUnit(int16_t column, int16_t row, int unit);
// Each unit of the side on a hex of 3 or more moves to the first neighbour
// on the playable map that is dry (any neighbour for a swimmer).
void SpreadCrowdedHexes(int side);
// A vessel onto the first free water hex of its side's quarter of the map
// and deployment band; it stays without one.
void PlaceVessel(int unit);
// The defender ActiveSide: one infantry formation forward of the first
// victory hex, on the route from it towards the enemy's edge.
void PlaceForwardOutpost();
// A computer side may turn some of its mechanised platoons into
// reinforcements that arrive later from its home edge.
void HoldBackMechanisedReserves(int side);
bool IsTankClass(int unitClass);
bool IsCarrierClass(int unitClass);
bool IsTankOrCarrierClass(int unitClass);
bool IsMechanisedPlatoon(int formation, int side);
int CountMechanisedPlatoons(int side);
// Every unit of the platoon arrives at (column, row) on the turn; false when
// the formation is no mechanised platoon of the side or one of its units
// already has a reinforcement turn.
bool SetFormationArrival(int formation, int16_t column, int16_t row, int turn, int side);
// A unit within 4 rows of the top or bottom edge tries hexes further in
// (33 tries) and, two times in three, stays on the one that suits it.
void PullInFromMapEdge(int unit, int u);
// Ground units on water without a bridge walk home column by column until
// dry land (or the playable map's edge); then the side digs in.
void MoveUnitsOutOfWater(int side);
// The headquarters near the home edge and every other unit behind the
// side's forward limit.
void PlaceHqAndHoldLine(int side, int u);
// The side's demolition charges on bridges and roads near the centre, or on
// open ground near it.
void PlaceDemolitions(int side);
bool TryPlaceDemolitionOnRoute(int unit, int16_t column, int16_t row);
// At most 200 draws; the unit stays where it is when none is accepted.
void PlaceDemolitionNearCentre(int unit);
bool DemolitionAtHex(int unit, int16_t column, int16_t row);
