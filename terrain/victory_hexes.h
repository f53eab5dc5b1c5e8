// The victory hexes of a generated battle.
#pragma once

// Places the 21 victory hexes from the map size, the two missions, the
// attacker's home edge and who commands the sides, with their values and
// first owners, and clears both sides' priority targets.
void PlaceVictoryHexes();
