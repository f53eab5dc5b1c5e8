// The score screens of the campaigns: the running and the final summary of
// a campaign against the computer, the e-mail campaign's summary of both
// players and its hand-over notice. Each shows two columns of decorative
// photos and waits for CONTINUE.
#pragma once

#include <cstdint>

enum CampaignSummaryId : int { kSummaryContinue = 1 };

// The campaign score of player 1: 3 per decisive victory, 2 per marginal
// victory, 1 per draw; in a user campaign with a points divisor the pool's
// points count too (the divisor kept at 9999 at most, in the record).
int32_t CampaignScore();
// The user campaign's verdict on a score against the record's four levels.
const char* UserCampaignVerdict(int32_t score);
// With final false "CAMPAIGN SUMMARY" and the date, with true "THE CAMPAIGN
// IS FINISHED !!" (and in a user campaign the verdict).
void CampaignFinishedScreen(bool final);

// Each player's score: 5, 4, 3, 2 and 1 per decisive victory, marginal
// victory, draw, marginal defeat and decisive defeat of his column.
int32_t PbemPlayerScore(int side);
// "- Player 2 Wins!", "- A draw" or "- Player 1 Wins!".
const char* PbemVerdict();
void PbemCampaignSummary(bool final);
// Hand-over notice: 1 the slot to send, 2 choose a slot; any other id is
// named as unhandled.
void PbemCampaignMessage(int id);
