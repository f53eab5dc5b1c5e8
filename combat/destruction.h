// Every way a unit dies ends here: what its death sets off around it
// (carried explosives, an ammunition carrier blowing up, a helicopter
// crashing), the destroyed state of the unit and of what it carries, the kill
// credit and the wreck marker that callers choose for a destroyed vehicle.
#pragma once

// Destroys the unit; withPassengers 1 destroys everything it carries with it,
// 0 unloads the passengers around its hex. killer is the unit credited with
// the kill, -1 none. A unit already destroyed, out of play or outside the
// units is left alone.
void DestroyUnit(int unit, int withPassengers, int killer);
// Puts the unit's wreck marker (map-object row 1000 + unit) on its hex with
// pictures picture + 0..range-1, each drawn separately. A burning wreck
// (1467) on open water sinks: the unit leaves the map and no wreck stays; on
// land its hex burns as a burning wreck.
void PlaceWreck(int unit, int picture, int range);

// Wreck pictures: 1467..1469 a burning wreck, 1483 a plain wreck (also the
// marker of an abandoned or immobilised vehicle).
constexpr int kBurningWreckPicture = 1467;
constexpr int kWreckPicture = 1483;
