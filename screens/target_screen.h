// What a unit may shoot at and with what: its list of visible targets and
// the target screen over it, and the weapon-choice panel of the orders map's
// single-weapon fire.
#pragma once

#include "screens/tables.h"

// The unit's seen enemies it can hit (and, for the demolition classes, the
// enemy's demolition charges) into TargetList.
void BuildTargetList(int unit);
// The target screen: steps through the list, shows range and accuracy and
// sets the chosen unit as the target, firing at once on request.
void TargetScreen(int unit, int currentTarget);
// The panel from which one weapon slot (1..4) is chosen to fire alone.
void ShowWeaponChoicePanel(int unit);
