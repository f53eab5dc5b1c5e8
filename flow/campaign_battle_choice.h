// What kind of battle comes next in a campaign: the two missions, whether
// it turns into a special battle and whether its map gets a wide river,
// leaning on who fights whom and when and on the strength of player 1's
// force.
#pragma once

#include <cstdint>

// The bias of the nations and the date on the roll of the battle kind (the
// first rule that matches; rule 2 takes its own roll). Reads Nation, Year
// and Month.
int16_t CampaignBattleBias();
// The mission pair (player 1, player 2) of a roll R: above 85 Assault /
// Defend, 66..85 Advance / Delay, 31..65 a meeting engagement, 16..30 Delay
// / Advance, below Defend / Assault.
void SetMissionsForRoll(int16_t roll);
// Sets Mission of both sides, gSpecialBattle and SpecialBattleNotice (only
// while no special battle is pending) and gWideRiver for the next battle;
// SideScore of both sides back to 0.
void ChooseCampaignBattleType();
// The map-kind switches cleared before the next battle is chosen: the
// urbanisation override, the place name suffix, the beach and the wide
// river with its course.
void ResetMapSwitches();
