// Reinforcements that arrive during the battle.
#pragma once

// Formations whose reinforcement turn has come arrive on the map by chance.
// Stand-in: nothing arrives.
void ArriveReinforcements(int side);
