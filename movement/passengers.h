// Units riding in other units: the passenger chain kept in the unit rows,
// the capacity and weight rules, loading and unloading, and mounting foot
// units into their transports.
//
// A carrier's next-passenger field holds its first passenger, that one's the
// following passenger, and so on to -1; each passenger's carrier field holds
// the unit before it in the chain. New passengers go to the head.
#pragma once

constexpr int kChainLimit = 20;  // a chain of this many units takes no more

// The outermost carrier of a unit (the unit itself when not carried): the
// unit whose hex is the passenger's for distance, sight and display. The walk
// follows at most as many links as there are unit rows and stops where a
// damaged chain would lead round or out of the table, so the result is
// always a valid row for a valid unit.
int TopCarrier(int unit);
int OutermostCarrier(int unit);
// The load weights of every unit in the carrier's chain; 9999 when the chain
// holds 20 units or more.
int PassengerLoad(int carrier);
int UnitLoadWeight(int unit);
// 0 foot troops only, 1 also crewed weapons, 2 vehicles: what the unit needs
// of its carrier's lift level.
int UnitLiftNeed(int unit);
// Lift capacity modulo 100; 15 for a fortification (class 0) with none.
int CarryCapacity(int unit);

enum LoadResult {
  kLoadInvalid = -1,
  kLoadTooHeavy = -2,
  kLoadLinks = -3,
  kLoadStatus = -4,
  kLoadTerrain = -5,
  kLoadSecondVehicle = -6,
};
// Loads the passenger into the carrier: the carrier's row, or a LoadResult.
int LoadPassenger(int carrier, int passenger);
// Unloads the whole chain onto the carrier's hex: the last unit unloaded,
// -1 none, -2 or -3 refused by the terrain, -32 the carrier was destroyed
// landing in a minefield.
int UnloadPassengers(int carrier, bool spot, int strength, int damage, int attacker);

// The deployment's automatic mounting of foot units into transports.
void MountUpSide(int side, bool leaveOut, bool airOnly);
void MountUpFormations(int side, bool leaveOut);
void MountUpFormation(int side, int formation, bool leaveOut);
// Mounts the formation's foot units on a hex (-1, -1: each on its own hex);
// the last carrier that took one, -1 none.
int MountUpHex(int side, int formation, int column, int row);

bool IsWaterHex(int column, int row);

// The load screen of the orders and deployment screens: unloads the unit's
// passengers, or lets the player pick a unit to load it into (or to load
// into it). Returns the unit to select afterwards.
int LoadUnitScreen(int unit);
