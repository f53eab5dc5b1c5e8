#include "saves/user_campaign_values.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>

#include "flow/scenario.h"
#include "saves/tables.h"

namespace {

constexpr size_t kVictoryLevels = 36, kPointsDivisor = 44;
constexpr size_t kSupportPoints = 108937, kBuyPoints = 112933;
constexpr int kNodes = 999;

uint32_t ReadLittle(size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | UserCampaignRec.bytes[at + static_cast<size_t>(i)];
  return v;
}

size_t NodeOffset(size_t table) {
  const int node = gScenario.UserCampaignNode < kNodes ? gScenario.UserCampaignNode : 0;
  return table + 4 * static_cast<size_t>(node);
}

}  // namespace

int32_t UserNodeSupportPoints() { return static_cast<int32_t>(ReadLittle(NodeOffset(kSupportPoints), 4)); }
int32_t UserNodeBuyPoints() { return static_cast<int32_t>(ReadLittle(NodeOffset(kBuyPoints), 4)); }
uint16_t UserPointsDivisor() { return static_cast<uint16_t>(ReadLittle(kPointsDivisor, 2)); }

void SetUserPointsDivisor(uint16_t divisor) {
  UserCampaignRec.bytes[kPointsDivisor] = static_cast<uint8_t>(divisor & 0xff);
  UserCampaignRec.bytes[kPointsDivisor + 1] = static_cast<uint8_t>(divisor >> 8);
}

uint16_t UserVictoryLevel(int level) {
  if (level < 0 || level > 3) return 0;
  return static_cast<uint16_t>(ReadLittle(kVictoryLevels + 2 * static_cast<size_t>(level), 2));
}

int32_t ApplyNodeLimit(int32_t points, int32_t limit) {
  // Widened first: a damaged record's most negative value has no 32-bit
  // magnitude.
  const int64_t size = std::min<int64_t>(std::llabs(limit), INT32_MAX);
  if ((limit != 0 && size < points) || limit < 0) return static_cast<int32_t>(size);
  return points;
}
