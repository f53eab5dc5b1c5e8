// The notices the forces code gives between and during battles.
#pragma once

// "LEADER PROMOTED" (kind 1) or "LEADER REPLACED" (kind 2) for a leader; a
// third argument of 200 or more names the formation given second, a smaller
// one the unit.
// Stand-in: shows nothing.
void LeaderChangeNotice(int leaderRow, int formationOrUnit, int unitOr222, int kind);
// "%s%d> %.15s improves": the unit has reached a new experience grade.
// Stand-in: shows nothing.
void ExperienceGainNotice(int unitRow);
