#include "combat/combat_messages.h"

#include "shell/palette.h"

void SetTextInk(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }
