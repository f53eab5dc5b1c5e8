// The scenario editor's set-up screen: a designed battle is built, deployed
// and saved there.
#pragma once

// Stand-in: returns at once.
void ScenarioSetupScreen();
