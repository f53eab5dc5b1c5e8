// The notices the forces code gives between and during battles: a leader
// promoted (or replaced, never shown), and a unit that has reached a new
// experience grade.
#pragma once

// kind 1 promoted, 2 replaced. A unit row of 200 or more names the formation
// alone ("Formation %s"), a smaller one the unit in it. Shown only for a
// leader whose unit is in play and no auxiliary, while neither player has a
// password, and never for kind 2.
void LeaderChangeNotice(int leaderRow, int formation, int unitRow, int kind);
// "%s%d> %.15s improves" with the unit's new grade, its icon and its grade
// badge.
void ExperienceGainNotice(int unitRow);
