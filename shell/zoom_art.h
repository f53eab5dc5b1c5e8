// Scaled terrain art for the map view's zoom levels.
#pragma once

// The scaled tile sets built at start on request.
void PrebuildZoomShapes();
// The work shape set the scaled art is built in, freed at shutdown.
extern void* ZoomShapeSet;
