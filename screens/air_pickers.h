// The air lists of the mission screen: the AIRBORNE list of a side's gliders
// and transport aircraft (landing or drop zones) and the SPOTTERS list of
// its light aircraft (observation areas), with the air entry and exit zone
// buttons around the minimap. The pickers add their items to ScreenMenu with
// help texts; the mission screen's loop acts on the ids.
#pragma once

// The item ids of the air lists: a base plus the unit row, the page
// buttons, and a base plus the compass code of a zone.
enum AirPickerId {
  kPickGotoZone = 1000,     // + u: the unit's line (go to its zone)
  kPickZone = 2000,         // + u: pick a landing zone or area to observe
  kPickSmokeShown = 3000,   // + u: the smoke mission button of the mission list
  kPickCancel = 4000,       // + u: cancel the zone
  kPickInfo = 5000,         // + u: information about the unit
  kPickShift = 6000,        // + u: shift (or stop shifting) the fire mission
  kPickSecondKind = 7000,   // + u: the second bombardment kind of the mission list
  kPickFirstPage = 8000,
  kPickNextPage = 8001,
  kPickEntryZone = 10000,   // + k
  kPickExitZone = 10600,    // + k
};

constexpr int kAirPickerRows = 21;

// Lists the side's gliders and transport aircraft (the side and reference
// hex are those of the unit's map row and mission hex), skipping the first
// `first` eligible units; with zones the entry and exit zone buttons are
// added; the shift unit's shift button shows pressed. Returns the rows
// listed.
int LandingZonePicker(int unit, int zones, int shiftUnit, int first);
// The same for the side's light aircraft that no carrier holds.
int ObservationAreaPicker(int unit, int zones, int shiftUnit, int first);
