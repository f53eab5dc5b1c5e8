#pragma once
// One battle from the start menu's BATTLE section.
void RunBattle();
