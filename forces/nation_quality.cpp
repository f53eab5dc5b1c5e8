/*
 * Turns years since 1900 into table bands 0..14; year 85, for example, gives band 11.
 */
#include "forces/nation_quality.h"

#include "core/scenario_record.h"

int YearBandOf(int year) {
  if (year < 39) return 0;
  if (year <= 44) return year - 38;  // 1939..1944: one band a year
  if (year <= 49) return 7;
  if (year >= 110) return 14;
  return year / 10 + 3;  // 50s -> 8 ... 100s -> 13
}

int YearBand() { return YearBandOf(gScenario.Year); }
