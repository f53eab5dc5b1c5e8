#pragma once
// Takes every unit of one side out of play.
// Stand-in: does nothing.
void ClearSideUnits(int side);
