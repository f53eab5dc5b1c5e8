#include "saves/campaign_state.h"

int16_t gCamp = 0;
uint8_t gCampNum = 0;
uint8_t RebuildMenuOpen = 0;
