// No terrain is drawn yet, so there is no scaled art to build.
#include "shell/zoom_art.h"

void* ZoomShapeSet = nullptr;
void PrebuildZoomShapes() {}
