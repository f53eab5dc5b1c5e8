// The battle location's tables in play: none yet, the location choice and
// the map edit screen keep their values in the generator's tables
// (terrain/tables.h). ResetLocationTables is where their resets go.
#pragma once

// Every table above back to its value at start.
void ResetLocationTables();
