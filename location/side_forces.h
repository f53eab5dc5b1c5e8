#pragma once
// Takes every unit and formation of one side out of play.
void ClearSideUnits(int side);
// Stand-in: clears no formation rows.
void ClearSideFormations(int side);
