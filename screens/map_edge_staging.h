// Before a side deploys, its units stand in a column along its home map
// edge, one unit a row from row 1 down, wrapping after row gMaxY-2, facing
// into the map; the deploy map screen and the automatic deployment move them
// on from there. Both stagings also offer landing craft on beach maps, give
// light units river craft for a river crossing, dig in where the mission
// says so, move staged units off water in their column and, outside designed
// scenarios, clear every formation's way-points.
#pragma once

// Each side's home edge by the pair of nations (SetMapEdges).
void UpdateMapEdges();
// Stages the units of both sides: -1 outside the scenario editor; in the
// editor 0 or 1, the side just bought for, which alone is offered landing
// craft. Units that already have a place keep it; reinforcements stay off.
void PlaceUnitsAtMapEdge(int side);
// Stages one side (0 or 1) whose force came over from an earlier campaign
// battle: every unit that takes part is placed anew, those destroyed or
// too badly damaged stay off the map.
void PlaceSideAtMapEdge(int side);
