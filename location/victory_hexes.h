// The victory hexes of a generated battle and the railway chance the battle
// location leaves for the map generator.
#pragma once

#include <cstdint>

// Places the 21 victory hexes of a generated battle.
// Stand-in: puts every entry off the map as neutral and clears both sides' priority targets.
void PlaceVictoryHexes();
// RailwayChance = percent when it is 0..100, else 0.
void SetRailwayChance(int16_t percent);
