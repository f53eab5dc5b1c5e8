// The experience that units and leaders gain in battle.
#pragma once

// Experience and kill credit to the killer (nothing for -1).
// Stand-in: does nothing; no experience or kill credit is given.
void CreditKill(int killer, int victim);
// Experience points for firing: 2, 1 or 0 by experience below 75, 75-99, 100
// and up.
// Stand-in: gives nothing until the experience rules exist.
void GainFireExperience(int unit);
// Experience points for a hit: 5, 2 or 1 by experience below 75, 75-99, 100
// and up.
// Stand-in: gives nothing until the experience rules exist.
void GainHitExperience(int unit);
