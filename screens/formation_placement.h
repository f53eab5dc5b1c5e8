// Placing a whole formation around the cursor hex: the deploy screen's
// Deploy Entire Formation and the computer's automatic deployment.
#pragma once

// Every deployable unit of the formation around the cursor hex.
// Stand-in: puts the formation's uncarried units in play that are on the
// map or staged in a column from the cursor hex, one a hex, towards the
// side's home edge where the hex is taken.
void DeployFormationAtHex(int formation);
