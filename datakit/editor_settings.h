// The data editor's settings file "tolvane/TLZUV.ini": its own settings,
// the nation names ("obat1".."obat99") and the unit class names
// ("UnitClass0".."UnitClass255"), the same names the game shows.
#pragma once

#include "datakit/data_file.h"

DataFile EditorSettingsFile();
// The short name of a nation 0..99.
const char* StarterNationName(int nation);
