#pragma once
// Takes every unit and formation of one side out of play.
void ClearSideUnits(int side);
