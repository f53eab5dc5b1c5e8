// The hex-mark reset the replay of a turn starts with, held here until the
// battle command screens provide it; and the experience tables saves carry.
#pragma once

#include "screens/battle_experience.h"

// Clears the mark byte of every hex.
void ClearHexMarks();
