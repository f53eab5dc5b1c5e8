// The preferences screen's shape file, pref.shp: the background with its
// three group panels, the switch pictures, the value box, the step and
// typed-entry buttons and the five level pictures.
#pragma once

#include <vector>

#include "datakit/data_file.h"

std::vector<DataFile> PreferenceArtFiles();
