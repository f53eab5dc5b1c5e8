// The formation screens' helpers that stand on their own: the repair of a
// formation whose leader no longer stands at the HQ place, and the short
// state code of a roster line.
#pragma once

// When the formation's HQ unit is not at place 0, the first other unit of
// the formation with men at place 0 becomes its HQ unit and the two swap
// their leaders; nothing changes without such a unit.
void FixFormationLeader(int formation);
// On the current text line: at x 485 "AB", "KO", "IM" or the damage; at
// x 465 "R" or "*" in the colour of the unit's command link.
void UnitStateCode(int unit);
