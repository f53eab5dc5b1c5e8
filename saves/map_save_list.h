// The "SAVE MAP LIST" screen: writes the current map into a map slot.
#pragma once

void SaveMapList();
