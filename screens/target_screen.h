// What a unit may shoot at and with what: its list of visible targets and
// the target screen over it, the weapon-choice panel of the orders map's
// single-weapon fire, and the cap on the shots a side keeps for reaction fire
// during the enemy's turn.
#pragma once

#include "screens/tables.h"

// Forgets the unit's seen enemies that are out of the fight, out of play,
// hidden or out of its sight.
void PruneSeenTargets(int unit);
// The unit's seen enemies it can hit (and, for the demolition classes, the
// enemy's demolition charges) into TargetList.
void BuildTargetList(int unit);
// The target screen: steps through the list, shows range and accuracy and
// sets the chosen unit as the target, firing at once on request.
void TargetScreen(int unit, int currentTarget);
// The panel from which one weapon slot (1..4) is chosen to fire alone.
void ShowWeaponChoicePanel(int unit);
// At the end of the side's turn each weapon keeps at most half its rate of
// fire in shots for the enemy's turn; units with a plotted bombardment keep
// theirs.
void CapShotsForEnemyTurn(int side);
