// Reinforcements that arrive during the battle.
#pragma once

// Stand-in: holds nothing back; every unit is present from the start.
void HoldBackReinforcements();
// The deployment screen's reinforcement prompts for the unit.
// Stand-in: asks nothing; the unit arrives with the rest.
void SetReinforcementEntry(int unit);
// Every loaded transport of the side on the map puts its passengers down.
// Stand-in: unloads nothing.
void UnloadSideTransports(int side);
// Formations whose reinforcement turn has come arrive on the map by chance.
// Stand-in: nothing arrives.
void ArriveReinforcements(int side);
