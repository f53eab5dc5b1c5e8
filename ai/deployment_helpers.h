// The auxiliary troops of user campaigns: marking a unit of the human
// player's side as auxiliary or fixed auxiliary in the scenario editor, the
// notices of the deployment actions such units may not take, and their
// placing at the start of a user-campaign battle.
#pragma once

// AuxStatus values (UnitRec::campaignStatus).
enum AuxStatusValue : unsigned char { kAuxNone = 0, kAuxiliary = 1, kAuxFixed = 2 };

// Cycles the unit's auxiliary status 0 -> 1 -> 2 -> 0 and hands it to its
// passengers. A fixed auxiliary remembers its hex (EntryHex) to return to.
// Units of side 1 and side 0's head unit cannot be auxiliaries: notice 6 or
// 5, and the status is cleared.
void ToggleAuxiliaryStatus(int unit);
// Notice n (1..6; any other number the general refusal) in the message pane
// for a second.
void AuxiliaryNotice(unsigned n);
// At the start of a user-campaign battle: auxiliaries and carried units
// leave the map, fixed auxiliaries return to their preset hexes (shown or
// hidden as visible says). Reinforcements are left alone.
void PlaceUnitsAtPresetHexes(unsigned char visible);
