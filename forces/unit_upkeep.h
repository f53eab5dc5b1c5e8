// Putting the unit and formation tables back for the next battle of a
// campaign, and the units' op-fire filter rows (OpFireFilters,
// screens/tables.h) back to their reset values.
#pragma once

// Every unit's engagement range back to its first weapon's range (1 with
// none), the formations' rally hexes cleared, all op-fire filters reset.
void ResetUnitsForNextBattle();

// The unit's row back to the reset values; its spare bytes stay. Nothing for
// a row outside 0..999.
void ResetOpFireFilter(int unit);
// ResetOpFireFilter for every row.
void ResetAllOpFireFilters();
