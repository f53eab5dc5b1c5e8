// The base experience and morale of each nation by era, and the era band of
// the battle year that indexes them.
#pragma once

#include <cstdint>

constexpr int kNations = 100;
constexpr int kYearBands = 15;

// Band of the battle year (gScenario.Year, years since 1900): 0 before 1939,
// 1..6 for 1939..1944, 7 for the late forties, then one band a decade up to
// 14 for 2010 and later.
int YearBand();
int YearBandOf(int year);

// Row n: nation n's base experience (or morale) in bands 0..14; 0 in the war
// years for nations that did not exist then.
extern const int16_t NationExperienceTable[kNations][kYearBands];
extern const int16_t NationMoraleTable[kNations][kYearBands];

// A nation code as a row of the per-nation tables: codes outside 0..99 (a
// damaged save or settings file) read as row 0.
inline int NationRow(int nation) { return nation >= 0 && nation < kNations ? nation : 0; }
