// Close assault by infantry.
#pragma once

// The unit's men close with the target; mode 1 from the fire command.
// Stand-in: does nothing (no assault is fought) until the assault rules exist.
void InfantryAssault(int unit, int target, int mode);
