#include "saves/game_tables.h"

uint8_t gExtraBlock[986002];
int16_t gPref[100];
uint8_t gPBEMMode = 0;
uint8_t gEmail[27];
UserCampaignBytes UserCampaignRec;
int16_t gUsrCampNum = 0;

// The preferences file is not kept yet: every preference stays at zero, which
// the readers of the map size take as the largest map.
void ReadPreferences() {}
void WritePreferences() {}
