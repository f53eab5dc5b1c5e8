// Placing a whole formation around the cursor hex: the deploy screen's
// Deploy Entire Formation and the computer's automatic deployment.
#pragma once

// Every deployable unit of the formation around the cursor hex.
// Stand-in: its units in play, present and uncarried, one a hex from the cursor hex towards home.
void DeployFormationAtHex(int formation);
