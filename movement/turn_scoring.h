// Two passes at the end of a side's turn: the side's engineers clear or set
// off the enemy's known demolition charges at their feet or just ahead, and
// the turn's scoring shows the artillery overload points at the first turn
// and awards the timed-objective points for the victory hexes held.
#pragma once

void EngineerDemolitions(int side);
void TurnScoring(int side);
// Awards the side's timed-objective points for this turn when its mission
// and the turn allow: true when it did (LastTimedGain holds them, possibly
// 0).
bool TimedObjectivePoints(int side);
