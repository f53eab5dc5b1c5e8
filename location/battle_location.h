// The battle location: the map region, climate and map switches for the two
// nations and the battle date.
#pragma once

// Sets MapRegionCode, Climate, the map-character switches and gWideRiver and
// gBeach, and outside the scenario editor also Season, LocationName and a new
// random Visibility.
// Stand-in: always region 0 (farmland) with its climate, the wide river or
// beach the set-up screen's water condition asks for, winter in December to
// February and summer otherwise, the location named after the region.
void ChooseBattleLocation();
