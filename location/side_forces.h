// Clearing a side's forces before they are bought or rebuilt: a new battle,
// a new scenario, the next battle of a campaign, the start of the game.
#pragma once

// Takes every unit of the side in play out of play (RemoveUnit), row by row
// below the high-water count, and takes the entrenchment marker of every one
// of those rows off the map, whatever its side.
void ClearSideUnits(int side);
// What the map editor program's start-up runs in its place: the editor
// keeps no forces, so nothing is removed.
void SkipClearSideUnits(int side);
// Empties every formation row in use of the side (ClearFormation).
void ClearSideFormations(int side);
