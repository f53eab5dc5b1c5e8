// The battle command screens that the purchase, change-unit and panel code
// open, and the orders screen's values they read.
#pragma once

#include <cstdint>

// 1 while orders given to a unit go to every unit of its formation.
extern uint8_t FormationOrdersOn;
// 1 when side 0 looks at the map before the first turn from the purchase.
extern uint8_t MapPreviewOn;
// 1 while the deployment map screen runs; spotting passes do nothing then.
extern uint8_t DeployScreenActive;

// The technical data sheet of a unit type of the loaded order of battle,
// until a key or a click.
void ShowUnitDataSheet(int unitSlot, int nation);
// The pages of a formation's unit notes until the player leaves.
void FormationTextScreen(int nation, int formationSlot);
// The weapons encyclopaedia; it may load other orders of battle.
void EncyclopaediaScreen();
// The preferences screen.
void PreferencesScreen(int a, int b);
// The deployment map screen; mode 2 is the map view of the purchase.
void DeployMapScreen(int mode);
// Forgets the seen targets that are gone or out of sight.
void PruneSeenTargets(int unit);
// Every hex's mark byte back to 0.
void ClearHexMarks();
