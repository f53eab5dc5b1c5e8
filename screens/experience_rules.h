// The experience that units and leaders gain in battle.
#pragma once

// Experience and kill credit to the killer (nothing for -1).
// Stand-in: does nothing; no experience or kill credit is given.
void CreditKill(int killer, int victim);
