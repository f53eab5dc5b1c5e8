// The computer opponent's part of a battle: its deployment, its artillery
// planning at the start of the battle and its side turns.
#pragma once

// Stand-in: leaves the side's units where they were staged; the deployment
// is never abandoned.
void AutoDeploySide(int side);
// Stand-in: plans no artillery.
void PlanArtillery(int side);
// Stand-in: the side and its computer-controlled formations give no orders;
// a key pressed before it is forgotten (AutoPlayInterrupt cleared).
void ComputerSideTurn(int side);
