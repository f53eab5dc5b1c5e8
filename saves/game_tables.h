// Tables that the save container stores whole and the preferences record
// (read and written by saves/preferences.h).
#pragma once

#include <cstdint>

extern uint8_t gExtraBlock[986002];
extern int16_t gPref[100];
extern uint8_t gPBEMMode;
extern uint8_t gEmail[27];
struct UserCampaignBytes {
  uint8_t bytes[140905];
  uint16_t trailer;  // the word kept right after the campaign
};
extern UserCampaignBytes UserCampaignRec;
extern int16_t gUsrCampNum;
