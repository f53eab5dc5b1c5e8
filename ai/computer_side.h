// The computer opponent's part of a battle: its deployment, its artillery
// planning at the start of the battle and its side turns.
#pragma once

// The computer deploys a side; an abandoned deployment leaves CurrentTurn
// above 98.
// Stand-in: leaves the side's units where they were staged; never abandoned.
void AutoDeploySide(int side);
// The computer's fire support for the first turn of a battle.
// Stand-in: for a computer-controlled side outside designed scenarios, only the off-map choices by mission (AssignComputerBombard, AssignComputerPreplannedFire); no advance goals, early orders or bombardments of its own.
void PlanArtillery(int side);
// The whole turn of a computer side and of the formations under computer
// control; a key pressed before it is forgotten (AutoPlayInterrupt cleared).
// Stand-in: no unit is given an order; AutoPlayInterrupt is cleared.
void ComputerSideTurn(int side);
