// The long campaign (game kind 4): one core force through a chain of
// generated battles against the computer without a fixed length or a moving
// date. Only a saved game of that kind reaches it; a new one cannot be set
// up, since the list of long campaigns is shown for demonstration only.
#pragma once

#include <cstdint>

enum LongCampaignId : int { kLongCampaignExit = 198 };

// Plays the campaign from its Phase battle after battle until Year 121.
void RunLongCampaign();
// 0 (no campaign set up) whenever the list returns a selection below 1,
// which it always does.
uint8_t LongCampaignSetupScreen();
// The demonstration list of seven long campaigns; -1 after EXIT.
int16_t LongCampaignScreen();
// The heading of a selection 1..7; "LONG CAMPAIGN SETUP - None chosen" for
// any other.
const char* LongCampaignHeading(int selection);
