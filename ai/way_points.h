// Whether a formation the computer moves has reached the goal of its
// way-point route.
#pragma once

// Drops the formation's first way-point when every counted unit of it (of
// the active side, on the map, fit and fast enough) stands within reach of
// it, when one of them stands on a field, or when none counts; the reach is
// 4 hexes plus 4 for each counted unit within 4 hexes of it.
void AdvanceFormationWayPoint(int formation);
