// The victory hexes of a generated battle.
#pragma once

// Places the 21 victory hexes of a generated battle.
// Stand-in: puts every entry off the map as neutral and clears both sides' priority targets.
void PlaceVictoryHexes();
