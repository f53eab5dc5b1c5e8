#include "screens/rally_point_screen.h"

void RallyPointScreen(int&) {}
