#include "saves/user_campaign.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/gamepath.h"

int ClampCampaignNumber(int number) { return std::clamp(number, 0, kLastUserCampaign); }

std::string UserCampaignFileName(int number) {
  char name[40];
  std::snprintf(name, sizeof name, "campaigns/ucamp%3.3d.dat", ClampCampaignNumber(number));
  return name;
}

bool ReadUserCampaign(int number) {
  // The record is read straight from the file. A longer file gives its
  // first record's worth; a shorter one is no campaign, since its node
  // tables would be partly missing, and leaves the record empty.
  FILE* f = OpenGameFile(UserCampaignFileName(number), "rb");
  const bool whole = f && std::fread(&UserCampaignRec, 1, kUserCampaignSize, f) == kUserCampaignSize;
  if (f) std::fclose(f);
  if (!whole) {
    std::memset(&UserCampaignRec, 0, sizeof UserCampaignRec);
    return false;
  }
  UserCampaignRec.CampaignName[kCampaignNameSize - 1] = 0;
  return UserCampaignRec.CampaignName[0] != 0;
}

bool WriteUserCampaign(int number) {
  return ReplaceGameFile(UserCampaignFileName(number), &UserCampaignRec, kUserCampaignSize);
}

int NextCampaignNode(int node, int result) {
  if (!CampaignGoesOn(node) || result < -2 || result > 2) return node;
  return UserCampaignRec.NodeNext[node][result + 2];
}
