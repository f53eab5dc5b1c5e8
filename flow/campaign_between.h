// What every campaign runs between two battles: the clean-up of the map and
// the force after a battle, the refit of the surviving core units, the
// rebuild menu where campaign points buy repairs, changes and more core
// troops, and the points of the next battle's purchases.
#pragma once

#include <cstdint>

#include "saves/campaign_state.h"

// Purchase points of the next battle, by player 1's Mission (Assault,
// Advance, Delay, Defend), in per cent. A stored Mission outside 0..3 takes
// 100: no table is indexed by it.
int32_t MissionPointsFactor(int mission);

// Player 1's purchase of the next battle (points from the force, the
// results, the missions, the map kind and the difficulty), then, unless
// playerOnly, player 2's points and (outside the e-mail campaign) the
// computer's purchase for it. False when player 1 left the purchase.
bool SetCampaignBattlePoints(bool playerOnly);
// The same with another screen for player 1's purchase.
bool SetCampaignBattlePoints(bool playerOnly, int (*purchase)(int side));
// Player 1's points of the next battle before the purchase (the draws of
// the rule happen here, in order); the purchase itself is not run.
int32_t CampaignBattlePoints(int32_t force);
// Player 2's points from player 1's force after the purchase.
int32_t PlayerTwoCampaignPoints(uint32_t force);

// Every in-play core unit of side 0 refitted, its dug-in mark cleared.
void RefitCoreUnits();
// Ammunition, smoke, radio and equipment from the unit's type again, and the
// battle's suppression, orders, links and counters cleared.
void RefitUnit(int row);

// The campaign points the side earned in the last battle, drawn from its
// force value, its result and the kind of battle (before the user
// campaign's node limit, the floor and the result bonus).
int32_t EarnedBattlePoints(int side);
// The points RebuildMenu adds to gMoney for the side (all its rules); gMoney
// is not touched.
int32_t RebuildPointsFor(int side);
// What RebuildMenu does first: both SideScore values cleared, the side's own
// pool taken in an e-mail campaign, and the earned points added (the pool
// held at 20000 outside user campaigns).
void AddBattlePointsToPool(int side);
// The "SELECT UNIT TO REBUILD" screen of one side: the points earned by the
// last battle are added first, then the player repairs, changes, reviews and
// adds core units until Continue.
void RebuildMenu(int side);
// What leaving the menu does: core units of the side keep their type's
// speed, those out of action leave the map, every one in play is refitted.
void LeaveRebuildMenu(int side);
// What a repair costs and what the menu shows for it (the two round
// differently: both are kept).
int FixCost(int row);
int FixCostShown(int row);
// Repairs one unit when gMoney can pay for it; silently nothing otherwise.
void FixUnit(int row);
// FixUnit for every in-play unit of the side, in row order.
void FixAllUnits(int side);

// After SettleUnitsAfterBattle: units off the map with their battle state
// reset, crews of lost vehicles gone, one-battle formations (and, outside
// the e-mail campaign, player 2's) cleared, the map objects gone (not in a
// user campaign).
void CampaignBattleCleanup();
