// Experience gathered in battle: points for kills, hits and shots fired,
// kept per unit in gUnitExp and per leader in gLeadExp and turned into
// ratings between campaign battles.
#pragma once

#include <cstdint>

// Experience for the killer of the victim, its leader and its formation's
// leader, one kill more on its leader's count, and a little calm; gives the
// killer. Nothing for a row outside the units in play (-1 included).
int CreditKill(int killer, int victim);
// Experience for a hit (5, 2 or 1 points by the unit's experience) and for
// firing (2, 1 or 0), to the unit and its leader.
void GainHitExperience(int unit);
void GainFireExperience(int unit);
// Leader points of one event: rally points by RandomBelow (amount), the
// command category of the unit's class kind the same, the other two half
// draws. Nothing for a leader row outside the units in play.
void AddLeaderExperience(int leader, uint16_t amount, int unit);
