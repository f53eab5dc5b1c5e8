// The shape files of the purchase, change-unit and nation screens, drawn by
// our own code: batbut.shp (panel textures and the captioned command
// button), the LCD backdrops BIGLCD.SHP, BIGLCD2.SHP, BIGLCD3.shp and
// BIGLCD4.SHP, and
// battle.shp (the set-up backdrop, the battle-type pictures, the human and
// computer toggles, the captioned and small text buttons, the arrows, the
// player marks, the nation flag buttons at the frames of the nation-picture
// rule and the campaign battle text screen's panel and backdrop); and the
// unit notes of a few starter formations.
#pragma once

#include <vector>

#include "datakit/data_file.h"
#include "datakit/shape_writer.h"

// The first frame of every flag button of battle.shp.
std::vector<int> NationFlagFirstFrames();
std::vector<DataFile> ScreenArtFiles();
std::vector<DataFile> UnitNoteFiles();
