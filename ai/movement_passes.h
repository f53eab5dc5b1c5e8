// The computer's movement passes: again and again over its units, each
// checking its target, applying the stop rules, firing where its target
// choice allows and making at most one movement decision; at least 6 and at
// most 50 passes, ending after the sixth when a pass acts on no unit.
#pragma once

// Returns the number of passes run.
int ComputerMovementPasses(int side);
