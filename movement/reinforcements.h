// Reinforcements that arrive during the battle.
#pragma once

// Stand-in: holds nothing back; every unit is present from the start.
void HoldBackReinforcements();
// Formations whose reinforcement turn has come arrive on the map by chance.
// Stand-in: nothing arrives.
void ArriveReinforcements(int side);
