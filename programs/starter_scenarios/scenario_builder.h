// Makes one starter scenario in the game's tables with the scenario editor's
// own operations, in the order a designer uses them: the editor's entry,
// the nations, date, battle type, terrain, visibility and map size, a
// RANDOM map of the region, the map edited with the edit screen's tools,
// each side bought on the purchase screen and deployed (AUTO, then whole
// formations moved and turned, field works built, reinforcements, the
// objectives and the computer's orders set on the deploy map), the game
// length and the location's name. Saving then does what the editor's Save
// or Tourney does, and the briefing is written as the scenario utility
// writes it.
//
// No window is needed; every draw comes from the source's seed.
#pragma once

#include <string>

#include "programs/starter_scenarios/scenario_source.h"

// False with a message naming the source line that could not be carried out.
bool BuildScenario(const ScenarioSource& source, std::string* error);
// Writes the built scenario into its slot: the container and its comment,
// and the briefing (a scenario) or player 2's initial password (a
// tournament scenario, scrambled as the game writes it).
bool SaveBuiltScenario(const ScenarioSource& source, std::string* error);
