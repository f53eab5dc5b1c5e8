#pragma once
// Redraws the status panel of a unit in the right-hand panel.
void DrawUnitStatusPanel(int unit, int mode);
