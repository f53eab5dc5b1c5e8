#include "saves/game_tables.h"

uint8_t gExtraBlock[986002];
int16_t gPref[100];
uint8_t gPBEMMode = 0;
uint8_t gEmail[27];
UserCampaignBytes UserCampaignRec;
int16_t gUsrCampNum = 0;
