// The end of a battle: the tally of victory hexes, losses and scores, and the
// "BATTLE REPORT" screen with the result and the outcome text.
#pragma once

// Stand-in: does nothing after a quit (BattleQuit); otherwise runs
// BattleReport and counts nothing.
void TallyBattleEnd();
// Stand-in: readies the units for the next battle (ResetUnitsForNextBattle)
// and shows nothing.
void BattleReport();
