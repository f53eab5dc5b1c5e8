// The e-mail record's passwords and the user campaign record's fields (the
// tables themselves are in saves/tables.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "saves/tables.h"

// Either player's password (bytes 4 and 14 of the e-mail record) makes a
// password game.
bool PasswordGame();
// Player 1's (side 0) or player 2's password field of gEmail: 10 bytes, up to
// 9 characters and a zero. A field without its zero (a damaged or foreign
// file) still reads as at most 9 characters.
constexpr int kPasswordField = 10, kPasswordChars = 9;
char* PasswordField(int side);
bool PlayerHasPassword(int side);
int PasswordLength(int side);

// --- The user campaign record ------------------------------------------------

// A user campaign's definition, "campaigns/ucamp%3.3d.dat": one file per
// campaign number, stored byte for byte with no header or checksum, so its
// layout is a file format: little-endian, packed, every offset fixed.
// Campaign files pass between players, so every value is bounded where it
// is used, never trusted as read. Its multi-byte fields are unaligned: copy
// them into values (never bind a reference, as std::min and std::clamp do).
constexpr int kCampaignNodes = 999;        // nodes 0..998
constexpr int kCampaignEndNode = 999;      // a next node of 999 or more ends the campaign
constexpr int kCampaignEndLink = 1000;     // what the editor stores for the end
constexpr int kLastUserCampaign = 1000;    // campaign numbers 0..1000
constexpr int kCampaignNameSize = 32;      // 31 characters and the zero
constexpr int kCampaignResults = 5;        // decisive defeat .. decisive victory
constexpr int kCampaignVictoryLevels = 4;  // marginal loss, draw, marginal victory, decisive victory
#pragma pack(push, 1)
struct UserCampaignFileRec {
  uint8_t Reserved0;
  char CampaignName[kCampaignNameSize];  // empty: not a campaign
  uint16_t LinkedNodeCount;              // nodes with NodeUsed set, recounted by the editor
  uint8_t CampaignNation;                // player 1's nation code
  uint16_t VictoryLevel[kCampaignVictoryLevels];  // campaign scores, 0..9000
  uint16_t BuyPointsDivisor;  // points left per score point added at the end, 0..9999; 0 = none
  int16_t NodeYear[kCampaignNodes];  // year minus 1900
  int16_t NodeMonth[kCampaignNodes];
  int16_t NodeEnemyNation[kCampaignNodes];
  int16_t NodeMission[kCampaignNodes][2];  // player 1, player 2
  int16_t NodeTurnCount[kCampaignNodes];
  int16_t NodeVisibility[kCampaignNodes];
  int16_t FirstMapRegion;  // MapRegionCode while the starting force is bought
  uint8_t Reserved14034[49948];
  char NodeScenarioName[kCampaignNodes][kCampaignNameSize];
  uint8_t NodeUsed[kCampaignNodes];  // 1: the node holds a battle
  uint8_t NodeWideRiver[kCampaignNodes];
  uint8_t NodeBeach[kCampaignNodes];
  // The next node by result: decisive defeat, marginal defeat, draw,
  // marginal victory, decisive victory.
  uint16_t NodeNext[kCampaignNodes][kCampaignResults];
  // Points of the battle's extra purchase and the cap on the points earned
  // after it: 0 the normal rule, positive a cap, negative exactly that many.
  // Node 0's buy points are the starting purchase.
  int32_t NodeSupportPoints[kCampaignNodes];
  int32_t NodeBuyPoints[kCampaignNodes];
  // Each player's deployment line (a map column); 0 the default.
  int16_t NodeDeploymentLine[kCampaignNodes][2];
  // -1 rolled as in a generated battle, 0 none, up to 50 player 1's sorties.
  int16_t NodeAirStrikes[kCampaignNodes];
  uint16_t CoreType;  // 1 fixed core (from the first battle's file), else open core
  uint8_t Reserved122925[17980];
};
#pragma pack(pop)
constexpr size_t kUserCampaignSize = 140905;
static_assert(sizeof(UserCampaignFileRec) == kUserCampaignSize);
static_assert(offsetof(UserCampaignFileRec, CampaignName) == 1);
static_assert(offsetof(UserCampaignFileRec, LinkedNodeCount) == 33);
static_assert(offsetof(UserCampaignFileRec, CampaignNation) == 35);
static_assert(offsetof(UserCampaignFileRec, VictoryLevel) == 36);
static_assert(offsetof(UserCampaignFileRec, BuyPointsDivisor) == 44);
static_assert(offsetof(UserCampaignFileRec, NodeYear) == 46);
static_assert(offsetof(UserCampaignFileRec, NodeMonth) == 2044);
static_assert(offsetof(UserCampaignFileRec, NodeEnemyNation) == 4042);
static_assert(offsetof(UserCampaignFileRec, NodeMission) == 6040);
static_assert(offsetof(UserCampaignFileRec, NodeTurnCount) == 10036);
static_assert(offsetof(UserCampaignFileRec, NodeVisibility) == 12034);
static_assert(offsetof(UserCampaignFileRec, FirstMapRegion) == 14032);
static_assert(offsetof(UserCampaignFileRec, NodeScenarioName) == 63982);
static_assert(offsetof(UserCampaignFileRec, NodeUsed) == 95950);
static_assert(offsetof(UserCampaignFileRec, NodeWideRiver) == 96949);
static_assert(offsetof(UserCampaignFileRec, NodeBeach) == 97948);
static_assert(offsetof(UserCampaignFileRec, NodeNext) == 98947);
static_assert(offsetof(UserCampaignFileRec, NodeSupportPoints) == 108937);
static_assert(offsetof(UserCampaignFileRec, NodeBuyPoints) == 112933);
static_assert(offsetof(UserCampaignFileRec, NodeDeploymentLine) == 116929);
static_assert(offsetof(UserCampaignFileRec, NodeAirStrikes) == 120925);
static_assert(offsetof(UserCampaignFileRec, CoreType) == 122923);
static_assert(offsetof(UserCampaignFileRec, Reserved122925) == 122925);
