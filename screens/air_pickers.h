// The air lists of the mission screen: the AIRBORNE list of a side's gliders
// and transport aircraft (landing or drop zones) and the SPOTTERS list of
// its light aircraft (observation areas), with the air entry and exit zone
// buttons around the minimap. The pickers add their items to ScreenMenu with
// help texts; the mission screen's loop acts on the ids.
#pragma once

#include "screens/fire_mission_list.h"

// The lists share the item ids of the mission screen's lists
// (FireMissionListId, screens/fire_mission_list.h): kMissionBombard + u picks
// the unit's zone, kMissionCancel + u cancels it.
constexpr int kAirPickerRows = 21;

// Lists the side's gliders and transport aircraft (the side and reference
// hex are those of the unit's map row and mission hex), skipping the first
// `first` eligible units; with zones the entry and exit zone buttons are
// added; the shift unit's shift button shows pressed. Returns the rows
// listed.
int LandingZonePicker(int unit, int zones, int shiftUnit, int first);
// The same for the side's light aircraft that no carrier holds.
int ObservationAreaPicker(int unit, int zones, int shiftUnit, int first);
