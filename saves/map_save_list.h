// The "SAVE MAP LIST" screen: writes the current map into a map slot.
#pragma once

// Stand-in: saves nothing and says so in the right panel until a key or a click.
void SaveMapList();
