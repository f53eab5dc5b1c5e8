// The scenario editor's set-up screen: a designed battle is built, deployed
// and saved there.
#pragma once

// Stand-in: returns at once.
void ScenarioSetupScreen();
// The scenario editor's victory-objective screen.
// Stand-in: returns at once; the victory hexes stay as they are.
void ObjectiveEditScreen();
