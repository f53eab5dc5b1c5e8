#include "flow/scenario_setup.h"

void ScenarioSetupScreen() {}

void ObjectiveEditScreen() {}
