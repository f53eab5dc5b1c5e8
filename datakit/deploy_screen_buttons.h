// The buttons of "newbut.shp" that the deploy map screen, the purchase's
// map view, the way-point menu, the op-fire filter screen and the new-HQ
// screen use besides those of the orders map: one picture per first frame,
// each painted on the map screens' 30 by 28 button face.
#pragma once

#include <vector>

#include "datakit/button_art.h"

struct ButtonPicture {
  int first;  // the first of the button's five frames
  IconPainter paint;
};

constexpr int kMapButtonWidth = 30, kMapButtonHeight = 28;

std::vector<ButtonPicture> DeployScreenButtons();
