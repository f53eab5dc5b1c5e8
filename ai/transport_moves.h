// The computer's transports: pulling an empty transport back out of harm's
// way, sending empty transports to pick up infantry, and the small helpers of
// the computer's turn that live with them.
#pragma once

// An empty carrier or soft transport of a computer side backs off or drives
// towards its home edge when enemies are near; forced is 1 from every caller.
void WithdrawTransport(int unit, int forced);
// The nearest fitting foot unit within 20 hexes with no enemy within 19 that
// the carrier can take, preferring the formation's own in a first pass; -1
// when none.
int FindInfantryToCarry(int carrier, int formation);
// Empty transports of the active side drive to infantry to carry and load it.
void LoadTransports(int side, int mission);
// A light or ordinary helicopter (53, 204) with a weapon that can strike:
// anti-tank missiles or high explosive above 12, with a warhead above 1.
bool HelicopterHasStrikeWeapon(int unit);
