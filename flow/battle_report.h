// The end of a battle: the tally of victory hexes, losses and scores, and the
// "BATTLE REPORT" screen with the result and the outcome text.
#pragma once

// Scores the battle's end and runs the report.
// Stand-in: nothing after a quit; otherwise runs BattleReport and counts nothing.
void TallyBattleEnd();
// The "BATTLE REPORT" screen with the result and the outcome text.
// Stand-in: readies the units for the next battle (ResetUnitsForNextBattle), shows nothing.
void BattleReport();
