// The unit panels of the battle screens are still to come; until then a
// unit's status panel is not drawn.
#include "shell/unit_panels.h"

void DrawUnitStatusPanel(int, int) {}
