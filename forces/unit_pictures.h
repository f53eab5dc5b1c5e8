// The pictures the map draws for units and their tags: a unit's icon for the
// season and the nation tags beside every unit standing on its own.
#pragma once

// Gives unit u the side and the hull and turret pictures of its icon for the
// season (winter icon in winter outside the jungle, desert icon in the desert
// season or in a summer of climate 0). Nothing for a side other than 0 or 1 or
// a row outside the units in play.
void SetUnitIcon(int side, int unit);
// Puts every unit's tag beside it, or takes it off for a unit that is not
// standing on the map by itself.
void RefreshIdTags();
