/*
 * Defines storage for shared game tables and gives access to the two password fields inside
 * gEmail.
 */
#include "saves/game_tables.h"

#include <cstring>

uint8_t gExtraBlock[986002];
int16_t gPref[100];
int32_t gPBEMMode = 0;
uint8_t gEmail[27];
UserCampaignBytes UserCampaignRec;
int16_t gUsrCampNum = 0;

bool PasswordGame() { return gEmail[4] != 0 || gEmail[14] != 0; }

// Any side but 1 means player 1. The pointer leads into gEmail itself, so writing through it
// changes the record.
char* PasswordField(int side) { return reinterpret_cast<char*>(&gEmail[side == 1 ? 14 : 4]); }

bool PlayerHasPassword(int side) { return PasswordField(side)[0] != 0; }

int PasswordLength(int side) { return static_cast<int>(strnlen(PasswordField(side), kPasswordChars)); }

int16_t OldgAllowed = 0;
int16_t OldgSpent = 0;
uint8_t gMech[2];
char gMapName[100];
char gScenName[100];
uint8_t gScenNotes[2];
uint8_t gHQ[780];
PbemBlockRec PbemBlock;

PbemCountersRec PbemCounters{};

void ClearPbemCounters() { PbemCounters = PbemCountersRec{}; }
