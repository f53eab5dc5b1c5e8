// Reinforcements that arrive during the battle.
#pragma once

// Stand-in: holds nothing back; every unit is present from the start.
void HoldBackReinforcements();
// The side's due reinforcements roll for arrival.
// Stand-in: nothing arrives.
void ArriveReinforcements(int side);
