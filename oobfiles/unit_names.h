// The names of the unit classes and of the nations, as the game shows them
// and the data editor's settings file lists them.
#pragma once

// Names of the 256 unit classes.
extern const char* const UnitClassNameTable[256];
// Display names of the nations 0..99.
extern const char* const NationShortNames[100];
// The display name of a nation code; empty for a code outside 0..99 (as a
// damaged or foreign file may bring).
const char* NationNameOrEmpty(int nation);
