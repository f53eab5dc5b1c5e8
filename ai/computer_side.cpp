#include "ai/computer_side.h"

#include "flow/tables.h"

void AutoDeploySide(int) {}

void PlanArtillery(int) {}

void ComputerSideTurn(int) { AutoPlayInterrupt = 0; }
