// Reinforcements that arrive during the battle.
#pragma once

// Stand-in: holds nothing back; every unit is present from the start.
void HoldBackReinforcements();
