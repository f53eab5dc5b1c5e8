// The computer opponent's part of a battle: its side turns here, its
// deployment and its artillery planning at the start of a battle in the two
// headers below, which come with this one.
#pragma once

#include "ai/artillery_planning.h"
#include "ai/auto_deploy.h"

// One side turn of the computer, after the side's human orders if any: the
// whole side when the computer plays it, otherwise only the formations the
// player handed to it (gFormCon). An objective check, the formations'
// reaction turns, an aggression level from the victory hexes, two fire
// passes, transports, the movement passes, rallying, two more fire passes,
// artillery and smoke, and the formations' way-points. Nothing once
// CurrentTurn is above 98.
void ComputerSideTurn(int side);

// The turn's aggression from the victory hexes the side does not hold
// (percent; draws as the rules need them).
int TurnAggression(int side);
// The reaction turns of the side's formations released by the aggression,
// unit by unit in row order.
void ReleaseReactionTurns(int side, int aggression);
// At turn 1 of a generated battle or a campaign: the side's free formations
// get a reaction turn by its mission.
void SetOpeningReactionTurns(int side);
// The fire passes before (second false) and after the movement passes.
void ComputerFirePass(int side, bool second);
