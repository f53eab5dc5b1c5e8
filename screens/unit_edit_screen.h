// The scenario editor's screen of a unit's values.
#pragma once

// Stand-in: returns at once; the unit keeps its values.
void UnitEditScreen(int unit);
