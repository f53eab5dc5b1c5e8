// Every way a unit dies ends here, and the wreck marker that callers choose
// for a destroyed vehicle.
#pragma once

// Destroys the unit; withPassengers 1 destroys everything it carries with it.
// killer is the unit credited with the kill, -1 none.
// Stand-in: status Destroyed, a foot unit off the map; no kill credit, its
// passengers left as they are.
void DestroyUnit(int unit, int withPassengers, int killer);
// Puts the unit's wreck marker (map-object row 1000 + unit) on its hex with
// pictures picture + 0..range-1.
// Stand-in: puts the marker with the first picture; a burning wreck on open
// water leaves none.
void PlaceWreck(int unit, int picture, int range);

// Wreck pictures: 1467..1469 a burning wreck, 1483 a plain wreck (also the
// marker of an abandoned or immobilised vehicle).
constexpr int kBurningWreckPicture = 1467;
constexpr int kWreckPicture = 1483;
