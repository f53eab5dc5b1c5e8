// Taking every bridge off the map.
#pragma once

// Over columns 1..gMaxX-1 and rows 1..gMaxY-1: a water hex with a bridge
// loses its road and paving pieces and keeps only its water flag; a
// thick-ice hex with a bridge loses them and every flag.
void RemoveBridges();
