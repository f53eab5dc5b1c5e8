// The fixed sequence of passes that closes the turn of the side that has
// just moved and prepares the other side's turn: the other side's plotted
// missions land, counter-battery fire, surrender, retreat, engineers,
// command contact, resupply, scoring, the reset of fire and movement, and a
// final spotting pass over every unit. Called once per side turn, and before
// the first turn for side 0 and then side 1.
#pragma once

void EndSideTurn(int side);
// Every unit's wreck or immobilisation marker (map-object row 1000 + unit)
// brought up to date with its status.
void PlaceWreckMarkers();
// Abandoned vehicles on a hex with a ready enemy are destroyed.
void DestroyOverrunAbandoned();
// Half of the shots the side's weapons spent in the enemy's turn count
// against its own next turn; a plotted bombardment starts afresh. Clears the
// leaders' rally use of the turn.
void ResetFireForTurn(int side);
// Resets the per-turn state of the side's units before they move: movement
// spent, facing, mission delays, digging in.
void StartSideTurn(int side);
// One unit may discover enemy mines and demolition charges near it.
void DetectHiddenObstacles(int unit);
// Minelet weapons are spent, and units standing in deep water that cannot
// swim, fly or be carried are lost.
void TurnEndUnitChecks();

// The marker pictures: a wreck or an abandoned or immobilised vehicle, and
// the two rubble pictures of a destroyed fortification.
constexpr int kWreckMarkerPicture = 1483;
constexpr int kRubblePicture = 1448;
constexpr int kPlottedBombardment = 1001;
