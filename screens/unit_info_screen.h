// The unit information screen (in battle and, as the detail screen, between
// campaign battles) and the unit rule that lives beside it: taking cover.
#pragma once

#include <cstdint>

// Shows the unit in full until Continue or Esc; the player may rename it and
// its leader, switch weapon slots and the smoke dischargers, open its data
// sheet and set a helicopter's flight level. 1 when a flight-level command
// was carried out (the caller redraws the map and runs the unit's spotting),
// else 0; 0 at once for a row outside 0..999.
uint8_t UnitInfoScreen(int unit);
// The campaign form: details always shown, no EW line, no armour kind or
// Information button; strike aircraft get the record panel instead and 0.
uint8_t UnitDetailScreen(int unit);
// The unit seeks cover (key c of the orders map): spends its target and
// perhaps hides it; with forced set even without the movement points.
void TakeCover(int unit, int forced);

// The badge frame of "actmenu.shp" for an experience value.
int ExperienceBadgeFrame(int experience);
