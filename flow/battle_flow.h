#pragma once
// One battle from the start menu's BATTLE section.
// Stand-in: only the purchase of both sides: allowances, headquarters, then the buying.
void RunBattle();
