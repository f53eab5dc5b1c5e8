#pragma once
// After a unit has taken hits: its survivors may disperse, or, when
// surrender is allowed and an enemy in good order stands next to it, it
// surrenders. Either way the unit is destroyed and the result is true.
bool DisperseSurvivors(int unit, int attacker, bool surrenderAllowed);
