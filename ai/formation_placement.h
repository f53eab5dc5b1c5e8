// Placing a whole formation around the cursor hex: the deploy screen's
// Deploy Entire Formation and the computer's automatic deployment.
#pragma once

// Every deployable unit of the formation (in play, present, with men, not a
// fixed auxiliary, not carried, not off the map) in ascending row order, in
// the ten-slot layout of its side's home edge around the cursor hex, with
// random scatter and up to 50 tries away from hexes the unit cannot stand
// on; every unit faces the way the formation's head faces. A defending or
// delaying infantry formation is usually laid out in lines instead. Nothing
// for a formation whose head is not a unit in play.
void DeployFormationAtHex(int formation);
// The front line and the depth line of an infantry-led formation of a side
// that delays or defends (most of the time): true when it placed the
// formation.
bool DeployFormationInLines(int formation);
