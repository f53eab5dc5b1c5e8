// The text pages the battle report shows after a battle.
#pragma once

// The outcome numbers: 1003 plus the battle result -2..2.
enum OutcomeText : int {
  kOutcomeDecisiveDefeat = 1001,
  kOutcomeMarginalDefeat = 1002,
  kOutcomeDraw = 1003,
  kOutcomeMarginalVictory = 1004,
  kOutcomeDecisiveVictory = 1005,
};
// Shows the outcome text with "Go On"; true when it was chosen or the text
// cannot be shown, false when left with Esc.
// Stand-in: shows nothing and gives true.
bool ScenarioTextScreen(int number);
// Shows the campaign battle text with the caption button, and "Exit" when
// exit is allowed; true when the caption button was chosen.
// Stand-in: shows nothing and gives true.
bool CampaignBattleTextScreen(int a, int b, int index, const char* caption, bool exitAllowed);
