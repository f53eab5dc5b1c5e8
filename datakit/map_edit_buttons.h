// The buttons of "newbut.shp" that the map edit screen and the objective
// edit screen add to the map screens' set: one picture per first frame, each
// a small swatch of the ground its tool lays, with a mark for the line
// tools, buildings and whole-map commands, so that tools can be told apart.
#pragma once

#include <vector>

#include "datakit/deploy_screen_buttons.h"

// The objective edit screen's own buttons (the others it shares with the
// map screens: 200 next, 210 previous, 455 find, 300 and 305 zoom, 440 quit).
constexpr int kObjectiveHolderPicture = 415;
constexpr int kObjectiveAddPicture = 480;
constexpr int kObjectiveSubtractPicture = 490;
constexpr int kObjectiveClearPicture = 495;

std::vector<ButtonPicture> MapEditButtons();
