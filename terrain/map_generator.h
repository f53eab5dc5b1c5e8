// The random map generator: one run builds a whole battle map on the current
// map size from the generator variables, the battle's date and place and the
// overrides the location choice left behind. GenerateRandomMap runs the
// passes in a fixed order (clear, anchor and zones, water, relief, walks,
// rivers and banks, roads and railway, towns, fields and woods, beaches,
// terrain modifiers, bridges, victory hexes and the closing fix-ups);
// GenerateMapForRegion loads the variables of a map region first.
//
// No pass fails: each clips its work to the map, and each search for a free
// site gives up after a fixed number of draws and then places less.
#pragma once

#include <cstdint>

// The eight arguments of a run, as the region tables and the generator screen
// hold them.
struct GeneratorArgsRec {
  int16_t streams;      // streams/marsh level
  int16_t hills;        // hill density
  int16_t urbanisation;
  int16_t trees;        // tree level
  int16_t maxHill;      // max hill height
  int16_t hillBase;     // hill base size
  int16_t grass;        // grass level
  int16_t rough;        // rough level
};

void GenerateRandomMap(int16_t streams, int16_t hillDensity, int16_t urbanisation, int16_t treeLevel,
                       int16_t maxHillHeight, int16_t hillBaseSize, int16_t grassLevel, int16_t roughLevel);
void GenerateRandomMap(const GeneratorArgsRec& args);

// Loads the generator variables of a map region into their globals and
// returns the run's arguments. A code outside the table loads zeros.
GeneratorArgsRec LoadRegionVariables(int region);

// Loads the variables of gScenario's MapRegionCode and runs the generator;
// centres the view on the cursor hex when asked; outside the scenario editor
// places the victory hexes once more.
void GenerateMapForRegion(uint8_t centreView);

// Clears the zone grids, resets the victory hexes and priority targets, and
// chooses the anchor hex (victory hex 0) on the defender's side.
void PlanMapZones();

// Paints the bank ground of a stream hex's dry neighbours by chance (the
// streams level): marsh kind with swamp, rough kind with rough, or plain bank.
void PaintBankHexes(int16_t x, int16_t y, int16_t kind, int16_t marshKind, int16_t roughKind);

