#include "ai/computer_side.h"

#include "flow/tables.h"
#include "movement/support_fire.h"
#include "shell/random.h"
#include "terrain/tables.h"

void AutoDeploySide(int) {}

void PlanArtillery(int side) {
  if (side != 0 && side != 1) return;
  if (PlayerControl != side && PlayerControl != kControlBothComputer) return;
  if (gScenario.IsScenario) return;
  const int mission = gScenario.Mission[side];
  if (mission == kMissionDelay || mission == kMissionDefend) {
    if (RandomFrom1(2) == 1) {
      if (!gBeach) AssignComputerBombard(side);
      return;
    }
  } else if (mission == kMissionAdvance) {
    if (gScenario.Mission[1 - side] == kMissionAdvance) {
      if (RandomFrom1(3) == 1) AssignComputerBombard(side);
      return;
    }
    if (RandomFrom1(6) == 6) return;
  }
  AssignComputerPreplannedFire(side);
}

void ComputerSideTurn(int) { AutoPlayInterrupt = 0; }
