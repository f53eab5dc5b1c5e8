// The set-up screen of a new e-mail campaign, on player 1's machine: the two
// nations, the battle location rule, the start and end dates, the number of
// battles, the difficulty and the timed objectives.
#pragma once

#include <cstdint>

#include "flow/campaign_setup.h"

// The values the screen starts from: 7 against 11, May to June 1974, three
// battles.
CampaignSetupStateRec PbemSetupDefaults();
// Whether the screen offers the nation's button: the whole span of the
// campaign lies in the nation's service period of this screen's own table
// (a nation not in it serves from 1/1946 to 12/2020).
bool PbemNationOffered(int nation, const CampaignSetupStateRec& state);
// Applies the id's action; CONTINUE writes the campaign fields.
SetupAfter ApplyPbemSetupAction(CampaignSetupStateRec* state, int id);
// True after CONTINUE, false after EXIT.
bool PbemCampaignSetupScreen();
