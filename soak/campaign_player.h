// Seeded generated campaigns of the computer against itself, played through
// the real campaign driver without a window or any input: the seed picks
// player 1's nation and the three opponents, the span of months, the
// difficulty, the region and the map size; the computer buys, rebuilds,
// deploys and plays for player 1 as well, and the report screens are left
// as a player would leave them. After every side turn the tables in play are
// checked; after every battle's tally and again once the force is settled
// for the next battle, the game is saved, loaded and saved again and the two
// files compared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CampaignSpecRec {
  uint64_t seed = 0;
  uint8_t nations[4] = {12, 11, 7, 30};  // player 1, then the three opponents
  int16_t startMonth = 4, startYear = 76, endMonth = 9, endYear = 76;
  int8_t difficulty = 0;  // -3..3
  int16_t region = 999;   // the campaign's region, 999 for each battle's own
  int16_t columns = 40, rows = 40;
  int16_t startPoints = 0;  // the first purchase's points; 0: as the rules give them
};
CampaignSpecRec CampaignSpecOfSeed(uint64_t seed);

struct CampaignBattleRec {
  uint8_t nation = 0;  // player 2's
  uint8_t month = 0, year = 0;
  int turns = 0;
  int units[2] = {0, 0};
  int lost[2] = {0, 0};
  int result = 0;  // player 1's, -2 decisive defeat .. 2 decisive victory
};

struct CampaignRunRec {
  CampaignSpecRec spec;
  int battles = 0;  // the battles the campaign plans
  std::vector<CampaignBattleRec> fought;
  int sideTurns = 0;
  int roundTrips = 0;
  bool finished = false;       // the campaign's final summary was reached
  bool commanderLost = false;  // which ends it early
  std::vector<std::string> faults;
  double seconds = 0;
};

struct CampaignOptionsRec {
  int battles = 3;  // the campaign's number of battles
  int maxFaults = 30;  // later faults are counted, not kept
};

// The soak's shell (StartBattleShell in soak/battle_player.h) must be up.
CampaignRunRec PlayComputerCampaign(const CampaignSpecRec& spec, const CampaignOptionsRec& options = {});

// One line of the soak: seed, nations, dates, battles with their results,
// turns, seconds.
std::string CampaignLine(const CampaignRunRec& run);
