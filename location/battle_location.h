// The battle location: the map region, climate and map switches for the two
// nations and the battle date.
#pragma once

// Sets MapRegionCode, Climate, the map-character switches and gWideRiver and
// gBeach, and outside the scenario editor also Season, LocationName and a new
// random Visibility.
// Until the region tables choose, the battle is fought in region 0 with the
// wide river or beach the set-up screen's water condition asks for, in winter
// from December to February and in summer otherwise.
// Stand-in: always region 0 (farmland), its climate, the water asked for, a season by month.
void ChooseBattleLocation();
