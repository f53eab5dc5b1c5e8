#include "saves/user_campaign_values.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/scenario_record.h"
#include "core/game_records.h"
#include "saves/tables.h"

namespace {

// A node of 999 or more ends the campaign: its limits are those of no node,
// 0, the normal rule.
bool NodeGoesOn() { return gScenario.UserCampaignNode < kCampaignNodes; }

}  // namespace

int32_t UserNodeSupportPoints() {
  return NodeGoesOn() ? UserCampaignRec.NodeSupportPoints[gScenario.UserCampaignNode] : 0;
}
int32_t UserNodeBuyPoints() { return NodeGoesOn() ? UserCampaignRec.NodeBuyPoints[gScenario.UserCampaignNode] : 0; }
uint16_t UserPointsDivisor() { return UserCampaignRec.BuyPointsDivisor; }

void SetUserPointsDivisor(uint16_t divisor) { UserCampaignRec.BuyPointsDivisor = divisor; }

uint16_t UserVictoryLevel(int level) {
  if (level < 0 || level > 3) return 0;
  return UserCampaignRec.VictoryLevel[level];
}

int32_t ApplyNodeLimit(int32_t points, int32_t limit) {
  // Widened first: a damaged record's most negative value has no 32-bit
  // magnitude.
  const int64_t size = std::min<int64_t>(std::llabs(limit), INT32_MAX);
  if ((limit != 0 && size < points) || limit < 0) return static_cast<int32_t>(size);
  return points;
}
